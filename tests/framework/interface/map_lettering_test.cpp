// The map's own words stay readable among themselves: its marks, its buttons, its legend and the pop-up of a location.
// Where its sheet lies over the bar that peeks out below it is the bar's matter, not the map's.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/modules.h"
#include "platform/format.h"
#include "platform/scene.h"
#include "runner/lettering.h"
#include "runner/test_game.h"

namespace curio {
namespace {

std::vector<std::string> FaultsWithinTheMap(TestGame& game) {
  return LetteringFaultsWithin(game.platform(), "int_map");
}

TEST(MapLettering, EveryKindOfMarkSitsOnItsLocationWithoutHidingAWord) {
  TestGame game;
  // A location of each kind: no way back with a coin, something to do with a coin, nothing to do, and the player's.
  game.Play(R"(
    start town
    settle
    call town.Reach('street'); town.Reach('roof'); town.Reach('shop')
    call town.Mark('street', true, true); town.Mark('roof', true, true); common_impl.LockMapRoom('street', true)
    call interface.MapShow()
    settle
    expect shown spr_map_screen_1_street_marker_blocked
    expect shown spr_map_screen_1_roof_marker_light
    expect shown spr_map_screen_1_roof_marker_collect2
    expect shown spr_map_screen_1_shop_marker)");
  EXPECT_THAT(FaultsWithinTheMap(game), testing::IsEmpty());

  // A press shows the location's pop-up for two seconds, above it and over whatever lies there.
  for (const char* location : {"roof", "shop"}) {
    game.Play(Cat("down obj_map_screen_1_", location, "_marker\n wait 0.3\n expect prop obj_map_popup_window alpha 1"));
    EXPECT_THAT(FaultsWithinTheMap(game), testing::IsEmpty()) << "with the popup of " << location;
    game.Play("move 512 740\n up\n wait 2.5");
  }
}

// A place's name stays on its ribbon, however long: a short one as it is, a long one set smaller, a longer one cut.
TEST(MapLettering, APlacesNameStaysOnItsRibbon) {
  const struct {
    std::string name;
    std::string shown;
    double size;
  } cases[] = {
      {"Roof", "Roof", 14},
      {"The Lock-Keeper's Cottage", "The Lock-Keeper's Cottage", 10.26},
      {"The Old Lock-Keeper's Riverside Cottage", "The Old Lock-Keeper's…", 10},
  };
  for (const auto& [name, shown, size] : cases) {
    TestGame game;
    game.Play("start town\n settle");
    const ObjectRef caption = game.Object("txt_map_screen_1_roof");
    caption.RawText(name);
    game.Play("call town.Reach('street'); town.Reach('roof')\n call interface.MapShow()\n settle");
    EXPECT_THAT(FaultsWithinTheMap(game), testing::IsEmpty()) << name;
    EXPECT_EQ(caption.Get()->text.shown, shown);
    EXPECT_NEAR(caption.Get()->text.style.font_size, size, 0.01) << name;
    if (shown == name && size == 14) continue;
    // Set anew over the fitted one, it runs off the ribbon, and the check says so.
    caption.RawText(name).FontSize(14);
    game.Play("settle");
    EXPECT_THAT(FaultsWithinTheMap(game),
                testing::ElementsAre(testing::HasSubstr("sticks out of its panel anm_map_screen_1_roof_scrolls")))
        << name;
  }
}

// Every chapter's screen with all its places reached: each name on its ribbon, and none of them run into another.
TEST(MapLettering, EveryChaptersPlacesCanBeRead) {
  for (const ChapterEntry& chapter : GameModules().chapters) {
    if (chapter.map_screens.empty()) continue;
    TestGame game;
    game.Play(Cat("start ", chapter.name, "\n settle"));
    for (const MapScreenEntry& screen : chapter.map_screens) {
      for (const std::string& place : screen.places) game.Play(Cat("call common_impl.VisitMapRoom('", place, "')"));
    }
    game.Play("call interface.MapShow()\n settle");
    EXPECT_THAT(FaultsWithinTheMap(game), testing::IsEmpty()) << chapter.name;
  }
}

}  // namespace
}  // namespace curio
