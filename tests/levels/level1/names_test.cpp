// A place or an item of the chapter goes by one name wherever the player reads it.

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

class Level1Names : public testing::Test {
 protected:
  void SetUp() override { game.Play("start level1"); }

  std::string Label(std::string_view object) { return game.Object(object)->look.label; }

  TestGame game;
};

// The title of a location, its name on the map and in the hint dialog.
TEST_F(Level1Names, ALocationIsCalledOnTheMapAsInItsTitle) {
  const std::vector<std::string>& locations = game.world().chapter.game->room_names;
  ASSERT_GE(locations.size(), 7U);
  const Strings& strings = game.platform().strings;
  int named = 0;
  for (const std::string& location : locations) {
    const std::string id = Cat("pop_", location.substr(3));
    if (!strings.Has(id)) continue;  // a scene of its own, which no map or dialog names
    EXPECT_EQ(Label(location), strings.Get(id)) << location;
    ++named;
  }
  EXPECT_GE(named, 9);
}

// A composite item opens under its own name, and what it turns into appears only once it is made.
TEST_F(Level1Names, ACompositeItemOpensUnderItsNameAndWithoutItsFinishedForm) {
  for (const char* item :
       {"repairkit", "smallwire", "backpack", "petards", "keycase", "cutter", "scientistmascot", "lantern"}) {
    EXPECT_EQ(Label(Cat("deploy_inv_", item)), Label(Cat("inv_", item))) << item;
  }
  game.Play("walk level1 until win_pantry\n click obj_int_dialog_ho_button\n settle\n click inv_petards\n settle");
  game.Play("expect not shown spr_petards_burningpetards");
  EXPECT_EQ(Label("spr_petards_burningpetards"), Label("inv_burningpetards"));

  TestGame later;
  later.Play("start level1\n walk level1 until win_nest\n click obj_int_dialog_ho_button\n settle\n click inv_cutter");
  later.Play("settle\n expect not shown spr_cutter_workingcutter");
}

}  // namespace
}  // namespace curio
