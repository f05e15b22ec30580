// Every puzzle of the replay selector, by pointer from the selector: entered, left halfway and entered again where it
// was, won, and won again from a fresh start, with the selector's counter and its list of wins following along.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "framework/core/game.h"
#include "framework/core/module_table.h"
#include "framework/core/object_names.h"
#include "framework/core/profile_format.h"
#include "levels/kit/replay_list.h"
#include "platform/format.h"
#include "runner/test_game.h"

namespace curio {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The chapter that declares the replay.
std::string_view ChapterOf(const ModuleTable& modules, std::string_view replay) {
  for (const ChapterEntry& chapter : modules.chapters) {
    if (std::ranges::find(chapter.replays, replay, &LocationEntry::name) != chapter.replays.end()) return chapter.name;
  }
  ADD_FAILURE() << "no chapter declares " << replay;
  return "";
}

// A replay's own solution, in tests/walkthroughs/levelscr, or its story puzzle's under the replay's names, from the
// walkthrough of the chapter that declares it. The story's waits for its win and the notes that come up in the story,
// and ends with the completion dialog, which a replay shows only where it has more to say than the win.
std::vector<std::string> Solution(std::string_view replay, std::string_view chapter) {
  const std::filesystem::path own = Cat("tests/walkthroughs/levelscr/", replay, ".play");
  if (std::filesystem::exists(own)) {
    std::vector<std::string> lines;
    std::istringstream text(ReadFile(own));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }
  const std::string stem(replay.substr(0, replay.size() - 4));  // without "_scr"
  const std::string bare = stem.substr(stem.find('_') + 1);
  for (const std::string& story : {stem, stem + "_4"}) {
    const std::filesystem::path path = Cat("tests/walkthroughs/", chapter, "/", story, ".play");
    if (!std::filesystem::exists(path)) continue;
    // A name of the puzzle's own has its stem as its second word.
    const std::regex own_name(Cat("\\b[a-z]+_", bare, "(_[a-z0-9_]+)?\\b"));
    std::vector<std::string> lines;
    std::istringstream text(ReadFile(path));
    for (std::string line; std::getline(text, line);) {
      if (line.starts_with("until done win_") || line.starts_with("until room ") || line.starts_with("walk ")) {
        continue;
      }
      std::string renamed;
      auto last = line.cbegin();
      for (std::sregex_iterator match(line.begin(), line.end(), own_name), end; match != end; ++match) {
        renamed.append(last, (*match)[0].first).append(ReplayName((*match)[0].str()));
        last = (*match)[0].second;
      }
      renamed.append(last, line.cend());
      if (const size_t saved = renamed.find("progress.std."); saved != std::string::npos) {
        renamed.replace(saved, 13, "progress.scr.");
      }
      lines.push_back(renamed);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (!lines.empty() && lines.back() == "click obj_int_dialog_ho_button") {
      lines.back() = "settle";
      lines.emplace_back("if pressable obj_int_dialog_ho_button then click obj_int_dialog_ho_button");
    }
    return lines;
  }
  ADD_FAILURE() << "no solution for " << replay;
  return {};
}

bool IsCommand(const std::string& line) { return !line.empty() && !line.starts_with("#"); }

// Where to leave: at the paragraph break nearest the middle of the commands, or in the middle of a solution that has
// none. The first part holds at least one command.
size_t HalfWay(const std::vector<std::string>& lines) {
  std::vector<size_t> commands;
  for (size_t line = 0; line < lines.size(); ++line) {
    if (IsCommand(lines[line])) commands.push_back(line);
  }
  if (commands.size() < 2) return lines.size();
  const size_t middle = commands[commands.size() / 2];
  size_t best = middle;
  for (size_t line = commands.front() + 1; line < commands.back(); ++line) {
    if (!lines[line].empty()) continue;
    const auto distance = [middle](size_t at) { return at > middle ? at - middle : middle - at; };
    if (best == middle || distance(line) < distance(best)) best = line;
  }
  return best;
}

std::string Join(const std::vector<std::string>& lines, size_t from, size_t to) {
  std::string script;
  for (size_t line = from; line < to; ++line) script += lines[line] + "\n";
  return script;
}

struct Shown {
  std::string_view tab;
  int position;
  int length;
};

Shown Where(const ModuleTable& modules, std::string_view replay) {
  for (const auto& [tab, list] : {std::pair<std::string_view, std::vector<std::string>>{"mg", MiniGameReplays(modules)},
                                  {"ho", SearchReplays(modules)}}) {
    if (const auto found = std::ranges::find(list, replay); found != list.end()) {
      return {tab, static_cast<int>(found - list.begin()) + 1, static_cast<int>(list.size())};
    }
  }
  ADD_FAILURE() << replay << " is in neither list";
  return {};
}

// Some mini-games never come to rest, but take input between their moves.
std::string AtRest(std::string_view replay) { return HasPrefix(replay, "ho") ? "settle" : "until not locked"; }

class ReplaySweep : public testing::Test {
 protected:
  std::string Counter() { return game.Object("txt_vantrelroom_button_count")->text.shown; }

  // Chooses the replay with its tab and the arrows, the shorter way round.
  void Choose(std::string_view replay) {
    const Shown wanted = Where(game.game().modules, replay);
    game.Play(Cat("click obj_vantrelroom_button_", wanted.tab, "\n settle"));
    for (int presses = 0; Counter() != Cat(wanted.position, " / ", wanted.length); ++presses) {
      ASSERT_LT(presses, wanted.length) << "the selector never shows " << replay << ": " << Counter();
      const int ahead = (wanted.position - std::stoi(Counter()) + wanted.length) % wanted.length;
      game.Play(Cat("click obj_vantrelroom_button_arrow_", ahead <= wanted.length / 2 ? "up" : "down", "\n settle"));
    }
    game.Play(Cat("expect prop spr_vantrelroom_screen res assets/levels/menu/rm_vantrelroom/layers/screens/", replay));
  }

  // The puzzle's saved record, which holds where the player is in it, without the clocks that run in any puzzle.
  Value Record(std::string_view replay) {
    const Value state = WriteProfileState(game.game().profile_state);
    const Value* record = state.FindPath(Cat("progress.scr.win_", replay.substr(replay.find('_') + 1)));
    Value puzzle = record ? *record : Value{};
    for (const char* clock : {"time_passing", "skiptimer", "puzzletimer"}) puzzle.Erase(clock);
    return puzzle;
  }

  void Enter(std::string_view replay) {
    game.Play(Cat("click obj_vantrelroom_button_play\n until room ", replay, "\n", AtRest(replay)));
  }

  // The counter names the list's length, so the lists hold the puzzles that the game lists, and no others.
  void BackInTheSelector(std::string_view replay) {
    const Shown shown = Where(game.game().modules, replay);
    game.Play("until level menu\n settle\n expect room rm_vantrelroom");
    EXPECT_EQ(Counter(), Cat(shown.position, " / ", shown.length)) << replay;
  }

  void Sweep();

  TestGame game;
};

TEST_F(ReplaySweep, EveryPuzzleIsEnteredLeftResumedWonAndWonAgain) { Sweep(); }

TEST_F(ReplaySweep, AsOnAPhone) {
  game.options.platform_name = "android";
  Sweep();
}

void ReplaySweep::Sweep() {
  // Every word on the screen stays readable at each rest, as in the chapters' walkthroughs.
  game.lettering = TestGame::Lettering::List;
  game.Play("start menu vantrelroom\n settle");
  std::vector<std::string> won;
  const ModuleTable& modules = game.game().modules;
  for (const std::vector<std::string>& list : {MiniGameReplays(modules), SearchReplays(modules)}) {
    for (const std::string& replay : list) {
      SCOPED_TRACE(replay);
      const std::vector<std::string> solution = Solution(replay, ChapterOf(modules, replay));
      const size_t half_way = HalfWay(solution);
      try {
        Choose(replay);
        Enter(replay);
        const Value fresh = Record(replay);
        game.Play(Join(solution, 0, half_way) + AtRest(replay));
        const Value left = Record(replay);
        game.Play(Cat("click btn_", replay.substr(replay.find('_') + 1), "_leave"));
        BackInTheSelector(replay);

        Enter(replay);
        EXPECT_TRUE(Record(replay) == left) << "not where it was left: " << Record(replay).ToString();
        game.Play(Join(solution, half_way, solution.size()));
        BackInTheSelector(replay);
        won.push_back(replay);
        for (size_t at = 0; at <= won.size(); ++at) {
          game.Play(Cat("expect saved progress.scr.vantrelroom.state.", at, " ", at < won.size() ? won[at] : "nil"));
        }

        Enter(replay);
        EXPECT_TRUE(Record(replay) == fresh) << "not afresh: " << Record(replay).ToString();
        game.Play(Join(solution, 0, solution.size()));
        BackInTheSelector(replay);
        game.Play(Cat("expect saved progress.scr.vantrelroom.state.", won.size(), " nil"));
      } catch (const PlayFailure& failure) {
        ADD_FAILURE() << failure.what();
        won.clear();
        const Value state = WriteProfileState(game.game().profile_state);
        if (const Value* list = state.FindPath("progress.scr.vantrelroom.state")) {
          for (const Value& item : list->Items()) won.push_back(item.AsString().value_or(""));
        }
        // On with the next one, from the selector.
        game.Play("call common.LevelSwitch('menu', 'vantrelroom')\n until level menu\n settle");
      }
    }
  }
  EXPECT_EQ(won.size(), modules.ReplayNames().size());
  for (const auto& [fault, where] : game.lettering_found) ADD_FAILURE() << "unreadable in " << where << ": " << fault;
}

}  // namespace
}  // namespace curio
