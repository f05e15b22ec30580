/*
 * Runs the shared message box from a table that maps a row's name to its buttons and their
 * callbacks. Init fills the table, Show opens a row or queues it behind the message that is up,
 * and Open sets the text and buttons. A press comes back through ButtonMouseDown to the callback
 * in the table. current_ names the row opened last; the text, the presses, the back key and Close
 * all go by it, and it keeps its value after the box has closed. Callbacks handed in by other code
 * wait in members until their row is answered.
 */
#include "framework/core/dialogs/message_dialog.h"

#include <algorithm>
#include <utility>

#include "framework/core/chapter_loader.h"
#include "framework/core/dialogs.h"
#include "framework/core/dialogs/game_mode_dialog.h"
#include "framework/core/dialogs/new_profile_dialog.h"
#include "framework/core/dialogs/play_choice_dialog.h"
#include "framework/core/dialogs/profile_dialog.h"
#include "framework/core/events.h"
#include "framework/core/location.h"
#include "framework/core/navigation.h"
#include "framework/core/profiles.h"
#include "framework/core/reactions.h"
#include "framework/core/start_checks.h"
#include "framework/core/trace.h"
#include "framework/interface/frames.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/window_stack.h"
#include "platform/device.h"
#include "platform/device_bridge.h"
#include "platform/display.h"
#include "platform/format.h"
#include "platform/profile_store.h"

namespace curio {
namespace {

constexpr FrameCells GRID_CELLS{.corner = {116, 116}, .mid = {8, 8}};
constexpr FrameLimits GRID_LIMITS{.w = {.fixed = 500}, .h = {.border = 70, .min = 240, .max = 500}};
constexpr std::string_view TEXT = "txt_dialog_common";

}  // namespace

// The pointer leads into the row itself, so it holds only until AddRow replaces that row. A
// position that does not exist gives null, just as a hidden button does.
const DialogButton* DialogButtonRow::At(std::string_view position) const {
  if (position == "left" && left) return &*left;
  if (position == "center" && center) return &*center;
  if (position == "right" && right) return &*right;
  return nullptr;
}

void MessageDialog::Init() {
  // The notice "noaudio" brings the profile back however it is closed: see Close.
  for (const char* row :
       {"noaudio", "emptyfield", "existprofile", "badname", "cannotsave", "cannotsaveoptions", "cannotread",
        "notallowed", "cannotreadoptions", "notallowedoptions", "notdeleted", "cannotdelete", "notadded", "lostnames",
        "bonusunlock", "secretunlock", "loaddata", "nochapter"}) {
    AddNotice(row);
  }
  AddRow("thxplaying", {.center = {{"ok", [this] { ThxPlaying(); }}}});
  AddQuestion("finishstd", [this] { FinishStd(); });
  AddQuestion("finishext", [this] { FinishExt(); });
  // The box is not closed here. If the save fails and AskBeforeQuitting is called, that method
  // takes this question down itself.
  AddQuestion("quit", [this] { world.profiles.BeforeClosing([this] { Quit(); }); });
  AddQuestion("quitunsaved", [this] {
    Close();
    // The member is emptied before the callback runs, so one yes runs it once, and a callback that
    // asks again can store a new one without losing it.
    Call(std::exchange(quit_anyway_, {}));
  });
  AddQuestion("delprofile", [this] { DelProfile(); });
  AddQuestion("reset", [this] { Reset(); });
  AddQuestion("fpscheck", [this] { PerfModeOff(); });
  AddQuestion("unsaved", [this] {
    Close();
    Call(std::exchange(lose_the_game_, {}));
  });
  // With needs_answer set, the back key cannot dismiss these: SetCurrentProfile or the dialog for
  // a new profile has to follow, and only Corrupt leads there.
  for (const char* row : {"corrupt", "corruptkept"}) {
    AddRow(row, {.center = {{"ok", [this] { Corrupt(); }}}, .needs_answer = true});
  }
  // TakesBackKeyBeforeProfiles lists the same four names. Keep the two lists in step, or the back
  // key will not reach a new row of this kind before the first profile.
  for (const char* row : {"folderinuse", "cannotlock", "cannotopen", "cannotreadany"}) {
    AddRow(row, {.left = {{"close", [this] { Quit(); }}},
                 .right = {{"playon", [this] { PlayOnWithoutSaving(); }}},
                 .needs_answer = true});
  }
  AddRow("elfuse",
         {.left = {{"yes", [this] { ElfUse(); }}}, .right = {{"no", [this] { ElfNotUse(); }}}, .needs_answer = true});
  AddRow("obberror", {.left = {{"accept", [this] { Accept(); }}}, .right = {{"reject", [this] { Reject(); }}}});
  AddRow("personaldata",
         {.left = {{"loaddata", [this] { LoadData(); }}}, .right = {{"deletedata", [this] { DeleteData(); }}}});
}

void MessageDialog::AddRow(std::string_view row, DialogButtonRow buttons) {
  buttons_[std::string(row)] = std::move(buttons);
}

void MessageDialog::AddNotice(std::string_view row) {
  AddRow(row, {.center = {{"ok", [this] { Close(); }}}});
}

void MessageDialog::AddQuestion(std::string_view row, Callback yes) {
  AddRow(row, {.left = {{"yes", std::move(yes)}}, .right = {{"no", [this] { Close(); }}}});
}

// Throws instead of answering an empty row, so a misspelt name shows up at once and not as a box
// without buttons.
const DialogButtonRow& MessageDialog::Row(std::string_view row) const {
  const auto found = buttons_.find(row);
  if (found == buttons_.end()) throw ScriptError(Cat("there is no message '", row, "'"));
  return found->second;
}

void MessageDialog::Open(std::string_view dialog_type, Vec2) {
  // Looked up before current_ changes, so an unknown name throws and leaves the state of the last
  // message as it was.
  const DialogButtonRow& row = Row(dialog_type);
  current_ = dialog_type;
  ShowText();
  for (const char* position : {"left", "center", "right"}) ShowButton(position, row.At(position));
  // Comes after ShowText, because the frame is measured from the size of the text object.
  FrameGridSet(scene, "dialog_common", GetParamsForGrid(GRID_LIMITS, Object(TEXT)->size), GRID_CELLS);
}

void MessageDialog::ShowText() {
  const ObjectRef text = Object(TEXT).Visible(true);
  if (current_ == "loaddata") {
    // These words come from the device at run time and have no string key, so they are set raw.
    text.RawText(platform.device.IsMobile() ? platform.bridge.PersonalData() : "Personal Data Info");
  } else {
    text.Text("str_dialog_common_" + current_);
  }
}

void MessageDialog::ShowButton(std::string_view position, const DialogButton* button) {
  const std::string object = Cat("dialog_common_button_", position);
  // The old handler is dropped before anything else, so a button hidden in this row does not keep
  // the press of the row shown before.
  Object(object).Visible(button).Input(button).OnPress({});
  if (!button) return;
  Object("txt_" + object).Text("str_common_" + button->text);
  // The handler holds a copy of the position and not the button. The press is looked up in the
  // table when it happens, so it finds a row that was replaced after the box opened.
  Object(object).OnPress([this, position = std::string(position)] { world.dialogs.ButtonMouseDown(name, position); });
}

void MessageDialog::ButtonMouseDown(std::string_view button, std::string_view) {
  // A position that the current row leaves out is ignored.
  if (const DialogButton* pressed = Row(current_).At(button)) Call(pressed->func);
}

// No message takes the place of another: it waits until the one that is up has been answered, and a row that waits
// already waits once. The row that is up is shown again in place, as its words may have changed.
void MessageDialog::Show(std::string_view row, ShowFrom from) {
  Row(row);  // an unknown row is the asker's fault, not that of whoever's turn shows it
  if (IsUp() && row == current_) return world.dialogs.DialogWindowShow(NAME, row, from);
  // The callback may run long after this call, when the caller's view has ended, so it takes its
  // own copy of the name.
  world.dialogs.ShowInTurn(Turn::NoMessageUp, Cat("message ", row),
                           [this, row = std::string(row), from] { world.dialogs.DialogWindowShow(NAME, row, from); });
}

void MessageDialog::Tell(std::string_view row, Callback read) {
  // Stored before Show, which may open the row at once. A second Tell for the same row, made
  // before the first is answered, replaces the first callback.
  on_read_[std::string(row)] = std::move(read);
  Show(row, ShowFrom::Center);
}

void MessageDialog::AskBeforeLosingTheGame(Callback go_on) {
  lose_the_game_ = std::move(go_on);
  Show("unsaved", ShowFrom::Center);
}

void MessageDialog::AskBeforeQuitting(Callback quit) {
  quit_anyway_ = std::move(quit);
  // Without this, Show would queue the new question behind the old one, which would have to be
  // answered first.
  if (IsUp() && current_ == "quit") Close();
  Show("quitunsaved", ShowFrom::Center);
}

bool MessageDialog::IsUp() const {
  // Asks the window stack, since current_ still names the last row after it has closed.
  const auto* windows = world.interface.Find<WindowStack>();
  return windows && std::ranges::count(windows->Windows(), Cat("wnd_dialog_", NAME));
}

void MessageDialog::Close() {
  Dialog::Close();
  // However that notice goes, the real profile must come back before anything saves the defaults over it.
  if (current_ == "noaudio") NoAudio();
  // The entry leaves the map before it runs, so the callback may call Tell for the same row again
  // and its new entry stays.
  if (auto read = on_read_.extract(current_)) Call(std::move(read.mapped()));
}

bool MessageDialog::TakesBackKeyBeforeProfiles() const {
  return current_ == "folderinuse" || current_ == "cannotlock" || current_ == "cannotopen" ||
         current_ == "cannotreadany";
}

void MessageDialog::BackKeyPressed() {
  const DialogButtonRow& row = Row(current_);
  // The button callbacks are skipped here: for "quit" the key amounts to a no.
  if (!row.needs_answer) return Close();
  // A question that the chapter waits on stays up, so the key does what it does anywhere in a chapter: it opens the
  // game's menu over the question, which is there again when the menu closes.
  if (world.chapter.game) return Send(msg::Event_ButtonMenu_Click{});
  // Outside a chapter there is no game menu to open: the key answers as the first button does.
  for (const char* position : {"left", "center", "right"}) {
    // For "folderinuse" this is the left button, which quits; for "corrupt", which has no left
    // one, it is "ok" in the center.
    if (const DialogButton* first = row.At(position)) return Call(first->func);
  }
}

void MessageDialog::NoAudio() {
  world.start_checks.is_enabled_show_window = true;
  world.profiles.SetCurrentProfile();
}

void MessageDialog::Corrupt() {
  Close();
  if (platform.profiles.List().empty()) {
    world.trace.LogTrace("No profile is left");
    // The form "new" cannot be cancelled, so the player does not get past it without a profile.
    world.dialogs.DialogWindowShow(NewProfileDialog::NAME, "new");
  } else {
    world.profiles.SetCurrentProfile();
  }
}

void MessageDialog::PlayOnWithoutSaving() {
  Close();
  world.start_checks.PlayOnWithoutSaving();
}

void MessageDialog::DelProfile() {
  auto& profile_dialog = world.dialogs.Get<ProfileDialog>();
  for (const std::string& profile : platform.profiles.List()) world.trace.LogTrace(profile);
  // Both names are copied before Delete, which can change the list, the selection and the current
  // profile.
  const std::string doomed = profile_dialog.SelectedName(), playing = platform.profiles.Current().name;
  const bool deleted = platform.profiles.Delete(doomed);
  Close();
  // Three outcomes. With no profile left, a new one must be made, and the flag has the list
  // beneath refreshed afterwards. With A in play and B deleted, A is still current, so unsaved
  // progress is saved and not loaded over. With A itself deleted, another profile is loaded.
  if (platform.profiles.List().empty()) {
    world.dialogs.Get<NewProfileDialog>().is_fromdialogprofile = true;
    world.dialogs.DialogWindowShow(NewProfileDialog::NAME, "new", ShowFrom::Pointer);
  } else if (platform.profiles.Current().name == playing && world.profiles.WaitsToBeSaved()) {
    // Chosen again, the player in play would be loaded over what her game holds and the disk does not.
    world.profiles.Save();
  } else {
    world.profiles.SetCurrentProfile();  // the first of the list, if the current one went
  }
  profile_dialog.Refresh();
  // The player sees the profile stay, still selected, and is told why at once.
  if (deleted) return;
  profile_dialog.SelectProfile(doomed);
  if (platform.profiles.TakeNoticeOfStoppedDelete()) world.dialogs.ShowMessage("notdeleted");
  if (platform.profiles.TakeNoticeOfFailedDelete()) world.dialogs.ShowMessage("cannotdelete");
}

void MessageDialog::Reset() {
  // value() throws when no progress has been chosen, so PlayChoiceDialog must set resetprogress
  // before this question is asked.
  const ProgressType type = world.dialogs.Get<PlayChoiceDialog>().resetprogress.value();
  world.profile_state.currentprogress = type;
  Finish(type);
}

void MessageDialog::Finish(ProgressType type) {
  world.profiles.ProgressReset(type, world.profile_state.Progress(type).common);
  // Saved before the mode dialog opens, so the reset does not depend on the player picking a mode
  // there.
  world.profiles.Save();
  Close();
  world.profile_state.currentprogress = type;
  world.dialogs.DialogWindowShow(GameModeDialog::NAME, "newgame");
}

void MessageDialog::PerfModeOff() {
  platform.display.SetPerformance(PerformanceMode::Reduced);
  Close();
}

void MessageDialog::Quit() { platform.device.IsAndroid() ? platform.bridge.Exit() : platform.display.RequestQuit(); }

// Both answers to "obberror" come here, so either one ends the game.
void MessageDialog::LeaveAfterError() {
  world.reactions.CallEventHandler("unsubscribe");
  Close();
  Quit();
}

void MessageDialog::AnswerCompanion(bool use_elf) {
  Close();
  const std::string room = world.profile_state.Progress().common.currentroom.value_or("");
  // If the saved room is not found in the chapter, the answer only closes the box.
  if (Location* location = world.chapter.FindLocation(room)) location->see_continue(use_elf);
}

void MessageDialog::LoadData() {
  // Closed first, so that the next message does not find this one still up.
  Close();
  world.dialogs.ShowMessage("loaddata");
}

void MessageDialog::DeleteData() {
  Close();
  // Elsewhere there is no stored data or consent to withdraw through the bridge, and the answer
  // only leads to the room.
  if (platform.device.IsMobile()) {
    platform.bridge.DeletePersonalData();
    platform.bridge.SetConsent(false);
  }
  world.navigation.GotoRoom("rm_intro");
}

}  // namespace curio
