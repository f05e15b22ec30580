#include <gmock/gmock.h>

#include "framework/core/events.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/loading.h"
#include "framework/interface/widgets/map_locations.h"
#include "framework/interface/widgets/popup.h"
#include "platform/device_bridge.h"
#include "platform/format.h"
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

TEST(MapScreen, EveryLocationHasATitleAndAMarkerThatCanBePressed) {
  TestGame game;
  game.Play("start town\n settle");
  for (const MapLocation& location : MapLocations()) {
    EXPECT_TRUE(game.platform().strings.Has(Cat("pop_", location.key))) << location.key;
    game.Play(Cat("call town.Reach('", location.key, "')"));
    if (location.key == "home") game.Play("call common_impl.UpdateMapTime('part2')");
    game.Play(Cat("call interface.MapShow()\n settle\n expect pressable ", location.Name("obj", "_marker")));
    game.Play("click obj_map_btn_close\n settle");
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

TEST(StrategyGuide, EveryPageEndsAboveItsNumber) {
  TestGame game;
  game.Play("start town\n settle\n call interface.StrategyGuideShow(1)\n settle");
  const ObjectRef text = game.Object("txt_int_strategy_guide_page");
  const ObjectRef number = game.Object("txt_int_strategy_guide_count");
  do {
    EXPECT_LT(text.GamePos().y + text->size.y, number.GamePos().y - number->size.y / 2) << number->text.shown;
    game.Play("click btn_int_strategy_guide_button_next\n settle");
  } while (!number->text.shown.empty());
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
