/*
 * Runs the developer bot in small chapters and checks what it did by finished steps, held items,
 * log lines and screenshots. The tests of whole runs set the configuration and the hint records
 * first, then make the bot, start it and let game time pass. Others take one part of a run, such
 * as the clicker, the items or the watchdog, and call it directly without starting the bot. The
 * settings and the gate graph are also tested on their own, from a hand-made configuration and
 * chapter table.
 */
#include "devtools/bot/bot_run.h"
#include "devtools/bot_fixture.h"
#include "framework/core/chapter_loader.h"
#include "framework/core/room_switcher.h"
#include "framework/rules/hints.h"
#include "framework/rules/locks.h"
#include "framework/rules/steps.h"
#include "platform/pointer.h"

namespace curio {
namespace {

using testing::ElementsAre;

const HintRecord GET_KEY{.type = HintType::Get, .get_obj = "spr_attic_key", .room = "rm_attic"};
const HintRecord USE_KEY{
    .type = HintType::Use, .inv_obj = "inv_key", .use_place = "obj_attic_use_key", .room = "rm_attic"};
// Stands for a step that the bot cannot carry out, which leads it to the stack handlers and to
// skipping.
const HintRecord IMPOSSIBLE{.type = HintType::Get, .get_obj = "spr_attic_ghost", .room = "rm_attic"};

// At speed 1, so that a pass takes a second.
class BotTest : public BotFixture {
 protected:
  // A test that wants other values configures them again before it makes its bot.
  BotTest() {
    Configure("speed", "1");
    Configure("all_objs_touch", "0");
    game.Play("start attic\n settle");
  }

  // A later record for the same step takes the place of the earlier one, which lets a test mend an
  // impossible step between two runs.
  void Hint(std::string_view step, const HintRecord& record) { game.world().hints.Set(step, record); }

  // With 0 seconds the test sees what the start brings about by itself, without waiting for a
  // later pass.
  void Run(Bot& bot, double seconds) {
    game.Act([&] { bot.BotStart(); });
    game.Wait(seconds);
  }

  // The run is built but not started, so that its clicker, items and watchdog do only what the
  // test asks of them.
  BotRun& MakeRun() { return game.world().Add<BotRun>(*game.world().chapter.game, MakeBot()); }
};

TEST(BotSettingsTest, WhatCannotBeReadKeepsItsDefault) {
  Configuration configuration;
  // This is no number, so the default of 1 stays. The values below come as numbers, texts and
  // flags, and each readable one is taken, a negative number too.
  configuration.Set("bot.step_wait", "abc");
  configuration.Set("bot.all_objs_touch", 0);
  configuration.Set("bot.hint_screenshot_time", "-1");
  configuration.Set("bot.allow_skip", "no");
  configuration.Set("bot.no_hint_skip", "");
  configuration.Set("bot.hint_on_step", true);

  const BotSettings settings = BotSettings::Read(configuration);
  EXPECT_EQ(settings.BOT_STEP_WAIT, 1);
  EXPECT_EQ(settings.BOT_ALL_OBJS_TOUCH, 0);
  EXPECT_EQ(settings.BOT_HINT_SCREENSHOT_TIME, -1);
  EXPECT_FALSE(settings.BOT_ALLOW_SKIP);
  EXPECT_TRUE(settings.NO_HINT_SKIP);
  EXPECT_TRUE(settings.BOT_HINT_ON_STEP);
}

TEST_F(BotTest, TouchesEverythingThenPlaysTheStepsAndStopsAfterTheLast) {
  Configure("all_objs_touch", "1");
  Configure("screenshot_steps_wait", "0");
  Configure("speed", "3");
  Hint("get_key", GET_KEY);
  Hint("use_key", USE_KEY);
  Bot& bot = MakeBot();

  Run(bot, 1);
  EXPECT_EQ(game.platform().Speed(), 3);
  EXPECT_TRUE(game.platform().pointer.start_drag_override);
  // No hint names the candle, so holding it shows that the touching came first and picked it up.
  // The key is gone because use_key spent it.
  game.Play("wait 20\n expect done use_key\n expect holds inv_candle_7\n expect not holds inv_key");
  EXPECT_EQ(Logged("BotStepSkip"), 0);
  // The bot has looked for a step after use_key and found none, which is how a run ends. The speed
  // and the drag override must then be back to normal.
  EXPECT_EQ(Logged("не найден, последний удачный шаг выполнен для прогресса 'use_key'"), 1);
  EXPECT_EQ(game.platform().Speed(), 1);
  EXPECT_FALSE(game.platform().pointer.start_drag_override);
  EXPECT_EQ(screenshots, 1);
}

TEST_F(BotTest, AFailedStepGoesToItsStackHandlerAndThenIsCompletedDirectly) {
  Hint("get_key", IMPOSSIBLE);
  Bot& bot = MakeBot();
  // A handler that returns true keeps the bot from completing the step itself, so three seconds of
  // failed passes leave it undone. Once the script takes the handler away, the next pass completes
  // the step directly.
  bot.handlers.AddStackHandler("get_key", [] { return true; });
  Run(bot, 3);
  game.Play("expect not done get_key\n call cheater.AddStackHandler('get_key', nil)\n wait 1.5\n expect done get_key");
  EXPECT_EQ(Logged("програмное выполнение прогресса get_key"), 1);
}

TEST_F(BotTest, WithoutSkippingItStopsAndCanBeStartedAgain) {
  Configure("allow_skip", "false");
  Hint("get_key", IMPOSSIBLE);
  Bot& bot = MakeBot();
  Run(bot, 3);
  EXPECT_FALSE(bot.IsRunning());
  game.Play("expect not done get_key");

  // The step failed only because of its record, so with a good one the same bot finishes it on a
  // new start.
  Hint("get_key", GET_KEY);
  Run(bot, 0);
  game.Play("expect done get_key");
}

TEST_F(BotTest, AWinThatIsNeitherSceneNorMiniGameStopsItWithAMessageOnScreen) {
  game.platform().scene.on_slip = {};  // the message is no text id
  // A mini-game is named by zz, as for win_screen further down. Without it the bot cannot tell
  // what is to be won.
  Hint("get_key", {.type = HintType::Win, .room = "rm_attic"});
  Bot& bot = MakeBot();
  Run(bot, 1);
  EXPECT_FALSE(bot.IsRunning());
  game.Play("expect not done get_key\n expect prop txt_int_dialog shown contains ммг? get_key");
}

TEST_F(BotTest, RestartingTheLevelEndsTheRun) {
  Hint("get_key", GET_KEY);
  Run(MakeBot(), 0);
  // The rug can only be there again afterwards if the level was really loaded anew.
  game.Object("spr_attic_rug").Delete();
  game.Play("call cheater.BotRestartCurrentLevel()\n expect exists spr_attic_rug\n expect level attic");
  EXPECT_EQ(Logged("BotLog: BotStop"), 1);
}

TEST_F(BotTest, AStepWithoutAHintIsPassedOverOrCompleted) {
  Bot& bot = MakeBot();
  Run(bot, 5);
  // By default a step without a hint is passed over. No other step has a hint here either, so the
  // run ends with get_key undone.
  EXPECT_EQ(Logged("не найден хинт для get_key"), 1);
  EXPECT_FALSE(bot.IsRunning());
  game.Play("expect not done get_key");

  // Changed on the bot itself, as it is already made. The next start completes the step instead of
  // passing over it.
  bot.settings.NO_HINT_SKIP = false;
  Run(bot, 0);
  game.Play("expect done get_key");
}

TEST_F(BotTest, TheKeyWaitsForAPassThatIsDueButNotForOneThatBrokeOff) {
  Bot& bot = MakeBot();
  bot.handlers.AddForceHandler("get_key", [] { return true; });
  // The second press stops the run, but the pass it had planned is still due. The third comes
  // before that pass is over and so starts nothing.
  for (const bool running : {true, false, false}) {
    bot.Toggle();
    EXPECT_EQ(bot.IsRunning(), running);
  }

  // Lets the due pass go by, so that the next press starts a run again and reaches the handler
  // that throws.
  game.Wait(2);
  bot.handlers.AddForceHandler("get_key", []() -> bool { throw ScriptError("broken"); });
  EXPECT_THROW(bot.Toggle(), ScriptError);
  // Takes the throwing handler away. The press after it follows without any wait, which shows that
  // a pass that broke off does not count as due.
  bot.handlers.AddForceHandler("get_key", {});
  Hint("get_key", GET_KEY);
  bot.Toggle();
  game.Play("expect done get_key");

  game.Play("start menu");
  Bot& in_menu = MakeBot();
  in_menu.Toggle();
  EXPECT_FALSE(in_menu.IsRunning());
}

TEST_F(BotTest, ALongLockIsPutToTheHandlerOfThePreviousStep) {
  Configure("game_lock_check_max", "2");
  Hint("get_key", GET_KEY);
  Bot& bot = MakeBot();
  int asked = 0;
  // Answers true, true and then false. The bot goes on waiting while it hears true and stops at
  // the third answer.
  bot.handlers.AddLockHandler("get_key", [&] { return ++asked < 3; });
  Run(bot, 0);
  // Locked only after get_key is done, since the handler asked is that of the last finished step.
  game.world().locks.CustomLock(true, "test");
  game.Wait(2.5);
  // The limit of 2 must be passed before the handler is asked at all.
  EXPECT_EQ(asked, 0);
  game.Wait(10);
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(Logged("(BOT_GAME_LOCK_CHECK_MAX), последний выполненный прогресс get_key"), 1);
  EXPECT_FALSE(bot.IsRunning());
}

TEST_F(BotTest, AConfiguredClickerWaitsUntilTheRepeatLimit) {
  Configure("game_prg_repiats_count", "5");
  Configure("screenshot_steps_wait", "3");
  Configure("clicker.get_key", "spr_attic_key");
  Hint("get_key", GET_KEY);
  Run(MakeBot(), 5.5);
  // At a pass a second, the limit of five repeats is reached between 5.5 and 6.5 seconds. The step
  // is then done without the key in hand, so it was completed directly and not by picking the key
  // up.
  game.Play("expect not done get_key\n wait 1\n expect done get_key\n expect not holds inv_key");
  EXPECT_EQ(Logged("ExecuteActionHandler from config >> get_key"), 1);
  EXPECT_EQ(screenshots, 2);
}

TEST_F(BotTest, PressesTheHintOnceForEachStep) {
  Configure("hint_on_step", "true");
  Configure("screenshot_steps_wait", "0");
  Hint("get_key", GET_KEY);
  Run(MakeBot(), 0.5);
  EXPECT_EQ(screenshots, 0);
  // The first pass goes to the hint, and the step itself follows in the next one.
  game.Play("expect not done get_key\n wait 1\n expect done get_key");
  EXPECT_EQ(screenshots, 1);
}

TEST_F(BotTest, ClicksOnACoveredObjectEscalateAndEndInARefusal) {
  // The rug covers all of the letter but its lower edge.
  int presses = 0, sparkle_presses = 0;
  game.Object("spr_attic_letter").Size({100, 100}).OnPress([&] { ++presses; });
  // Takes the press of the fourth attempt, so that the clicker has to go on to another way of
  // reaching the letter.
  game.platform().scene.Create(Kind::Sprite, "gfx_attic_letter", "rm_attic").Pos(30, 300).Size({20, 20}).OnPress([&] {
    ++sparkle_presses;
  });
  BotClicker& clicker = MakeRun().clicker;

  std::vector<std::string> story;
  for (int attempt = 1; attempt <= 7; ++attempt) {
    const bool tried = clicker.BotTryObjClick("spr_attic_letter");
    // Gives the press time to arrive before the counts are written down.
    game.Wait(0.1);
    story.push_back(Cat(tried, " ", sparkle_presses, " ", presses));
  }
  // Each entry reads: tried, presses on the sparkle, presses on the letter. Three attempts hit
  // neither, the fourth hits the sparkle, the fifth and sixth reach the letter, and the seventh is
  // refused.
  EXPECT_THAT(story, ElementsAre("true 0 0", "true 0 0", "true 0 0", "true 1 0", "true 1 1", "true 1 2", "false 1 2"));
  EXPECT_EQ(Logged("Clickable point finded"), 1);
  EXPECT_EQ(Logged("стандартный клик не удался"), 1);

  // Another object starts the count anew, and one without an area is not probed for ever.
  game.Object("spr_attic_rug").Size({0, 0});
  for (int attempt = 1; attempt <= 6; ++attempt) EXPECT_TRUE(clicker.BotTryObjClick("spr_attic_rug"));

  presses = 0;
  // With an input area that a press can reach, the first attempt hits the letter, where it took
  // five before.
  game.Object("spr_attic_letter").InputRect(Rect{60, -20, 40, 40});
  clicker.BotTryObjClick("spr_attic_letter");
  EXPECT_EQ(presses, 1);
}

TEST_F(BotTest, AnItemThatStaysOffIsSwitchedOnAtTheFourthAttempt) {
  game.Play("click spr_attic_key\n settle");
  BotItems& items = MakeRun().items;
  const ObjectRef key = game.Object("inv_key").Input(false);
  for (const bool input : {false, false, false, true}) {
    EXPECT_TRUE(items.BotTryObjUse("inv_key", "obj_attic_use_key"));
    EXPECT_EQ(key->input, input);
  }
  // An unknown place or item is answered with false.
  EXPECT_FALSE(items.BotTryObjUse("inv_key", "obj_attic_nowhere"));
  EXPECT_FALSE(items.BotTryObjUse("inv_nothing", "obj_attic_use_key"));
}

TEST_F(BotTest, ADragThatMissedLeavesThePlayersNextDropAlone) {
  game.Play("click spr_attic_key\n settle");
  Bot& bot = MakeBot();
  // Under the lock the bot's drag cannot take hold of the key. Anything it left behind would meet
  // the player's drag below, which has to end with the key still held.
  game.world().locks.Lock(true);
  bot.mouse.TryObjDragDrop("inv_key", "obj_attic_use_key");
  game.Wait(1);
  game.world().locks.Lock(false);
  game.Play("drag inv_key 300 400\n settle\n expect holds inv_key");
}

TEST_F(BotTest, ADragByPointsDropsTheItemAndNotItsSlot) {
  game.Play("click spr_attic_key\n settle");
  const ObjectRef key = game.Object("inv_key");
  Vec2 dropped_at;
  // Noted at the moment of the drop, because the key is back at zero in its slot by the end of the
  // wait.
  key.Bind(On::Drop, [&] { dropped_at = key->pos; });
  MakeBot().mouse.BotMouseDragDrop(key.GamePos(), {700, 200});
  game.Wait(1);
  EXPECT_EQ(dropped_at, (Vec2{700, 200}));
  EXPECT_EQ(key->pos, Vec2{});
}

TEST_F(BotTest, TheGateGraphFollowsTheOpeningOrder) {
  Scene& scene = game.platform().scene;
  // Some place names contain an underscore themselves, so gzz_loft_2_box has to be read as loft_2
  // and box. The gates must be in the scene before the connections are made from it.
  for (const char* gate : {"grm_yard_hall", "grm_hall_yard", "grm_hall_loft_2", "gho_yard_shed", "gzz_loft_2_box",
                           "gzz_hall_clock", "gzz_yard_clock"}) {
    scene.Create(Kind::Group, gate);
  }
  const ChapterTable chapter{.room_names = {"rm_hall", "rm_yard", "ho_shed", "rm_loft_2", "rm_island"},
                             .progress_names = {"opn_yard", "opn_hall", "opn_shed", "opn_loft_2"}};
  GateGraph gates(scene, chapter);
  gates.BotMakeGateConnections();

  // The yard opens before the hall, so the hall hangs on the yard and not the other way round.
  EXPECT_TRUE(gates.BotIsParentRoom("rm_hall", "rm_yard"));
  EXPECT_FALSE(gates.BotIsParentRoom("rm_yard", "rm_hall"));
  const struct {
    const char *from, *to, *next;
  } ways[] = {{"rm_yard", "zz_box", "rm_hall"},  {"rm_loft_2", "ho_shed", "rm_hall"},
              {"ho_shed", "rm_hall", "rm_yard"}, {"rm_yard", "zz_clock", "rm_hall"},
              {"rm_hall", "rm_hall", "rm_hall"}, {"rm_yard", "rm_island", ""},
              {"rm_yard", "zz_unknown", ""}};
  for (const auto& way : ways) {
    EXPECT_EQ(gates.BotGetConnectedZRM(way.from, way.to).value_or(""), way.next) << way.from << " to " << way.to;
  }
}

TEST_F(BotTest, TouchingPassesOverWhatSomethingElseCovers) {
  Configure("all_objs_touch", "1");
  // A toast over the key, as one that slides in while the bot touches the place, would take the press.
  int toast_presses = 0;
  game.platform()
      .scene.Create(Kind::Sprite, "spr_toast", INTERFACE_HUB)
      .Pos(200, 200)
      .Size({200, 200})
      .Z(1000)
      .OnPress([&] { ++toast_presses; });
  BotClicker& clicker = MakeRun().clicker;
  int touches = 0;
  for (; touches < 20 && clicker.BotTryTouch(); ++touches) game.Wait(0.1);
  // Without this the test would also pass if the bot touched nothing.
  EXPECT_GT(touches, 0);
  EXPECT_EQ(toast_presses, 0);
}

// The painting has more cells to touch than the bot has passes for one step, and its puzzle starts only once the black
// between the locations is gone.
class BotPuzzleTest : public BotFixture {};

TEST_F(BotPuzzleTest, APuzzleWithManyObjectsIsTouchedAllOverAndThenSkipped) {
  Configure("allow_skip", "false");
  game.Play("start outpost\n settle\n call cmn.GotoRoom('rm_hidingplace')\n settle");
  // Marks the earlier steps as done, so that the bot turns to win_screen.
  for (const char* step : {"win_ofbarrier", "see_attack_arachnid", "use_stunstick", "win_bossfight"}) {
    game.world().steps.SetEventDone(step);
  }
  game.world().hints.Set(
      "win_screen",
      {.type = HintType::Win, .room = "rm_hidingplace", .zz = "mg_screen", .zz_gate = "gmg_hidingplace_screen"});
  Bot& bot = MakeBot();
  game.Act([&] { bot.BotStart(); });
  ASSERT_TRUE(bot.IsRunning());
  // Ends as soon as the bot stops, and after 200 seconds at the latest.
  for (double waited = 0; bot.IsRunning() && waited < 200; waited += 1) game.Wait(1);
  // The saved state shows that the painting was really touched. As no BotStepSkip is logged, the
  // win came through the puzzle's own skip and not from the bot completing the step.
  game.Play("expect done win_screen\n expect saved progress.std.win_screen.states.1.1 > 0");
  EXPECT_EQ(Logged("BotStepSkip"), 0);
}

TEST_F(BotTest, ALocationChangingThroughBlackCountsAsALock) {
  BotWatchdog& watchdog = MakeRun().watchdog;
  // Not settled on purpose, so that the watchdog is asked in the middle of the change.
  game.Play("call cmn.GotoRoom('rm_attic')");
  EXPECT_TRUE(game.world().room.IsSwitching());
  EXPECT_TRUE(watchdog.BotIsGameLocked().locked);
  game.Play("settle");
  EXPECT_FALSE(watchdog.BotIsGameLocked().locked);
}

}  // namespace
}  // namespace curio
