#include "devtools/bot_fixture.h"
#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/object_names.h"
#include "framework/rules/steps.h"
#include "platform/pointer.h"
#include "platform/profile_store.h"

namespace curio {
namespace {

constexpr int MOST_SECONDS = 600;

class BotChapterTest : public BotFixture {
 protected:
  // The bot acts on places only: it knows nothing of the question about the elf, nor of the objective notes that some
  // cut-scenes wait for.
  void TeachTheStory(Bot& bot) {
    const auto click_if_up = [this, &bot](const char* name) {
      const ObjectRef object = game.Object(name);
      if (object && game.platform().scene.HitTest(object.GamePos())) bot.mouse.MoveAndClick(object.GamePos());
      return true;
    };
    bot.handlers.AddForceHandler("see_continue", [=] { return click_if_up("dialog_common_button_left"); });
    for (const std::string& step : game.world().chapter.game->progress_names) {
      if (!HasPrefix(step, "see") && !HasPrefix(step, "opn")) continue;
      bot.handlers.AddStackHandler(step, [=] { return click_if_up("obj_int_dialog_task"); });
    }
  }

  bool IsHandedOver() { return game.game().profile_state.Progress().common.chapter == "level2"; }

  void PlayUntilItStops(Bot& bot) {
    game.Act([&] { bot.BotStart(); });
    for (double waited = 0; !IsHandedOver() && bot.IsRunning() && waited < MOST_SECONDS; waited += TICK_SECONDS) {
      game.Wait(TICK_SECONDS);
    }
  }

  std::string Story() const {
    std::string story;
    for (const std::string& line : log) story += line.starts_with("BotLog") ? line + "\n" : "";
    return story;
  }
};

TEST_F(BotChapterTest, PlaysChapterOneToItsHandOverWithoutCompletingAStepDirectly) {
  Configure("allow_skip", "false");
  game.Play("mode advanced\n start level1");  // a mode without tutorial pages, which the bot cannot answer
  Bot& bot = MakeBot();
  TeachTheStory(bot);

  // The safe has no skip button, and its dials must be turned.
  PlayUntilItStops(bot);
  ASSERT_EQ(Logged("бот не смог выполнить 'win_shedsafe'"), 1) << Story();
  game.Play("walk level1/shedsafe\n settle");

  PlayUntilItStops(bot);
  ASSERT_TRUE(IsHandedOver()) << Story();
  EXPECT_EQ(Logged("програмное выполнение"), 0);

  game.Play("until not level level1");
  EXPECT_EQ(game.platform().Speed(), 1);
  EXPECT_FALSE(game.platform().pointer.start_drag_override);
}

TEST_F(BotChapterTest, FollowingTheHintAloneWinsAHiddenObjectScene) {
  game.Play("walk level1 until opn_pantry");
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
