#include "framework/rules/mini_games.h"

#include "framework/core/object_names.h"
#include "framework/core/profile_state.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/game_widgets.h"
#include "framework/interface/hud.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/button_info.h"
#include "framework/rules/achievements.h"
#include "framework/rules/audio.h"
#include "framework/rules/puzzle_buttons.h"
#include "framework/rules/steps.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr double SLOW_SKIP_CASUAL = 3.333333;
constexpr double SLOW_SKIP = 3.5;

// Such a puzzle has several parts, and a help button of its own.
bool IsSuperPuzzle(std::string_view puzzle) { return Contains(puzzle, "superpuzzle"); }

}  // namespace

void MiniGames::Init() {
  using Name = const std::optional<std::string>&;
  for (const std::string hub : {"common_impl.", "cmn."}) {
    Expose(hub + "MiniGameShow", [this](Name name) { MiniGameShow(name.value_or("")); });
    Expose(hub + "MiniGameHide", [this](Name name) { MiniGameHide(name.value_or("")); });
  }
}

bool MiniGames::MiniGameShow(std::string_view name, bool slow_skip) {
  if (!name.empty()) world.audio.PlaySfx("common/audio/aud_start_mmg");
  const std::string puzzle = PuzzleName(name);
  world.achievements.PassingMgStart(puzzle);
  current_mg = puzzle;

  StepRecord& record = world.steps.Record("win_" + puzzle);
  const bool first_visit = !std::exchange(record.start, true);
  if (first_visit) {
    record.skiptimer = 1;
    if (IsSuperPuzzle(puzzle)) record.puzzletimer = 1;
  }

  world.hud.ButtonHintHide();
  world.hud.ButtonInfoShow();
  world.hud.ButtonResetShow();
  world.hud.ButtonSkipShow();
  world.puzzle_buttons.ButtonInfo_Show();
  world.hud.ButtonSkipReload(record.skiptimer.value_or(1), SkipFactor(slow_skip));
  if (IsSuperPuzzle(puzzle)) world.game_widgets.PuzzleHelpReload(record.puzzletimer.value_or(1));
  return first_visit;
}

bool MiniGames::MiniGameHide(std::string_view name) {
  // A mini-game that was left while its win played out has been put away already.
  if (name.empty() && !current_mg) return false;
  const std::string puzzle = PuzzleName(name);
  world.achievements.PassingMgStop(puzzle);
  StepRecord& record = world.steps.Record("win_" + puzzle);
  if (!record.start || record.done) return false;

  record.skiptimer = world.hud.ButtonSkipGetTime();
  if (IsSuperPuzzle(puzzle)) record.puzzletimer = world.game_widgets.PuzzleHelpGetTime();
  world.hud.ButtonInfoHide();
  world.hud.ButtonResetHide();
  world.hud.ButtonSkipHide();
  world.hud.ButtonHintShow();
  current_mg.reset();
  return true;
}

void MiniGames::InfoResetPosY(double shift_y) {
  if (auto* info = world.interface.Find<ButtonInfo>()) info->ShiftNextShow(shift_y);
}

std::string MiniGames::PuzzleName(std::string_view name) const {
  return name.empty() ? BareName(world.room.GetCurrent()) : std::string(name);
}

double MiniGames::SkipFactor(bool slow_skip) const {
  if (!slow_skip) return 1;
  return world.profile_state.gamemode == GameMode::Casual ? SLOW_SKIP_CASUAL : SLOW_SKIP;
}

}  // namespace curio
