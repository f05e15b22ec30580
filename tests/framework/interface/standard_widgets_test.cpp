#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "framework/core/events.h"
#include "framework/core/game.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/loading.h"
#include "framework/interface/widgets/map_locations.h"
#include "framework/interface/widgets/popup.h"
#include "platform/assets.h"
#include "platform/device_bridge.h"
#include "platform/format.h"
#include "platform/guide_document.h"
#include "platform/strings.h"
#include "runner/test_game.h"

namespace curio {
namespace {

using testing::ElementsAre;

TEST(Popup, KeepsOnScreenAndClearOfThePointer) {
  const struct {
    Vec2 pointer;
    double app_width;
    Vec2 place;
  } cases[] = {
      {{500, 400}, 1024, {500, 340}},  {{10, 400}, 1024, {120, 340}}, {{10, 400}, 1366, {10, 340}},
      {{1000, 400}, 1024, {904, 340}}, {{500, 10}, 1024, {380, 70}},  {{150, 10}, 1024, {302, 70}},
  };
  for (const auto& [pointer, app_width, place] : cases) {
    EXPECT_EQ(PlacePopup(pointer, {200, 40}, app_width), place) << pointer.x << ", " << pointer.y;
  }
}

// Each chapter's own screens, in its own game. A place on another view than the first is looked at on its view.
TEST(MapScreen, EveryLocationHasATitleAndAMarkerThatCanBePressed) {
  TestGame game;
  game.Launch();
  const std::vector<ChapterEntry> chapters = game.game().modules.chapters;
  for (const ChapterEntry& chapter : chapters) {
    if (chapter.map_screens.empty()) continue;
    game.Play(Cat("start ", chapter.name, "\n settle"));
    // A question that a chapter opens on stands over the map.
    for (int open = 0; open < 3 && !game.world().interface.GetIntShown().empty(); ++open) {
      game.world().interface.HideInt();
      game.Settle();
    }
    for (const MapLocation& location : MapLocations(chapter.map_screens)) {
      EXPECT_TRUE(game.platform().strings.Has(Cat("pop_", location.key))) << location.key;
      const std::string marker = location.Name("obj", "_marker");
      game.Play(Cat("call common_impl.VisitMapRoom('", location.key, "')"));
      for (const std::string_view part : {"part2", "part3"}) {
        const ObjectRef view = game.Object(Cat("obj_map_screen_", location.screen->number, "_", part));
        if (view && game.Object(marker).Get()->IsInside(*view.Get()))
          game.Play(Cat("call common_impl.UpdateMapTime('", part, "')"));
      }
      game.Play(Cat("call interface.MapShow()\n settle\n expect pressable ", marker));
      game.Play("click obj_map_btn_close\n settle");
    }
  }
}

TEST(DialogHo, ReportsItsSceneOnceAndTakesItsAreasBack) {
  TestGame game;
  game.Play("start town\n settle");
  std::vector<std::string> closed;
  // In place of the rules, which would end a search that this chapter does not have.
  game.platform().bus.UnsubscribeAll(&game.game());
  game.platform().bus.Subscribe<msg::Event_DialogHo_Hide>(
      &closed, [&](const msg::Event_DialogHo_Hide& hide) { closed.push_back(hide.ho_name.value_or("none")); });

  for (int round = 0; round < 2; ++round) {
    game.Play(R"(call town.Win()
                 wait 0.7
                 expect shown spr_bicycle_win
                 down 50 200
                 up
                 down 50 200
                 up
                 settle
                 expect prop obj_int_dialog_ho_impl visible off)");
  }
  EXPECT_THAT(closed, ElementsAre("zz_bicycle", "zz_bicycle"));
  EXPECT_EQ(game.world().interface.GetIntShown(), "");
}

TEST(DialogVideo, APhoneStaysAwakeAndLearnsOfSkips) {
  TestGame game;
  game.Play("platform ios\n start town\n settle");
  game.platform().bridge.ClearCalls();
  game.Play(R"(call town.Video('vid_street_intro', 'vid_street_intro', 0)
               click obj_int_dialog_video_skip
               settle
               call town.Video('vid_street_intro', 'vid_street_intro', 0)
               wait 5)");
  const DeviceBridge& bridge = game.platform().bridge;
  using List = Value::List;
  EXPECT_THAT(bridge.CallsOf("ReportEvent"),
              ElementsAre(List{12, "vid_street_intro", "yes"}, List{12, "vid_street_intro", "no"}));
  EXPECT_THAT(bridge.CallsOf("KeepScreenAwake"), ElementsAre(List{true}, List{false}, List{true}, List{false}));
}

// The guide's own document, then the pages of each chapter in the module table that has them, as the book reads
// them: the figures below count from these, so that a chapter added to the game or the fixtures changes none of them.
std::vector<GuideDocument> GuideDocuments(TestGame& game) {
  const Platform& platform = game.platform();
  std::vector<std::string> resources{game.Object("int_strategy_guide")->resource};
  for (const ChapterEntry& chapter : game.game().modules.chapters) {
    if (!chapter.guide_pages.empty()) resources.push_back(chapter.guide_pages);
  }
  std::vector<GuideDocument> documents;
  for (const std::string& resource : resources) {
    std::optional<GuideDocument> document = ReadGuideDocument(platform.assets, platform.log, Cat(resource, ".xml"));
    EXPECT_TRUE(document) << resource;
    if (document) documents.push_back(std::move(*document));
  }
  return documents;
}

// The title of each page of the book, in its order: the header of the chapter that the page is in.
std::vector<std::string> PagesOfTheBook(TestGame& game) {
  std::vector<std::string> pages;
  for (const GuideDocument& document : GuideDocuments(game)) {
    for (const GuideDocument::Chapter& chapter : document.chapters)
      pages.resize(pages.size() + chapter.pages.size(), chapter.header);
  }
  return pages;
}

std::vector<std::string> ContentsEntries(TestGame& game) {
  std::vector<std::string> entries;
  for (const GuideDocument& document : GuideDocuments(game))
    std::ranges::copy(document.toc.chapters, back_inserter(entries));
  return entries;
}

constexpr size_t CONTENTS_PLACES = 10;

std::string ContentsText(TestGame& game, size_t place) {
  return game.Object(Cat("txt_int_strategy_guide_toc_chapter_", place))->text.shown;
}

// Every page's text ends above the page number, and each of its screenshots has an image file or a stand-in picture:
// without either the slot shows an empty card. The book holds every page of every chapter, in the table's order.
TEST(StrategyGuide, EveryPageFitsAndShowsItsScreenshots) {
  TestGame game;
  game.Play("start town\n settle\n call interface.StrategyGuideShow(1)\n settle");
  const ObjectRef text = game.Object("txt_int_strategy_guide_page");
  const ObjectRef number = game.Object("txt_int_strategy_guide_count");
  const Assets& assets = game.platform().assets;
  std::vector<std::string> pages;
  do {
    pages.push_back(game.Object("txt_int_strategy_guide_title")->text.shown);
    EXPECT_LT(text.GamePos().y + text->size.y, number.GamePos().y - number->size.y / 2) << number->text.shown;
    for (int slot = 1; slot <= 6; ++slot) {
      if (!game.Object(Cat("obj_int_strategy_guide_page_image_", slot))->active) continue;
      const ObjectRef image = game.Object(Cat("spr_int_strategy_guide_page_image_", slot));
      const bool drawn = std::ranges::any_of(std::array{".png", ".jpg", ".svg"}, [&](const char* type) {
        return assets.Exists(Cat(image->resource, type));
      });
      EXPECT_TRUE(drawn || !image->look.label.empty()) << number->text.shown << ": " << image->resource;
    }
    game.Play("click btn_int_strategy_guide_button_next\n settle");
  } while (!number->text.shown.empty());
  EXPECT_EQ(pages, PagesOfTheBook(game));
}

// The contents hold the first ten entries of the guide and of the chapters in the table's order, and each leads to
// the first page of its chapter.
TEST(StrategyGuide, TheContentsLeadToEachChapterInTheOrderOfTheTable) {
  TestGame game;
  game.Play("start town\n settle\n click obj_int_button_guide\n settle");
  const std::vector<std::string> entries = ContentsEntries(game);
  const std::vector<std::string> pages = PagesOfTheBook(game);
  ASSERT_GE(entries.size(), CONTENTS_PLACES);
  for (size_t place = 1; place <= CONTENTS_PLACES; ++place) {
    const std::string& entry = entries.at(place - 1);
    EXPECT_EQ(ContentsText(game, place), entry);
    game.Play(Cat("click obj_int_strategy_guide_toc_chapter_", place, "\n settle"));
    EXPECT_EQ(game.Object("txt_int_strategy_guide_title")->text.shown, entry);
    const auto first_page = std::ranges::find(pages, entry) - pages.begin() + 1;
    EXPECT_EQ(game.Object("txt_int_strategy_guide_count")->text.shown, Cat(first_page, "/", pages.size())) << entry;
    game.Play("click btn_int_strategy_guide_button_toc\n settle");
  }
}

// A chapter of guide pages alone, after the island: its two contents entries find no place left.
void AddSequel(TestGame& game, const std::string& guide_pages) {
  game.setup.push_back(
      [](Platform& platform) { platform.assets.Mount("assets/levels/sequel", "tests/framework/interface/sequel"); });
  game.chapters.push_back({.name = "sequel", .guide_pages = guide_pages});
}

// The contents show the entries that find a place; the pages of the others still follow in the book.
TEST(StrategyGuide, AChapterPastTheLastPlaceOfTheContentsStaysInTheBook) {
  TestGame game;
  AddSequel(game, "assets/levels/sequel/guide");
  game.Play("start town\n settle\n click obj_int_button_guide\n settle");
  const std::vector<std::string> entries = ContentsEntries(game);
  ASSERT_GE(entries.size(), CONTENTS_PLACES + 2);  // the sequel's two come after ten others
  for (size_t place = 1; place <= CONTENTS_PLACES; ++place) EXPECT_EQ(ContentsText(game, place), entries.at(place - 1));
  const size_t pages = PagesOfTheBook(game).size();
  game.Play(R"(click btn_int_strategy_guide_button_prev
               settle
               expect prop txt_int_strategy_guide_title shown Sequel: Puzzle Solutions)");
  EXPECT_EQ(game.Object("txt_int_strategy_guide_count")->text.shown, Cat(pages, "/", pages));
  game.Play(R"(click btn_int_strategy_guide_button_prev
               settle
               expect prop txt_int_strategy_guide_title shown Sequel: The Pier)");
}

// As when the entry gives the file's extension. The rest of the book stays whole.
TEST(StrategyGuide, AChapterWhosePagesCannotBeReadIsLogged) {
  TestGame game;
  AddSequel(game, "assets/levels/sequel/guide.xml");
  game.Play(R"(start town
               settle
               click obj_int_button_guide
               expect log error: the guide pages of sequel cannot be read: assets/levels/sequel/guide.xml.xml
               settle
               click btn_int_strategy_guide_button_prev
               settle
               expect prop txt_int_strategy_guide_title shown Island: The Cove)");
}

TEST(Loading, TurnsOnceInTwoSeconds) {
  TestGame game;
  game.Start("town");
  Loading& loading = game.world().Add<Loading>();
  loading.Init();
  loading.Root().AttachTo(INT_TOP);
  game.Wait(2.5);
  EXPECT_NEAR(game.Object("spr_int_loading_anm")->angle, 6.28 / 4, 0.06);
}

}  // namespace
}  // namespace curio
