#include "levels/kit/mini_game.h"

#include "framework/core/chapter_loader.h"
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
  won_at_entry_ = IsWon();
  won_here_ = counted_ = false;
  if (!world.steps.IsEventStart(win_step)) Begin();
  Play(music);
}

void MiniGame::Open() {
  if (!IsWon()) Play(ShowPuzzle());
}

// Every puzzle of the story counts its win toward the achievements, a skipped one as a skip, so a win of its own that
// the player leaves uncounted is a slip in the puzzle's code, which nothing else would show.
void MiniGame::PreClose() {
  if (!IsReplay() && !won_at_entry_ && won_here_ && IsWon() && !counted_) {
    platform.ReportError(Cat(name,
                             " was won, but its win counts toward nothing, where every other puzzle's counts "
                             "toward the achievements: play CountStoryWin() in its win, after Finish(win_step), as in "
                             "Play(HidePuzzle(), Finish(win_step), CountStoryWin(), LeaveFor(...)), in ",
                             FilesOf(world.chapter.Level(), name).code));
  }
  if (!IsWon()) Play(HidePuzzle());
}

void MiniGame::Close() { Play(ChapterMusic()); }

void MiniGame::HintLeadsHere(std::string gate) const {
  if (IsReplay()) return;
  world.hints.Set(win_step, {.type = HintType::Win, .room = name, .zz = name, .zz_gate = std::move(gate)});
}

Action MiniGame::Finish(std::string step) const {
  if (step != win_step) return curio::Finish(std::move(step));
  return Sequence([this] { won_here_ = true; }, curio::Finish(std::move(step)));
}

// By its own name: the back key frees the input while a win plays out, and the options' credits may take the player
// elsewhere before it ends, where the room in view would be counted, and a skip of this puzzle missed.
Action MiniGame::CountStoryWin() const {
  if (IsReplay()) return {};
  return Sequence([this] { counted_ = true; }, CountWin(BareName(name)));
}

Action MiniGame::LeaveFor(std::string story_room) const {
  return IsReplay() ? BackToReplaySelector() : GoTo(std::move(story_room));
}

}  // namespace curio
