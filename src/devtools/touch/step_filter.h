#pragma once

#include <string>
#include <string_view>

#include "framework/core/module.h"

namespace curio {

// The keyboard beside the tap panel's list of steps. It dims the rows that do not contain what has been typed.
class StepFilter : public Module {
 public:
  StepFilter(World& world, std::string_view key_sound) : Module(world), key_sound_(key_sound) {}

  void Init();
  void Show(bool shown) const;
  // Also forgets the text.
  void Close();

 private:
  void CheIOS_ButtonTap(const std::string& key);
  void CheIOS_BackspaceTap();
  void CheIOS_ButtonFadeOn() const;
  void Apply() const;
  int DimRowsWithout(std::string_view part) const;

  const std::string key_sound_;
  std::string text_;
  ObjectRef last_key_;
};

}  // namespace curio
