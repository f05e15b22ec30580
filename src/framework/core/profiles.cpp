#include "framework/core/profiles.h"

#include <utility>

#include "framework/core/chapter_loader.h"
#include "framework/core/dialogs.h"
#include "framework/core/dialogs/message_dialog.h"
#include "framework/core/dialogs/new_profile_dialog.h"
#include "framework/core/dialogs/profile_dialog.h"
#include "framework/core/game.h"
#include "framework/core/game_modes.h"
#include "framework/core/location.h"
#include "framework/core/main_menu.h"
#include "framework/core/profile_format.h"
#include "framework/core/room_switcher.h"
#include "framework/core/start_checks.h"
#include "framework/core/trace.h"
#include "framework/interface/game_widgets.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/dialog_task.h"
#include "framework/interface/widgets/dialog_video.h"
#include "framework/interface/widgets/inventory_bar.h"
#include "framework/interface/widgets/tutorial_box.h"
#include "framework/interface/widgets/window_stack.h"
#include "framework/rules/conversations.h"
#include "framework/rules/rules.h"
#include "platform/log.h"
#include "platform/profile_store.h"
#include "platform/settings.h"

namespace curio {

void Profiles::Init() {
  Expose("common.ProfileSetIos", [this](const std::string& name, std::optional<bool> needcheck) {
    ProfileSet(name, needcheck.value_or(false));
  });
  // The level before may have ended before it could tell.
  TellOfFailedSave();
}

bool Profiles::Load() {
  const std::optional<Value> saved = platform.profiles.Load();
  if (!saved) return false;
  std::vector<std::string> bad_fields;
  std::optional<ProfileState> state = ReadProfileState(*saved, bad_fields, world.game.modules.BlankProfile());
  if (!state) {
    platform.profiles.SetAsideCurrent("it holds no progress");
    return false;
  }
  world.profile_state = std::move(*state);
  if (!bad_fields.empty()) {
    platform.log.Error("the profile has bad fields, now reset: ", Join(bad_fields, ", "));
    // The file goes aside as it was before what could be read of it is saved in its place.
    platform.profiles.SetAsideCurrent("it has bad fields");
    Save();
  }
  return true;
}

void Profiles::Save() {
  SaveState();
  TellOfFailedSave();
}

void Profiles::SaveWithSettings() {
  SaveState();
  platform.settings.Save();
  TellOfFailedSave();
}

void Profiles::SaveState() {
  Value state = WriteProfileState(world.profile_state);
  // A save whose lists failed still leaves the game in the player's file, where a load would find it.
  platform.profiles.Save(state);
  if (platform.profiles.SavedStateWritten()) world.game.profile_state_stored = std::move(state);
}

void Profiles::BeforeAnotherGame(Callback go_on) {
  if (WaitsToBeSaved()) Save();
  if (!WaitsToBeSaved()) return Call(std::move(go_on));
  platform.log.Error("the game in play cannot be saved now: the player is asked whether to leave it unsaved");
  world.dialogs.Get<MessageDialog>().AskBeforeLosingTheGame(std::move(go_on));
}

void Profiles::SaveAllThatWaits() {
  // A chapter holds what the player did since its last save only once it has loaded its profile.
  if (world.chapter.current || WaitsToBeSaved()) return Save();
  platform.profiles.WriteWaiting();
  TellOfFailedSave();
}

void Profiles::BeforeClosing(Callback quit) {
  SaveAllThatWaits();
  // A player shown as added, a rename, a choice and the options wait in the store; the game in play may wait where
  // the store turned it away unwritten, as its file could not be read.
  if (!WaitsToBeSaved() && !platform.profiles.WhatWaits().Any()) return Call(std::move(quit));
  platform.log.Error("what waits to be saved cannot be written now: the player is asked whether to quit all the same");
  world.dialogs.Get<MessageDialog>().AskBeforeQuitting(std::move(quit));
}

bool Profiles::WaitsToBeSaved() const {
  const std::optional<Value>& stored = world.game.profile_state_stored;
  return stored && *stored != WriteProfileState(world.profile_state);
}

// Once in a run, and only when the game waits on the player: shown at once, the notice could take the place of a
// question that is up, or cover a sequence as it plays. The wait ends with the level, and the next one takes it up;
// so does a notice that the level took down before it was read, as it is owed until the player has answered it. The
// settings count their saves with the profiles', so one notice tells of both.
void Profiles::TellOfFailedSave() {
  FailedSaves& failures = platform.profiles.Failures();
  if (!failures.OwesNotice()) return;
  world.dialogs.ShowInTurn(Turn::PlayerFree, "failed save", [this, &failures] {
    const std::string notice(failures.NextNotice());
    if (notice.empty()) return;
    if (notice.starts_with("cannotsave")) {
      platform.log.Error("the ", failures.WhatFailed(),
                         " cannot be saved now: the game plays on and tries again at each save");
    } else {
      const bool options = notice.ends_with("options");
      platform.log.Error(options ? "the saved options " : "some of the saves ",
                         notice.starts_with("notallowed") ? "may not be read by this user" : "cannot be read now",
                         ": the game plays on and saves nothing in their place");
    }
    // What is owed besides is told once this notice has been answered.
    world.dialogs.Get<MessageDialog>().Tell(notice, [this, &failures, notice] {
      failures.Take(notice);
      TellOfFailedSave();
    });
  });
}

bool Profiles::IsWaitingOnPlayer() const {
  // At the launch the start checks of the main menu's first opening come first.
  const bool after_start = world.start_checks.is_enabled_show_window || !world.main_menu.MenuGetFirstPlay();
  const auto* windows = world.interface.Find<WindowStack>();
  const auto* video = world.interface.Find<DialogVideo>();
  // An objective's note and a tutorial page are read and pressed away; the notice would lie over them.
  const auto* task = world.interface.Find<DialogTask>();
  const auto* tutorial = world.interface.Find<TutorialBox>();
  // An item in hand is drawn above every window, and would follow the pointer over the notice.
  const auto* bar = world.interface.Find<InventoryBar>();
  // The window stack is judged by its windows: a window asked for again while it is up leaves one more entry of the
  // stack among the overlays than its close takes out.
  return after_start && !platform.IsSwitchingLevel() && !world.room.IsSwitching() && !world.room.GetCurrent().empty() &&
         windows && windows->IsEmpty() && !world.interface.ShowsOtherThan(windows->Name()) &&
         !world.game_widgets.IsLocked() && !(video && video->GetDialogVideoActive()) &&
         !world.conversations.IsRunning() && !(task && task->GetState() != DialogTask::State::Closed) &&
         !(tutorial && tutorial->IsActive()) && !(bar && !bar->ItemInHand().empty());
}

void Profiles::ProfileInit() {
  world.trace.LogTrace("ProfileInit");
  world.profile_state = world.game.modules.BlankProfile();
  world.profile_state.project = world.game.project;
  for (const ProgressType type : {ProgressType::Std, ProgressType::Ext, ProgressType::Scr}) ProgressReset(type);
  world.rules.ProfileInit();
}

void Profiles::ProgressReset(ProgressType type, const std::optional<CommonRecord>& previous) {
  world.profile_state.Progress(type) = {.common = {.gamewin = previous && previous->gamewin,
                                                   .chapter = std::string(world.game.modules.FirstChapter(type))}};
  world.profile_state.inventory_autohide = false;
  world.rules.ProgressReset(type, previous.has_value());
}

void Profiles::ProfileSet(std::string_view name, bool skip_check) {
  world.trace.LogTrace(Cat("ProfileSet ", name));
  // Going on would put the defaults in the place of whichever profile is current.
  if (!platform.profiles.Select(name) && platform.profiles.Current().status == ProfileStatus::Selected) {
    throw ScriptError(Cat("there is no profile '", name, "'"));
  }
  ProfileInit();
  if (!skip_check) ProfileCheck();
  // Whether or not the save writes it, a load gives this back: the file as it was read, or the defaults.
  world.game.profile_state_stored = WriteProfileState(world.profile_state);
  Save();
}

void Profiles::SetCurrentProfile(bool skip_check) { ProfileSet(platform.profiles.Current().name, skip_check); }

void Profiles::TellOfDamageAtNextCheck() { damage_untold_ = platform.profiles.Current().name; }

void Profiles::ProfileCheck() {
  const CurrentProfile current = platform.profiles.Current();
  const ProfileStatus status = current.status;
  if (status == ProfileStatus::NoProfiles) {
    world.trace.LogTrace("ProfileCheck: there are no profiles");
    if (Location* menu = world.chapter.FindLocation("rm_menu")) menu->SetProfileText("");
    world.dialogs.DialogWindowShow(NewProfileDialog::NAME, "new");
    return;
  }
  world.dialogs.Get<ProfileDialog>().SelectCurrentProfile();
  // A profile whose first save failed has nothing to load, and nothing of it is damaged: it plays on the defaults.
  const bool has_saved_state = platform.profiles.HasSavedState();
  const bool loaded = status != ProfileStatus::DamagedList && Load();
  // One that the disk failed to read is not damaged: it stays as it is, and the failed-save notice tells of it.
  const bool unread = !loaded && platform.profiles.CouldNotReadCurrent();
  const bool damaged_before = !damage_untold_.empty() && std::exchange(damage_untold_, "") == current.name;
  const bool damaged = (!loaded && has_saved_state && !unread) || damaged_before;
  // A damaged file that cannot be set aside (a disk that takes no changes) is met again at every choice of its
  // profile, as nothing is saved in its place: told once, the profile then plays on the defaults, and the player can
  // reach the menu. A damaged list leads to a new profile, which ends it.
  const bool damaged_list = status == ProfileStatus::DamagedList;
  const bool kept = damaged_list ? platform.profiles.ListWaitsToBeSetAside()
                                 : damaged && platform.profiles.CurrentWaitsToBeSetAside();
  if (damaged_list || (damaged && !kept) || (kept && damage_kept_told_.insert(current.name).second)) {
    world.trace.LogTrace(kept ? "ProfileCheck: the profile or the list cannot be read, nor set aside"
                              : "ProfileCheck: the profile or the list cannot be read");
    world.dialogs.ShowMessage(kept ? "corruptkept" : "corrupt");
    return;
  }
  world.trace.LogTrace(kept              ? "ProfileCheck: damaged, and left as it is"
                       : unread          ? "ProfileCheck: cannot be read now"
                       : has_saved_state ? "ProfileCheck: loaded"
                                         : "ProfileCheck: nothing saved yet");
  world.game_modes.UpdateGameMode(world.profile_state.gamemode);
  world.game_modes.UpdatePerformanceMode();
  world.start_checks.StartFpsCheck();
  if (platform.profiles.TakeNoticeOfLostNames()) {
    platform.log.Error("the list of profiles was rebuilt from their files, and some names were lost");
    world.dialogs.ShowMessage("lostnames");
  }
}

std::string ProfileNameTrim(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace curio
