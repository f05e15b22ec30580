/*
 * Plays each search of a story chapter from its walkthrough file and checks leaving, winning,
 * loading, damaged records and replay. Moves reads the file and ReplayMoves turns its moves into
 * those of the replay room. The story tests go in through EnterStory, and ExpectWin then checks
 * the room, the step, the reward and the count of wins. The tests are parameterized, so they run
 * only for the searches that a chapter instantiates.
 */
#include "levels/searches.h"

#include <fstream>

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/interface/task_list.h"
#include "platform/format.h"

namespace curio {

namespace {
constexpr std::string_view CLOSE_DIALOG = "click obj_int_dialog_ho_button";
}  // namespace

std::vector<StorySearch> InChapter(const std::string& level, const std::string& start,
                                   std::vector<StorySearch> searches) {
  for (StorySearch& search : searches) {
    search.level = level;
    search.start = start;
  }
  return searches;
}

std::vector<std::string> StorySearches::Moves() const {
  std::vector<std::string> moves;
  std::ifstream file(Cat("tests/walkthroughs/", GetParam().level, "/ho_", name, ".play"));
  for (std::string line; std::getline(file, line);) {
    if (!line.empty()) moves.push_back(line);
  }
  // Taken off only where it stands last, so a search that ends without a dialog keeps all its
  // moves.
  if (!moves.empty() && moves.back() == CLOSE_DIALOG) moves.pop_back();
  return moves;
}

std::vector<std::string> StorySearches::ReplayMoves() const {
  std::vector<std::string> moves;
  for (std::string move : Moves()) {
    // The suffix goes in after each occurrence of the name: for a search named attic, "click
    // grm_attic_door" becomes "click grm_attic_scr_door". Looking on from at + 1 keeps the loop
    // from finding the same occurrence forever.
    for (size_t at = move.find(name); at != std::string::npos; at = move.find(name, at + 1)) {
      move.insert(at + name.size(), "_scr");
    }
    moves.push_back(move);
    // The callback is given the move with the suffix already in it, and what it returns is played
    // right after that move.
    if (GetParam().in_replay_after) {
      for (const std::string& more : GetParam().in_replay_after(move)) moves.push_back(more);
    }
  }
  return moves;
}

void StorySearches::EnterStory() {
  game.Play(Cat("start ", GetParam().start, "\n call cmn.GotoRoom('ho_", name, "')\n settle"));
}

// Switching to the level already in play loads it again from the saved progress.
void StorySearches::Reload() {
  game.Act([this] { game.world().chapter.LevelSwitch(game.world().chapter.Level()); });
  game.Settle();
}

StepRecord& StorySearches::Record() { return game.game().profile_state.Progress().Step("win_" + name); }

void StorySearches::ExpectWin() {
  game.Play(Cat("settle\n expect room ", GetParam().room, "\n expect done win_", name));
  if (HasDialog()) game.Play(Cat("expect holds ", GetParam().reward));
  // Still 1 when this runs again after a restart, so the win is neither lost nor counted twice.
  EXPECT_EQ(game.game().profile_state.achievements.count.win_ho, 1);
}

std::vector<std::string> HintedObjects(TestGame& game) {
  std::vector<std::string> names;
  for (const HoHintTarget& target : game.world().task_list.TaskPanelGetHoHint()) names.push_back(target.obj_name);
  return names;
}

namespace {

TEST_P(StorySearches, CanBeLeftUnsolved) {
  EnterStory();
  // substr(3) cuts the "rm_" off the room: a search named desk in rm_attic is left through
  // grm_desk_attic.
  game.Play(Cat("click grm_", name, "_", GetParam().room.substr(3), "\n until room ", GetParam().room));
  game.Play(Cat("expect not done win_", name, "\n expect not shown obj_", name, "_taskpanel"));
  game.Play("expect prop obj_int_taskpanel visible on");
  if (HasDialog()) game.Play(Cat("expect not holds ", GetParam().reward));
}

TEST_P(StorySearches, GivesItsRewardForGood) {
  EnterStory();
  game.Play(Cat("walk ", GetParam().level, "/ho_", name));
  ExpectWin();
  game.Restart();
  ExpectWin();
}

TEST_P(StorySearches, GoesOnFromALoadAfterEveryMoveAndAlwaysHasAHint) {
  EnterStory();
  for (const std::string& move : Moves()) {
    // Lets the last move finish before the load, so that its result is in the record.
    game.Settle();
    Reload();
    EXPECT_FALSE(game.world().task_list.TaskPanelGetHoHint().empty()) << "before " << move;
    game.Play(move);
  }
  // No load follows the last move, so the dialog is still open for this click.
  if (HasDialog()) game.Play(std::string(CLOSE_DIALOG));
  ExpectWin();
}

TEST_P(StorySearches, StartsAfreshFromADamagedRecord) {
  // Three of these call front(), which needs at least one find in the record. The two moves played
  // before each damage have to supply it.
  std::vector<std::function<void(StepRecord&)>> damages{
      [](StepRecord& record) { record.found.push_back(record.found.front()); },
      [](StepRecord& record) { record.found.front().task = "unicorn"; },
      [](StepRecord& record) { record.found.front().object = "spr_unicorn"; },
      [](StepRecord& record) { record.start = false; },
  };
  if (GetParam().own_fields) {
    damages.push_back([](StepRecord& record) { record.own = {}; });
    // Keeps the first key of the search's own fields but gives it text as its value. This needs at
    // least one own field, which is what own_fields stands for.
    damages.push_back([](StepRecord& record) {
      record.own = Value::Table{{record.own.Fields().front().first, "nonsense"}};
    });
  }
  damages.insert(damages.end(), GetParam().damages.begin(), GetParam().damages.end());
  EnterStory();
  for (const auto& damage : damages) {
    // The same two moves can open every round because the load before has emptied the record.
    game.Play(Cat(Moves().at(0), "\n", Moves().at(1), "\n settle"));
    damage(Record());
    Reload();
    EXPECT_TRUE(Record().found.empty());
  }
  game.Play(Cat("walk ", GetParam().level, "/ho_", name));
  ExpectWin();
}

TEST_P(StorySearches, IsReplayedWithoutRewardAndAfreshAfterAWin) {
  const std::vector<std::string> moves = ReplayMoves();
  game.Play("start levelscr\n settle");
  // The second run shows that a replay already won starts from the beginning again.
  for (int run = 1; run <= 2; ++run) {
    game.Play(Cat("call cmn.GotoRoom('ho_", name, "_scr')\n settle"));
    for (const std::string& move : moves) {
      // One load halfway through: with 9 moves it comes before the fifth. Moves are compared by
      // text, so a repeat of the middle move brings another load.
      if (move == moves.at(moves.size() / 2)) {
        game.Settle();
        Reload();
      }
      game.Play(move);
    }
    game.Play("until level menu\n settle\n expect room rm_vantrelroom");
    // The win leads out to the menu, so the replay level has to be started again for the next run.
    game.Play("call common.LevelSwitch('levelscr')\n settle");
  }
  EXPECT_EQ(game.game().profile_state.achievements.count.win_ho, 0);
  const StepRecord* story = game.game().profile_state.Progress(ProgressType::Std).Find("win_" + name);
  // A replay may leave the story without a record or with one not started, but must not start it.
  EXPECT_TRUE(!story || !story->start);
}

}  // namespace
}  // namespace curio
