#include "levels/kit/mini_game.h"

#include "framework/core/object_names.h"
#include "framework/core/reactions.h"
#include "framework/rules/hints.h"
#include "framework/rules/steps.h"

namespace curio {

void MiniGame::Init() {
  SetUp();
  const auto restore_unless_won = [this] {
    if (!IsWon()) Restore();
  };
  world.reactions.AddSubscriber(win_step, restore_unless_won, name);
}

void MiniGame::PreOpen() {
  if (!world.steps.IsEventStart(win_step)) Begin();
  Play(music);
}

void MiniGame::Open() {
  if (!IsWon()) Play(ShowPuzzle());
}

void MiniGame::PreClose() {
  if (!IsWon()) Play(HidePuzzle());
}

void MiniGame::Close() { Play(ChapterMusic()); }

void MiniGame::HintLeadsHere(std::string gate) const {
  if (IsReplay()) return;
  world.hints.Set(win_step, {.type = HintType::Win, .room = name, .zz = name, .zz_gate = std::move(gate)});
}

// By its own name: the back key frees the input while a win plays out, and the options' credits may take the player
// elsewhere before it ends, where the room in view would be counted, and a skip of this puzzle missed.
Action MiniGame::CountStoryWin() const { return IsReplay() ? Action{} : CountWin(BareName(name)); }

Action MiniGame::LeaveFor(std::string story_room) const {
  return IsReplay() ? BackToReplaySelector() : GoTo(std::move(story_room));
}

}  // namespace curio
