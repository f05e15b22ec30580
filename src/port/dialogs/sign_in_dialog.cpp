/*
 * Starts a sign-in through the device bridge and closes at once; the device's answer arrives later
 * in Handle_CallBackInfo, which may bring the window back. Open sizes the buttons and removes the
 * Apple one on iOS versions below 13.
 */
#include "port/dialogs/sign_in_dialog.h"

#include <array>

#include "framework/core/dialogs.h"
#include "framework/core/game.h"
#include "framework/rules/touch.h"
#include "platform/device.h"
#include "platform/device_bridge.h"
#include "platform/log.h"
#include "port/buttons.h"
#include "port/dialogs/password_dialogs.h"
#include "port/layout.h"

namespace curio::port {
namespace {

// Base names: Open adds "spr_" and "_icon" for a button's icon and "txt_" for its caption.
constexpr std::string_view WHITE_BUTTONS[] = {"dialog_signin_button_fb", "dialog_signin_button_apple",
                                              "dialog_signin_button_google"};
constexpr int FIRST_IOS_WITH_APPLE_ACCOUNTS = 13;

std::string_view OutcomeName(msg::SignInOutcome outcome) {
  // Indexed by the outcome's numeric value, so the names must keep the enum's order. A value past
  // the last name makes at() throw.
  constexpr std::array<std::string_view, 4> NAMES{"complete", "error", "canceled", "unknown"};
  return NAMES.at(static_cast<size_t>(outcome));
}

// 12 for "System 12.4".
std::optional<int> MajorVersion(std::string_view os_version) {
  // Without a blank the whole text is read, and without a dot the rest of it is, so "13" gives 13.
  if (const size_t blank = os_version.find(' '); blank != std::string_view::npos) os_version.remove_prefix(blank + 1);
  return ParseInt(os_version.substr(0, os_version.find('.')));
}

}  // namespace

void SignInDialog::Open(std::string_view, Vec2) {
  Object("ted_dialog_signin_password").RawText("********");
  SetButtonWidth(scene, "dialog_signin_button_signin");
  for (const std::string_view button : WHITE_BUTTONS) {
    SetButtonWhiteWidth(scene, button);
    SetObjectsCentered(scene, {Cat("spr_", button, "_icon"), Cat("txt_", button)});
  }
  FitLinkArea(Object("txt_dialog_signin_forgot"));
  if (LacksAppleAccounts()) Object("but_dialog_signin_button_apple").Enabled(false).Alpha(0);
}

bool SignInDialog::LacksAppleAccounts() const {
  if (!platform.device.IsIos()) return false;
  const std::optional<int> major = MajorVersion(platform.device.os_version);
  // A version that can't be parsed counts as new enough, and the button stays.
  return major && *major < FIRST_IOS_WITH_APPLE_ACCOUNTS;
}

void SignInDialog::Press(std::string_view button) {
  if (button == "signin") TrySignIn({}, "Name/Pass");
  if (button == "signin_fb") TrySignIn("fb", "Fb");
  if (button == "signin_apple") TrySignIn("apple", "Apple ID");
  if (button == "signin_google") TrySignIn("google", "Google");
  if (button == "forgot") world.dialogs.DialogWindowShow(ForgotDialog::NAME);
  if (button == "close") Close();
}

// `kind` goes to the bridge, and is empty for name and password; `described_as` is only for the
// log.
void SignInDialog::TrySignIn(std::string_view kind, std::string_view described_as) {
  Note(Cat("Try login using ", described_as));
  platform.bridge.SignIn(kind);
  Close();
}

void SignInDialog::Handle_CallBackInfo(const msg::SignInResult& answer) const {
  // Who signed in is personal data, and stays out of the log.
  const Value::Table loggable{{"result", OutcomeName(answer.result)}, {"source", answer.source}};
  platform.log.Write("port_dialog_signin -> CallBackInfo");
  platform.log.Write("params:", Touch::TableToString(loggable));

  switch (answer.result) {
    // The window already closed in TrySignIn, so success needs nothing more.
    case msg::SignInOutcome::Complete: break;
    // The OK button of this message leads back to the sign-in dialog, so an error returns there by
    // way of an explanation.
    case msg::SignInOutcome::Error: world.game.PortRoute("dialog", "show", "try_sign_error"); break;
    case msg::SignInOutcome::Canceled:
    case msg::SignInOutcome::Unknown: world.game.PortRoute("dialog", "show", NAME); break;
  }
}

}  // namespace curio::port
