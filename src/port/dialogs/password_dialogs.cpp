/*
 * Sizes the three password windows when they open and answers their buttons by logging and
 * closing. Only the forgot dialog leads on, to the reset dialog.
 */
#include "port/dialogs/password_dialogs.h"

#include "framework/core/dialogs.h"
#include "port/buttons.h"
#include "port/layout.h"

namespace curio::port {
namespace {

constexpr Vec2 ONE_FIELD_FRAME{600, 350};
constexpr Vec2 TWO_FIELD_FRAME{600, 400};

}  // namespace

void ForgotDialog::Open(std::string_view, Vec2) {
  SetDecoratedDialogBackSize(scene, "dialog_forgot", ONE_FIELD_FRAME);
  SetButtonPairWidth(scene, "dialog_forgot_button_cancel", "dialog_forgot_button_send");
}

void ForgotDialog::Press(std::string_view button) {
  if (button == "send") {
    Note("Try recover Pass");
    TryRecoverPassword();
  } else if (button == "back") {
    // Press names come from the scene's bindings, not from object names: the button laid out above
    // as cancel has no branch of that name here, only "back".
    Note("Forgot -> just back");
    Close();
  }
}

void ForgotDialog::TryRecoverPassword() {
  // This window closes before its successor is shown, so the two don't stack.
  Close();
  world.dialogs.DialogWindowShow(ResetPasswordDialog::NAME);
}

void ResetPasswordDialog::Open(std::string_view, Vec2) {
  SetDecoratedDialogBackSize(scene, "dialog_resetpassword", TWO_FIELD_FRAME);
  SetButtonWidth(scene, "dialog_resetpassword_button_send");
}

void ResetPasswordDialog::Press(std::string_view button) {
  if (button != "send") return;
  Note("resetpassword -> changePass");
  Close();
}

void PasswordChangeDialog::Open(std::string_view, Vec2) {
  SetDecoratedDialogBackSize(scene, "dialog_passwordchange", TWO_FIELD_FRAME);
  SetButtonPairWidth(scene, "dialog_passwordchange_button_cancel", "dialog_passwordchange_button_ok");
}

void PasswordChangeDialog::Press(std::string_view button) {
  // Other names stop here, which lets the log line below choose between just two texts.
  if (button != "change" && button != "cancel") return;
  Note(button == "change" ? "passwordchange -> changePass" : "passwordchange -> cancel");
  Close();
}

}  // namespace curio::port
