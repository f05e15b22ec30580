// A collectible goes by the name under which the Cabinet of Curios keeps it, from the spot where it lies on.

#include <gtest/gtest.h>

#include "framework/core/chapter.h"
#include "framework/core/chapter_loader.h"
#include "framework/core/world.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/strings.h"
#include "runner/test_game.h"

namespace curio {
namespace {

TEST(Collectibles, LieUnderTheNameThatTheCabinetGivesThem) {
  for (const char* chapter : {"level1", "level2", "level3", "levelext"}) {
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

}  // namespace
}  // namespace curio
