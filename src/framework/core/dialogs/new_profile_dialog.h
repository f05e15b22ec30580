#pragma once

#include <string>
#include <string_view>

#include "framework/core/dialog.h"

namespace curio {

// Asks for a new profile's name, with a keyboard on screen. The form "new" cannot be cancelled; "add" can, and so can
// "rename", which names the current profile when it was found again under a number.
class NewProfileDialog : public Dialog {
 public:
  static constexpr std::string_view NAME = "addprofile";

  explicit NewProfileDialog(World& world) : Dialog(world, NAME) {}

  void Init() override;
  void Open(std::string_view command, Vec2 pos_beg) override;
  void ButtonMouseDown(std::string_view button, std::string_view param) override;
  void BackKeyPressed() override;

  // Creates the profile.
  void Down();
  void ButtonTap(std::string_view word);
  void BackspaceTap();

  // The profile dialog lies beneath and must be refreshed after the creation.
  bool is_fromdialogprofile = false;

 private:
  std::string DefaultName() const;
  std::string Typed() const;
  // Clicks and flashes a key, and answers the text that it applies to.
  std::string PressKey(std::string_view key);
  void ButtonFadeOn(std::string_view key_object);

  void Create(const std::string& profile);
  void Rename(const std::string& profile);

  bool can_cancel_ = false;
  std::string renamed_;  // in the form "rename": the profile whose numbered name is being replaced
};

}  // namespace curio
