/*
 * Passes mode changes on to the rules and widgets, and copies the buttons' recharge times from the
 * interface into the progress record. The copy changes memory only, so a caller that wants it kept
 * must save the profile afterwards.
 */
#include "framework/core/game_modes.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/events.h"
#include "framework/core/object_names.h"
#include "framework/core/room_switcher.h"
#include "framework/core/trace.h"
#include "framework/interface/game_widgets.h"
#include "framework/interface/hud.h"
#include "framework/rules/audio.h"
#include "framework/rules/rules.h"
#include "platform/format.h"

namespace curio {

void GameModes::UpdateGameMode(GameMode gamemode) {
  // The rules change first, so whoever receives the message finds them in the new mode.
  world.rules.UpdateGameMode(gamemode);
  Send(msg::GameModeChanged{.mode = gamemode == GameMode::Custom ? GameMode::Casual : gamemode, .realmode = gamemode});
}

void GameModes::UpdatePerformanceMode() { world.rules.UpdatePerformanceMode(); }

void GameModes::SaveInterfaceTimers() {
  const std::string& room = world.room.GetCurrent();
  ProgressRecord& progress = world.profile_state.Progress();
  StepRecord* puzzle = HasPrefix(room, "mg") ? progress.Find("win_" + BareName(room)) : nullptr;
  // Only a puzzle that is begun and unsolved keeps its skip time. Elsewhere the record stays as it
  // was, while the hint time is written for every room.
  if (puzzle && puzzle->start && !puzzle->done) {
    puzzle->skiptimer = world.hud.ButtonSkipGetTime();
    world.trace.LogTrace(Cat("Save SKIP = ", *puzzle->skiptimer));
    if (Contains(room, "mg_superpuzzle")) puzzle->puzzletimer = world.game_widgets.PuzzleHelpGetTime();
  }
  progress.common.hinttimer = world.hud.ButtonHintGetTime();
  world.trace.LogTrace(Cat("Save HINT = ", progress.common.hinttimer));
  world.rules.SaveInterfaceTimers();
}

void GameModes::ApplicationClose() {
  // The menu is left out, so its buttons cannot overwrite the times of the level played before.
  if (!world.chapter.is_inmenunow) SaveInterfaceTimers();
  if (world.audio.IsVolumeFaded()) world.audio.VolumeFadingOff();
}

}  // namespace curio
