/*
 * Runs the interface inside a larder game and checks what widgets, fades, overlays and frames
 * leave in the scene. Tests call the interface directly or through script commands, then let game
 * time pass with Play, Wait or Settle, because fades and level switches take effect over time. The
 * two registry tests create their own TestGame, so that they can choose the widgets or the
 * platform before the level starts.
 */
#include "framework/core/chapter_loader.h"
#include "framework/core/navigation.h"
#include "framework/interface/frames.h"
#include "framework/interface/inventory.h"
#include "framework/interface/larder_game.h"
#include "framework/interface/task_list.h"
#include "framework/interface/widgets/popup.h"
#include "platform/messages.h"
#include "runner/fixture_chapter.h"

namespace curio {
namespace {

using enum InterfaceWidget;
using InterfaceTest = LarderGame;

// The larder with other widgets than a story chapter's.
ChapterEntry LarderWith(std::function<void(World&)> add_widgets) {
  const FixtureChapter::Plan plan{.start_room = "rm_larder", .add_widgets = std::move(add_widgets)};
  return {"larder", FactoryOf<FixtureChapter>(plan), {LocationOf<PlainLocation>("rm_larder")}};
}

// Counts layout changes. Like the lock and reset buttons and the closed guide, it is no child of the hub.
class StrayWidget : public Widget {
 public:
  StrayWidget(World& world, int& heard) : Widget(world, "int_complex_inv"), heard_(heard) {}

  void Init(double z) override {
    Attach(z, "obj_int_inventory_lock");
    // The capture binds to the caller's counter and not to the widget, so a subscription that
    // outlived the widget would still be counted instead of reading a destroyed object.
    Subscribe<msg::LayoutChanged>([&heard = heard_] { ++heard; });
  }

 private:
  int& heard_;
};

TEST_F(InterfaceTest, ALevelSwitchSilencesAWidgetWhereverItHangs) {
  int heard = 0;
  interface().CustomWidgetAdd<StrayWidget>(Custom, 0, STANDARD_WIDGETS, heard);
  platform().bus.Send(msg::LayoutChanged{});
  // Proves that the subscription works; without this, the unchanged counts below would mean
  // nothing.
  ASSERT_EQ(heard, 1);

  world().chapter.LevelSwitch("larder");
  platform().bus.Send(msg::LayoutChanged{});
  EXPECT_EQ(heard, 1) << "while the switch is pending";
  // The switch has to finish before the screen changes size, so that the last count is taken in
  // the new level.
  Play("wait 1\n settle\n expect not exists int_complex_inv\n screen 1366 768");
  EXPECT_EQ(heard, 1) << "in the next level";
}

TEST(WidgetRegistry, GivesLayersAndPassesOverWidgetsThatWereNotAdded) {
  TestGame game;
  game.chapters.push_back(LarderWith([](World& world) {
    world.interface.WidgetAdd(Effects, 11);
    world.hud.ComplexInvAdd();
    world.interface.WidgetAdd(Window);
    world.interface.WidgetAdd(InterfaceWidget::Popup);
  }));
  game.Play("start larder\n settle");
  // A layer passed in is kept, as with 11 here; the window and the popup were added without one
  // and get their own defaults.
  EXPECT_EQ(game.Object("int_effects")->z, 11);
  EXPECT_EQ(game.Object("int_complex_inv")->z, 0);
  EXPECT_EQ(game.Object("int_window_hub")->z, 664);
  EXPECT_EQ(game.Object("int_popup")->z, 4);

  World& world = game.world();
  world.interface.WidgetRemove(InterfaceWidget::Popup);
  // The qualified name is needed because the using enum above makes plain Popup mean the
  // enumerator.
  EXPECT_EQ(world.interface.Find<curio::Popup>(), nullptr);
  EXPECT_EQ(world.interface.WidgetGetParams(InterfaceWidget::Popup), nullptr);
  // These calls address widgets that were removed or never added, and must return without
  // throwing. The item still reaches the scene although there is no inventory bar.
  world.hud.PopupShow("str_int_tutorial_ok");
  world.hud.ButtonInfoShow();
  world.hud.TutorialShow({.text_id = "str_int_tutorial_ok"});
  world.inventory.InventoryItemAdd("inv_spoon", "spr_larder_spoon");
  game.Play("settle\n expect shown spr_larder_spoon");
  EXPECT_TRUE(world.inventory.InventoryAutoHideGet());
  EXPECT_TRUE(world.task_list.TaskPanelGetHoHint().empty());
  EXPECT_THROW(world.interface.WidgetAdd(Transporter), ScriptError);
}

TEST(WidgetRegistry, FitsWidgetsToTheTallPhone) {
  TestGame game;
  game.Play("platform ios\n model \"iPhone X\"\n start larder");
  // Cropping and squeezing are independent: the inventory gets both, the hint is squeezed to 0.96
  // of its height without a crop, and the tutorial gets neither.
  const struct {
    const char* widget;
    bool cropped;
    double scale_y;
  } cases[] = {{"int_inventory", true, 0.96}, {"int_button_hint", false, 0.96}, {"int_tutorial", false, 1}};
  for (const auto& [widget, cropped, scale_y] : cases) {
    EXPECT_EQ(game.Object(widget)->crop.has_value(), cropped) << widget;
    EXPECT_EQ(game.Object(widget)->scale, (Vec2{1, scale_y})) << widget;
  }
}

TEST_F(InterfaceTest, AFadeStartsFromTheAlphaReachedAndGivesWayToTheNextCall) {
  const ObjectRef bar = Object("int_inventory");
  interface().WidgetSetVisible(InterfaceWidget::Inventory, false, Fade::Yes);
  Wait(0.3);
  EXPECT_NEAR(bar->alpha, 0.5, 0.03);
  // The second call starts a fresh fade of full length from 0.5, so another 0.3 s halves the alpha
  // again, to 0.25. The bar stays visible until a fade has run out.
  interface().WidgetSetVisible(InterfaceWidget::Inventory, false, Fade::Yes);
  Wait(0.3);
  EXPECT_NEAR(bar->alpha, 0.25, 0.03);
  EXPECT_TRUE(bar->visible);

  interface().WidgetSetVisible(InterfaceWidget::Inventory, true);
  // Waits well past the end of the interrupted fade, which would hide the bar here if it were
  // still running.
  Wait(1);
  EXPECT_TRUE(bar->visible);
  EXPECT_EQ(bar->alpha, 1);
}

TEST_F(InterfaceTest, AHoverLeftHalfWayFadesInHalfTheTime) {
  const ObjectRef glow = Object("spr_int_inventory_arrow_left_focus").Alpha(0.5);
  hud().ButtonMouseLeaveAnim("obj_int_inventory_arrow_left");
  // Unlike the widget fade above, the time shrinks with the alpha that is left: from 0.5 the glow
  // still shows after 0.1 s and is gone by 0.17 s.
  Wait(0.1);
  EXPECT_GT(glow->alpha, 0);
  Wait(0.07);
  EXPECT_EQ(glow->alpha, 0);
}

TEST_F(InterfaceTest, HideIntClosesTheTopOverlayOnly) {
  hud().MapShow();
  hud().WindowShow("wnd_recipe");
  Settle();
  // Each call closes one overlay and returns its name, or an empty string once none is open.
  EXPECT_EQ(interface().HideInt(), "int_window");
  EXPECT_EQ(interface().HideInt(), "int_map");
  EXPECT_EQ(interface().HideInt(), "");
}

TEST_F(InterfaceTest, AFrameKeepsItsCornersAndPlacesItsAnchors) {
  FrameGridSet(platform().scene, "sample", {301, 100}, {.corner = {116, 116}, .mid = {8, 8}});
  const Node& grid = *Object("grd_sample");
  ASSERT_EQ(grid.vertices.size(), 16u);
  // The height of 100 is raised to 116 + 8 + 116 = 240, the least that holds both corners and the
  // middle. Vertices drop the half pixel, so -150.5 becomes -150, while the input area and the
  // anchors keep it.
  EXPECT_EQ(grid.vertices[0], (Vec2{-150, -120}));
  EXPECT_EQ(grid.vertices[6], (Vec2{34, -4}));
  EXPECT_EQ(grid.input_rect, (Rect{-150.5, -120, 301, 240}));
  EXPECT_EQ(Object("pnt_sample_top")->pos, (Vec2{0, -120}));
  EXPECT_EQ(Object("pnt_sample_rgt_bot")->pos, (Vec2{150.5, 120}));
}

TEST(Frames, FollowTheirContentWithinLimits) {
  const FrameLimits box{.w = {.fixed = 450, .border = 9}, .h = {.border = 50, .min = 140}};
  // A fixed width ignores content and border. The height is content plus border, 60 + 50 = 110,
  // raised to the minimum of 140.
  EXPECT_EQ(GetParamsForGrid(box, {300, 60}), (Vec2{450, 140}));
  EXPECT_EQ(GetParamsForGrid(box, {300, 200}), (Vec2{450, 250}));
  // When the limits contradict each other, the maximum wins.
  EXPECT_EQ(GetParamsForGrid({.w = {.min = 90, .max = 70}}, {10, 20}), (Vec2{70, 20}));
}

TEST_F(InterfaceTest, EveryZoneGetsAFrameWhoseButtonClosesIt) {
  Play("click gzz_larder_shelf\n settle\n expect pressable spr_shelf_tin");
  EXPECT_EQ(Object("grd_int_frame_subroom_zz_shelf")->size, (Vec2{574, 474}));
  // The button's anchor sits at the top right corner, half the frame's size from its centre: 574 /
  // 2 = 287 and -474 / 2 = -237.
  EXPECT_EQ(Object("pnt_int_frame_subroom_rgt_top_zz_shelf")->pos, (Vec2{287, -237}));

  hud().BlockSubroomClose(true);
  Play("click obj_int_frame_subroom_button_zz_shelf\n settle\n expect zone zz_shelf");
  hud().BlockSubroomClose(false);
  Play("click obj_int_frame_subroom_button_zz_shelf\n settle\n expect not zone zz_shelf");
  EXPECT_FALSE(Object("int_frame_subroom_zz_shelf"));

  // Without a frame the anchor still exists, at the position passed in, so the button keeps a
  // place.
  world().navigation.GotoSubRoom("zz_shelf", {.frame = FrameKind::NotFrame, .position_button = Vec2{10, 20}});
  Play("settle\n expect not shown grd_int_frame_subroom_zz_shelf");
  EXPECT_EQ(Object("pnt_int_frame_subroom_rgt_top_zz_shelf")->pos, (Vec2{10, 20}));

  hud().ShowFrameSubroom("zz_shelf", FrameKind::UnderFrame);
  EXPECT_EQ(Object("int_frame_subroom_zz_shelf")->z, -5);
  hud().HideFrameSubroom();
  // A single hide has to be enough, since showing a second frame for the zone replaces the first.
  EXPECT_FALSE(Object("int_frame_subroom_zz_shelf")) << "the earlier frame was not replaced";
}

TEST_F(InterfaceTest, TheCompositeItemPanelIgnoresCallsWhileItFades) {
  hud().ComplexInvAdd(30);
  hud().ComplexInvShow("inv_tin");
  // The panel is still fading in for the tin, so this call and the hide after it are dropped. The
  // current item reads as empty until the fade ends.
  hud().ComplexInvShow("inv_spoon");
  hud().ComplexInvHide();
  EXPECT_EQ(hud().GetCurrentComplexInv(), "");
  Play("settle\n expect pressable inv_tin\n expect not shown inv_spoon");
  EXPECT_EQ(hud().GetCurrentComplexInv(), "inv_tin");

  hud().ComplexInvHide();
  EXPECT_EQ(hud().GetCurrentComplexInv(), "");
  // Hiding leaves the item's object in the scene, merely no longer shown.
  Play("settle\n expect not shown inv_tin\n expect exists inv_tin");
}

}  // namespace
}  // namespace curio
