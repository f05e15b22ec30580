#include <SDL_image.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/modules.h"
#include "framework/core/game.h"
#include "framework/core/profiles.h"
#include "framework/core/world.h"
#include "framework/interface/hud.h"
#include "framework/rules/locks.h"
#include "platform/assets.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/pointer.h"
#include "platform/scene.h"
#include "platform/strings.h"
#include "runner/fixtures.h"
#include "runner/lettering.h"
#include "runner/play_script.h"
#include "runner/test_game.h"
#include "window/sdl.h"

namespace curio {
namespace fixture {
ChapterEntry farewell();
ChapterEntry island();
}  // namespace fixture

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

auto FailsWith(const std::string& text) { return ThrowsMessage<PlayFailure>(HasSubstr(text)); }

TEST(Runner, SaysWhereAndWhatStoodInTheWay) {
  const std::pair<std::string, std::string> cases[] = {
      {"# a comment\n\nclick spr_attic_letter", "script:3: click spr_attic_letter"},
      {"click spr_attic_letter", "covered by spr_attic_rug"},
      {"click anm_attic_chest", "takes no input"},
      {"click inv_key", "is not on screen"},
      {"click spr_attic_ghost", "does not exist"},
      {"click spr_attic_rug",
       "the press on spr_attic_rug is not taken: nothing binds a press to spr_attic_rug, for neither its code "
       "(OnPress, in src/levels/attic/rm_attic/) nor its scene (press=, in assets/levels/attic/rm_attic/mod_attic.xml) "
       "gives it a handler, and it cannot be dragged"},
      {"expect done get_key", "get_key is not done"},
      {"expect not room rm_attic", "the room is 'rm_attic'"},
      {"expect not done get_kye", "no step get_kye"},
      {"expect prop spr_attic_rug x 801", "x of spr_attic_rug is '800'"},
      {"expect prop spr_attic_rug input off", "is 'true'"},
      {"expect prop spr_attic_rug x < 800", "is '800'"},
      {"expect saved progress.std.get_key.done 1", "is '0'"},
      {"expect sound common/audio/aud_silence", "played since the last input"},
      {"expect locked now", "one thing too many"},
      {"call cmn.NoSuchThing()", "script error"},
      {"platform ios", "before the first launch"},
      {"clack spr_attic_key", "unknown command"},
      {"call cmn.Lock(true)\nsettle", "locked by obj_int_lock"},
  };
  TestGame game;
  game.Play("start attic\nsettle");
  for (const auto& [script, message] : cases) EXPECT_THAT([&] { game.Play(script); }, FailsWith(message)) << script;
}

// The hint follower presses away only what covers the screen or the interface; a thing of the scene that lies over
// what the hint shows is a fault to report, not to press.
TEST(Runner, HintsDoNotPressAThingOfTheSceneThatCoversWhatTheyShow) {
  TestGame game;
  game.Play(
      "start levelext\n settle\n"
      "if shown obj_int_tutorial_buttons_right then click obj_int_tutorial_buttons_right\n"
      "call cmn.GotoRoom('rm_xiaosstudy')\n until room rm_xiaosstudy\n settle");
  game.Act([&] { game.Object("gzz_xiaosstudy_table").Pos(512, 410).Z(100); });
  EXPECT_THAT([&] { game.Play("follow-hints until get_patternpiece_4_1"); },
              FailsWith("covered by gzz_xiaosstudy_table"));
}

TEST(Lettering, FindsWordsThatCannotBeRead) {
  TestGame game;
  game.Play("start attic\nsettle");
  // The letter lies wholly under the rug: nothing of it shows.
  ASSERT_THAT(CheckLettering(game.platform()), testing::IsEmpty());
  const auto keys = [&] {
    std::set<std::string> found;
    for (const LetteringFinding& finding : CheckLettering(game.platform())) found.insert(finding.Key());
    return found;
  };
  // The chest's box is drawn after the key's and before the rug; a faint one hides nothing under it.
  const struct {
    Vec2 pos;
    double alpha;
    std::string key;
  } cases[] = {
      {{210, 204}, 1, "box covered spr_attic_key obj_attic_use_key"},
      {{210, 204}, 0.2, "overlap obj_attic_use_key spr_attic_key"},
      {{1010, 300}, 1, "off screen obj_attic_use_key"},
      {{700, 540}, 1, "covered obj_attic_use_key spr_attic_rug"},
      {{700, 200}, 1, ""},
  };
  for (const auto& [pos, alpha, key] : cases) {
    game.Act([&] { game.Object("obj_attic_use_key").Pos(pos).Alpha(alpha); });
    if (key.empty()) {
      EXPECT_THAT(keys(), testing::IsEmpty()) << pos.x << " " << pos.y;
    } else {
      EXPECT_THAT(keys(), testing::Contains(key)) << pos.x << " " << pos.y;
    }
  }
  // What the pointer carries goes on with it, wherever the player moves it next.
  game.Act([&] { game.platform().pointer.StartDrag(game.Object("obj_attic_use_key").Pos({210, 204}).Alpha(1)); });
  EXPECT_THAT(keys(), testing::IsEmpty());
  game.Act([&] { game.platform().pointer.StopDrag(); });
  // With the check on, a settle fails where the words cannot be read.
  game.Act([&] { game.Object("obj_attic_use_key").Pos({1010, 300}); });
  EXPECT_THAT([&] { game.Play("lettering\nsettle"); }, FailsWith("obj_attic_use_key (\"Locked chest\") is partly off"));
}

// A text laid on a plain box is held to that box, and still to the panel that holds them both.
TEST(Lettering, HoldsATextToThePlateUnderItAndToItsPanel) {
  TestGame game;
  game.Play("start attic\nsettle");
  game.Act([&] {
    Scene& scene = game.platform().scene;
    scene.Create(Kind::Sprite, "spr_attic_frame", "rm_attic")
        .StandIn({.shape = Shape::Card, .fill = Color{0.3, 0.2, 0.1}})
        .Pos({400, 610})
        .Size({300, 120});
    scene.Create(Kind::Sprite, "spr_attic_plate", "spr_attic_frame")
        .StandIn({.shape = Shape::Pill, .fill = Color{0.9, 0.8, 0.6}})
        .Size({160, 26});
    scene.Create(Kind::Text, "txt_attic_plate", "spr_attic_frame").RawText("Plate");
  });
  const auto keys = [&] {
    std::set<std::string> found;
    for (const LetteringFinding& finding : CheckLettering(game.platform())) found.insert(finding.Key());
    return found;
  };
  const struct {
    std::string words;
    double x;  // of the plate and the text, in the frame
    std::set<std::string> found;
  } cases[] = {
      {"Plate", 0, {}},
      {"Too wide for the plate", 0, {"off panel txt_attic_plate spr_attic_plate"}},
      // The plate runs off the frame, and the words on it with it.
      {"Plate", 150, {"off panel txt_attic_plate spr_attic_frame"}},
  };
  for (const auto& [words, x, found] : cases) {
    game.Act([&] {
      game.Object("spr_attic_plate").X(x);
      game.Object("txt_attic_plate").X(x).RawText(words);
    });
    EXPECT_EQ(keys(), found) << words << " at " << x;
  }
}

// What a window covers, partly or wholly, is covered on purpose: whether it darkens the game behind it, shades the
// window under it or, as the hint dialog does, leaves the place in play. Inside the window the check holds as ever.
TEST(Lettering, PassesOverWhatAWindowCoversButNotWhatIsWrongInIt) {
  const std::string street = "walk level1 until get_knife\n";
  const struct {
    std::string script;  // opens the window
    std::string object;  // then moves within it
    Vec2 pos;
    std::string fault;
    bool paused = false;  // by the phone, after the script
  } cases[] = {
      // The guide and its enlarged picture, the map and the options darken what lies behind them.
      {street + "click obj_int_button_guide",
       "obj_int_strategy_guide_toc_chapter_2",
       {0, -196},
       "the words of txt_int_strategy_guide_toc_chapter_2 run into txt_int_strategy_guide_toc_chapter_1"},
      {street + "click obj_int_button_guide\nclick obj_int_strategy_guide_toc_chapter_2\nsettle\n"
                "click obj_int_strategy_guide_page_image_1",
       "txt_int_strategy_guide_image_close",
       {0, 300},
       "sticks out of its panel wnd_int_strategy_guide_image"},
      {street + "click obj_int_button_map_button",
       "txt_map_legend_2",
       {-130, -88},
       "the words of txt_map_legend_2 run into txt_map_legend_1"},
      // A window opened over another shades it.
      {street + "click obj_int_button_menu\nclick dialog_options_button_gamemode",
       "txt_dialog_gamemode_casual_about",
       {-228, -17},
       "the words of txt_dialog_gamemode_casual_about run into txt_dialog_gamemode_casual"},
      {"platform android\n" + street + "call port.Route('dialog', 'show', 'myaccount')",
       "txt_dialog_system_title",
       {0, -30},
       "the words of txt_dialog_system run into txt_dialog_system_title"},
      // The hint dialog covers labels of the place that can still be pressed, and the bar over one still counts.
      {"start parlour\nsettle\nclick obj_int_button_hint_impl",
       "gzz_parlour_pond",
       {512, 650},
       "the box of gzz_parlour_pond (\"Pond\") is half under spr_int_inventory "},
      // A close-up over a dimmed place, and the pause.
      {"start menu game\nclick menu_but_gear\nclick menu_but_othergames\nsettle\nclick obj_moregames_game4",
       "txt_moregames_title_4",
       {0, 140},
       "txt_moregames_title_4 (\"Sample Tale 4\") are half under spr_moregames_collectors_edition_zz4"},
      {"platform android\n" + street,
       "txt_int_pause",
       {200, 0},
       "txt_int_pause (\"Paused\") sticks out of its panel spr_int_pause_pause_text",
       true},
      // A shaded window keeps its own words apart, where they show beside the window over it.
      {street + "click obj_int_button_menu\nsettle\nclick dialog_options_button_gamemode",
       "txt_dialog_options_mus",
       {248, 284},
       "the words of txt_dialog_options_info run into txt_dialog_options_mus"},
      // A line shown grey, as the pond's last task is until its cap opens, is no window under what is drawn over it.
      {"start homestead\ncall cmn.GotoRoom('rm_home')\nsettle\nclick gho_home_wonderpond\nsettle\n"
       "click spr_wonderpond_object_1\nclick spr_wonderpond_object_2\n"
       "drag spr_wonderpond_cap_1 obj_wonderpond_use_object_10\nclick spr_wonderpond_object_10\n"
       "click spr_wonderpond_object_3\nclick spr_wonderpond_object_4\nclick spr_wonderpond_object_5\n"
       "drag spr_wonderpond_fish_1 obj_wonderpond_use_object_12\nclick spr_wonderpond_object_12\n"
       "click spr_wonderpond_object_6\nclick spr_wonderpond_object_7\nclick spr_wonderpond_object_8\n"
       "click spr_wonderpond_object_9\nclick spr_wonderpond_object_11",
       "txt_wonderpond_taskpanel_last",
       {200, 0},
       "Use the key on it.\") are half under spr_int_button_map_button"},
  };
  for (const auto& [script, object, pos, fault, paused] : cases) {
    TestGame game;
    game.Play(script + "\nsettle\nlettering");
    if (paused) game.Act([&] { game.platform().bus.Send(msg::ApplicationPaused{}); });
    EXPECT_NO_THROW(game.Play("settle")) << script;
    game.Act([&] { game.Object(object).Pos(pos); });
    EXPECT_THAT([&] { game.Play("settle"); }, FailsWith(fault)) << script;
  }
}

TEST(Runner, FailsOnSlipsInHandlersAndInTheTestItself) {
  TestGame game;
  game.Start("attic");
  const auto slip = [&] { game.Object("spr_attic_typo").Visible(false); };
  EXPECT_THAT(slip, FailsWith("spr_attic_typo"));
  game.Object("spr_attic_rug").OnPress([&] { game.Object("anm_attic_chest").Play("NoSuchTrack"); });
  EXPECT_THAT([&] { game.Play("click spr_attic_rug"); }, FailsWith("NoSuchTrack"));
}

TEST(Runner, ClicksThePartOfAnObjectThatIsFree) {
  TestGame game;
  game.Start("attic");
  int presses = 0;
  game.Object("spr_attic_letter").OnPress([&] { ++presses; });
  game.Object("spr_attic_rug").AnimateTo(Property::X, 840, 3);
  game.Play("click spr_attic_letter");
  EXPECT_EQ(presses, 1);
}

TEST(Runner, SettlesOverSequencesButNotOverStandingTimers) {
  TestGame game;
  game.Play("start attic\nsettle");
  Scene& scene = game.platform().scene;
  scene.Create(Kind::Timer, "tmr_attic_clock", "rm_attic").StartTimer(60);
  game.Object("spr_attic_rug").AnimateTo(Property::X, 0, 1, [&] { game.Object("anm_attic_chest").Play("DoAnim"); });
  const double before = game.platform().clock.Now();
  game.Settle();
  EXPECT_NEAR(game.platform().clock.Now() - before, 3, 0.1);
}

// A puzzle that keeps locking the input by itself, as a fight does, is at rest whenever its input is free; anywhere
// else such a lock is waited out as ever.
TEST(Runner, SettlesInAPuzzleThatNeverRestsWhenItsInputIsFree) {
  TestGame game;
  game.Play("start attic\nsettle");
  Scene& scene = game.platform().scene;
  const ObjectRef strikes = scene.Create(Kind::Timer, "tmr_attic_strikes", "rm_attic");
  std::function<void()> strike = [&] {
    game.world().locks.Lock(true);
    strikes.StartTimer(0.5, [&] {
      game.world().locks.Lock(false);
      strikes.StartTimer(2, strike);
    });
  };
  strike();
  EXPECT_THROW(game.Settle(), PlayFailure);

  game.Act([&] { game.world().hud.ButtonSkipShow(); });
  ASSERT_TRUE(game.Object("obj_int_button_skip_button").IsOnScreen());
  game.Settle();
  EXPECT_TRUE(game.Locks().empty());
}

TEST(Runner, DrawsTheScreenIntoAFileWithoutADisplay) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  const std::string file = Cat(testing::TempDir(), "curio-shot-", getpid(), ".png");
  TestGame game;
  game.Play(Cat("start attic\nsettle\nshot ", file));
  const SurfaceHandle loaded(IMG_Load(file.c_str()));
  std::filesystem::remove(file);
  ASSERT_TRUE(loaded) << IMG_GetError();
  const SurfaceHandle picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  EXPECT_EQ(std::pair(picture->w, picture->h), std::pair(1024, 768));
  // Not one colour: the attic and its labels are in it.
  std::set<Uint32> colours;
  for (int y = 0; y < picture->h; y += 16) {
    for (int x = 0; x < picture->w; x += 16) colours.insert(PixelRow(*picture, y)[x] & 0xffffff);
  }
  EXPECT_GT(colours.size(), 10u);
}

// What a test in a real window gives again: the press lands on what the script pressed, a drop on what it dropped on,
// and a relaunch says where the game had got to: its chapter and room, what the pointer was on, and what it has done
// since it last saved.
TEST(Runner, RecordsPressesForAWindowToGiveAgain) {
  const std::string file = Cat(testing::TempDir(), "curio-presses-", getpid(), ".txt");
  TestGame game;
  game.Play(Cat("start attic\nsettle\nrecord ", file, "\nclick spr_attic_key\ndrag inv_key obj_attic_use_key\nlaunch"));
  std::ifstream recorded(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(recorded, line);) lines.push_back(line);
  std::filesystem::remove(file);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_THAT(lines[0], testing::MatchesRegex("move [0-9]+ [0-9]+"));
  EXPECT_THAT(lines[1], testing::MatchesRegex("down [0-9]+ [0-9]+ spr_attic_key"));
  EXPECT_EQ(lines[2], "up");
  EXPECT_THAT(lines, testing::Contains(testing::MatchesRegex("down [0-9]+ [0-9]+ inv_key")));
  // A drop says where it was released and what lay under the pointer there, the item aside.
  EXPECT_THAT(lines.end()[-2], testing::MatchesRegex("up [0-9]+ [0-9]+ obj_attic_use_key"));
  EXPECT_EQ(lines.back(), "launch attic rm_attic obj_attic_use_key get_key");
}

// The window's game has every chapter, so a rehearsal for it that leaves one out would lead it elsewhere.
TEST(Runner, RecordsOnlyAGameThatHasEveryChapter) {
  const std::string file = Cat(testing::TempDir(), "curio-presses-", getpid(), ".txt");
  const std::string record = Cat("record ", file, "\n");
  // Left out before the recording begins, and at a launch while it goes on.
  for (const std::string& script :
       {Cat("without level3\nstart attic\n", record), Cat(record, "without level3\nstart attic")}) {
    TestGame game;
    EXPECT_THAT([&] { game.Play(script); }, FailsWith("made without level3")) << script;
  }
  std::filesystem::remove(file);
}

// Where a chapter's end leads, as the module table says: to its follower, if a chapter says it follows it. Once the
// chapters added to the game are left out, none follows chapter 3.
TEST(Runner, NamesTheChapterThatAnEndLeadsInto) {
  TestGame game;
  game.WithoutTheChaptersAdded();
  ChapterEntry farewell = fixture::farewell();
  farewell.follows = Follows{.chapter = "island", .room = "rm_stage"};
  game.chapters.push_back(farewell);
  game.Play(R"(start island
               expect level follower-of attic else island
               expect saved progress.std.common.chapter follower-of level3 else island
               expect not level follower-of island else island
               expect not level follower-of attic else attic)");
  EXPECT_THAT([&] { game.Play("expect level follower-of attic"); }, FailsWith("'else NAME'"));
}

TEST(Runner, StopsAWalkAtItsGoal) {
  TestGame game;
  game.PlayUntilDone("use_key", [&] {
    game.Play("start attic\nclick spr_attic_key\ndrag inv_key obj_attic_use_key\nclick spr_attic_candle_1");
  });
  game.Play("expect done use_key\nexpect not holds inv_candle_1");
  EXPECT_THAT([&] { game.PlayUntilDone("win_attic", [] {}); }, FailsWith("without win_attic"));
}

// A chapter's last step leads on into the next chapter, but the walk stops as that begins: its opening film is still to
// come.
TEST(Runner, StopsAtAChaptersLastStepBeforeTheNextChapterOpens) {
  TestGame game;
  game.Play("start farewell\n settle");
  game.PlayUntilDone("clk_ferry", [&] { game.Play("click grm_porch_ferry"); });
  game.Play("expect level level3\n expect not done see_enterroom\n until prop vid_xiaosroom_enterroom playing on");
  game.Play("settle\n expect done see_enterroom");
}

// A second walk of the same walkthrough goes on where the first stopped, also inside a part that it walks.
TEST(Runner, WalksOnFromWhereTheLastWalkStopped) {
  TestGame game;
  game.Play("start attic\n walk attic/all until get_key");
  game.Play("expect holds inv_candle_7\n expect not holds inv_candle_1");
  game.Play("walk attic/all until use_key");
  game.Play("expect holds inv_candle_1\n expect not holds inv_candle_2");
  game.Play("walk attic/all");
  game.Play("expect holds inv_candle_2\n expect holds inv_candle_3");
  // A new start walks from the beginning.
  game.Play("start attic\n walk attic/all until use_key");
  ASSERT_EQ(game.walked.size(), 1u);
  EXPECT_EQ(game.walked.at("tests/walkthroughs/attic/all.play"), std::vector<int>{1});
}

// Walks of other files in between change nothing, as a chapter's walkthrough goes from one location to another and
// back: each file goes on where it stopped.
TEST(Runner, EachWalkthroughGoesOnWhereItStopped) {
  TestGame game;
  game.Play("start attic\n walk attic/all until get_key\n walk attic/candles\n walk attic/all until use_key");
  game.Play("expect holds inv_candle_1\n expect not holds inv_candle_2\n expect holds inv_candle_6");
}

// The goal of a walk stops it also inside a walk that it makes with a goal of its own, and the next walk of the outer
// file goes on inside the inner one, which then stops at its own goal; a walk of the inner file goes on there too.
TEST(Runner, StopsAtAnOuterGoalInsideAWalkWithItsOwn) {
  TestGame game;
  game.Play("start attic\n walk attic/in_turns until get_key");
  game.Play("expect holds inv_key\n expect not holds inv_candle_1");
  game.Play("walk attic/in_turns");
  game.Play("expect holds inv_candle_1\n expect done use_key\n expect not holds inv_candle_2");
  game.Play("expect holds inv_candle_3");
  // The inner file, walked by itself, goes on from the same place.
  TestGame other;
  other.Play("start attic\n walk attic/in_turns until get_key\n walk attic/key");
  other.Play("expect holds inv_candle_1\n expect holds inv_candle_2\n expect not holds inv_candle_3");
}

// What a script does to an object fails where the game does not take it, as a drop into a room that is still fading
// in, and says why.
TEST(Runner, FailsAPressOrADropThatTheGameDoesNotTake) {
  TestGame game;
  game.Play("start trail\n settle");
  game.world().profile_state.Progress(ProgressType::Std).steps["get_elf_1"].use = true;  // the companion came along
  game.world().profiles.Save();
  game.Play("restart\n expect holds inv_elf");
  EXPECT_THAT([&] { game.Play("drag obj_camp_use_elf 500 300"); },
              FailsWith("the press on obj_camp_use_elf picks nothing up: no drag began"));
  game.Play("settle\n click grm_camp_ridge\n until room rm_ridge");
  EXPECT_THAT([&] { game.Play("# the room is still fading in\ndrag inv_elf obj_ridge_use_elf"); },
              FailsWith("script:2: drag inv_elf obj_ridge_use_elf\n  the drop is not taken: obj_ridge_use_elf is in "
                        "rm_ridge, which is inactive"));
  game.Play("settle\n expect not done use_elf_2\n drag inv_elf obj_ridge_use_elf\n settle\n expect done use_elf_2");
}

TEST(Runner, CountsASoundOnItsChannelAndReadsTheLog) {
  TestGame game;
  game.Play("start attic\n settle");
  const char* const play =
      "call common_impl.PlayAudio('sfx', 'common/audio/aud_x'); "
      "common_impl.PlayAudio('sfx', 'common/audio/aud_x'); cmn.LogTrace('the chest', 'creaks')";
  game.Play(play);
  game.Play("expect sound common/audio/aud_x\n expect sound common/audio/aud_x 2 times on sfx");
  game.Play("expect not sound common/audio/aud_x 1 time\n expect not sound common/audio/aud_x on voice");
  game.Play("expect log the chest\n expect not log the door");
  const std::pair<std::string, std::string> cases[] = {
      {"expect sound common/audio/aud_x 3 times", "aud_x on sfx, assets/levels/common/audio/aud_x on sfx"},
      {"expect sound common/audio/aud_x 2", "followed by 'times'"},
      {"expect sound common/audio/aud_x on drums", "the channels are"},
      {"expect log the door", "logged since the last input"},
      {"expect log", "TEXT is missing"},
  };
  for (const auto& [script, message] : cases) EXPECT_THAT([&] { game.Play(script); }, FailsWith(message)) << script;
  game.Play("down spr_attic_rug\n up\n expect not sound common/audio/aud_x\n expect not log the chest");
}

// What a save wrote to disk, which is not yet what the game holds until it saves.
TEST(Runner, ReadsTheProfileAsTheDiskHoldsIt) {
  TestGame game;
  game.Play("start attic\n click spr_attic_key\n settle");
  game.Play("call cmn.SetEventDone('use_key')\n expect saved progress.std.use_key.done 1");
  game.Play("expect stored progress.std.use_key.done 0");
  game.Act([&] { game.world().profiles.Save(); });
  game.Play("expect stored progress.std.use_key.done 1");
  EXPECT_THAT([&] { game.Play("expect stored progress.std.use_key.done 0"); }, FailsWith("is '1'"));
}

// A build that lacks a chapter is chosen before the game first launches, also by a walk; once it has launched, a
// `without` would leave the chapter in play, and so would one that names no chapter of the game.
TEST(Runner, LeavesOutAChapterOnlyBeforeTheFirstLaunch) {
  const std::pair<std::string, std::string> cases[] = {
      {"start attic\n settle\n without level3",
       "script:3: without level3\n  the game has launched already and still plays 'level3': `without level3` belongs "
       "before the first launch or start"},
      {"start attic\n walk attic/alone",
       "script:2: walk attic/alone\n  tests/walkthroughs/attic/alone.play:2: without level3\n  the game has launched "
       "already"},
      {"without levle3", "script:1: without levle3\n  the game has no chapter 'levle3' to leave out"},
  };
  for (const auto& [script, message] : cases) {
    TestGame game;
    EXPECT_THAT([&] { game.Play(script); }, FailsWith(message)) << script;
  }
  TestGame game;
  game.Play("walk attic/alone\n settle\n restart");
  EXPECT_TRUE(game.game().modules.Lacks("level3"));
}

// A chapter added after chapter 1 takes chapter 2's place at the end of chapter 1's walk. A script that goes on into
// chapter 2 fails where it waits or checks for it, and names the file that was to leave the new chapter out: the walk
// of chapter 1 that could still do so, or else the script itself. A failure in the new chapter's own files is its own.
// The island stands in for that chapter, in the game as it was before any chapter was added to it: each one added is
// left out, for it might follow chapter 1 itself, or take the guide's last free contents place.
TEST(Runner, SaysWhenAWalkWentOnIntoAChapterThatFollowsTheOneWalked) {
  ChapterEntry island = fixture::island();
  island.follows = Follows{.chapter = "level1", .room = "rm_cove"};
  island.map_screens.clear();  // its texts load only as a fixture's
  const std::string went_on =
      "the game went on from level1 into 'island', the chapter that follows level1 in the module table\n  to go on "
      "from level1 as before, write `without island` at the top of ";
  const std::pair<std::string, std::string> cases[] = {
      {"walk level1\n walk level2/chapter",
       "until room rm_greenhouse_2\n  the room is 'rm_cove' (after 120 s)\n  " + went_on +
           "tests/walkthroughs/level1.play, which played level1; to play 'island' here too, walk its files after "
           "level1's"},
      {"start level1\n walk level1/chapter\n expect level level2",
       "script:3: expect level level2\n  the level is 'island'\n  " + went_on + "script, which played level1"},
  };
  for (const auto& [script, message] : cases) {
    TestGame game;
    game.WithoutTheChaptersAdded();
    game.chapters = {island};
    game.chapters_of_the_game = true;
    EXPECT_THAT([&] { game.Play(script); }, FailsWith(message)) << script;
    EXPECT_THAT([&] { PlayScript(game, "expect level level2", "tests/walkthroughs/island/chapter.play"); },
                ThrowsMessage<PlayFailure>(testing::Not(HasSubstr("went on"))));
    // Once a file of the new chapter has played, the script knows of it, and what fails after is its own.
    EXPECT_THAT([&] { game.Play("expect level level2"); },
                ThrowsMessage<PlayFailure>(testing::Not(HasSubstr("went on"))));
  }
  // A fault of the new chapter's, met while chapter 1's walk waits for it, is no wait in the wrong chapter.
  TestGame game;
  game.WithoutTheChaptersAdded();
  game.chapters = {fixture::island()};
  game.chapters[0].follows = island.follows;
  game.chapters_of_the_game = true;
  EXPECT_THAT([&] { game.Play("walk level1"); },
              ThrowsMessage<PlayFailure>(
                  testing::AllOf(HasSubstr("no text for 'str_map_screen_5'"), testing::Not(HasSubstr("went on")))));
}

// A notice left up as a walk ended covers the next press. The failure names the notice by its words, what presses it
// away and the walk that left it up, not the veil that the windows lay over the screen: of a walk inside another that
// ends with it, the inner one; once anything was pressed since, no walk is blamed.
TEST(Runner, SaysWhichNoticeAWalkLeftUpOverThePress) {
  const std::string covered =
      "menu_but_extra is covered by the notice str_dialog_common_bonusunlock (wnd_dialog_common), which waits to be "
      "pressed away with dialog_common_button_center";
  const std::string left_up =
      "tests/walkthroughs/island/chapter.play left it up as it ended, and nothing was pressed since";
  const struct {
    bool pressed_since;
    bool walked_inside_another;
  } cases[] = {{false, false}, {true, false}, {false, true}};
  for (const auto& [pressed_since, walked_inside_another] : cases) {
    SCOPED_TRACE(testing::Message() << "pressed since " << pressed_since << ", inside another "
                                    << walked_inside_another);
    TestGame game;
    game.story_won = true;
    game.Play("start menu\n until room rm_menu");
    PlayScript(game, "until pressable dialog_common_button_center", "tests/walkthroughs/island/chapter.play");
    if (walked_inside_another) PlayScript(game, "", "tests/walkthroughs/island.play");
    std::string failure;
    try {
      game.Play(Cat(pressed_since ? "wheel 1\n" : "", "click menu_but_extra"));
    } catch (const PlayFailure& error) {
      failure = error.what();
    }
    EXPECT_THAT(failure, HasSubstr(covered));
    EXPECT_EQ(Contains(failure, left_up), !pressed_since) << failure;
    EXPECT_THAT(failure, testing::Not(HasSubstr("island.play")));
    EXPECT_THAT(failure, testing::Not(HasSubstr("spr_int_window_blackback")));
  }
}

// A chapter whose code is there but whose entry the module table lacks is never played: a walk of its files, a start
// of it and a `without` of it say where the entry goes. A build made without the chapter lacks it on purpose.
TEST(Runner, SaysWhenTheModuleTableLacksAChapterWhoseCodeIsThere) {
  const std::string no_level2 =
      ", though src/levels/level2/level2.h declares one: add `modules.Add(level2::Entry());` to the module table in "
      "src/app/modules.cpp, after the chapter that it follows";
  const std::pair<std::string, std::string> cases[] = {
      {"start attic\n walk level2/greenhouse_2",
       "until room rm_greenhouse_2\n  the room is 'rm_attic' (after 120 s)\n  the game has no chapter 'level2'" +
           no_level2},
      {"start level2", "there is no level 'level2'\n  the game has no chapter 'level2'" + no_level2},
      {"without level2", "the game has no chapter 'level2' to leave out" + no_level2},
  };
  for (const auto& [script, message] : cases) {
    TestGame game;
    game.game_modules = [] {
      ModuleTable game = GameModules(), modules;
      for (const ChapterEntry& chapter : game.chapters) {
        if (chapter.name == MENU_CHAPTER || chapter.name == "level1") modules.Add(chapter);
      }
      return modules;
    };
    EXPECT_THAT([&] { game.Play(script); }, FailsWith(message)) << script;
  }
  TestGame game;
  EXPECT_THAT([&] { game.Play("without level2\n start attic\n walk level2/greenhouse_2"); },
              ThrowsMessage<PlayFailure>(testing::Not(HasSubstr("declares"))));
}

// A fixture with the name of one of the game's chapters would take that chapter's place in every test, and lie over
// its assets, also in a build that leaves the chapter out.
TEST(Runner, RefusesAFixtureWithTheNameOfAChapterOfTheGame) {
  for (const bool left_out : {false, true}) {
    SCOPED_TRACE(left_out);
    TestGame game;
    ModuleTable modules;
    modules.Add({.name = "attic"});
    if (left_out) modules.chapters.clear();
    EXPECT_THAT([&] { AddFixtures(modules, game.platform()); },
                ThrowsMessage<std::logic_error>(HasSubstr(
                    "the game's chapter 'attic' has the name of the test fixture tests/fixtures/attic, which would "
                    "take its place in every test: give the chapter a name that tests/fixtures does not "
                    "hold")));
  }
}

// A chapter added to the game cannot know the ids of the fixtures' texts: where it takes one, a test that plays the
// fixture shows the fixture's text all the same. Two fixtures that take one id are still a slip, named where it is
// written on disk.
TEST(Runner, AFixturesTextsLieOverTheGamesOwn) {
  TestGame game;
  game.Launch();
  game.platform().strings.Set("str_well_note", "the game's note");
  game.Play(
      "start manor\n settle\n click gzz_yard_well\n click spr_well_note\n settle\n"
      "expect prop txt_well_note_big shown The key hangs in the old shed.");

  TestGame twice;
  twice.Launch();
  twice.platform().assets.Mount("assets/levels/copy", "tests/fixtures/manor");
  twice.platform().strings.LoadOver("assets/levels/copy/strings.xml");
  EXPECT_THAT(
      [&] { twice.Play("start manor"); },
      ThrowsMessage<PlayFailure>(HasSubstr(R"(tests/fixtures/manor/strings.xml:2: the id "pop_yard" is taken by )"
                                           "tests/fixtures/manor/strings.xml:2")));
}

}  // namespace
}  // namespace curio
