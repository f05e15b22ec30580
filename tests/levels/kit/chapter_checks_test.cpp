// The slips that a newcomer's chapter may hold stop the game's start, or the chapter's build, with a message that names
// them, where they would otherwise pass in silence or show only far off in play.

#include <gmock/gmock.h>

#include "fixtures/lighthouse/slips.h"
#include "runner/fixture_chapter.h"
#include "runner/test_game.h"

namespace curio {
namespace fixture {
ChapterEntry epilogue();
}  // namespace fixture

namespace {

// The lighthouse follows the bonus chapter in place of any chapter of the game that does, which each test leaves out.
ChapterEntry AfterTheBonusChapter(ChapterEntry chapter, std::string room = "rm_lighthouse") {
  chapter.follows = Follows{.chapter = "levelext", .room = std::move(room)};
  return chapter;
}

ChapterEntry Lighthouse(const fixture::LighthouseSlips& slips = {}) {
  return AfterTheBonusChapter(fixture::lighthouse(slips));
}

// Without the star chart among its locations, and so without its glowing way back.
ChapterEntry WithoutThePuzzle(bool keeps_its_glow) {
  ChapterEntry chapter = Lighthouse();
  std::erase_if(chapter.locations, [](const LocationEntry& location) { return location.name == "mg_starchart"; });
  if (!keeps_its_glow) chapter.glowing_exits.clear();
  return chapter;
}

// A chapter of its own kind that loads the story's progress after the bonus chapter.
ChapterEntry LoadingTheStorysProgress() {
  const FixtureChapter::Plan plan{.start_room = "rm_lighthouse", .type = ProgressType::Std};
  return AfterTheBonusChapter({.name = "lighthouse",
                               .make = FactoryOf<FixtureChapter>(plan),
                               .locations = {LocationOf<PlainLocation>("rm_lighthouse")}});
}

TEST(ChapterChecks, EachSlipIsNamedAtTheStartOrAtTheChaptersBuild) {
  const auto starting = [](ProgressType type) {
    ChapterEntry chapter = Lighthouse();
    chapter.starts = type;
    return chapter;
  };
  const struct {
    const char* slip;
    std::vector<ChapterEntry> chapters;
    const char* message;
  } cases[] = {
      {"a room that the follower lacks",
       {AfterTheBonusChapter(fixture::lighthouse({}), "rm_lighthuose")},
       "the chapter 'lighthouse' follows 'levelext' into 'rm_lighthuose', which is none of its locations"},
      {"a second follower",
       {Lighthouse(), AfterTheBonusChapter(fixture::epilogue(), "rm_quay")},
       "the chapter 'epilogue' and the chapter 'lighthouse' both follow 'levelext', and only one can: let 'epilogue' "
       "follow 'lighthouse'"},
      {"a follower that starts the story's progress",
       {starting(ProgressType::Std)},
       "the chapter 'lighthouse' starts the progress 'std', but it follows 'levelext' and carries on its progress "
       "'ext'"},
      {"a follower that loads the story's progress",
       {LoadingTheStorysProgress()},
       "the chapter 'lighthouse' loads the progress 'std', but it keeps 'ext'"},
      {"a glowing exit of a location left out",
       {WithoutThePuzzle(true)},
       "the chapter 'lighthouse' lists the glowing exit grm_starchart_lighthouse_focus of 'mg_starchart', which is "
       "none of its locations"},
      {"a puzzle left out",
       {WithoutThePuzzle(false)},
       "rm_lighthouse.win_starchart is won in 'mg_starchart', which is none of the chapter's locations"},
      {"an item that no scene declares",
       {Lighthouse({.oil = "inv_oilcna"})},
       "rm_lighthouse.use_oilcan takes the item 'inv_oilcna', which no scene declares"},
      {"a Then on the step that a puzzle wins",
       {Lighthouse({.then_after_the_puzzle = true})},
       "win_starchart is done by its puzzle and never played, so its Then would never run"},
  };
  for (const auto& [slip, chapters, message] : cases) {
    SCOPED_TRACE(slip);
    TestGame game;
    game.WithoutTheGamesFollowerOf("levelext");
    game.chapters = chapters;
    EXPECT_THAT([&] { game.Play("launch\n start lighthouse\n settle"); },
                testing::ThrowsMessage<PlayFailure>(testing::HasSubstr(message)));
  }
  // Without a slip it starts where it should, and the starts that agree with its kind pass.
  for (ChapterEntry chapter : {Lighthouse(), starting(ProgressType::Ext)}) {
    TestGame game;
    game.WithoutTheGamesFollowerOf("levelext");
    game.chapters = {std::move(chapter)};
    game.Play("launch\n start lighthouse\n settle\n expect room rm_lighthouse");
  }
}

// The follower says nowhere which kind of progress it keeps: it carries on the bonus chapter's, and its ending wins it
// through the credits, which lead to the menu.
TEST(ChapterChecks, AFollowerOfTheBonusChapterWinsItsProgressUnsaid) {
  TestGame game;
  game.WithoutTheGamesFollowerOf("levelext");
  game.chapters = {Lighthouse()};
  game.Play(R"(start lighthouse
               settle
               expect saved progress.ext.common.chapter lighthouse
               click spr_lighthouse_oilcan
               settle
               drag inv_oilcan obj_lighthouse_use_oilcan
               settle
               expect done use_oilcan
               call cmn.SetEventDone('win_starchart'); cmn.CallEventHandler('win_starchart')
               click obj_lighthouse_beacon
               until room rm_credits
               expect saved progress.ext.common.gamewin 1
               click obj_credits_btn_quit
               until level menu
               settle
               expect room rm_menu
               expect stored progress.ext.common.gamewin true)");
}

}  // namespace
}  // namespace curio
