/*
 * Enters the menu chapter and does the work behind the main menu's buttons. Init publishes one
 * operation per button under a "common." name, and these operations open a dialog or change the
 * room. MenuLoad settles the profile, loads the modules and picks the first room. It also keeps
 * where the player came from in is_fromgame_, which ProjectSet reads to tell the launch from a
 * return, so MenuLoad has to come first.
 */
#include "framework/core/main_menu.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/dialogs.h"
#include "framework/core/game.h"
#include "framework/core/navigation.h"
#include "framework/core/profiles.h"
#include "framework/core/room_switcher.h"
#include "framework/core/start_checks.h"
#include "framework/rules/bonus_rooms.h"
#include "framework/rules/cursors.h"
#include "platform/configuration.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/profile_store.h"
#include "platform/strings.h"

namespace curio {
namespace {

// Length in characters of the rules of asterisks that ProjectSet logs above and below the project
// line.
constexpr size_t BANNER_WIDTH = 92;

// No value means the launch. With a value, only "vantrelroom" has a room of its own to return to;
// any other text leads to the main menu.
std::string_view FirstRoom(const std::optional<std::string>& is_fromgame) {
  if (!is_fromgame) return "rm_intro";
  return is_fromgame == "vantrelroom" ? "rm_vantrelroom" : "rm_menu";
}

}  // namespace

void MainMenu::Init() {
  Expose("common.MenuPlay", [this] { MenuPlay(); });
  Expose("common.MenuOptions", [this] { MenuOptions(); });
  Expose("common.MenuQuit", [this] { MenuQuit(); });
  Expose("common.MenuCredits", [this] { MenuCredits(); });
  Expose("common.MenuExtra", [this] { MenuExtra(); });
  Expose("common.MenuAchievements", [this] { MenuAchievements(); });
  Expose("common.MenuProfile", [this] { MenuProfile(); });
  Expose("common.MenuSneakPeak", [this] { MenuSneakPeak(); });
}

void MainMenu::MenuLoad(const std::optional<std::string>& is_fromgame) {
  // Asked before Load, so that the answer describes the profile as it was found, not as a failed
  // load left it.
  const bool has_saved_state = platform.profiles.HasSavedState();
  if (!world.profiles.Load()) {
    platform.log.Write("MenuLoad: the current profile has no state");
    // One found damaged starts afresh here, before the player could be told: the first check of it tells, as a check
    // that meets the damage does. One that the disk failed to read is told apart, and one never saved is no damage.
    if (has_saved_state && !platform.profiles.CouldNotReadCurrent()) world.profiles.TellOfDamageAtNextCheck();
    if (platform.profiles.Current().status != ProfileStatus::NoProfiles) world.profiles.SetCurrentProfile(true);
  }
  // Kept before the modules are initialised, so that a caller of MenuGetFirstPlay or ProjectSet
  // from here on gets the answer for this entry and not for the one before.
  is_fromgame_ = is_fromgame;
  world.chapter.InitLevelModules(MENU_CHAPTER, world.chapter.LocationNames());
  world.cursors.SetDirectly(CURSOR_DEFAULT);
  world.chapter.is_inmenunow = true;
  // While this is off, HandleScreenMode shows no notice and runs no FpsCheck.
  world.start_checks.is_enabled_show_window = false;
  // Hooked up before GotoRoom below. At the launch the first room is the intro, so the checks wait
  // until rm_menu is about to open; a return from a game goes without them.
  if (!is_fromgame) world.room.BeforeNextOpen("rm_menu", [this] { world.start_checks.MenuCheckStart(); });
  platform.log.Write("MenuLoad: ", FirstRoom(is_fromgame), " ", is_fromgame.value_or(""));
  world.navigation.GotoRoom(FirstRoom(is_fromgame));
}

void MainMenu::ProjectSet() {
  const Project project{platform.strings.Get("window_title_ce"), platform.configuration.ProjectVersion()};
  world.game.project = project;
  // A return to the menu sets the project again but leaves the log without a second banner.
  if (!is_fromgame_) {
    const std::string rule(BANNER_WIDTH, '*');
    platform.log.Write(rule);
    platform.log.Write("Project < ", project.name, " > version: ", project.version, " ( COLLECTORS ",
                       platform.device.developer_build ? "CHEATER " : "", ").");
    platform.log.Write(rule);
  }
  world.game.CheaterReset();
}

void MainMenu::MenuPlay() {
  // Only the story's record decides: with just another kind of progress begun, the button still
  // offers a new game.
  const CommonRecord& story = world.profile_state.Progress(ProgressType::Std).common;
  if (story.gamestart || story.gamewin) {
    world.dialogs.DialogWindowShow("playchoice", "", ShowFrom::Pointer);
  } else {
    world.dialogs.DialogWindowShow("gamemode", "newgame", ShowFrom::Pointer);
  }
}

void MainMenu::MenuOptions() { world.dialogs.DialogWindowShow("options", "menu", ShowFrom::Pointer); }
void MainMenu::MenuQuit() { world.dialogs.ShowMessage("quit", ShowFrom::Pointer); }
void MainMenu::MenuCredits() { world.bonus_rooms.EnterBonusRm("rm_credits"); }
void MainMenu::MenuExtra() { world.navigation.GotoRoom("rm_extra"); }
void MainMenu::MenuAchievements() { world.navigation.GotoRoom("rm_achievements"); }
void MainMenu::MenuProfile() { world.dialogs.DialogWindowShow("profile", "", ShowFrom::Pointer); }
void MainMenu::MenuSneakPeak() { world.navigation.GotoRoom("rm_sequel"); }

}  // namespace curio
