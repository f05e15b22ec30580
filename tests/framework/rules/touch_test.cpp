/*
 * Checks how the game adapts to touch screens: blocking input for a time, taps that replace
 * hovering, glowing exits, pinch zoom, event reports and device settings. Most tests call the
 * world's port object directly and then let game time pass, since blocks, tooltips and glows run
 * on timers. The village is already loaded when a test begins.
 */
#include "framework/rules/touch.h"

#include "platform/device.h"
#include "platform/device_bridge.h"
#include "platform/messages.h"
#include "village.h"

namespace curio {
namespace {

using testing::ElementsAre;

class TouchTest : public VillageTest {
 protected:
  Touch& port() { return world().port; }

  // Samples the alpha every 0.1 s and keeps the highest value, because a pulsing glow may be dark
  // at the moment of a single look.
  double BrightestOver(double seconds, std::string_view glow) {
    double brightest = 0;
    for (double waited = 0; waited < seconds; waited += 0.1) {
      game.Wait(0.1);
      brightest = std::max(brightest, game.Object(glow)->alpha);
    }
    return brightest;
  }
};

TEST_F(TouchTest, TheEarliestReleaseEndsEveryBlock) {
  const size_t objects = platform().scene.ObjectCount();
  port().TapDown(0.5);
  // The longer block does not outlast the first one: input is free at 0.6 s, well before 1.3. Once
  // both times have passed, the object count shows that nothing was left in the scene.
  port().TapDown(1.3);
  game.Play("wait 0.4\n expect not pressable spr_street_collect3\n wait 0.2\n expect pressable spr_street_collect3");
  game.Wait(1);
  EXPECT_EQ(platform().scene.ObjectCount(), objects);
}

TEST_F(TouchTest, TheCallAfterABlockMayBlockAgainAlsoWhileTheLevelIsPaused) {
  platform().scene.PauseLevel(true);
  // The first block ends at 0.5 s and its callback starts another until about 1.0 s, so input is
  // blocked at 0.9 and free at 1.1.
  port().TapDownTimer(0.5, [this] { port().TapDown(0.5); });
  game.Play("wait 0.9\n expect prop obj_port_tap_down input on\n wait 0.2\n expect prop obj_port_tap_down input off");
}

TEST_F(TouchTest, ATapDoesWhatHoveringAndPressingDid) {
  std::string done;
  game.Object("obj_street_porter").OnPress([&] { done += "press "; }).OnHover([&] { done += "enter "; }, {});
  // Comes after the handlers are attached, since it moves what hovering did onto the tap, ahead of
  // the press.
  port().InventoryPopupInit("rm_street");
  game.Play("hover obj_street_porter");
  EXPECT_EQ(done, "");
  game.Play("click obj_street_porter");
  EXPECT_EQ(done, "enter press ");
}

TEST_F(TouchTest, ATooltipByTapHidesTwoSecondsAfterTheLastTap) {
  port().ShowPopUp();
  game.Wait(1.5);
  // The second call starts the two seconds again: 1.9 s later the tooltip is still up, although
  // 3.4 s have passed since the first.
  port().ShowPopUp();
  game.Wait(1.9);
  EXPECT_TRUE(port().active_popup);
  game.Wait(0.2);
  EXPECT_FALSE(port().active_popup);
}

TEST_F(TouchTest, OnlyOpenExitsGlowAndTheyRememberIt) {
  EXPECT_FALSE(game.Object("grm_street_shop").Handler(On::Enter));
  EXPECT_EQ(BrightestOver(3, "grm_street_shop_focus"), 0);
  port().glow.GrmEventLightOn("grm_street_shop_focus");
  EXPECT_EQ(BrightestOver(3, "grm_street_shop_focus"), 1);

  Enter("rm_shop");
  EXPECT_EQ(BrightestOver(3, "grm_shop_street_focus"), 1);
  // Switched off by hand, the glow must stay off when the room is entered again.
  port().glow.GrmEventLightOff("grm_shop_street_focus");
  Enter("rm_street");
  Enter("rm_shop");
  EXPECT_EQ(BrightestOver(3, "grm_shop_street_focus"), 0);
}

TEST_F(TouchTest, ListedVideosAreEnlargedOnce) {
  Enter("rm_shop");
  // This is the second time in the street, so a scale applied on top of the first would show here.
  Enter("rm_street");
  EXPECT_EQ(game.Object("vid_street_attack")->scale, (Vec2{2.6666, 2.6666}));
  EXPECT_EQ(game.Object("vid_street_attack")->draw_offset, (Vec2{-20, 0}));
  EXPECT_EQ(game.Object("vid_intro_elf")->scale, (Vec2{2, 2}));
}

TEST_F(TouchTest, OnlyHiddenObjectScenesCanBePinched) {
  std::vector<bool> zoom;
  platform().bus.Subscribe<msg::PinchZoom>(this, [&](const msg::PinchZoom& it) { zoom.push_back(it.enabled); });
  Enter("ho_barn");
  port().Scale(false);
  port().Scale(true);
  Enter("mg_clock");
  // Entering the scene sends the first true and entering the puzzle the last false; the two calls
  // between send the others.
  EXPECT_THAT(zoom, ElementsAre(true, false, true, false));
}

TEST_F(TouchTest, APuzzleEventIsReportedOnce) {
  port().LogEvent("win_clock", "open");
  port().LogEvent("win_clock", "close");
  port().skip_mg = true;
  port().LogEvent("win_clock", "close", true);
  Enter("ho_barn");
  port().LogEvent("win_barn", "close", true);
  port().LogEvent("win_barn", "close", true);
  // Both win_clock and win_barn are closed twice, yet each has a single closing report, under its
  // room's name and not the step's.
  EXPECT_THAT(
      platform().bridge.CallsOf("ReportEvent"),
      ElementsAre(Value::List{5, "mg_clock", {}}, Value::List{7, "mg_clock", {}}, Value::List{13, "ho_barn", {}}));
}

TEST_F(TouchTest, OnlyAPhoneHasALanguageAndOneModelABackingStrip) {
  Device& device = platform().device;
  device.language = "ja";
  device.model = "iPhone X";
  port().fixUI();
  EXPECT_EQ(port().ios_lang(), "en");
  EXPECT_FALSE(game.Object("spr_bottom_background_ui"));

  device.platform = PlatformKind::Ios;
  port().fixUI();
  EXPECT_EQ(port().ios_lang(), "ja");
  EXPECT_TRUE(game.Object("spr_bottom_background_ui").IsOnScreen());
  device.language = "es";
  // Spanish falls back to English even on a phone, while Japanese is passed through.
  EXPECT_EQ(port().ios_lang(), "en");
}

TEST_F(TouchTest, KnowsWhatWaitsInStorageAndWhichTextExists) {
  EXPECT_TRUE(port().topParentIsStorage("vid_street_porter_1"));
  EXPECT_FALSE(port().topParentIsStorage("spr_street_collect3"));
  // An object that does not exist counts as not in storage.
  EXPECT_FALSE(port().topParentIsStorage("spr_nothing"));
  EXPECT_EQ(port().string_check("str_village_sign", "str_other"), "str_village_sign");
  EXPECT_EQ(port().string_check("str_nothing", "str_other"), "str_other");
  // Without a second name, the missing name itself comes back.
  EXPECT_EQ(port().string_check("str_nothing"), "str_nothing");
}

}  // namespace
}  // namespace curio
