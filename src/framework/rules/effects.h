#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/module.h"

namespace curio {

struct ParallaxLayer {
  std::string object;
  Vec2 start;
  double depth = 0;
  double width_factor = 0;  // how far it shifts on a narrow screen
};

// Small visual services: the pick-up effect, typewriter text, sparkle switching, parallax.
class Effects : public Module {
 public:
  static constexpr std::string_view PICK_UP_PARTICLES = "assets/interface/resources/effects_ho";

  using Module::Module;

  // A glittering copy of the object fades away above the interface. The object itself only loses its input.
  void PlayEffectHO(std::string_view object, Callback func_end = {}, double time = 0.5,
                    std::string_view resource = PICK_UP_PARTICLES);

  // Types a text into a text object over `time` seconds. ShowText ends the typing at once.
  void PrintText(std::string_view object, std::string_view text_id, double time = 3, Callback func_end = {});
  void ShowText(std::string_view object);

  // Switches every sparkle below the parents. They are gathered once for each `name`.
  void TurnChildGfx(const std::vector<std::string>& parents, std::string_view name, bool state);

  // One step of the layers towards the pointer. Pass the answer back as `offset` at the next step.
  Vec2 AnimForCur(const std::vector<ParallaxLayer>& layers, Vec2 offset, double ratio);

  static constexpr bool IsFirstPlay() { return false; }
  void AddPageDiary(int page);

 private:
  struct Typing {
    std::string text_id;
    double time = 0;
    Callback func_end;
  };

  void ShowLetter(const std::string& object, size_t length);

  std::map<std::string, Typing, std::less<>> print_;                    // by text object
  std::map<std::string, std::vector<ObjectRef>, std::less<>> all_gfx_;  // by name
};

}  // namespace curio
