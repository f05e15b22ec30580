#include "platform/bare_platform.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/script_table.h"

namespace curio {
namespace {

using SceneTest = BarePlatform;

TEST_F(SceneTest, MissingObjectsAreIgnoredButMistypedNamesAreNoticed) {
  Show(R"(<object name="spr_a"/><absent name="spr_never"/>)");
  const ObjectRef held = Object("spr_a");
  held.Delete();
  scene.Create(Kind::Sprite, "spr_in_its_slot");
  for (const ObjectRef& gone : {held, Object("spr_a"), Object("spr_never"), Object("")}) gone.Alpha(0).Delete();
  EXPECT_EQ(slips, Entries{});
  EXPECT_EQ(Object("spr_in_its_slot")->alpha, 1);

  Object("spr_typo").Alpha(0);
  EXPECT_EQ(slips.size(), 1u);
  EXPECT_THROW((void)held->alpha, ScriptError);
}

TEST_F(SceneTest, ClonesAreDeepAndMayShareAName) {
  Show(R"(<object name="obj_a"><object name="spr_b"/></object>)");
  Object("spr_b").OnPress(Note("pressed"));
  const ObjectRef first = Object("obj_a").Clone("_1"), second = Object("obj_a").Clone("_1");
  EXPECT_EQ(Object("obj_a_1"), second);
  second.Delete();
  EXPECT_EQ(Object("spr_b_1").Parent(), first);
  Call(Object("spr_b_1").Handler(On::Press));
  EXPECT_EQ(Noted(), Entries{"pressed"});
}

TEST_F(SceneTest, ATickAppliesAllValuesBeforeItsCallbacks) {
  Show(R"(<object name="spr_{a,b,c,d}"/>)");
  Object("spr_a").Animate(Property::X, {{0, 10}, {0.5, 20}}, [this] {
    diary.push_back(Cat("b at ", Object("spr_b")->pos.y));
    Object("spr_c").Delete();
    Object("spr_d").StopAnimation(Property::Y);
  });
  for (const char* name : {"spr_b", "spr_c", "spr_d"}) {
    Object(name).Animate(Property::Y, {{0, 0}, {0.5, 8, Curve::EaseIn}}, Note(name));
  }
  EXPECT_EQ(Object("spr_a")->pos.x, 10);
  Wait(0.25);
  EXPECT_NEAR(Object("spr_b")->pos.y, 2, 1e-9);
  Wait(0.25);
  EXPECT_EQ(Noted(), (Entries{"b at 8", "spr_b"}));
}

TEST_F(SceneTest, ANewAnimationDropsTheOldCallbackAndNoneCallsBackAtOnce) {
  Show(R"(<object name="spr_a" pos="5 0"/>)");
  Object("spr_a").AnimateTo(Property::Alpha, 0, 0.1, Note("old")).Animate(Property::Alpha, {{0, 1}}, Note("new"));
  Object("spr_a").Animate(Property::X, {{0, 0}, {0.1, 3}}, Playback{.relative = true});
  EXPECT_EQ(Noted(), Entries{});
  Wait(1);
  EXPECT_EQ(Noted(), Entries{"new"});
  EXPECT_EQ(Object("spr_a")->pos.x, 8);
}

TEST_F(SceneTest, WhatHoldsTimersAndWhatHoldsAnimations) {
  Show(R"(<object name="obj_room" active="off"><object name="tmr_{down,up}" kind="timer"/></object>)");
  Object("tmr_down").StartTimer(1, Note("rang"));
  Object("tmr_up").StartStopwatch(0);
  Object("obj_room").AnimateTo(Property::X, 4, 4);
  Wait(2);
  EXPECT_EQ(Object("tmr_down")->time, 1);
  EXPECT_NEAR(Object("tmr_up")->time, 2, 1e-6);

  Object("obj_room").Active(true);
  scene.PauseLevel(true);
  scene.Create(Kind::Timer, "tmr_interface", INTERFACE_ROOT).StartTimer(0.5, Note("interface"));
  Wait(2);
  EXPECT_EQ(Noted(), Entries{"interface"});
  EXPECT_NEAR(Object("obj_room")->pos.x, 2, 1e-6);

  scene.PauseLevel(false);
  Wait(1);
  EXPECT_EQ(Noted(), Entries{"rang"});
  EXPECT_EQ(Object("tmr_down")->time, 0);
}

TEST_F(SceneTest, TracksEndOnceUnlessTheyAreStopped) {
  Show(R"(<object name="anm_{a,b}" kind="clip" tracks="open:1"/>
          <object name="vid_a" kind="video" duration="1" cues="0.25:sub_a"/>)");
  platform.bus.Subscribe<msg::Subtitle>(this, [this](const msg::Subtitle& it) { diary.push_back(it.text_id); });
  for (const char* name : {"anm_a", "anm_b"}) Object(name).Play("open", Note(name));
  Object("vid_a").Play(Note("vid_a"));
  Wait(0.5);
  Object("anm_b").Frame(350);
  Object("vid_a").Stop();
  Wait(3);
  EXPECT_EQ(Noted(), (Entries{"sub_a", "anm_a"}));
  EXPECT_EQ(Object("anm_b")->frame, 30);

  Object("anm_a").Play("shut", Note("anm_a"));
  Wait(0.1);
  EXPECT_EQ(slips.size(), 1u);
  EXPECT_EQ(Noted(), Entries{"anm_a"});
}

TEST_F(SceneTest, HandlersMayChangeSubscriptionsDuringDelivery) {
  int second = 0, third = 0;
  platform.bus.Subscribe<msg::BackKey>(this, [&] { platform.bus.Unsubscribe<msg::BackKey>(&second); });
  platform.bus.Subscribe<msg::BackKey>(&second, Note("second"));
  for (int i = 0; i < 2; ++i) platform.bus.Subscribe<msg::BackKey>(&third, Note("third"));
  platform.bus.Send(msg::BackKey{});
  EXPECT_EQ(Noted(), Entries{"third"});
}

TEST_F(SceneTest, ALevelSwitchWaitsForTheHandlerAndEndsAllOfTheLevel) {
  Show(R"(<object name="spr_a"/>)");
  int core = 0;
  platform.scripts.Define(
      "Start", [this] { diary.push_back(Cat("loading ", platform.IsLoading())); }, Lifetime::Application);
  platform.bus.Subscribe<msg::LoadingComplete>(this, Note("level"));
  platform.bus.Subscribe<msg::LoadingComplete>(&core, Note("application"), Lifetime::Application);
  Object("spr_a").AnimateTo(Property::Y, 1, 1, Note("late")).AnimateTo(Property::X, 1, 0.1, [this] {
    platform.SwitchLevel("Start()");
    platform.Flush();
    diary.push_back(Object("spr_a")->name);
  });
  Wait(2);
  EXPECT_EQ(Noted(), (Entries{"spr_a", "loading true", "application"}));

  platform.SwitchLevel("Unknown()");
  platform.Tick();
  EXPECT_TRUE(platform.fatal_error);
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SceneTest, ScriptText) {
  platform.scripts.Define("a.f", [this](const std::string& text, std::optional<int> number, const Value& rest) {
    diary.push_back(Cat(text, number.value_or(0), rest.Size()));
  });
  platform.scripts.Run(R"(a.f('x;)', -3, {1, {2}, true}); a.f("y", nil) a.f('z');)");
  EXPECT_EQ(Noted(), (Entries{"x;)-33", "y00", "z00"}));
  for (const char* bad :
       {"a.f", "a.f('x'", "a.f(x)", "a.f('x) ", "a.g()", "a.f(1)", "a.f('x', 0.5)", "a.f('x',)", "1 + 1"}) {
    EXPECT_THROW(platform.scripts.Run(bad), ScriptError) << bad;
  }
  Show(R"(<object name="spr_a"/>)");
  EXPECT_FALSE(Object("spr_a").OnPress(Note("old")).BindScript(On::Press, "a.f(").Handler(On::Press));
}

}  // namespace
}  // namespace curio
