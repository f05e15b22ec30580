// The slips that a newcomer's chapter may hold stop the game's start, or the chapter's build, with a message that names
// them, where they would otherwise pass in silence or show only far off in play.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "app/modules.h"
#include "devtools/bot/bot.h"
#include "fixtures/lighthouse/slips.h"
#include "framework/core/object_names.h"
#include "framework/rules/hints.h"
#include "levels/kit/hand_over.h"
#include "platform/assets.h"
#include "platform/configuration.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/strings.h"
#include "runner/fixture_chapter.h"
#include "runner/test_game.h"

namespace curio {
namespace fixture {
ChapterEntry epilogue();
}  // namespace fixture

namespace {

// The lighthouse follows the bonus chapter in place of any chapter of the game that does, which each test leaves out.
// Its ending ends the bonus chapter's progress, and shows the phone's placement that the bonus chapter's ending showed.
ChapterEntry AfterTheBonusChapter(ChapterEntry chapter, std::string room = "rm_lighthouse") {
  chapter.follows = Follows{.chapter = "levelext", .room = std::move(room)};
  if (chapter.ending) chapter.ending->placement = "after_outro_ext";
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

// Its entry with one change, as the case makes it.
ChapterEntry Lighthouse(const std::function<void(ChapterEntry&)>& change) {
  ChapterEntry chapter = Lighthouse();
  change(chapter);
  return chapter;
}

// The lighthouse as a chapter between two: it follows that chapter of the game and the table lists it right after it,
// before the game's chapters that come after that one.
std::vector<ChapterEntry> Between(const std::string& chapter, ChapterEntry lighthouse) {
  lighthouse.follows = Follows{.chapter = chapter, .room = "rm_lighthouse"};
  std::vector<ChapterEntry> chapters{std::move(lighthouse)};
  const std::vector<ChapterEntry> game = GameModules().chapters;
  const auto after = std::ranges::find(game, chapter, &ChapterEntry::name);
  // Added again, they come after it; the chapters that follow others are those that the test leaves out.
  for (auto it = after + 1; it < game.end(); ++it) {
    if (!it->follows) chapters.push_back(*it);
  }
  return chapters;
}

// A chapter whose only puzzle is named so, made of the pieces that a start builds before it reads any scene.
ChapterEntry WithAPuzzleNamed(const std::string& puzzle) {
  const FixtureChapter::Plan plan{.start_room = "rm_lighthouse",
                                  .walkthrough = {{"opn_lighthouse"}, {Cat("opn_", BareName(puzzle)), puzzle}}};
  return {.name = "lighthouse",
          .make = FactoryOf<FixtureChapter>(plan),
          .locations = {LocationOf<PlainLocation>("rm_lighthouse"), LocationOf<PlainLocation>(puzzle)}};
}

// The lighthouse as the story's last chapter, after chapter 3, whose ending showed the phone the story's placement.
ChapterEntry AfterChapterThree(ChapterEntry chapter, std::string placement = "after_outro_std") {
  chapter.follows = Follows{.chapter = "level3", .room = "rm_lighthouse"};
  if (chapter.ending) chapter.ending->placement = std::move(placement);
  return chapter;
}

// A chapter whose entry names the lighthouse's ending as its own, as one of the tests' chapters might.
ChapterEntry NamingTheBeaconAfter(const std::string& chapter) {
  ChapterEntry entry = fixture::epilogue();
  entry.follows = Follows{.chapter = chapter, .room = "rm_quay"};
  entry.ending = ChapterEnding{.step = "see_beacon", .placement = "after_outro_std"};
  return entry;
}

// The rules of the star chart, which the fixture's texts give only to the fixture itself, not to a test's lighthouse.
void KnowTheStarChartsRules(TestGame& game) {
  game.setup.push_back([](Platform& platform) { platform.strings.Set("ifo_starchart", "Find the pole star."); });
}

// Through the lighthouse into the star chart.
constexpr const char* INTO_THE_STAR_CHART = R"(click spr_lighthouse_oilcan
    settle
    drag inv_oilcan obj_lighthouse_use_oilcan
    settle
    click gmg_lighthouse_starchart
    until room mg_starchart
    settle)";

// Into the star chart, and on to its pole star, which wins it.
const std::string TO_THE_POLE_STAR = Cat(INTO_THE_STAR_CHART, R"(
    click obj_starchart_polestar
    until room rm_lighthouse
    settle)");

std::vector<ChapterEntry> WithItsGuideAfter(const std::string& chapter) {
  return Between(chapter,
                 Lighthouse([](ChapterEntry& entry) { entry.guide_pages = "assets/levels/lighthouse/guide"; }));
}

TEST(ChapterChecks, EachSlipIsNamedAtTheStartOrAtTheChaptersBuild) {
  const auto starting = [](ProgressType type) {
    return Lighthouse([type](ChapterEntry& chapter) { chapter.starts = type; });
  };
  const auto with_guide = [](std::string pages) {
    return Lighthouse([&pages](ChapterEntry& chapter) { chapter.guide_pages = std::move(pages); });
  };
  const auto with_films = [](std::vector<FilmToEnlarge> films, const fixture::LighthouseSlips& slips = {}) {
    ChapterEntry chapter = Lighthouse(slips);
    chapter.films = std::move(films);
    return chapter;
  };
  const struct {
    const char* slip;
    std::vector<ChapterEntry> chapters;
    const char* message;
    std::string then = "";  // played after the start
  } cases[] = {
      {"a chapter that nothing leads into",
       {fixture::lighthouse({})},
       "the chapter 'lighthouse' has no way in: no chapter's end leads into it, and no kind of progress begins in it. "
       "Say in its entry which chapter's end leads into it, and the room where it begins: .follows = "
       "Follows{.chapter = \"...\", .room = \"rm_lighthouse\"}"},
      {"a chapter that claims a kind of progress that begins in another",
       {Lighthouse([](ChapterEntry& chapter) {
         chapter.follows.reset();
         chapter.starts = ProgressType::Std;
       })},
       "the chapter 'lighthouse' has no way in: no chapter's end leads into it, and its .starts leads nowhere, for the "
       "progress 'std' begins in 'level1', the first chapter that claims it. Say in its entry which chapter's end "
       "leads into it, and the room where it begins: .follows = Follows{.chapter = \"...\", .room = "
       "\"rm_lighthouse\"}, and leave .starts out"},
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
      {"a developer jump key that another chapter has",
       {Lighthouse([](ChapterEntry& chapter) { chapter.jump = JumpKey{.key = 2, .start_room = "rm_lighthouse"}; })},
       "the chapter 'lighthouse' and the chapter 'level2' both take the developer jump key F2, and only one can: give "
       "'lighthouse' a key that no other chapter takes"},
      {"a step that another chapter of its kind of progress has",
       {Lighthouse({.pickup = "get_toolbox_4"})},
       "the chapter 'lighthouse' and the chapter 'levelext' both have the step 'get_toolbox_4', and their progress "
       "'ext' keeps one record of it, so the step of either is done once the other's is: give the step of "
       "'lighthouse' a name of its own, in its walkthrough, src/levels/lighthouse/walkthrough.cpp, and in "
       "rm_lighthouse, src/levels/lighthouse/rm_lighthouse/"},
      // The table lists chapter 2 after it, and so finds the step there second.
      {"a step of the chapter that comes after it", Between("level1", Lighthouse({.pickup = "get_travelbag"})),
       "the chapter 'lighthouse' and the chapter 'level2' both have the step 'get_travelbag'"},
      // Chapter 1 has a room named as the puzzle, and so the same step that opens it.
      {"a location whose opening step another chapter has", Between("level1", WithAPuzzleNamed("mg_hall")),
       "the chapter 'lighthouse' and the chapter 'level1' both have the step 'opn_hall', and their progress 'std' "
       "keeps one record of it, so the step of either is done once the other's is: it is the opening of mg_hall, "
       "named after it, so give the location mg_hall of 'lighthouse' a name of its own, in its entry's .locations, "
       "its walkthrough, its folders src/levels/lighthouse/mg_hall/ and assets/levels/lighthouse/mg_hall/"},
      {"a glowing exit of a location left out",
       {WithoutThePuzzle(true)},
       "the chapter 'lighthouse' lists the glowing exit grm_starchart_lighthouse_focus of 'mg_starchart', which is "
       "none of its locations"},
      {"a puzzle left out",
       {WithoutThePuzzle(false)},
       "rm_lighthouse.win_starchart is won in 'mg_starchart', which is none of the chapter's locations"},
      {"an item that no scene declares",
       {Lighthouse({.oil = "inv_oilcna"})},
       "rm_lighthouse.use_oilcan takes the item 'inv_oilcna', which no scene declares: declare it in "
       "assets/levels/lighthouse/mod_lighthouse_inv.xml, where the chapter's items are, or take one that it declares"},
      {"a Then on the step that a puzzle wins",
       {Lighthouse({.then_after_the_puzzle = true})},
       "win_starchart is done by its puzzle and never played, so its Then would never run"},
      {"an item whose drop= does not reach its use",
       {Lighthouse({.use_oil = "use_oil"})},
       "rm_lighthouse.use_oil takes the item 'inv_oilcan', but a drop of the item does not call it: add "
       "rm_lighthouse.use_oil() to the drop= of inv_oilcan in assets/levels/lighthouse/mod_lighthouse_inv.xml"},
      {"an item that no scene declares, used in a close-up",
       {Lighthouse({.lamp_use = "use_wick", .wick = "inv_wikc"})},
       "lighthouse_inv.use_wick takes the item 'inv_wikc', which no scene declares: declare it in "
       "assets/levels/lighthouse/mod_lighthouse_inv.xml"},
      {"an item whose drop= does not reach its use in a close-up",
       {Lighthouse({.lamp_use = "use_wik"})},
       "lighthouse_inv.use_wik takes the item 'inv_wick', but a drop of the item does not call it: add "
       "lighthouse_inv.use_wik() to the drop= of inv_wick in assets/levels/lighthouse/mod_lighthouse_inv.xml"},
      {"an item without a drop= that the hint sends the player to drop",
       {Lighthouse({.oil = "inv_rag"})},
       "rm_lighthouse.use_oilcan takes the item 'inv_rag', and the hint sends the player to drop it there, but inv_rag "
       "has no drop= in assets/levels/lighthouse/mod_lighthouse_inv.xml: give it drop=\"rm_lighthouse.use_oilcan()\""},
      {"a film that no scene declares",
       {Lighthouse([](ChapterEntry& chapter) {
         chapter.films = {{"rm_lighthouse", "vid_lighthouse_beam"}};
       })},
       "the chapter 'lighthouse' lists the film vid_lighthouse_beam of 'rm_lighthouse' in its entry's .films, but no "
       "scene declares it: give it the name that assets/levels/lighthouse/rm_lighthouse/mod_lighthouse.xml gives"},
      {"a film of a location left out",
       {Lighthouse([](ChapterEntry& chapter) {
         chapter.films = {{"rm_lighthuose", "vid_lighthouse_beam"}};
       })},
       "the chapter 'lighthouse' lists the film vid_lighthouse_beam of 'rm_lighthuose', which is none of its "
       "locations, replays or its item module 'lighthouse_inv'"},
      {"a film that fills the screen, listed to be doubled",
       {with_films({{"rm_lighthouse", "vid_lighthouse_sweep"}})},
       "the chapter 'lighthouse' lists the film vid_lighthouse_sweep of 'rm_lighthouse' in its entry's .films with "
       "scale 1, its scale in assets/levels/lighthouse/rm_lighthouse/mod_lighthouse.xml, which doubles it; but that "
       "scene makes it 1366 x 768, so doubled it would run off the screen of 1366 x 768. A film that is shown as its "
       "scene makes it needs no entry: take it out of .films"},
      // The close-up doubles its films as the item module loads, before the locations load.
      {"a film that fills the screen, listed to be doubled in a close-up",
       {with_films({{"lighthouse_inv", "vid_lamp_flare"}}, {.lamp_use = "use_wick"})},
       "the chapter 'lighthouse' lists the film vid_lamp_flare of 'lighthouse_inv' in its entry's .films with scale "
       "1, its scale in assets/levels/lighthouse/mod_lighthouse_inv.xml, which doubles it; but that scene makes it "
       "1366 x 768"},
      {"a film made at half size, listed as stretched",
       {with_films({{"rm_lighthouse", "vid_lighthouse_ship", STRETCHED_FILM}})},
       "the chapter 'lighthouse' lists the film vid_lighthouse_ship of 'rm_lighthouse' in its entry's .films with "
       "scale STRETCHED_FILM, but assets/levels/lighthouse/rm_lighthouse/mod_lighthouse.xml gives it scale 1, so it "
       "is never doubled and shows at 683 x 384 on the screen of 1366 x 768. List it with the scale of its scene: "
       "{\"rm_lighthouse\", \"vid_lighthouse_ship\"}"},
      // The message quotes the scale as the entry writes it, though any between 1.3 and 1.4 doubles what it does.
      {"a film made at half size, listed with a scale near the stretched one",
       {with_films({{"rm_lighthouse", "vid_lighthouse_ship", 1.35}})},
       "the chapter 'lighthouse' lists the film vid_lighthouse_ship of 'rm_lighthouse' in its entry's .films with "
       "scale 1.35, but assets/levels/lighthouse/rm_lighthouse/mod_lighthouse.xml gives it scale 1"},
      {"a hand-over room whose scene lacks what it needs",
       {Lighthouse([](ChapterEntry& chapter) {
         chapter.locations.push_back(LocationOf<HandOver>("rm_lighthouse_quay", "level3", "rm_xiaosroom"));
       })},
       "the hand-over room rm_lighthouse_quay needs the object obj_lighthouse_quay_anims in its scene, "
       "assets/levels/lighthouse/rm_lighthouse_quay/mod_lighthouse_quay.xml: the room itself, with the group "
       "obj_lighthouse_quay_anims of its effects inside it. Copy chapter 1's "
       "assets/levels/level1/rm_demo/mod_demo.xml"},
      {"a hand-over room without its scene file",
       {Lighthouse([](ChapterEntry& chapter) {
         chapter.locations.push_back(LocationOf<HandOver>("rm_lighthouse_pier", "level3", "rm_xiaosroom"));
       })},
       "the hand-over room rm_lighthouse_pier needs its scene file "
       "assets/levels/lighthouse/rm_lighthouse_pier/mod_lighthouse_pier.xml, which cannot be read: the room itself, "
       "with the group obj_lighthouse_pier_anims of its effects inside it. Copy chapter 1's "
       "assets/levels/level1/rm_demo/mod_demo.xml"},
      // Found as the menu starts, it is the lighthouse's all the same.
      {"a contents entry of the guide that finds no place",
       {with_guide("assets/levels/lighthouse/guide")},
       "script error: the chapter 'lighthouse' lists 2 entries in the <toc> of assets/levels/lighthouse/guide.xml, but "
       "the strategy guide's contents have 10 places, of which 1 is left, so \"Lighthouse: The Star Chart\" would be "
       "left out"},
      // The places run out at the bonus chapter's entries, which the table lists after it.
      {"a contents entry of the guide that finds no place, after chapter 1", WithItsGuideAfter("level1"),
       "the chapter 'lighthouse' lists 2 entries in the <toc> of assets/levels/lighthouse/guide.xml, but the strategy "
       "guide's contents have 10 places, of which 1 is left, so \"Bonus Chapter: Puzzle Solutions\" of the chapter "
       "'levelext' would be left out"},
      {"a contents entry of the guide that finds no place, after chapter 2", WithItsGuideAfter("level2"),
       "the chapter 'lighthouse' lists 2 entries in the <toc> of assets/levels/lighthouse/guide.xml, but the strategy "
       "guide's contents have 10 places, of which 1 is left"},
      {"a guide that does not read",
       {with_guide("assets/levels/lighthouse/misread/guide")},
       "script error: the chapter 'lighthouse' has guide pages that do not read, so the book would leave them all out: "
       "assets/levels/lighthouse/misread/guide.xml:9: expected <line>, not <text>. Write them in the shape that "
       "platform/guide_document.h shows"},
      {"a guide screenshot whose stand-in picture is misspelt",
       {with_guide("assets/levels/lighthouse/misspelt/guide")},
       "script error: the strategy guide's pages assets/levels/lighthouse/misspelt/guide show the screenshot "
       "assets/levels/lighthouse/misspelt/screens/lamproom on a page of \"Lighthouse: The Lamp Room\", but it has no "
       "image file (.png, .jpg or .svg) and no stand-in picture: assets/levels/lighthouse/misspelt/screens.xml spells "
       "the res of its pictures assets/levels/lighthouse/misspelt/screens/lamprom, which no page shows. Give it its "
       "picture in assets/levels/lighthouse/misspelt/screens.xml: <picture res=\""
       "assets/levels/lighthouse/misspelt/screens/lamproom\" .../>"},
      {"a guide that is not there",
       {with_guide("assets/levels/lighthouse/guide.xml")},
       "the chapter 'lighthouse' names its guide pages assets/levels/lighthouse/guide.xml in its entry, but there is "
       "no file assets/levels/lighthouse/guide.xml.xml: .guide_pages names the file without language and extension, "
       "as \"assets/levels/lighthouse/guide\" names assets/levels/lighthouse/guide.xml"},
      {"a step that the player sets going without a walkthrough row",
       {Lighthouse({.walkthrough_has_the_oil = false})},
       "rm_lighthouse.get_oilcan has no walkthrough row: add {\"get_oilcan\", \"rm_lighthouse\", Names{...}} to the "
       "walkthrough of 'lighthouse', src/levels/lighthouse/walkthrough.cpp"},
      // The gate to the star chart opens once the oil can is used.
      {"a press on a gate that a step has yet to open",
       {Lighthouse()},
       "gmg_lighthouse_starchart takes no input: rm_lighthouse.use_oilcan gives it input, and it is not done",
       "click gmg_lighthouse_starchart"},
      // The beacon's input is given under a condition, and a wait for it names the step all the same.
      {"a press on what a step gives input once something else is done",
       {Lighthouse()},
       "obj_lighthouse_beacon takes no input: rm_lighthouse.win_starchart gives it input, and it is not done (after",
       "until pressable obj_lighthouse_beacon"},
      {"a press on a gate that a step has opened, marked done by hand",
       {Lighthouse()},
       "gmg_lighthouse_starchart takes no input: rm_lighthouse.use_oilcan gives it input, and it is done; a step that "
       "cmn.SetEventDone marks done plays its reactions only at the next load, as at a restart (after",
       "call cmn.SetEventDone('use_oilcan')\n click gmg_lighthouse_starchart"},
      {"a check that the beacon can be pressed, once the step that gives it input is marked done by hand",
       {Lighthouse()},
       "obj_lighthouse_beacon takes no input: rm_lighthouse.win_starchart gives it input, and it is done; a step that "
       "cmn.SetEventDone marks done plays its reactions only at the next load",
       "call cmn.SetEventDone('win_starchart')\n expect pressable obj_lighthouse_beacon"},
      {"an ending that the entry does not name",
       {Lighthouse({.entry_names_the_ending = false})},
       "script error: in the chapter 'lighthouse', rm_lighthouse, as it loaded: rm_lighthouse declares the step "
       "'see_beacon' with Ending(...), in src/levels/lighthouse/rm_lighthouse/, but the entry of the chapter "
       "'lighthouse' names no .ending, so the credits would never count its progress as won: they would lead back "
       "into rm_lighthouse, and it into the credits. Name the step in the chapter's entry, "
       "src/levels/lighthouse/lighthouse.cpp: .ending = ChapterEnding{.step = \"see_beacon\", .placement = "
       "\"after_outro_ext\"}"},
      // The entry of a chapter that comes after it names the step, but only the lighthouse's own counts.
      {"an ending that only another chapter's entry names, after chapter 3",
       {AfterChapterThree(fixture::lighthouse({.entry_names_the_ending = false})), NamingTheBeaconAfter("lighthouse")},
       "rm_lighthouse declares the step 'see_beacon' with Ending(...), in src/levels/lighthouse/rm_lighthouse/, but "
       "the entry of the chapter 'lighthouse' names no .ending, so the credits would never count its progress as won"},
      {"an ending of the entry that no location declares with Ending",
       {Lighthouse({.declares_the_ending = false})},
       "the entry of the chapter 'lighthouse' names 'see_beacon' as its .ending, but no location of the chapter "
       "declares that step with Ending(...), so once it is done nothing leads into the credits, and the progress is "
       "never won: write it in rm_lighthouse, src/levels/lighthouse/rm_lighthouse/ as Ending(CutScene(\"see_beacon\", "
       "...)), or Ending(\"see_beacon\") for a step of no other shape"},
      {"an ending's film that no scene declares",
       {Lighthouse({.ending_film = "vid_lighthouse_beam"})},
       "rm_lighthouse.see_beacon, the chapter's ending, plays the film vid_lighthouse_beam, but no scene declares it: "
       "declare it in assets/levels/lighthouse/rm_lighthouse/mod_lighthouse.xml, the scene of rm_lighthouse"},
      {"an ending after the bonus chapter without its placement",
       {Lighthouse([](ChapterEntry& chapter) { chapter.ending->placement.clear(); })},
       "the chapter 'lighthouse' ends the progress 'ext' in place of 'levelext', whose ending shows the phone the "
       "placement 'after_outro_ext', but its own .ending names no placement, so the phone would no longer be told of "
       "it once the progress is won: write in its entry, src/levels/lighthouse/lighthouse.cpp, .ending = "
       "ChapterEnding{.step = \"see_beacon\", .placement = \"after_outro_ext\"}"},
      {"an ending after chapter 3 without its placement",
       {AfterChapterThree(fixture::lighthouse({}), "")},
       "the chapter 'lighthouse' ends the progress 'std' in place of 'level3', whose ending shows the phone the "
       "placement 'after_outro_std', but its own .ending names no placement, so the phone would no longer be told of "
       "it once the progress is won: write in its entry, src/levels/lighthouse/lighthouse.cpp, .ending = "
       "ChapterEnding{.step = \"see_beacon\", .placement = \"after_outro_std\"}"},
      {"a puzzle's win that counts toward nothing",
       {Lighthouse({.counts_its_win = false})},
       "script error: mg_starchart was won, but its win counts toward nothing, where every other puzzle's counts "
       "toward the achievements: play CountStoryWin() in its win, after Finish(win_step), as in Play(HidePuzzle(), "
       "Finish(win_step), CountStoryWin(), LeaveFor(...)), in src/levels/lighthouse/mg_starchart/",
       TO_THE_POLE_STAR},
      {"a step that the code sets going without a walkthrough row",
       {Lighthouse()},
       "the step 'see_lamp' has no record, for it has no walkthrough row: add one to the walkthrough of "
       "'lighthouse', src/levels/lighthouse/walkthrough.cpp",
       "call cmn.SetEventDone('see_lamp')"},
  };
  for (const auto& [slip, chapters, message, then] : cases) {
    SCOPED_TRACE(slip);
    TestGame game;
    // The lighthouse stands in for a newcomer's chapter: one that the game has been given since, wherever it comes
    // in, would take its place after the bonus chapter, or the contents' places that it counts on.
    game.WithoutTheChaptersAdded();
    game.chapters = chapters;
    game.chapters_of_the_game = true;
    KnowTheStarChartsRules(game);
    EXPECT_THAT([&] { game.Play(Cat("launch\n start lighthouse\n settle\n", then)); },
                testing::ThrowsMessage<PlayFailure>(testing::HasSubstr(message)));
  }
  // Without a slip it starts where it should, also with a close-up whose drop reaches its use, with a step that only a
  // chapter of another kind of progress has, with the starts that agree with its kind, with a contents entry in the
  // last place that the game's chapters leave, with a jump key of its own, with its films listed as the game lists
  // its own: a full-screen one as stretched, which doubles nothing, and one made at half size with its scale, with an
  // ending whose film its scene declares, and after chapter 3 with the story's placement.
  for (ChapterEntry chapter :
       {Lighthouse(), Lighthouse({.lamp_use = "use_wick"}), Lighthouse({.pickup = "get_knife"}),
        Lighthouse({.ending_film = "vid_lighthouse_ship"}), AfterChapterThree(fixture::lighthouse({})),
        starting(ProgressType::Ext), with_guide("assets/levels/island/guide"),
        Lighthouse([](ChapterEntry& chapter) { chapter.jump = JumpKey{.key = 7, .start_room = "rm_lighthouse"}; }),
        with_films({{"lighthouse_inv", "vid_lamp_flare", STRETCHED_FILM},
                    {"rm_lighthouse", "vid_lighthouse_sweep", STRETCHED_FILM},
                    {"rm_lighthouse", "vid_lighthouse_ship"}},
                   {.lamp_use = "use_wick"})}) {
    TestGame game;
    game.WithoutTheChaptersAdded();
    game.chapters = {std::move(chapter)};
    game.chapters_of_the_game = true;
    game.Play("launch\n start lighthouse\n settle\n expect room rm_lighthouse");
  }
}

// A chapter after chapter 3 that another follows ends nothing: its ending leads on into the last chapter, whose entry
// names the story's placement, and so it needs none of its own.
TEST(ChapterChecks, AChapterThatAnotherFollowsEndsWithoutAPlacement) {
  ChapterEntry last = fixture::epilogue();
  last.follows = Follows{.chapter = "lighthouse", .room = "rm_quay"};
  last.ending->placement = "after_outro_std";
  TestGame game;
  game.WithoutTheChaptersAdded();
  game.chapters = {AfterChapterThree(fixture::lighthouse({}), ""), std::move(last)};
  game.chapters_of_the_game = true;
  game.Play("launch\n start lighthouse\n settle\n expect room rm_lighthouse");
}

// A puzzle whose win counts is left without a word, and its win is counted.
TEST(ChapterChecks, APuzzleWhoseWinCountsIsWonUnsaid) {
  TestGame game;
  game.WithoutTheGamesFollowerOf("levelext");
  game.chapters = {Lighthouse()};
  KnowTheStarChartsRules(game);
  game.Play(Cat("start lighthouse\n settle\n", TO_THE_POLE_STAR,
                "\n expect done win_starchart\n expect saved achievements.count.win_mg 1"));
}

// A win that is marked done from outside the puzzle while the player is in it is not the puzzle's to count, and leaving
// the puzzle then blames it for nothing.
TEST(ChapterChecks, AWinMarkedDoneFromOutsideThePuzzleIsNotItsSlip) {
  const struct {
    const char* from;
    std::function<void(TestGame&)> mark;
  } cases[] = {
      {"a play script", [](TestGame& game) { game.Play("call cmn.SetEventDone('win_starchart')"); }},
      {"the cheat panel's next step",
       [](TestGame& game) { game.Play("key alt f1\n click spr_cheater_progress_step\n key alt f1"); }},
      // Its hint leads to nothing that can be pressed, so that the bot gives the step up and marks it done itself.
      {"the bot's skip",
       [](TestGame& game) {
         game.world().hints.Set("win_starchart",
                                {.type = HintType::Get, .get_obj = "spr_starchart_comet", .room = "mg_starchart"});
         game.platform().configuration.Set("bot.all_objs_touch", "0");
         Bot& bot = game.world().Add<Bot>();
         bot.BotInit();
         game.Act([&] { bot.BotStart(); });
         game.Play("until done win_starchart");
         game.Act([&] { bot.BotStop(); });
       }},
  };
  for (const auto& [from, mark] : cases) {
    SCOPED_TRACE(from);
    TestGame game;
    game.options.developer = true;
    game.WithoutTheGamesFollowerOf("levelext");
    game.chapters = {Lighthouse()};
    KnowTheStarChartsRules(game);
    EXPECT_NO_THROW({
      game.Play(Cat("start lighthouse\n settle\n", INTO_THE_STAR_CHART));
      mark(game);
      game.Play("settle\n click grm_starchart_lighthouse\n until room rm_lighthouse\n expect done win_starchart");
    });
  }
}

// A text id that a chapter added to the game shares with another file is the added chapter's slip, whichever of the
// two files sorts first: here chapter 3's, whose folder comes after the beacon's, and the edition's title, which lies
// in a table that the game reads after the chapters' texts. The message names both.
TEST(ChapterChecks, ATextIdThatTheGameHasIsBlamedOnTheChapterAdded) {
  const struct {
    const char* texts;
    const char* taken;
  } cases[] = {
      {"chapter3", "the id \"bbt_latch_3_use_lightning\" is taken by assets/strings/level3/backyard_3.xml:2"},
      {"title", "the id \"window_title_ce\" is taken by assets/strings_ce/title.xml:2"},
  };
  for (const auto& [texts, taken] : cases) {
    SCOPED_TRACE(texts);
    TestGame game;
    game.WithoutTheChaptersAdded();
    game.chapters = {{.name = "beacon",
                      .make = FactoryOf<FixtureChapter>(FixtureChapter::Plan{.start_room = "rm_beacon"}),
                      .locations = {LocationOf<PlainLocation>("rm_beacon")},
                      .follows = Follows{.chapter = "level3", .room = "rm_beacon"}}};
    game.chapters_of_the_game = true;
    const std::string folder = Cat("tests/fixtures/lighthouse/taken/", texts);
    game.setup.push_back([folder](Platform& platform) { platform.assets.Mount("assets/strings/beacon", folder); });
    EXPECT_THAT([&] { game.Play("launch"); },
                testing::ThrowsMessage<PlayFailure>(testing::HasSubstr(Cat(folder, "/keeper.xml:4: ", taken))));
  }
}

// A step that two chapters have is refused as a text id taken twice is: before the level loads a room, so that neither
// chapter plays with the other's record of it.
TEST(ChapterChecks, AStepThatTwoChaptersHaveStopsTheStartBeforeItsLevel) {
  TestGame game;
  game.WithoutTheChaptersAdded();
  game.chapters = {Lighthouse({.pickup = "get_toolbox_4"})};
  game.chapters_of_the_game = true;
  EXPECT_THAT([&] { game.Play("launch"); },
              testing::ThrowsMessage<PlayFailure>(testing::HasSubstr("both have the step 'get_toolbox_4'")));
  EXPECT_FALSE(game.Object("rm_menu"));
}

// A chapter of the lighthouse's name that counts its modules, made and alive.
class CountedChapter : public FixtureChapter {
 public:
  CountedChapter(World& world, Plan plan) : FixtureChapter(world, std::move(plan)) { ++made, ++alive; }
  ~CountedChapter() override { --alive; }

  static inline int made = 0;
  static inline int alive = 0;
};

// The step check reads each chapter's walkthrough from a module made for that alone, and the menu's world keeps none
// of them: the menu plays on with no chapter's module in it.
TEST(ChapterChecks, TheStepCheckLeavesNoChapterModuleInTheMenu) {
  TestGame game;
  game.WithoutTheChaptersAdded();
  const FixtureChapter::Plan plan{.start_room = "rm_lighthouse", .walkthrough = {{"opn_lighthouse"}}};
  game.chapters = {AfterTheBonusChapter({.name = "lighthouse",
                                         .make = FactoryOf<CountedChapter>(plan),
                                         .locations = {LocationOf<PlainLocation>("rm_lighthouse")}})};
  game.chapters_of_the_game = true;
  game.Play("launch\n settle\n expect room rm_menu");
  EXPECT_EQ(CountedChapter::made, 1);
  EXPECT_EQ(CountedChapter::alive, 0);
  game.Play("start lighthouse\n settle\n expect room rm_lighthouse");
  EXPECT_EQ(CountedChapter::alive, 1);
}

// The pictures of a chapter's replays are read as the menu loads, and a file of them that does not read is named as
// the chapter's, not as the menu's.
TEST(ChapterChecks, PicturesOfReplaysThatDoNotReadAreNamedAsTheChaptersOwn) {
  TestGame game;
  game.chapters = {{.name = "misread",
                    .make = FactoryOf<FixtureChapter>(FixtureChapter::Plan{.start_room = "rm_misread"}),
                    .locations = {LocationOf<PlainLocation>("rm_misread")}}};
  game.Launch();
  game.platform().assets.Mount("assets/levels/misread", "tests/fixtures/lighthouse/misread");
  EXPECT_THAT([&] { game.Play("start menu"); },
              testing::ThrowsMessage<PlayFailure>(testing::HasSubstr(
                  "script error: the chapter 'misread' has pictures of its replays that do not read: "
                  "assets/levels/misread/mod_misread_replays.xml:4: ")));
}

// A film made at half size that its entry lists is shown doubled, also in the item module of a chapter whose items
// need no code.
TEST(ChapterChecks, AHalfSizeFilmThatTheStartLetsThroughIsShownDoubled) {
  for (const std::string lamp_use : {"", "use_wick"}) {
    SCOPED_TRACE(lamp_use.empty() ? "plain items" : "a close-up");
    TestGame game;
    game.WithoutTheChaptersAdded();
    ChapterEntry chapter = Lighthouse({.lamp_use = lamp_use});
    chapter.films = {{"lighthouse_inv", "vid_lamp_glow"}, {"rm_lighthouse", "vid_lighthouse_ship"}};
    game.chapters = {std::move(chapter)};
    game.chapters_of_the_game = true;
    game.Play(
        "launch\n start lighthouse\n settle\n expect prop vid_lamp_glow scale 2\n"
        " expect prop vid_lighthouse_ship scale 2");
  }
}

// Of two chapters with one jump key, the one to change is the chapter added, which follows another, also where the
// table lists it before the game's chapter that has the key.
TEST(ChapterChecks, AJumpKeyTakenTwiceIsToBeChangedInTheChapterAdded) {
  for (const std::string_view after : {"level1", "levelext"}) {
    SCOPED_TRACE(after);
    ModuleTable modules;
    for (const ChapterEntry& chapter : GameModules().chapters) {
      if (chapter.follows) continue;
      modules.Add(chapter);
      if (chapter.name != after) continue;
      modules.Add(Lighthouse(
          [](ChapterEntry& lighthouse) { lighthouse.jump = JumpKey{.key = 2, .start_room = "rm_lighthouse"}; }));
    }
    EXPECT_THAT([&] { modules.CheckEntries(); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr(
                    "the chapter 'lighthouse' and the chapter 'level2' both take the developer jump key F2, and only "
                    "one can: give 'lighthouse' a key")));
  }
}

// A fault in the chapter's own code, here Nth asked for the lens 0, says in which chapter, location and step or handler
// it lies, wherever it runs: as the location loads or opens, in what a step plays, after a wait, or in a press handler.
TEST(ChapterChecks, AFaultInAChaptersCodeNamesWhoseCodeItIs) {
  const struct {
    const char* where;
    const char* whose;
  } cases[] = {
      {"declare", "in the chapter 'lighthouse', rm_lighthouse, as it loaded: "},
      {"open", "in the chapter 'lighthouse', rm_lighthouse.OnOpen: "},
      {"press", "in the chapter 'lighthouse', rm_lighthouse, a press on spr_lighthouse_oilcan: "},
      {"plays", "in the chapter 'lighthouse', rm_lighthouse.use_oilcan: "},
      {"then", "in the chapter 'lighthouse', rm_lighthouse.use_oilcan: "},
  };
  for (const auto& [where, whose] : cases) {
    SCOPED_TRACE(where);
    TestGame game;
    game.WithoutTheGamesFollowerOf("levelext");
    game.chapters = {Lighthouse({.counts_from_zero = where})};
    EXPECT_THAT(
        [&] {
          game.Play(R"(start lighthouse
                   settle
                   click spr_lighthouse_oilcan
                   settle
                   drag inv_oilcan obj_lighthouse_use_oilcan
                   settle)");
        },
        testing::ThrowsMessage<PlayFailure>(
            testing::HasSubstr(Cat("script error: ", whose, "Nth counts from 1, and there is no entry 0 of 3"))));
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
