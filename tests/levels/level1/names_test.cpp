// A place or an item of the chapter goes by one name wherever the player reads it, and reads clearly.

#include <gmock/gmock.h>

#include <functional>

#include "framework/core/chapter.h"
#include "framework/core/chapter_loader.h"
#include "framework/core/world.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "platform/strings.h"
#include "runner/test_game.h"
#include "window/label_layout.h"
#include "window/silhouette.h"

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
  game.Play(
      "walk level1/chapter until win_pantry\n click obj_int_dialog_ho_button\n settle\n click inv_petards\n settle");
  game.Play("expect not shown spr_petards_burningpetards");
  EXPECT_EQ(Label("spr_petards_burningpetards"), Label("inv_burningpetards"));

  TestGame later;
  later.Play("walk level1 until win_nest\n click obj_int_dialog_ho_button\n settle\n click inv_cutter");
  later.Play("settle\n expect not shown spr_cutter_workingcutter");
}

// The tutorial's arrow at the switchboard's gate, which comes from the left, stops short of the gate and its mark.
TEST_F(Level1Names, TheArrowAtAGateLeavesItsMarkFree) {
  game.Play("click dialog_common_button_left\n click obj_street_clk_see_signs\n walk level1/notice");
  game.Play("click obj_int_tutorial_buttons_left\n until prop txt_int_tutorial text str_tutorial_page_3\n settle");
  const ObjectRef arrow = game.Object("spr_int_tutorial_arrow_1"), gate = game.Object("gzz_street_switchboard");
  const double arrow_tip = arrow.GamePos().x + arrow->size.y / 2;  // it lies on its side
  EXPECT_LT(arrow_tip, gate.GamePos().x + gate->draw_offset.x - gate->size.x / 2);
}

// A thing to take reads inside its pill at its own size, and one that sits in a cage on one line, since the bars
// leave no room for a second.
TEST_F(Level1Names, APickUpsLabelFitsItsPill) {
  std::vector<std::string> overflowing;
  int pills = 0;
  const std::function<void(const Node&)> check = [&](const Node& node) {
    for (const Node* child : node.children) check(*child);
    const Look& look = node.look;
    if (!node.name.starts_with("spr_") || look.shape != Shape::Pill || look.label.empty()) return;
    const Rect box = LabelArea(look.shape, node.DrawnArea());
    const LabelLayout layout = LayOutLabel(game.platform().fonts, look.label, !look.icon.empty(), look.label_size, box);
    const bool in_a_cage = node.name == "spr_weathervane_hawksymbol" || node.name == "spr_weathervane_repairsign";
    ++pills;
    if (layout.font_size < look.label_size || layout.text.size.x > box.w + 1 || layout.text.size.y > box.h + 1 ||
        (in_a_cage && layout.text.lines.size() > 1)) {
      overflowing.push_back(Cat(node.name, " '", look.label, "'"));
    }
  };
  for (const Node* layer : game.platform().scene.Layers()) check(*layer);
  check(*game.Object("storage_root"));
  EXPECT_GT(pills, 50);
  EXPECT_THAT(overflowing, testing::IsEmpty());
}

}  // namespace
}  // namespace curio
