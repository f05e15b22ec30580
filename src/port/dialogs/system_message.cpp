/*
 * Shows short messages from a fixed table that maps each kind to its buttons and their handlers.
 * Post shows a message or queues it, Open fills the window from the table row, and a press runs
 * the row's handler through a member pointer. Most handlers end in Close, which brings up the next
 * queued message. ReConnect also starts a wait that ends with a restored connection or a timeout,
 * either of which shows a further message.
 */
#include "port/dialogs/system_message.h"

#include <algorithm>

#include "framework/core/chapter_loader.h"
#include "framework/core/dialogs.h"
#include "framework/core/game.h"
#include "framework/core/navigation.h"
#include "framework/rules/touch.h"
#include "platform/device.h"
#include "platform/device_bridge.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/messages.h"
#include "platform/shell.h"
#include "port/buttons.h"
#include "port/dialogs/account_dialog.h"
#include "port/dialogs/sign_in_dialog.h"
#include "port/layout.h"

namespace curio::port {
namespace {

constexpr Vec2 FRAME_SIZE{550, 300};
constexpr double DIALOG_HIDE_ANIM_TIME = 0.35;
constexpr double RECONNECT_TIME = 5;
constexpr std::string_view RECONNECT_TIMER = "tmr_internet_reconnect";
// A script function that is called only if it exists.
constexpr std::string_view MENU_DELETE_HOOK = "rm_menu.GDPRDeleteData";

}  // namespace

struct SystemMessage::Button {
  // The tail of a string id, tried under "str_common_" and "str_system_"; it isn't the caption
  // itself.
  std::string_view text;
  void (SystemMessage::*func)() = nullptr;  // null where the message has no button
};

// A button left out of a row keeps a null func, which hides it.
struct SystemMessage::Row {
  std::string_view kind;
  Button left = {};
  Button center = {};
  Button right = {};
};

// Matches the whole kind exactly and returns null for an unknown one. The table is static, so
// current_ can hold the returned pointer for as long as it likes. A new kind also needs its texts,
// str_dialog_system_KIND and the same id with "_title".
const SystemMessage::Row* SystemMessage::FindRow(std::string_view kind) {
  using Self = SystemMessage;
  static constexpr Button OK{"ok", &Self::Close}, BACK{"back", &Self::Close}, CANCEL{"cancel", &Self::Close};
  static constexpr Row ROWS[] = {
      {.kind = "serverversion", .left = {"back", &Self::SkipUpdate}, .right = {"update", &Self::Update}},
      {.kind = "anotheruser", .center = {"update", &Self::AnotherUser_Retry}},
      {.kind = "login_choice",
       .left = {"cancel", &Self::LoginCurrentAccount},
       .right = {"continue", &Self::LoginNewAccount}},
      {.kind = "contentsaveerror", .left = BACK, .right = {"retry", &Self::ResumeSaveContent}},
      {.kind = "netexit", .left = BACK, .right = {"retry", &Self::ReConnect}},
      {.kind = "serverexit", .left = BACK, .right = {"retry", &Self::ReConnect}},
      {.kind = "connectrestored", .center = OK},
      {.kind = "mail_notfound", .center = OK},
      {.kind = "mail_used", .left = CANCEL, .right = {"retry", &Self::TryChangeMailAgain}},
      {.kind = "mail_wrong", .left = CANCEL, .right = {"retry", &Self::TryChangeMailAgain}},
      {.kind = "mail_changed", .center = OK},
      {.kind = "name_used", .center = OK},
      {.kind = "personaldata", .left = {"loaddata", &Self::LoadData}, .right = {"deletedata", &Self::DeleteData}},
      {.kind = "loaddata", .center = OK},
      {.kind = "try_sign_error", .center = {"ok", &Self::TrySignErrorOk}},
      {.kind = "account_info", .center = {"ok", &Self::AccountInfoAccept}},
  };
  const Row* row = std::ranges::find(ROWS, kind, &Row::kind);
  return row == std::end(ROWS) ? nullptr : row;
}

void SystemMessage::Post(std::string_view kind) {
  // exchange sets the flag and returns its old value. Of two posts in a row, the first finds false
  // and is shown; the second finds true and waits for Close.
  if (std::exchange(system_is_show_, true)) {
    system_dialog_queue_.emplace_back(kind);
  } else {
    world.dialogs.DialogWindowShow(NAME, kind);
  }
}

void SystemMessage::Open(std::string_view kind, Vec2) {
  current_ = FindRow(kind);
  // On an unknown kind current_ is already null, so later presses are ignored.
  if (!current_) throw ScriptError(Cat("there is no system message '", kind, "'"));
  SetDialogBackSize(scene, "dialog_system", FRAME_SIZE);

  const std::string text_id = Cat("str_dialog_system_", kind);
  Object("txt_dialog_system_title").Text(world.port.string_check(text_id + "_title")).Visible(true);
  const ObjectRef text = Object("txt_dialog_system").Visible(true);
  // Personal data is finished text from the device, so it is set raw; the other kinds use a string
  // id.
  kind == "loaddata" ? text.RawText(platform.bridge.PersonalData()) : text.Text(world.port.string_check(text_id));

  // Red marks the button that deletes data. The colour is set on each opening because all kinds
  // share the same window.
  SetButtonColor(scene, "dialog_system_button_right", kind == "personaldata" ? colors::RED : colors::GREEN);
  ShowButton("left", current_->left);
  ShowButton("center", current_->center);
  ShowButton("right", current_->right);
}

void SystemMessage::ShowButton(std::string_view position, const Button& button) {
  const std::string button_name = Cat("dialog_system_button_", position);
  Callback press;
  if (button.func) {
    Object("txt_" + button_name)
        .Text(world.port.string_check(Cat("str_common_", button.text), Cat("str_system_", button.text)));
    // Goes through the registry's dispatcher, which plays the click sound; this class plays none
    // itself. The callback owns a copy of the position.
    press = [this, position = std::string(position)] { world.dialogs.ButtonMouseDown(NAME, position); };
  }
  const bool present = button.func != nullptr;
  // An absent button gets an empty callback, which replaces the one left by the previous message.
  Object("but_" + button_name).OnPress(std::move(press)).Visible(present).Input(present);
  SetButtonWidth(scene, button_name);
}

void SystemMessage::ButtonMouseDown(std::string_view position, std::string_view) {
  if (!current_) return;
  // An unknown position leaves the default Button with its null func, so nothing runs.
  Button button;
  if (position == "left") button = current_->left;
  if (position == "center") button = current_->center;
  if (position == "right") button = current_->right;
  if (button.func) (this->*button.func)();
}

void SystemMessage::Close() {
  Dialog::Close();
  if (system_dialog_queue_.empty()) {
    // Only an empty queue clears the flag. While a successor is due the flag stays true, so a
    // message posted in that gap queues up behind it.
    system_is_show_ = false;
    return;
  }
  // The delay lets the closing window finish its hide animation. `next` is a copy, so removing the
  // front entry below doesn't affect it.
  world.port.callFuncTimer(DIALOG_HIDE_ANIM_TIME,
                           [this, next = system_dialog_queue_.front()] { world.dialogs.DialogWindowShow(NAME, next); });
  system_dialog_queue_.pop_front();
}

void SystemMessage::NoteAndClose(std::string_view choice) {
  platform.log.Write("port_dialog -> public.Show dialog_text:", choice);
  Close();
}

void SystemMessage::Update() {
  // Off mobile the player is asked to quit; on mobile the store page opens if there is one. The
  // message closes in each case.
  if (!platform.device.IsMobile()) {
    platform.display.AskToQuit();
  } else if (platform.shell.HasStorePage()) {
    platform.log.Write("port_dialog -> opening the store page");
    platform.shell.OpenStorePage();
  }
  NoteAndClose("Update");
}

void SystemMessage::AnotherUser_Retry() {
  Send(msg::AnotherUserRetry{});
  NoteAndClose("AnotherUser_Retry");
}

void SystemMessage::TryChangeMailAgain() {
  platform.log.Write("port_dialog -> TryChangeMailAgain");
  // There is no Close here: the mail_changed message takes this one's place in the same window.
  world.dialogs.Get<AccountDialog>().TryChangeMail();
}

void SystemMessage::LoadData() {
  // The same window is hidden first, then shown again with the loaddata kind.
  world.dialogs.DialogWindowHide(NAME);
  world.dialogs.DialogWindowShow(NAME, "loaddata");
}

void SystemMessage::DeleteData() {
  world.dialogs.DialogWindowHide(NAME);
  platform.bridge.DeletePersonalData();
  // Withdrawn along with the data, so that consent has to be given again.
  platform.bridge.SetConsent(false);
  // With the flag cleared, the next Post shows at once.
  system_is_show_ = false;
  if (platform.scripts.Has(MENU_DELETE_HOOK)) platform.scripts.Invoke(MENU_DELETE_HOOK);
  // A story chapter has no intro; there the next launch asks for consent.
  if (world.chapter.FindLocation("rm_intro")) world.navigation.GotoRoom("rm_intro");
}

void SystemMessage::TrySignErrorOk() {
  Close();
  world.game.PortRoute("dialog", "show", SignInDialog::NAME);
}

void SystemMessage::AccountInfoAccept() {
  platform.log.Write("port_dialog -> AccountInfoAccept");
  Close();
}

void SystemMessage::ReConnect() {
  // Retrying may find a timer from an earlier attempt; it is removed so that it can't end the new
  // one.
  if (const ObjectRef earlier = Object(RECONNECT_TIMER)) earlier.Delete();
  // The subscription and timer are in place before the request goes out, so an immediate answer
  // finds its handler.
  Subscribe<msg::ConnectionRestored>([this] { OnConnectionRestored(); });
  scene.Create(Kind::Timer, RECONNECT_TIMER, CMN_TIMERS).StartTimer(RECONNECT_TIME, [this] { OnConnectionError(); });
  // Taps stay locked and the loading screen stays up until EndReconnection undoes both.
  world.port.TapDownLocker(true);
  world.game.PortRoute("loading", "show");
  Send(msg::Reconnect{});
  NoteAndClose("ReConnect");
}

// Both ends of the wait come here. Deleting the timer and unsubscribing first means that only one
// outcome counts. After a timeout the outcome is "serverexit", whose retry button calls ReConnect
// again.
void SystemMessage::EndReconnection(std::string_view outcome) {
  Delete(RECONNECT_TIMER);
  Unsubscribe<msg::ConnectionRestored>();
  world.game.PortRoute("dialog", "show", outcome);
  world.port.TapDownLocker(false);
  world.game.PortRoute("loading", "hide");
}

}  // namespace curio::port
