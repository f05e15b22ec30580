/*
 * Starts the gameplay modules in a fixed order and reacts to the core's hooks for new progress,
 * room and zone changes, and changes of game or performance mode. Mode changes are spread as named
 * events, one per room, built from a prefix and the room's bare name. For the game mode this class
 * also subscribes to those events, so UpdateGameMode reaches UpdateSparkles through the reactions
 * module.
 */
#include "framework/rules/rules.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/core/reactions.h"
#include "framework/interface/game_widgets.h"
#include "framework/interface/hud.h"
#include "framework/rules/achievements.h"
#include "framework/rules/audio.h"
#include "framework/rules/back_key.h"
#include "framework/rules/bonus_rooms.h"
#include "framework/rules/close_ups.h"
#include "framework/rules/collectibles.h"
#include "framework/rules/control_feedback.h"
#include "framework/rules/conversations.h"
#include "framework/rules/cursors.h"
#include "framework/rules/delays.h"
#include "framework/rules/effects.h"
#include "framework/rules/gates.h"
#include "framework/rules/hint_effects.h"
#include "framework/rules/hints.h"
#include "framework/rules/locks.h"
#include "framework/rules/magnifiers.h"
#include "framework/rules/map_rules.h"
#include "framework/rules/mini_games.h"
#include "framework/rules/narration.h"
#include "framework/rules/notes.h"
#include "framework/rules/puzzle_buttons.h"
#include "framework/rules/searches.h"
#include "framework/rules/steps.h"
#include "framework/rules/touch.h"
#include "framework/rules/tutorial.h"
#include "platform/device.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr std::string_view GAME_MODE_EVENT = "update_game_mode_";

// These rooms get the performance event when no chapter room is current.
constexpr std::array<std::string_view, 9> MENU_ROOMS{
    "rm_intro",         "rm_menu",         "rm_extra",   "rm_moregames",   "rm_achievements",
    "rm_collectibles2", "rm_collectibles", "rm_credits", "rm_vantrelroom",
};

// Where the on-screen keyboard leaves the panel for a new player's name visible.
constexpr double ADD_PROFILE_Y_IOS = -200;
constexpr double ADD_PROFILE_Y_ANDROID = -120;

}  // namespace

// Achievements and collectibles are set up ahead of the modules in InitServices, and the dialogs
// are adapted last, on mobile devices alone.
void Rules::Init() {
  world.cursors.LoadStandardCursors();
  world.achievements.Init();
  world.collectibles.Init();
  RegisterJumpKeys();
  world.profile_state.investigation = true;
  InitServices();
  if (platform.device.IsMobile()) AdaptDialogsToPhones();
}

void Rules::InitServices() {
  world.port.Init();
  world.audio.Init();
  world.back_key.Init();
  world.bonus_rooms.Init();
  world.close_ups.Init();
  world.conversations.Init();
  world.delays.Init();
  world.feedback.Init();
  world.gates.Init();
  world.hint_effects.Init();
  world.hints.Init();
  world.locks.Init();
  world.map.Init();
  world.mini_games.Init();
  world.narration.Init();
  world.notes.Init();
  world.puzzle_buttons.Init();
  world.searches.Init();
  world.steps.Init();
  world.tutorial.Init();
  // The two magnifiers are not members of the world like the modules above, so they are added to
  // it and started in one step.
  world.Add<SpotMagnifier>().Init();
  world.Add<PointsMagnifier>().Init();
}

void Rules::RegisterJumpKeys() {
  for (const ChapterEntry& chapter : world.game.modules.chapters) {
    // A chapter without a jump entry gets no key.
    if (chapter.jump) world.chapter.SetCheaterKeyF(chapter.jump->key, chapter.name, {}, chapter.jump->start_room);
  }
}

void Rules::AdaptDialogsToPhones() {
  // The entries are made inactive as well as invisible, so they are out of use and not just out of
  // sight.
  for (const char* entry : {"dialog_options_fullscreen", "dialog_options_widescreen", "dialog_options_cursor"}) {
    Object(entry).Visible(false).Active(false);
  }
  Object("spr_dialog_addprofile").Y(platform.device.IsIos() ? ADD_PROFILE_Y_IOS : ADD_PROFILE_Y_ANDROID);
}

void Rules::ProfileInit() { world.achievements.AchievementsInit(); }

void Rules::ProgressReset(ProgressType type, bool keeps_old_record) {
  ProfileState& state = world.profile_state;
  // The progress of the given type is changed, while the tutorial answer and the investigation
  // flag belong to the profile and are reset for every type.
  CommonRecord& common = state.Progress(type).common;
  common.diary = {};
  common.chapter = world.game.modules.FirstChapter(type);
  state.see_tutorial.reset();
  state.investigation = true;
  // Hard mode counts are dropped when the story itself is restarted in an existing profile; other
  // progress types leave them alone.
  if (type == ProgressType::Std && keeps_old_record) state.achievements.count.hard_mode.clear();
}

void Rules::GotoRoom() { world.hint_effects.DeleteHintFx(); }

void Rules::GotoSubRoom(std::string_view zone) {
  // Effects of the previous view go first; then the hint animation that points at this zone's
  // close button is ended.
  world.hint_effects.DeleteHintFx();
  world.hint_effects.HintShowAnimEnd(Cat(ZONE_CLOSE_BUTTON, zone));
  world.hud.CheaterUpdateSubroom(zone);
}

void Rules::UpdateGameMode(GameMode mode) {
  world.achievements.CountHardMode(mode);
  if (world.chapter.game) {
    // The exchange makes this run once, before the first events are raised, so that they already
    // find their subscribers. A second run would subscribe each room twice.
    if (!std::exchange(game_mode_reactions_created_, true)) CreateGameModeReactions();
    for (const std::string& location : world.chapter.game->room_names) {
      world.reactions.CallEventHandler(Cat(GAME_MODE_EVENT, BareName(location)));
    }
  }
  world.reactions.CallEventHandler("update_game_mode_inv_deploy");
  // Every mode other than Casual is shown as Hard.
  world.game_widgets.ChangeDifficultUpdateGameMode(mode == GameMode::Casual ? Difficulty::Casual : Difficulty::Hard);
}

void Rules::CreateGameModeReactions() {
  for (const std::string& location : world.chapter.game->room_names) {
    // The location is captured by value, since the reaction runs long after this loop has ended.
    world.reactions.AddSubscriber(
        Cat(GAME_MODE_EVENT, BareName(location)), [this, location] { UpdateSparkles(location); }, location);
  }
}

// Exits always show. The other gates glitter like the sparkles, and go with them.
void Rules::UpdateSparkles(std::string_view location) {
  const std::string name = BareName(location);
  const std::vector<ObjectRef> gates = Object(Cat("obj_", name, "_gates")).Children();
  // A location without gates is left here, so its sparkles are not touched either.
  if (gates.empty()) return;

  const bool visible = !world.profile_state.CustomOff(&CustomMode::sparkle_area);
  std::vector<std::string> parents{std::string(location)};
  for (const ObjectRef& gate : gates) {
    const std::string gate_name(gate->name);
    if (!HasPrefix(gate_name, "grm")) gate.Visible(visible);
    // Turns a zone gate into its zone's name, so the zone's effects switch along with the room's.
    // For location "rm_hall" and gate "gzz_hall_chest", the match is at 4, and 4 + 4 + 1 = 9
    // leaves "chest", giving "zz_chest".
    const size_t found = gate_name.find(name + "_");
    if (HasPrefix(gate_name, "gzz") && found != std::string::npos) {
      parents.push_back("zz_" + gate_name.substr(found + name.size() + 1));
    }
  }
  world.effects.TurnChildGfx(parents, location, visible);
}

void Rules::UpdatePerformanceMode() {
  // The lambda is generic because the chapter's room names and MENU_ROOMS are different container
  // types.
  const auto raise_for = [this](const auto& rooms) {
    for (std::string_view room : rooms) world.reactions.CallEventHandler("update_performance_mode_" + BareName(room));
  };
  // Both are needed: a current room and a loaded chapter game. Otherwise the menu rooms are told,
  // for example with "update_performance_mode_menu" for "rm_menu".
  if (world.navigation.GetCurrentRoom() && world.chapter.game) {
    raise_for(world.chapter.game->room_names);
  } else {
    raise_for(MENU_ROOMS);
  }
}

void Rules::ButtonGuide_Click() {
  world.audio.PlaySfx("common/audio/aud_click_menu");
  world.delays.SetTimerActive(false);
}

}  // namespace curio
