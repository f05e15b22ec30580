#include <map>
#include <regex>

#include "devtools/bot_fixture.h"
#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/core/room_switcher.h"
#include "framework/rules/hints.h"
#include "framework/rules/steps.h"
#include "platform/format.h"
#include "platform/pointer.h"
#include "platform/profile_store.h"
#include "runner/played_chapters.h"

namespace curio {
namespace {

constexpr int MOST_SECONDS = 600;

using Names = std::vector<std::pair<std::string, std::string>>;

// What the bot is told of a chapter: the puzzles that it gives up, each with the solution that the test plays for it,
// and the gates that are not named after the places that they join, each with the name that the bot looks for.
struct Help {
  Names solutions;
  Names gates = {};
};

const std::map<std::string, Help, std::less<>> HELP = {
    // The safe has no skip button, and its dials must be turned.
    {"level1", {{{"win_shedsafe", "level1/shedsafe"}}}},
    {"levelext",
     {{{"win_safe_4", "levelext/safe_4"}},
      {{"grm_mansion_4_hall", "grm_mansion_4_hall_4"}, {"grm_xiaosstudy_hall", "grm_xiaosstudy_hall_4"}}}},
};

struct ChapterRun {
  std::string level;
  Help help;
};

void PrintTo(const ChapterRun& run, std::ostream* out) { *out << run.level; }

// Every chapter of the game, with what the bot is told of it.
std::vector<ChapterRun> Chapters() {
  std::vector<ChapterRun> runs;
  for (const std::string& level : PlayedChapters()) {
    const auto help = HELP.find(level);
    runs.push_back({level, help == HELP.end() ? Help{} : help->second});
  }
  return runs;
}

class BotChapterTest : public BotFixture {
 protected:
  // The bot acts on places only: it knows nothing of the objective notes that come up, nor of the questions that the
  // story asks, and it finds a zone inside a zone only by a gate named after both. It takes the steps in the
  // walkthrough's order and gives up one that cannot be done yet, such as a pick-up that a film or a printer has still
  // to bring out: it is to wait for what the step waits for. A step that waits for itself is never offered, as
  // another step does what it would: it is shown to be done already, without its reactions.
  void TeachTheStory(Bot& bot, const ChapterRun& run) {
    const auto press = [this, &bot](std::string_view name) {
      const ObjectRef object = game.Object(name);
      const ObjectRef top = object ? game.platform().scene.HitTest(object.GamePos()) : ObjectRef{};
      if (!top || (top != object && !top->IsInside(*object))) return false;
      bot.mouse.MoveAndClick(object.GamePos());
      return true;
    };
    const ChapterTable& table = *game.world().chapter.game;
    for (const WalkthroughRow& row : table.progress_names_room) {
      const HintRecord* record = game.world().hints.Find(row.step);
      const std::string zone = record ? record->zz : "";
      const std::string gate = record ? record->subzz_gate : "";
      bot.handlers.AddForceHandler(row.step, [this, press, zone, gate] {
        if (press("obj_int_dialog_task")) return true;
        return !gate.empty() && game.world().navigation.GetCurrentSubRoom() == zone && press(gate);
      });
      const std::vector<std::string> waits_for = row.prerequisites.value_or(std::vector<std::string>{});
      bot.handlers.AddStackHandler(row.step, [this, press, step = row.step, waits_for] {
        if (std::ranges::count(waits_for, step)) {
          game.world().steps.SetEventDone(step);
          return true;
        }
        return press("obj_int_dialog_task") || std::ranges::any_of(waits_for, [this](const std::string& other) {
                 return !game.world().steps.IsEventDone(other);
               });
      });
    }
    bot.handlers.AddForceHandler("see_continue", [press] { return press("dialog_common_button_left") || true; });
    // The bot's own name for such a gate lies on it and leads where it leads, whenever it takes input.
    for (const auto& [gate, name] : run.help.gates) {
      const ObjectRef real = game.Object(gate);
      game.platform().scene.Create(Kind::Group, name, gate).InputRect(real->input_rect).OnPress([real] {
        Call(real.Handler(On::Press));
      });
    }
  }

  // It ends in the credits, or hands the story over to the next chapter.
  bool IsOver(const ChapterRun& run) {
    return game.world().room.GetCurrent() == "rm_credits" ||
           game.game().profile_state.Progress().common.chapter != run.level;
  }

  void PlayUntilItStops(Bot& bot, const ChapterRun& run) {
    game.Act([&] { bot.BotStart(); });
    for (double waited = 0; !IsOver(run) && bot.IsRunning() && waited < MOST_SECONDS; waited += TICK_SECONDS) {
      game.Wait(TICK_SECONDS);
    }
  }

  // The step that the bot gave up last, if any.
  std::string GivenUp() const {
    static const std::regex GIVEN_UP("не смог выполнить '([a-z0-9_]+)'");
    std::smatch match;
    for (auto line = log.rbegin(); line != log.rend(); ++line) {
      if (std::regex_search(*line, match, GIVEN_UP)) return match[1];
    }
    return "";
  }

  // The bot's lines, a repeated one once with its count.
  std::string Story() const {
    std::string story;
    std::string_view last;
    int repeats = 0;
    const auto end_line = [&] { story += repeats > 1 ? Cat(" (", repeats, " times)\n") : "\n"; };
    for (const std::string& line : log) {
      if (!line.starts_with("BotLog")) continue;
      if (line == last) {
        ++repeats;
        continue;
      }
      if (!last.empty()) end_line();
      story += line;
      last = line;
      repeats = 1;
    }
    if (!last.empty()) end_line();
    return story;
  }
};

class EveryChapter : public BotChapterTest, public testing::WithParamInterface<ChapterRun> {};

TEST_P(EveryChapter, TheBotPlaysItToItsEndWithoutCompletingAStepDirectly) {
  const ChapterRun& run = GetParam();
  Configure("allow_skip", "false");
  game.Play(Cat("mode advanced\n start ", run.level));  // a mode without tutorial pages, which the bot cannot answer
  Bot& bot = MakeBot();
  TeachTheStory(bot, run);

  std::vector<std::string> solved;
  for (PlayUntilItStops(bot, run); !IsOver(run); PlayUntilItStops(bot, run)) {
    const std::string step = GivenUp();
    const auto solution = std::ranges::find(run.help.solutions, step, &Names::value_type::first);
    ASSERT_NE(solution, run.help.solutions.end()) << "given up: '" << step << "'\n" << Story();
    ASSERT_EQ(std::ranges::count(solved, step), 0) << step << " again\n" << Story();
    solved.push_back(step);
    game.Play(Cat("walk ", solution->second, "\n settle"));
  }
  EXPECT_EQ(solved.size(), run.help.solutions.size()) << Story();
  EXPECT_EQ(Logged("програмное выполнение"), 0) << Story();

  const bool in_the_credits = game.world().room.GetCurrent() == "rm_credits";
  game.Play(in_the_credits ? "until level menu" : Cat("until not level ", run.level));
  EXPECT_EQ(game.platform().Speed(), 1);
  EXPECT_FALSE(game.platform().pointer.start_drag_override);
}

INSTANTIATE_TEST_SUITE_P(BotChapterTest, EveryChapter, testing::ValuesIn(Chapters()),
                         [](const auto& info) { return info.param.level; });

TEST_F(BotChapterTest, FollowingTheHintAloneWinsAHiddenObjectScene) {
  game.Play("start level1\n walk level1/chapter until opn_pantry");
  Bot& bot = MakeBot();
  for (int presses = 0; presses < 60 && !game.world().steps.IsEventDone("win_pantry"); ++presses) {
    game.Act([&] { bot.BotStepHo(); });
    game.Wait(2);
  }
  game.Play("expect done win_pantry");
}

TEST_F(BotChapterTest, StartsByItselfFromTheMenuWithoutAProfileAndQuitsWhenItStops) {
  Configure("start", "1");
  game.Play("launch\n until level level1\n until done see_intro");
  EXPECT_EQ(game.platform().profiles.Current().name, "Cheater");
  EXPECT_EQ(game.platform().Speed(), 5);
  game.Play("expect not quit\n key t\n expect quit");
}

}  // namespace
}  // namespace curio
