/*
 * Registers the system dialogs by name, loads their scene files, and shows, hides and feeds them
 * through the window names built from theirs. Scene files reach it through the exposed functions,
 * and each button press is handed on to the dialog it names. Windows that must wait for a free
 * screen stand in a queue, which is looked through when one is added, when a window has closed,
 * and on a timer while an entry waits for the player. While an entry's turn runs, turn_taken_ both
 * blocks a nested look and marks where new entries go.
 */
#include "framework/core/dialogs.h"

#include <algorithm>

#include "framework/core/chapter_loader.h"
#include "framework/core/dialogs/consent_dialog.h"
#include "framework/core/dialogs/custom_mode_dialog.h"
#include "framework/core/dialogs/game_mode_dialog.h"
#include "framework/core/dialogs/message_dialog.h"
#include "framework/core/dialogs/new_profile_dialog.h"
#include "framework/core/dialogs/options_dialog.h"
#include "framework/core/dialogs/play_choice_dialog.h"
#include "framework/core/dialogs/profile_dialog.h"
#include "framework/core/dialogs/screen_mode_notice.h"
#include "framework/core/events.h"
#include "framework/core/profiles.h"
#include "framework/interface/hud.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/window_stack.h"
#include "framework/rules/audio.h"
#include "framework/rules/control_feedback.h"
#include "platform/format.h"
#include "platform/pointer.h"

namespace curio {
namespace {

constexpr std::string_view TURN_TIMER = "tmr_common_turns";
constexpr double TURN_RECHECK_TIME = 0.25;

std::string WindowOf(std::string_view dlgname) { return Cat("wnd_dialog_", dlgname); }

}  // namespace

// An override that is to hide its window has to end up here, as ConsentDialog does.
void Dialog::Close() { world.dialogs.DialogWindowHide(name); }

void Dialogs::Init() {
  Add<MessageDialog>();
  Add<ConsentDialog>();
  Add<NewProfileDialog>();
  Add<ProfileDialog>();
  Add<PlayChoiceDialog>();
  Add<GameModeDialog>();
  Add<CustomModeDialog>();
  Add<OptionsDialog>();
  Add<ScreenModeNotice>();
  // Runs over what is registered by now, so a dialog added later gets no scene file from here.
  // Each dialog's Init has run before its file is loaded.
  for (const auto& [name, dialog] : entries_) scene.Load(Cat("assets/shared/dialogs/dialog_", name));

  Expose("common.dialog.ButtonMouseDown",
         [this](const std::string& dialog, const std::string& button, const Value& param) {
           ButtonMouseDown(dialog, button, param.IsNull() ? "" : param.ToString());
         });
  Expose("common.DialogWindowShow", [this](const std::string& dialog, const std::optional<std::string>& param,
                                           std::optional<bool> showfromcursor) {
    const ShowFrom from = showfromcursor.value_or(false) ? ShowFrom::Pointer : ShowFrom::Center;
    // Messages branch off because MessageDialog takes the row and the origin through its own Show,
    // not through Open.
    if (dialog == MessageDialog::NAME) return ShowMessage(param.value_or(""), from);
    DialogWindowShow(dialog, param.value_or(""), from);
  });
  Expose("common.DialogWindowHide", [this](const std::string& dialog) { DialogWindowHide(dialog); });
  Expose("common.button_click_sound", [this] { button_click_sound(); });
  Subscribe<msg::WindowClosed>([this] { TakeTurns(true); });
}

Dialog* Dialogs::Find(std::string_view dlgname) const {
  const auto found = entries_.find(dlgname);
  return found == entries_.end() ? nullptr : found->second;
}

// For callers that can't go on without the dialog: an unknown name throws here, where Find gives
// null.
Dialog& Dialogs::Require(std::string_view dlgname) const {
  Dialog* dialog = Find(dlgname);
  if (!dialog) throw ScriptError(Cat("there is no dialog '", dlgname, "'"));
  return *dialog;
}

void Dialogs::DialogWindowShow(std::string_view dlgname, std::string_view trgparam, ShowFrom from) {
  Dialog& dialog = Require(dlgname);
  const Vec2 pos_beg = from == ShowFrom::Pointer ? platform.pointer.Pos() : FIELD_CENTER;
  // The callback may run after this call has returned, so it owns a copy of the parameter. The
  // pointer's position is read once, above, and a later refill gets the same one.
  world.hud.WindowShow(WindowOf(dlgname),
                       [&dialog, param = std::string(trgparam), pos_beg] { dialog.Open(param, pos_beg); });
}

void Dialogs::DialogWindowHide(std::string_view dlgname) { world.hud.WindowHide(WindowOf(dlgname)); }

void Dialogs::ShowMessage(std::string_view row, ShowFrom from) { Get<MessageDialog>().Show(row, from); }

void Dialogs::ShowInTurn(Turn when, std::string key, Callback show) {
  // The first request wins: a second callback under the same key is dropped. An entry leaves the
  // queue before its turn runs, so its callback may ask for the same key again.
  if (IsWaiting(key)) return;
  // Inside a turn the place moves on by one with each request, which keeps their order. With B and
  // C waiting and the turn at 0, asking for X and then Y gives X, Y, B, C.
  const auto at = turn_taken_ ? waiting_.begin() + static_cast<std::ptrdiff_t>((*turn_taken_)++) : waiting_.end();
  waiting_.insert(at, {when, std::move(key), std::move(show)});
  TakeTurns();
}

bool Dialogs::IsWaiting(std::string_view key) const {
  return std::ranges::any_of(waiting_, [key](const Waiting& it) { return it.key == key; });
}

// Without a WindowStack no window counts as up. PlayerFree can't pass while a handler is running,
// whatever the profiles say.
bool Dialogs::IsFree(Turn when, bool between_handlers) const {
  const auto* windows = world.interface.Find<WindowStack>();
  switch (when) {
    case Turn::NoMessageUp: return !windows || !std::ranges::count(windows->Windows(), WindowOf(MessageDialog::NAME));
    case Turn::NoWindowUp: return !windows || windows->IsEmpty();
    case Turn::PlayerFree: return between_handlers && world.profiles.IsWaitingOnPlayer();
  }
  return false;
}

// Looked at whenever a window is asked for, and once a window has closed and the handler that closed it has run its
// course. The game waits on the player only between handlers: one that is under way may go on to put up what it
// answers with, as the start checks do. Each turn takes the screen from those behind it, so the next is looked for
// from the front again.
void Dialogs::TakeTurns(bool between_handlers) {
  if (turn_taken_) return;  // the turn under way looks again when it ends
  // An entry that can't come up doesn't hold back those behind it. With a PlayerFree entry first
  // and a NoWindowUp entry second, an empty screen inside a handler skips the first and runs the
  // second.
  for (size_t at = 0; at < waiting_.size();) {
    if (!IsFree(waiting_[at].when, between_handlers)) {
      ++at;
      continue;
    }
    // Moved out and erased before the call, since the callback may insert into waiting_ and so
    // shift or reallocate its entries.
    const Callback show = std::move(waiting_[at].show);
    waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(at));
    turn_taken_ = at;
    // If the mark stayed set after an exception, each later look would return at once and nothing
    // that waits would ever come up.
    try {
      Call(show);
    } catch (...) {
      turn_taken_.reset();
      throw;
    }
    turn_taken_.reset();
    at = 0;
  }
  // A sequence, a film or a lock ends without a window closing.
  if (std::ranges::any_of(waiting_, [](const Waiting& it) { return it.when == Turn::PlayerFree; })) {
    // Passes true because a timer fires outside the handler that started it. The look it makes
    // starts the timer again for as long as a PlayerFree entry is left, and lets it lapse after
    // that.
    scene.Create(Kind::Timer, TURN_TIMER, CMN_TIMERS).StartTimer(TURN_RECHECK_TIME, [this] { TakeTurns(true); });
  }
}

void Dialogs::ButtonMouseDown(std::string_view dialog_name, std::string_view dialog_button, std::string_view param) {
  world.feedback.DialogButtonMouseDown(dialog_name, dialog_button);
  Require(dialog_name).ButtonMouseDown(dialog_button, param);
}

// Sets all three buttons, so a field left out of the row switches its button off: {.center = true}
// also disables left and right.
void Dialogs::ButtonsSet(std::string_view dialog_name, ButtonRow row) {
  Object(Cat("dialog_", dialog_name, "_button_left")).Enabled(row.left);
  Object(Cat("dialog_", dialog_name, "_button_center")).Enabled(row.center);
  Object(Cat("dialog_", dialog_name, "_button_right")).Enabled(row.right);
}

void Dialogs::button_click_sound() { world.audio.PlaySfx("common/audio/aud_click_menu"); }

}  // namespace curio
