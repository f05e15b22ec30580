// The map's own words stay readable among themselves: its marks, its buttons, its legend and the pop-up of a location.
// Where its sheet lies over the bar that peeks out below it is the bar's matter, not the map's.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/format.h"
#include "platform/scene.h"
#include "runner/lettering.h"
#include "runner/test_game.h"

namespace curio {
namespace {

std::vector<std::string> FaultsWithinTheMap(TestGame& game) {
  const ObjectRef map = game.Object("int_map");
  const auto in_map = [&](const std::string& name) {
    const ObjectRef object = game.Object(name);
    return object && object.Get()->IsInside(*map.Get());
  };
  std::vector<std::string> faults;
  for (const LetteringFinding& finding : CheckLettering(game.platform())) {
    if (in_map(finding.object) && (finding.other.empty() || in_map(finding.other))) {
      faults.push_back(finding.Describe());
    }
  }
  return faults;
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

}  // namespace
}  // namespace curio
