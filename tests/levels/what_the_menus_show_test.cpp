// What the menu shows of a chapter's places and finds agrees with the chapter.

#include <gtest/gtest.h>

#include "framework/core/chapter.h"
#include "framework/core/chapter_loader.h"
#include "framework/core/world.h"
#include "platform/assets.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/strings.h"
#include "runner/played_chapters.h"
#include "runner/test_game.h"

namespace curio {
namespace {

constexpr int CABINET_PLACES = 12;
constexpr int PICTURED_PLACES_OF_THE_GAME = 24;  // six at least in each of the four chapters

// A collectible goes by the name under which the Cabinet of Curios keeps it, from the spot where it lies on. The
// chapters hide one for each of the cabinet's places.
TEST(Collectibles, LieUnderTheNameThatTheCabinetGivesThem) {
  int found = 0;
  for (const std::string& chapter : PlayedChapters()) {
    SCOPED_TRACE(chapter);
    TestGame game;
    game.Play(Cat("start ", chapter));
    for (const WalkthroughRow& row : game.world().chapter.game->progress_names_room) {
      if (!row.step.starts_with("get_collect_item_") || !row.location) continue;
      const std::string spot = Cat("spr_", row.location->substr(3), "_collect_item");
      const std::string name = game.platform().strings.Get(Cat("str_collectibles_name_", row.step.substr(17)));
      EXPECT_EQ(game.Object(spot)->look.label, name) << spot;
      ++found;
    }
  }
  EXPECT_EQ(found, CABINET_PLACES);
}

// The play choice shows the picture of the place where a story goes on, for each place that the map names.
TEST(PlayChoice, HasAPictureOfEveryPlaceThatAStoryGoesOnFrom) {
  int all_pictured = 0;
  for (const std::string& chapter : PlayedChapters()) {
    SCOPED_TRACE(chapter);
    TestGame game;
    game.Play(Cat("start ", chapter));
    int pictured = 0;
    for (const std::string& room : game.world().chapter.game->room_names) {
      if (!room.starts_with("rm_") || !game.platform().strings.Has(Cat("pop_", room.substr(3)))) continue;
      const std::string picture = Cat("assets/levels/", chapter, "/", room, "/miniback");
      EXPECT_TRUE(game.platform().assets.Find(picture, {".png", ".jpg", ".svg"}))
          << room << " has no picture: " << picture << ".png, .jpg or .svg";
      ++pictured;
    }
    EXPECT_GE(pictured, 1);
    all_pictured += pictured;
  }
  EXPECT_GE(all_pictured, PICTURED_PLACES_OF_THE_GAME);
}

}  // namespace
}  // namespace curio
