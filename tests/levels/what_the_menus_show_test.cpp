// What the menu shows of a chapter's places and finds agrees with the chapter.

#include <gtest/gtest.h>

#include "framework/core/chapter.h"
#include "framework/core/chapter_loader.h"
#include "framework/core/world.h"
#include "platform/assets.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/strings.h"
#include "runner/test_game.h"

namespace curio {
namespace {

constexpr const char* CHAPTERS[] = {"level1", "level2", "level3", "levelext"};

// A collectible goes by the name under which the Cabinet of Curios keeps it, from the spot where it lies on.
TEST(Collectibles, LieUnderTheNameThatTheCabinetGivesThem) {
  for (const char* chapter : CHAPTERS) {
    SCOPED_TRACE(chapter);
    TestGame game;
    game.Play(Cat("start ", chapter));
    int found = 0;
    for (const WalkthroughRow& row : game.world().chapter.game->progress_names_room) {
      if (!row.step.starts_with("get_collect_item_") || !row.location) continue;
      const std::string spot = Cat("spr_", row.location->substr(3), "_collect_item");
      const std::string name = game.platform().strings.Get(Cat("str_collectibles_name_", row.step.substr(17)));
      EXPECT_EQ(game.Object(spot)->look.label, name) << spot;
      ++found;
    }
    EXPECT_EQ(found, 3);
  }
}

// The play choice shows the picture of the place where a story goes on, for each place that the map names.
TEST(PlayChoice, HasAPictureOfEveryPlaceThatAStoryGoesOnFrom) {
  for (const char* chapter : CHAPTERS) {
    SCOPED_TRACE(chapter);
    TestGame game;
    game.Play(Cat("start ", chapter));
    int pictured = 0;
    for (const std::string& room : game.world().chapter.game->room_names) {
      if (!room.starts_with("rm_") || !game.platform().strings.Has(Cat("pop_", room.substr(3)))) continue;
      const std::string picture = Cat("assets/levels/", chapter, "/", room, "/miniback");
      EXPECT_TRUE(game.platform().assets.Find(picture, {".png", ".jpg", ".svg"})) << room;
      ++pictured;
    }
    EXPECT_GE(pictured, 6);
  }
}

}  // namespace
}  // namespace curio
