#include "levels/kit/mini_game.h"

#include <algorithm>

#include "framework/core/object_names.h"
#include "framework/core/reactions.h"
#include "framework/rules/hints.h"
#include "framework/rules/steps.h"

namespace curio {
namespace {

constexpr std::string_view REPLAY_MARK = "_scr";

}  // namespace

MiniGame::MiniGame(World& world, std::string_view name) : Location(world, name), win_step("win_" + BareName(name)) {}

void MiniGame::Init() {
  SetUp();
  const auto restore_unless_won = [this] {
    if (!IsWon()) Restore();
  };
  world.reactions.AddSubscriber(win_step, restore_unless_won, name);
}

void MiniGame::PreOpen() {
  if (!world.steps.IsEventStart(win_step)) Begin();
  Play(PuzzleMusic());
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

Action MiniGame::CountStoryWin() const { return IsReplay() ? Action{} : CountWin(); }

Action MiniGame::LeaveFor(std::string story_room) const {
  return IsReplay() ? BackToReplaySelector() : GoTo(std::move(story_room));
}

bool MiniGame::IsReplay() const { return name.ends_with(REPLAY_MARK); }

bool MiniGame::IsWon() const { return world.steps.IsEventDone(win_step); }

std::string MiniGame::OwnName(std::string story_name) const {
  if (!IsReplay()) return story_name;
  const size_t second_word_end = story_name.find('_', story_name.find('_') + 1);
  return story_name.insert(std::min(second_word_end, story_name.size()), REPLAY_MARK);
}

}  // namespace curio
