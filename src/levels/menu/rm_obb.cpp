/*
 * Asks the device bridge for the state of the expansion files when the room opens and acts on the
 * answer. A pending download subscribes to three kinds of message, an error shows a dialog, and
 * the two remaining states hide the progress hub and go to "rm_intro". EndAnimHide is the common
 * way out: it clears the animation, timer and text before changing rooms. PreClose drops the
 * subscriptions whichever path was taken.
 */
#include "levels/menu/rm_obb.h"

#include "framework/core/dialogs.h"
#include "framework/core/navigation.h"
#include "framework/core/screen.h"
#include "framework/core/trace.h"
#include "platform/device.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace curio::menu {
namespace {

constexpr double HIDE_ALPHA = 0.1;
constexpr double HIDE_TIME = 0.1;
constexpr double PROGRESS_TIME = 1;

}  // namespace

// The room is scaled so that its children are laid out in the screen's own units.
void ExpansionRoom::Init() {
  Note("[Init]");
  const Vec2 screen = world.screen.GetScreenSize();
  const Rect whole{0, 0, screen.x, screen.y};
  Object("spr_obb_bg")
      .Pos(world.screen.CorrectCoords(FIELD_CENTER))
      .Scale(screen.x / FIELD_SIZE.x, screen.y / FIELD_SIZE.y);
  Object("obj_obb_hub").InputRect(whole).Alpha(0);
  Object("obj_obb_progress").Pos(screen.x / 2, screen.y).Scale(world.screen.GetInterfaceScale());
  // The room takes the inverse of the background's scale. On a screen twice the field's width the
  // room is scaled by 0.5 and the background by 2, which multiply to 1, so the background still
  // covers the field while its siblings use screen units.
  Object(name).Scale(FIELD_SIZE.x / screen.x, FIELD_SIZE.y / screen.y).InputRect(whole);
}

void ExpansionRoom::PreOpen() {
  Note("[PreOpen]");
  need_download_obb_ = platform.bridge.Expansion();
  Note(Cat("[Open] need_download ", ExpansionStateName(need_download_obb_)));
  // Ready and Unknown set show_ before they start to hide, because StartAnimHideByLocalObb skips
  // the animation without it. Unknown takes the same path as Ready, so an undecided state does not
  // hold the player here.
  switch (need_download_obb_) {
    case ExpansionState::Download:
      StartTimerProgress();
      SubscribeObbDownloadStateChanged();
      SubscribeDownloadIsComplete();
      return SubscribeProgressDownloadObb();
    case ExpansionState::Ready: show_ = true; return StartAnimHideByLocalObb();
    case ExpansionState::Error: StartTimerProgress(); return DownloadError();
    case ExpansionState::Unknown: show_ = true; return StartAnimHide();
  }
}

// Runs for each state, including those that subscribed to nothing, and after DownloadIsComplete
// has already dropped two of the three. Unsubscribe must therefore cope with a message that has no
// subscription.
void ExpansionRoom::PreClose() {
  Note("[PreClose]");
  UnsubscribeObbDownloadStateChanged();
  UnsubscribeDownloadIsComplete();
  UnsubscribeProgressDownloadObb();
}

void ExpansionRoom::SubscribeObbDownloadStateChanged() {
  Note("[SubscribeObbDownloadStateChanged]");
  Subscribe<msg::ExpansionStateChanged>(
      [this](const msg::ExpansionStateChanged& state) { DownloadStateChanged(state); });
}

void ExpansionRoom::UnsubscribeObbDownloadStateChanged() {
  Note("[UnsubscribeObbDownloadStateChanged]");
  Unsubscribe<msg::ExpansionStateChanged>();
}

void ExpansionRoom::DownloadStateChanged(const msg::ExpansionStateChanged& state) {
  Note("[DownloadStateChanged] state= " + state.name);
  // Other builds trace the state but leave the text on screen unchanged.
  if (!platform.device.developer_build && !platform.device.editor_mode) return;
  // The state's name is part of the string key, so a new state needs a matching
  // "str_rm_obb_progress_" entry.
  const std::string text = platform.strings.Format("str_rm_obb_progress_" + state.name);
  ShowTextDownloadStateChanged(text);
  if (state.name == "OBB_STATE_UNKOWN") Note(Cat("[DownloadStateChanged] code= ", state.code, " ", text));
}

void ExpansionRoom::ShowTextDownloadStateChanged(std::string_view text) {
  Note("[ShowTextDownloadStateChanged]");
  Object("txt_obb_progress_download").RawText(text);
}

void ExpansionRoom::SubscribeDownloadIsComplete() {
  Note("[SubscribeDownloadIsComplete]");
  Subscribe<msg::ExpansionComplete>([this] { DownloadIsComplete(); });
}

void ExpansionRoom::UnsubscribeDownloadIsComplete() {
  Note("[UnsubscribeDownloadIsComplete]");
  Unsubscribe<msg::ExpansionComplete>();
}

// Ends the progress and completion messages, the latter from inside its own handler. State changes
// are still received until PreClose.
void ExpansionRoom::DownloadIsComplete() {
  Note("[DownloadIsComplete]");
  UnsubscribeProgressDownloadObb();
  UnsubscribeDownloadIsComplete();
}

void ExpansionRoom::SubscribeProgressDownloadObb() {
  Note("[SubscribeProgressDownloadObb]");
  Subscribe<msg::ExpansionProgress>([this](const msg::ExpansionProgress& report) { UpdateProgress(report); });
}

void ExpansionRoom::UnsubscribeProgressDownloadObb() {
  Note("[UnsubscribeProgressDownloadObb]");
  Unsubscribe<msg::ExpansionProgress>();
}

void ExpansionRoom::UpdateProgress(const msg::ExpansionProgress& report) {
  if (report.progress <= progress_state_) return;
  str_progress_ = "...";
  Note("[UpdateProgress] " + str_progress_);
}

void ExpansionRoom::DownloadError() {
  Note("[DownloadError]");
  world.dialogs.ShowMessage("obberror");
}

void ExpansionRoom::StartAnimHideByLocalObb() {
  Note("[StartAnimHideByLocalObb]");
  // The exchange makes the request good for one animation: the first call clears show_ and fades,
  // while a call that finds it false goes straight to EndAnimHide. Both ways end there.
  if (!std::exchange(show_, false)) return EndAnimHide();
  Object("obj_obb_hub").Input(false).Visible(false).Animate(Property::Alpha, {{0, HIDE_ALPHA}, {HIDE_TIME, 0}}, [this] {
    EndAnimHide();
  });
}

// Reached with or without a fade, so it sets the hub's final state itself instead of relying on
// the animation's last key. Ready and Unknown arrive here without having started the progress
// timer, and it is stopped all the same. The room change comes last, once the cleanup is done.
void ExpansionRoom::EndAnimHide() {
  Note("[EndAnimHide]");
  Object("obj_obb_hub").StopAnimation(Property::Alpha).Input(false).Alpha(0);
  StopTimerProgress();
  world.navigation.GotoRoom("rm_intro");
}

void ExpansionRoom::StartTimerProgress() {
  Note("[StartTimerProgress]");
  Object("tmr_obb_progress").StartTimer(PROGRESS_TIME, [this] { UpdateTimerProgress(); });
}

void ExpansionRoom::StopTimerProgress() {
  Note("[StopTimerProgress]");
  Object("txt_obb_progress").RawText("");
  Object("tmr_obb_progress").Stop().Time(0);
}

void ExpansionRoom::UpdateTimerProgress() { Note(Cat("[UpdateTimerProgress] ", progress_)); }

// The shared prefix lets this room's lines be picked out of the trace.
void ExpansionRoom::Note(std::string_view line) const { world.trace.Debug(Cat("[menu::obb] ", line)); }

}  // namespace curio::menu
