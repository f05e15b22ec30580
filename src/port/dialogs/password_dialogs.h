/*
 * Declares three windows that share PortDialog's button handling and differ in layout and in what
 * Press does. Each hands its NAME to the base, which builds the script binding from it, and other
 * dialogs open it by the same constant.
 */
#pragma once

// The three password dialogs. They are front ends only: what is typed into them is neither read nor sent.

#include <string_view>

#include "port/dialogs/port_dialog.h"

namespace curio::port {

class ForgotDialog : public PortDialog {
 public:
  static constexpr std::string_view NAME = "forgot";

  explicit ForgotDialog(World& world) : PortDialog(world, NAME) {}

  void Open(std::string_view param, Vec2 pos_beg) override;

 private:
  void Press(std::string_view button) override;
  // Closes this dialog and shows ResetPasswordDialog; no request is made in between.
  void TryRecoverPassword();
};

// Reached from ForgotDialog; "send" is the one button it answers.
class ResetPasswordDialog : public PortDialog {
 public:
  static constexpr std::string_view NAME = "resetpassword";

  explicit ResetPasswordDialog(World& world) : PortDialog(world, NAME) {}

  void Open(std::string_view param, Vec2 pos_beg) override;

 private:
  void Press(std::string_view button) override;
};

class PasswordChangeDialog : public PortDialog {
 public:
  static constexpr std::string_view NAME = "passwordchange";

  explicit PasswordChangeDialog(World& world) : PortDialog(world, NAME) {}

  void Open(std::string_view param, Vec2 pos_beg) override;

 private:
  void Press(std::string_view button) override;
};

}  // namespace curio::port
