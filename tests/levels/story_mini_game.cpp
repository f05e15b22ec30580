/*
 * Gives mini-game tests a way to load the level again, reach a step's record and check that
 * damaged records are replaced. For each damage the record is written, the level loaded and the
 * puzzle entered, and then its own fields must equal the fresh ones.
 */
#include "levels/story_mini_game.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "platform/format.h"
#include "platform/json.h"

namespace curio {

void StoryMiniGame::Reload() {
  game.Settle();
  game.Act([this] { game.world().chapter.LevelSwitch(game.world().chapter.Level()); });
  game.Settle();
}

StepRecord& StoryMiniGame::Step(std::string_view step, ProgressType type) {
  return game.game().profile_state.Progress(type).Step(step);
}

int StoryMiniGame::CountedWins() { return game.game().profile_state.achievements.count.win_mg; }

void StoryMiniGame::ExpectDamagedRecordsStartAfresh(const std::string& room, std::span<const DamagedRecords> cases,
                                                    const std::function<void()>& prepare, ProgressType progress) {
  for (const DamagedRecords& puzzle : cases) {
    const std::string win = "win_" + puzzle.puzzle;
    for (const std::string& damaged : puzzle.damaged) {
      // Settled there first, so that nothing that the last entry set going writes over the damage.
      game.Play(Cat("call cmn.GotoRoom('", room, "')\n settle"));
      Step(win, progress).start = true;
      // Runs before the own fields are set, so the fresh ones below replace whatever it puts
      // there.
      if (prepare) prepare();
      Value& own = Step(win, progress).own;
      own = ParseJson(puzzle.fresh);
      const Value damage = ParseJson(damaged);
      // Only the named fields change: {"b":9} laid over {"a":1,"b":2} gives {"a":1,"b":9}.
      for (const auto& [key, field] : damage.Fields()) own.Set(key, field);
      Reload();
      game.Play(Cat("call cmn.GotoRoom('mg_", puzzle.puzzle, "')\n wait 0.6"));
      // The fresh text is parsed and written out again too, so its spacing does not matter.
      EXPECT_EQ(Step(win, progress).own.ToString(), ParseJson(puzzle.fresh).ToString()) << damaged;
    }
  }
}

}  // namespace curio
