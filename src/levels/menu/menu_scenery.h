#pragma once

#include <string_view>

#include "framework/core/module.h"

namespace curio::menu {

// What moves behind the main menu: the creature that comes and goes in the mist, and two further effects that a scene
// file may start, as "rm_menu.Parallax" and "rm_menu.CircleAnm".
class MenuScenery : public Module {
 public:
  using Module::Module;

  void Init();

  // The creature appears at the place where it was not the last time, stands, leaves, rests, and so on.
  void StartCreature();
  void StopCreature();

  // The layers of the backdrop follow the pointer.
  void Parallax(Vec2 offset = {});
  // The object circles its present position for ever, in a random direction.
  void CircleAnm(std::string_view object, double time, double radius);

 private:
  void Stand();
  void Leave();

  size_t previous_place_ = 1;
};

}  // namespace curio::menu
