/*
 * Pins down how scene objects behave over time: names and parents, animations, timers, clips and
 * videos, messages, level switches and script text. Show builds the objects, calls through an
 * ObjectRef change them, and Wait lets the clock tick until callbacks are due. Note makes a
 * callback that writes its text to the diary; Noted hands back what was written since it was last
 * asked and empties it, so the order of those calls matters. Names that look mistyped gather in
 * slips, apart from the diary.
 */
#include "platform/animator.h"

#include <algorithm>
#include <functional>

#include "platform/bare_platform.h"
#include "platform/clock.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/pointer.h"
#include "platform/script_table.h"
#include "platform/text_layout.h"

namespace curio {
namespace {

using SceneTest = BarePlatform;

TEST_F(SceneTest, MissingObjectsAreIgnoredButMistypedNamesAreNoticed) {
  Show(R"(<object name="spr_a"/><absent name="spr_never"/>)");
  const ObjectRef held = Object("spr_a");
  held.Delete();
  // Made right after the deletion, so it may take over the freed place; the old reference must
  // still not reach it, which the alpha of 1 below shows.
  scene.Create(Kind::Sprite, "spr_in_its_slot");
  for (const ObjectRef& gone : {held, Object("spr_a"), Object("spr_never"), Object("")}) {
    // On a missing object the whole chain is swallowed: no callback is kept, even for a single key
    // at 0 or a timer of 0, which would otherwise be due by the first tick.
    gone.Alpha(0).AttachTo(LEVEL_ROOT).Animate(Property::X, {{0, 1}}, Note("animated")).Play("DoAnim", Note("played"));
    gone.StartTimer(0, Note("rang")).RawText("text").Delete();
    EXPECT_FALSE(gone.Parent() || gone.Handler(On::Press) || gone.Get());
    EXPECT_EQ(gone.GamePos(), Vec2{});
  }
  // Attaching to a missing parent changes nothing, so the object stays under STORAGE_ROOT, where
  // Create puts it when no parent is given.
  Object("spr_in_its_slot").AttachTo("spr_never").AttachTo("");
  Wait(0.1);
  EXPECT_EQ(Noted(), Entries{});
  EXPECT_EQ(slips, Entries{});
  EXPECT_EQ(Object("spr_in_its_slot")->alpha, 1);
  EXPECT_EQ(Object("spr_in_its_slot").Parent(), Object(STORAGE_ROOT));

  // A deleted name and one listed as absent are known and pass quietly; this one was seen nowhere,
  // so using it adds one slip.
  Object("spr_typo").Alpha(0);
  EXPECT_EQ(slips.size(), 1u);
  // Reading a field has no neutral result to give, so the arrow throws where the calls above do
  // nothing.
  EXPECT_THROW((void)held->alpha, ScriptError);
}

TEST_F(SceneTest, AttachingKeepsTheLocalTransformAndParkedObjectsTheirState) {
  Show(R"(<object name="obj_a" pos="100 100" angle="1" scale="2"><object name="spr_{1,2}"/></object>
          <object name="spr_x" pos="5 6" alpha="0.5"/>)");
  const ObjectRef x = Object("spr_x");
  x.Detach().Input(false);
  EXPECT_EQ(Object("spr_x"), x);
  // The parent's angle and scale are not worked into the child: pos stays 5 6, though its place on
  // screen changes.
  x.AttachTo("obj_a");
  EXPECT_EQ(x->pos, (Vec2{5, 6}));
  EXPECT_EQ(std::tuple(x->alpha, x->input), std::tuple(0.5, false));
  EXPECT_EQ(Object("obj_a").ChildNames(), (std::vector<std::string>{"spr_1", "spr_2", "spr_x"}));

  // The list is a snapshot, so it may be changed while it is walked.
  for (const ObjectRef& child : Object("obj_a").Children()) child.AttachTo(LEVEL_ROOT);
  EXPECT_EQ(Object("obj_a").ChildNames(), std::vector<std::string>{});

  // Creating a name that exists gives that object, which keeps what it had.
  const size_t count = scene.ObjectCount();
  // The kind asked for is ignored for an existing name, so the sprite stays a sprite and the count
  // does not grow, but the given parent does take effect.
  EXPECT_EQ(scene.Create(Kind::Group, "spr_x", "obj_a"), x);
  EXPECT_EQ(std::tuple(scene.ObjectCount(), x->kind, x->alpha), std::tuple(count, Kind::Sprite, 0.5));
  EXPECT_EQ(x.Parent(), Object("obj_a"));
}

TEST_F(SceneTest, ChildrenKeepFileOrderAndAttachingAgainKeepsThePlace) {
  Show(R"(<object name="obj_a"><object name="spr_{1,2,3}"/></object><object name="spr_x"/>)");
  using Names = std::vector<std::string>;
  const ObjectRef a = Object("obj_a");
  Object("spr_x").AttachTo(a);
  // Given as a reference or as a name, the parent it already has leaves it first in the list.
  Object("spr_1").AttachTo(a).AttachTo("obj_a");
  EXPECT_EQ(a.ChildNames(), (Names{"spr_1", "spr_2", "spr_3", "spr_x"}));
  // Drawn in that order too, within one z; elsewhere and back, it is last.
  EXPECT_EQ(scene.HitTest({0, 0}), Object("spr_x"));
  // Leaving the parent gives up the place, so the same call now appends.
  Object("spr_1").Detach().AttachTo(a);
  EXPECT_EQ(a.ChildNames(), (Names{"spr_2", "spr_3", "spr_x", "spr_1"}));
}

TEST_F(SceneTest, PositiveAnglesTurnCounterClockwiseOnScreen) {
  Show(R"(<object name="obj_{up,down,back}"><object name="spr_{n}_tip" pos="100 0"/></object>)");
  // Screen y grows downwards, so a quarter turn counter-clockwise takes the tip from (100, 0) to
  // (0, -100). The last angle is one and a half turns, which points it to (-100, 0) and must still
  // read back as 9.4248.
  const std::pair<const char*, double> cases[] = {{"up", 1.5708}, {"down", -1.5708}, {"back", 3.1416 * 3}};
  const Vec2 tips[] = {{0, -100}, {0, 100}, {-100, 0}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto [name, angle] = cases[i];
    Object(Cat("obj_", name)).Angle(angle);
    EXPECT_NEAR(Distance(Object(Cat("spr_", name, "_tip")).GamePos(), tips[i]), 0, 0.01) << name;
    // Angles are kept as they are given.
    EXPECT_EQ(Object(Cat("obj_", name))->angle, angle);
  }
}

TEST_F(SceneTest, NamesMayBeAnyUtf8) {
  Show(R"(<object name="obj_minibus"><object name="anm_minibus_хх" kind="clip" tracks="go:1"/>
          <object name="spr_minibus_ёж_{1,2}" label="{stem}"/></object>)");
  const ObjectRef clip = Object("anm_minibus_хх");
  ASSERT_TRUE(clip);
  EXPECT_EQ(std::tuple(clip->kind, clip.Parent()), std::tuple(Kind::Clip, Object("obj_minibus")));
  EXPECT_EQ(Object("obj_minibus").ChildNames(),
            (std::vector<std::string>{"anm_minibus_хх", "spr_minibus_ёж_1", "spr_minibus_ёж_2"}));
  // Here the stem drops spr_ and keeps the later underscores.
  EXPECT_EQ(Object("spr_minibus_ёж_2")->look.label, "minibus_ёж_2");
  // A name that is one letter short matches nothing, and merely asking whether it exists counts as
  // no slip.
  EXPECT_FALSE(Object("anm_minibus_х"));
  clip.Play("go", Note("played"));
  Wait(1.1);
  EXPECT_EQ(Noted(), Entries{"played"});

  // Created under a name that exists, it is that object; deleted, the name is free at once.
  EXPECT_EQ(scene.Create(Kind::Sprite, "anm_minibus_хх"), clip);
  clip.Delete();
  const ObjectRef fresh = scene.Create(Kind::Sprite, "anm_minibus_хх", "obj_minibus");
  // The old reference must not come to mean the new object of the same name, hence the check that
  // the two differ.
  EXPECT_TRUE(fresh && fresh != clip);
  EXPECT_EQ(std::tuple(Object("anm_minibus_хх"), fresh->kind), std::tuple(fresh, Kind::Sprite));
  EXPECT_EQ(Object("obj_minibus").ChildNames().back(), "anm_minibus_хх");
  EXPECT_EQ(slips, Entries{});
}

// Lips on a talking pose, a meal in a squirrel's mouth: an object can ride on a named point of its parent clip.
TEST_F(SceneTest, AnObjectFollowsAnAnchorOfItsParentClip) {
  Show(R"(<object name="anm_eats" kind="clip" pos="500 300" tracks="eat:1" anchors="lips 0 -40; food1 -60 0 0 -40">
            <object name="spr_meal" anchor="food1" size="20 20"/><object name="vid_lips" pos="5 5"/>
          </object><object name="anm_other" kind="clip" pos="100 100" tracks="idle:1" anchors="lips 10 10"/>)");
  const ObjectRef meal = Object("spr_meal"), lips = Object("vid_lips");
  lips.Anchor("lips");
  // The place is the clip's pos plus the anchor plus the object's own pos: 500 - 60 + 0 = 440 for
  // the x of the meal, and 300 - 40 + 5 = 265 for the y of the lips.
  EXPECT_EQ(meal.GamePos(), (Vec2{440, 300}));
  EXPECT_EQ(lips.GamePos(), (Vec2{505, 265}));
  EXPECT_EQ(scene.HitTest({440, 300}), meal);

  Object("anm_eats").Play("eat");
  // Asked before any time passes, so a position remembered from this call would give the wrong
  // answer after the wait.
  EXPECT_EQ(scene.HitTest({440, 300}), meal);
  Wait(0.5);
  EXPECT_NE(scene.HitTest({440, 300}), meal);  // moved by the clip's time alone, with no edit
  // Half of the one-second track leads half way from (-60, 0) to (0, -40), which is (-30, -20)
  // from the clip; after the end the last point holds.
  EXPECT_NEAR(Distance(meal.GamePos(), {470, 280}), 0, 1e-6);
  EXPECT_EQ(scene.HitTest({470, 280}), meal);
  Wait(1);
  EXPECT_EQ(meal.GamePos(), (Vec2{500, 260}));

  // Handed over while it plays, it follows the new clip's anchor of that name; one without it leaves the plain place.
  lips.AttachTo("anm_other");
  EXPECT_EQ(lips.GamePos(), (Vec2{115, 115}));
  meal.AttachTo("anm_other");
  EXPECT_EQ(meal.GamePos(), (Vec2{100, 100}));
  lips.Anchor("");
  EXPECT_EQ(lips.GamePos(), (Vec2{105, 105}));

  // Dragged, it stays under the pointer.
  lips.Anchor("lips").Draggable(true).InputRect(Rect{-10, -10, 20, 20});
  platform.pointer.Press({115, 115});
  platform.pointer.Move({215, 115});
  // The anchor still adds its 10, so the drag has to leave a local x of 105 for 100 + 10 + 105 =
  // 215.
  EXPECT_EQ(lips.GamePos(), (Vec2{215, 115}));
  platform.pointer.Release({215, 115});
}

TEST_F(SceneTest, ATextIsMeasuredAtOnceAndWithoutItsScale) {
  const ObjectRef text = scene.Create(Kind::Text, "txt_a", LEVEL_ROOT).Scale(3).FontSize(20);
  text.RawText("ii");
  // Read with no tick in between, so the size must already be current here; the scale of 3 stays
  // out of it.
  const double short_width = text->size.x;
  text.RawText("iiii");
  EXPECT_GT(short_width, 0);
  EXPECT_NEAR(text->size.x, 2 * short_width, 1e-9);
  // Wrapped to the width of two letters, the word breaks inside itself into two lines, with one
  // line_spacing between them.
  text.Wrap(short_width);
  EXPECT_NEAR(text->size.y,
              2 * LayOutText(platform.fonts, "ii", text->text.style).size.y + text->text.style.line_spacing, 1e-9);
}

TEST_F(SceneTest, DeletingTakesTheSubtreeAndAllItWouldCallBack) {
  Show(R"(<object name="spr_box"><object name="tmr_box" kind="timer"/><object name="anm_box" kind="clip" tracks="a:1"/>
            <object name="spr_lid" input="off"/></object>)");
  Object("tmr_box").StartTimer(0.5, Note("timer"));
  Object("anm_box").Play("a", Note("clip"));
  Object("spr_lid").AnimateTo(Property::Y, 10, 0.5, Note("animation"));
  // The handler deletes the object that holds it and still has to run to its end; the timer is
  // gone by its next statement.
  Object("spr_box").OnPress([this] {
    Object("spr_box").Delete();
    diary.push_back(Cat("deleted ", Object("tmr_box").Exists()));
  });
  Wait(0.25);
  // The lid lies at the same spot but has its input off, so the press goes to the box. At 0.25
  // none of the three callbacks is due yet.
  platform.pointer.Press({0, 0});
  Wait(2);
  EXPECT_EQ(Noted(), Entries{"deleted false"});
  EXPECT_EQ(scene.Busy(), std::vector<ObjectRef>{});
}

TEST_F(SceneTest, ClonesAreDeepAndMayShareAName) {
  Show(R"(<object name="obj_a"><object name="spr_b"/></object>)");
  Object("spr_b").OnPress(Note("pressed"));
  // The suffix goes onto the names below too, so both copies hold an spr_b_1. The newer copy
  // answers to a shared name, and once it is deleted the older one does.
  const ObjectRef first = Object("obj_a").Clone("_1"), second = Object("obj_a").Clone("_1");
  EXPECT_EQ(Object("obj_a_1"), second);
  second.Delete();
  EXPECT_EQ(Object("spr_b_1").Parent(), first);
  // Handlers are copied along with the object.
  Call(Object("spr_b_1").Handler(On::Press));
  EXPECT_EQ(Noted(), Entries{"pressed"});
}

TEST_F(SceneTest, ATickAppliesAllValuesBeforeItsCallbacks) {
  Show(R"(<object name="spr_{a,b,c,d}"/>)");
  // All four animations end in the same tick. The first callback already sees b at its final 8,
  // and what it deletes or stops no longer calls back, though it was due in that tick.
  Object("spr_a").Animate(Property::X, {{0, 10}, {0.5, 20}}, [this] {
    diary.push_back(Cat("b at ", Object("spr_b")->pos.y));
    Object("spr_c").Delete();
    Object("spr_d").StopAnimation(Property::Y);
  });
  for (const char* name : {"spr_b", "spr_c", "spr_d"}) {
    Object(name).Animate(Property::Y, {{0, 0}, {0.5, 8, Curve::EaseIn}}, Note(name));
  }
  // The first key is set by Animate itself, before any tick.
  EXPECT_EQ(Object("spr_a")->pos.x, 10);
  Wait(0.25);
  // EaseIn squares the part of the time gone: half way gives 0.25, and 0.25 * 8 = 2.
  EXPECT_NEAR(Object("spr_b")->pos.y, 2, 1e-9);
  Wait(0.25);
  EXPECT_EQ(Noted(), (Entries{"b at 8", "spr_b"}));
}

TEST_F(SceneTest, ANewAnimationDropsTheOldCallbackAndNoneCallsBackAtOnce) {
  Show(R"(<object name="spr_a" pos="5 0"/>)");
  // The second animation of the same property takes the first one's place, callback included. Its
  // only key is at 0, yet the call waits for a tick.
  Object("spr_a").AnimateTo(Property::Alpha, 0, 0.1, Note("old")).Animate(Property::Alpha, {{0, 1}}, Note("new"));
  // Relative keys count from the 5 it starts at, so the last key of 3 ends at 8.
  Object("spr_a").Animate(Property::X, {{0, 0}, {0.1, 3}}, Playback{.relative = true});
  EXPECT_EQ(Noted(), Entries{});
  Wait(1);
  EXPECT_EQ(Noted(), Entries{"new"});
  EXPECT_EQ(Object("spr_a")->pos.x, 8);
}

TEST(Keyframes, ASegmentTakesTheCurveOfTheKeyThatEndsIt) {
  // Values at a quarter of the first segment: 0.25 squared for EaseIn, 1 - 0.75 squared for
  // EaseOut, and 3t² - 2t³ = 0.1875 - 0.03125 for EaseInOut.
  const std::pair<Curve, double> cases[] = {
      {Curve::Linear, 0.25}, {Curve::EaseIn, 0.0625}, {Curve::EaseOut, 0.4375}, {Curve::EaseInOut, 0.15625}};
  for (const auto& [curve, value] : cases) {
    const Keys keys{{0, 0}, {1, 1, curve}, {3, 3}};
    EXPECT_DOUBLE_EQ(Sample(keys, 0.25).parts[0], value) << static_cast<int>(curve);
    // The second segment ends at a key with no curve given, so it is linear whatever curve the
    // first one had.
    EXPECT_DOUBLE_EQ(Sample(keys, 1.5).parts[0], 1.5) << static_cast<int>(curve);
  }
}

TEST_F(SceneTest, EachPropertyHasAnAnimationOfItsOwnThatAPlainSetDoesNotCancel) {
  const Property properties[] = {Property::X,      Property::Y,      Property::Pos,       Property::Z,
                                 Property::ScaleX, Property::ScaleY, Property::Scale,     Property::Angle,
                                 Property::Alpha,  Property::Tint,   Property::TextColor, Property::FontSize,
                                 Property::CropX,  Property::CropY,  Property::CropW,     Property::CropH};
  std::vector<ObjectRef> objects;
  Entries names;
  // Each object animates one property from 2 to 4 in a second, so half way both parts read 3,
  // although the keys are given as one number.
  for (const Property property : properties) {
    const std::string name = Cat("txt_", objects.size());
    objects.push_back(scene.Create(Kind::Text, name, LEVEL_ROOT).RawText("x"));
    objects.back().Animate(property, {{0, 2}, {1, 4}}, Note(name));
    names.push_back(name);
  }
  // Pos, X and Y touch the same numbers yet run side by side here, and all three call back, in the
  // order they were started.
  const ObjectRef shared = scene.Create(Kind::Sprite, "spr_shared", LEVEL_ROOT);
  for (const Property property : {Property::Pos, Property::X, Property::Y}) {
    shared.AnimateTo(property, 50, 1, Note(Cat("shared ", static_cast<int>(property))));
  }
  Wait(0.5);
  for (size_t i = 0; i < objects.size(); ++i) {
    const KeyValue value = ReadProperty(*objects[i], properties[i]);
    EXPECT_NEAR(value.parts[0], 3, 1e-9) << i;
    EXPECT_NEAR(value.parts[1], 3, 1e-9) << i;
  }
  // The set value does not last: the running animation writes its own value again and ends on 4.
  objects[0].X(100);
  Wait(0.5);
  EXPECT_EQ(objects[0]->pos.x, 4);
  names.insert(names.end(), {"shared 2", "shared 0", "shared 1"});
  EXPECT_EQ(Noted(), names);
}

TEST_F(SceneTest, ATimerIsReplacedAndRearmedAlsoInsideItsOwnCallback) {
  Show(R"(<object name="tmr_a" kind="timer"/>)");
  const ObjectRef timer = Object("tmr_a");
  double second_at = 0;
  // Restarted at 0.5 for a full second, the timer is due at 1.5, so 1.25 is still silent. The
  // callback puts a new one in its own place while it runs, and that one is due at 1.5 + 0.5 = 2.
  timer.StartTimer(1, [&] {
    diary.push_back("first");
    timer.StartTimer(0.5, [&] {
      diary.push_back("second");
      second_at = platform.clock.Now();
    });
  });
  Wait(0.5);
  timer.StartTimer(1);  // keeps the callback
  Wait(0.75);
  EXPECT_EQ(Noted(), Entries{});
  Wait(0.25);
  EXPECT_EQ(Noted(), Entries{"first"});
  Wait(0.5);
  EXPECT_EQ(Noted(), Entries{"second"});
  EXPECT_NEAR(second_at, 2, 1e-9);
  EXPECT_EQ(timer->time, 0);
}

// A timer re-armed in its own callback counts from when it was due, so a chain of short steps, even shorter than a
// tick, takes as long as its steps add up to.
TEST_F(SceneTest, AChainOfTimersKeepsItsTime) {
  Show(R"(<object name="tmr_chain" kind="timer"/>)");
  const ObjectRef timer = Object("tmr_chain");
  for (const int steps : {15, 40, 150}) {
    int rings = 0;
    // It captures itself by reference to re-arm with itself, so it has to outlive the chain; the
    // waits below finish the chain within this pass of the loop.
    std::function<void()> ring = [&] {
      if (++rings < steps) timer.StartTimer(1.5 / steps, ring);
    };
    timer.StartTimer(1.5 / steps, ring);
    // One tick short of 1.5 the chain must not be done, and one tick later it must be: with 150
    // steps of 0.01, a small delay at each step would soon add up.
    Wait(1.5 - TICK_SECONDS);
    EXPECT_LT(rings, steps) << steps;
    Wait(TICK_SECONDS);
    EXPECT_EQ(rings, steps) << steps;
  }
  // Started anew anywhere else, it counts from then.
  Wait(1.0 / 40);
  // The last ring was due 1/40 earlier, but the count starts at this call, so nothing comes before
  // the full 0.5 is over.
  timer.StartTimer(0.5, Note("later"));
  Wait(0.5 - TICK_SECONDS);
  EXPECT_EQ(Noted(), Entries{});
  Wait(TICK_SECONDS);
  EXPECT_EQ(Noted(), Entries{"later"});
}

// Timers, clips, videos and animations run under inactive parents and on detached or parked objects. A timer, clip or
// video stands still while its own active flag is off, and in the interface while a widget above it is inactive.
TEST_F(SceneTest, PlayersRunWhereverTheyAreUnlessSomethingHoldsThem) {
  // There are two ways to hold: on the players themselves or on the group above them. The group's
  // flag holds them under INTERFACE_ROOT, while the same flag in the level does not.
  const auto own_flags = [](const ObjectRef& group, bool active) {
    for (const ObjectRef& child : group.Children()) child.Active(active);
  };
  const auto group_flag = [](const ObjectRef& group, bool active) { group.Active(active); };
  struct Case {
    std::string where;
    std::function<void(const ObjectRef& group)> place;
    std::function<void(const ObjectRef& group, bool active)> hold;  // for the cases that are held
  };
  const std::vector<Case> cases = {
      {"on screen", [](const ObjectRef&) {}, {}},
      {"under an inactive location", [](const ObjectRef& group) { group.Active(false); }, {}},
      {"detached", [](const ObjectRef& group) { group.Detach(); }, {}},
      {"parked in an inactive hub", [](const ObjectRef& group) { group.AttachTo("obj_hub"); }, {}},
      {"in an active widget", [](const ObjectRef& group) { group.AttachTo(INTERFACE_ROOT); }, {}},
      {"inactive itself", [](const ObjectRef&) {}, own_flags},
      {"in an inactive widget", [](const ObjectRef& group) { group.AttachTo(INTERFACE_ROOT); }, group_flag},
  };
  std::string scene_file = R"(<object name="obj_hub" active="off"/>)";
  for (size_t i = 0; i < cases.size(); ++i) {
    scene_file += Cat(R"(<object name="obj_)", i, R"("><object name="tmr_)", i, R"(" kind="timer"/><object name="anm_)",
                      i, R"(" kind="clip" tracks="a:1"/><object name="vid_)", i, R"(" kind="video" duration="1"/>)",
                      R"(<object name="spr_)", i, R"("/></object>)");
  }
  Show(scene_file);
  Object("obj_hub").Detach();
  for (size_t i = 0; i < cases.size(); ++i) {
    const ObjectRef group = Object(Cat("obj_", i));
    // The group is placed and held before anything starts, so a held player stands at 0 and needs
    // its full second once it is let go.
    cases[i].place(group);
    if (cases[i].hold) cases[i].hold(group, false);
    Object(Cat("tmr_", i)).StartTimer(1, Note(Cat("timer ", cases[i].where)));
    Object(Cat("anm_", i)).Play("a", Note(Cat("clip ", cases[i].where)));
    Object(Cat("vid_", i)).Play(Note(Cat("video ", cases[i].where)));
    // The sprite is inactive in every case and its animation still runs, so this entry is expected
    // from held cases too.
    Object(Cat("spr_", i)).Active(false).AnimateTo(Property::X, 5, 1, Note(Cat("animation ", cases[i].where)));
  }
  Wait(1);
  Entries expected;
  for (const Case& it : cases) {
    if (!it.hold) expected.insert(expected.end(), {"timer " + it.where, "clip " + it.where, "video " + it.where});
  }
  for (const Case& it : cases) expected.push_back("animation " + it.where);
  Entries noted = Noted();
  // The order among the players is not what is tested, so both lists are sorted.
  std::ranges::sort(noted);
  std::ranges::sort(expected);
  EXPECT_EQ(noted, expected);

  // Let go, the held ones go on from where they stood.
  for (size_t i = 0; i < cases.size(); ++i) {
    if (cases[i].hold) cases[i].hold(Object(Cat("obj_", i)), true);
  }
  Wait(1);
  // Timer, clip and video of the two held cases; the animations have already called back.
  EXPECT_EQ(Noted().size(), 6u);
}

TEST_F(SceneTest, APoseThatItsSceneFileSetsPlayingWaitsUntilItIsShown) {
  Show(R"(<object name="obj_speaker" active="off">
            <object name="anm_pose" kind="clip" tracks="offer:0.5" playing="on"/>
          </object>
          <object name="anm_idle" kind="clip" tracks="idle:0.5" playing="on"/>)");
  Object("anm_pose").OnEnd(Note("pose"));
  Object("anm_idle").OnEnd(Note("idle"));
  Object("anm_idle").Detach();
  Wait(1);
  // Neither clip has been on screen: one is under an inactive parent, the other is detached.
  // Unlike a clip started by Play, they do not run there.
  EXPECT_EQ(Noted(), Entries{});
  EXPECT_EQ(Object("anm_pose")->time, 0);

  Object("obj_speaker").Active(true);
  Object("anm_idle").AttachTo(LEVEL_ROOT);
  // This wait shows both clips for a quarter second, without which they would still be waiting;
  // the other half of the track then runs out of sight.
  Wait(0.25);
  // Once it has been shown, it plays on like any other.
  Object("obj_speaker").Active(false);
  Object("anm_idle").Detach();
  Wait(0.25);
  EXPECT_EQ(Noted(), (Entries{"pose", "idle"}));
}

TEST_F(SceneTest, TheLevelPauseHoldsTheLevelAndAStopwatchMindsOnlyItsOwnFlags) {
  Show(R"(<object name="obj_room" active="off"><object name="tmr_{down,up,off}" kind="timer"/></object>)");
  Object("tmr_down").StartTimer(1, Note("rang"));
  // The room is inactive, which holds back neither the timer nor the stopwatch; the stopwatch with
  // its own flag off stays at 0.
  Object("tmr_up").StartStopwatch(0);
  Object("tmr_off").StartStopwatch(0).Active(false);
  Object("obj_room").AnimateTo(Property::X, 4, 4);
  Wait(0.5);
  EXPECT_NEAR(Object("tmr_up")->time, 0.5, 1e-6);
  EXPECT_EQ(Object("tmr_off")->time, 0);

  scene.PauseLevel(true);
  // The pause does not reach a timer under INTERFACE_ROOT. The level's timer and animation stand
  // at 0.5 and go on from there, so tmr_down rings after another 0.5.
  scene.Create(Kind::Timer, "tmr_interface", INTERFACE_ROOT).StartTimer(0.5, Note("interface"));
  Wait(2);
  EXPECT_EQ(Noted(), Entries{"interface"});
  EXPECT_NEAR(Object("obj_room")->pos.x, 0.5, 1e-6);
  EXPECT_NEAR(Object("tmr_up")->time, 0.5, 1e-6);

  scene.PauseLevel(false);
  Wait(0.5);
  EXPECT_EQ(Noted(), Entries{"rang"});
  EXPECT_EQ(Object("tmr_down")->time, 0);
}

// What the later chapters count on: exact last keys, waits, relative keys, stops without a callback, and a callback
// that starts the same property again.
TEST_F(SceneTest, AnimationsEndExactlyAndStopQuietly) {
  struct Case {
    Property property;
    Keys keys;
    double end;
  };
  const Case cases[] = {
      {Property::Scale, {{0, 1}, {0.3, 0, Curve::EaseInOut}}, 0},
      {Property::Alpha, {{0, 0.1}, {0.7, 1, Curve::EaseOut}}, 1},
      {Property::Angle, {{0, 1.57}, {1.0 / 3, 0, Curve::EaseIn}}, 0},
      {Property::X, {{0, 17.3}, {0.35, 555}}, 555},
      {Property::Y, {{0, 0}, {0.1, 370.2}, {0.45, 370.2}}, 370.2},
  };
  Show(R"(<object name="spr_{0..4}"/>)");
  for (size_t i = 0; i < std::size(cases); ++i) {
    Object(Cat("spr_", i)).Animate(cases[i].property, cases[i].keys, Note(Cat(i)));
  }
  // Keys with equal values are a wait.
  Wait(0.2);
  EXPECT_EQ(Object("spr_4")->pos.y, 370.2);
  // At 0.5 the four animations of at most 0.45 are over, while number 1 takes 0.7.
  Wait(0.3);
  EXPECT_EQ(Noted(), (Entries{"0", "2", "3", "4"}));
  Wait(0.2);
  EXPECT_EQ(Noted(), Entries{"1"});
  // Compared for equality, not nearness: the last key's value has to arrive as given, with no
  // rounding left from the curve.
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(ReadProperty(*Object(Cat("spr_", i)), cases[i].property).parts[0], cases[i].end) << i;
  }

  // Relative keys add to the value at the start; z and the crop width animate too.
  const ObjectRef sprite = Object("spr_0").Pos(10, 20).Z(-4);
  sprite.Animate(Property::Pos, {{0, {0, 0}}, {0.25, {5, -5}}, {0.5, {10, 0}}}, Playback{.relative = true});
  sprite.Animate(Property::Z, {{0, 0}, {0.5, 6}}, Playback{.relative = true});
  sprite.Animate(Property::CropW, {{0, 100}, {0.5, 40}});
  Wait(0.25);
  // From (10, 20), the middle key of (5, -5) gives y 15, and the last key of (10, 0) gives (20,
  // 20).
  EXPECT_NEAR(sprite->pos.y, 15, 1e-9);
  Wait(0.25);
  EXPECT_EQ(sprite->pos, (Vec2{20, 20}));
  EXPECT_EQ(sprite->z, 2);
  EXPECT_EQ(sprite->crop->w, 40);

  // A stop keeps the value and calls nothing; a callback may start the same property again.
  sprite.AnimateTo(Property::X, 120, 1, Note("stopped"));
  sprite.AnimateTo(Property::Alpha, 0, 0.5, [this, sprite] {
    diary.push_back("faded");
    sprite.AnimateTo(Property::Alpha, 1, 0.5, Note("back"));
  });
  Wait(0.5);
  sprite.StopAnimation(Property::X);
  Wait(1);
  // Stopped half way from 20 to 120, x stays at 70 through the following second.
  EXPECT_NEAR(sprite->pos.x, 70, 1e-9);
  EXPECT_EQ(sprite->alpha, 1);
  EXPECT_EQ(Noted(), (Entries{"faded", "back"}));
}

TEST_F(SceneTest, TracksEndOnceUnlessTheyAreStopped) {
  Show(R"(<object name="anm_{a,b}" kind="clip" tracks="open:1"/>
          <object name="vid_a" kind="video" duration="1" cues="0.25:sub_a"/>)");
  // A cue reaches listeners as a Subtitle message, and this one goes out at 0.25, before the video
  // is stopped.
  platform.bus.Subscribe<msg::Subtitle>(this, [this](const msg::Subtitle& it) { diary.push_back(it.text_id); });
  for (const char* name : {"anm_a", "anm_b"}) Object(name).Play("open", Note(name));
  Object("vid_a").Play(Note("vid_a"));
  Wait(0.5);
  // Setting a frame by hand ends the play without its callback, as Stop does for the video. Frame
  // 350 lies past the one-second track and comes out as 30.
  Object("anm_b").Frame(350);
  Object("vid_a").Stop();
  Wait(3);
  EXPECT_EQ(Noted(), (Entries{"sub_a", "anm_a"}));
  EXPECT_EQ(Object("anm_b")->frame, 30);

  // A track the clip lacks is noticed as a slip, but the callback still comes, so a script that
  // waits for it goes on.
  Object("anm_a").Play("shut", Note("anm_a"));
  Wait(0.1);
  EXPECT_EQ(slips.size(), 1u);
  EXPECT_EQ(Noted(), Entries{"anm_a"});
}

// A video handed back visible after it was stopped must not cover what lies under it.
TEST_F(SceneTest, AStoppedVideoTakesNoPress) {
  Show(R"(<object name="spr_under"/><object name="vid_a" kind="video" duration="1" size="100 100"/>)");
  const ObjectRef video = Object("vid_a");
  // Pausing with Playing(false) keeps the video in the way of a press; Stop, like not having
  // played yet, lets the press through to the sprite beneath. The play times stay below the
  // duration, so no play ends by itself.
  const std::pair<std::function<void()>, const char*> steps[] = {
      {[] {}, "spr_under"},
      {[&] { video.Play(); }, "vid_a"},
      {[&] { video.Playing(false); }, "vid_a"},
      {[&] { video.Playing(true).Stop(); }, "spr_under"},
      {[&] { video.Play(); }, "vid_a"},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    steps[i].first();
    Wait(0.25);
    const ObjectRef hit = scene.HitTest({0, 0});
    EXPECT_EQ(hit ? hit->name : "", steps[i].second) << i;
    EXPECT_EQ(video->IsStoppedVideo(), steps[i].second == std::string("spr_under")) << i;
  }
}

TEST_F(SceneTest, HandlersMayChangeSubscriptionsDuringDelivery) {
  int second = 0, third = 0;
  // The first handler removes the second before its turn, and the removal counts within the same
  // delivery.
  platform.bus.Subscribe<msg::BackKey>(this, [&] { platform.bus.Unsubscribe<msg::BackKey>(&second); });
  platform.bus.Subscribe<msg::BackKey>(&second, Note("second"));
  // The same subscriber and message given twice leave one subscription, so a single entry is
  // expected.
  for (int i = 0; i < 2; ++i) platform.bus.Subscribe<msg::BackKey>(&third, Note("third"));
  platform.bus.Send(msg::BackKey{});
  EXPECT_EQ(Noted(), Entries{"third"});

  platform.bus.Subscribe<msg::PauseShow>(this, [this] {
    // A message sent inside a handler is delivered before Send returns, hence hide before show.
    platform.bus.Send(msg::PauseHide{});
    diary.push_back("show");
  });
  platform.bus.Subscribe<msg::PauseHide>(this, Note("hide"));
  platform.bus.Send(msg::PauseShow{});
  EXPECT_EQ(Noted(), (Entries{"hide", "show"}));
}

TEST_F(SceneTest, ALevelSwitchWaitsForTheHandlerAndEndsAllOfTheLevel) {
  Show(R"(<object name="spr_a"/>)");
  int core = 0;
  // Start has to be there while the level is being switched, so it is registered for the lifetime
  // of the application. The first LoadingComplete handler below has no such lifetime and is not
  // called.
  platform.scripts.Define(
      "Start", [this] { diary.push_back(Cat("loading ", platform.IsLoading())); }, Lifetime::Application);
  platform.bus.Subscribe<msg::LoadingComplete>(this, Note("level"));
  platform.bus.Subscribe<msg::LoadingComplete>(&core, Note("application"), Lifetime::Application);
  Object("spr_a").AnimateTo(Property::Y, 1, 1, Note("late")).AnimateTo(Property::X, 1, 0.1, [this] {
    scene.PauseLevel(true);
    platform.SwitchLevel("Start()");
    // Flush does not carry out the switch while a handler is running, so spr_a can still be read
    // on the next line.
    platform.Flush();
    diary.emplace_back(Object("spr_a")->name);
  });
  Wait(2);
  // The entry late is missing because its animation ended with the level; the level pause set in
  // the handler is lifted as well.
  EXPECT_EQ(Noted(), (Entries{"spr_a", "loading true", "application"}));
  EXPECT_FALSE(scene.IsLevelPaused());

  // A start script that cannot be run does not throw out of Tick: it sets fatal_error and is
  // reported once.
  platform.SwitchLevel("Unknown()");
  platform.Tick();
  EXPECT_TRUE(platform.fatal_error);
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SceneTest, ScriptText) {
  platform.scripts.Define("a.f", [this](const std::string& text, std::optional<int> number, const Value& rest) {
    diary.push_back(Cat(text, number.value_or(0), rest.Size()));
  });
  // Quoted text may hold ; and ), and no semicolon is needed between calls. The first call writes
  // x;) then -3 then the table's size 3; nil and left-out arguments give 0.
  platform.scripts.Run(R"(a.f('x;)', -3, {1, {2}, true}); a.f("y", nil) a.f('z');)");
  EXPECT_EQ(Noted(), (Entries{"x;)-33", "y00", "z00"}));
  // Broken syntax, an unknown function and arguments of the wrong type all throw, 0.5 for an int
  // included.
  for (const char* bad :
       {"a.f", "a.f('x'", "a.f(x)", "a.f('x) ", "a.g()", "a.f(1)", "a.f('x', 0.5)", "a.f('x',)", "1 + 1"}) {
    EXPECT_THROW(platform.scripts.Run(bad), ScriptError) << bad;
  }
  Show(R"(<object name="spr_a"/>)");
  // Text that does not parse leaves no handler at all, not even the old one, and does not throw
  // here.
  EXPECT_FALSE(Object("spr_a").OnPress(Note("old")).BindScript(On::Press, "a.f(").Handler(On::Press));

  // A handler given as text is a value like any other: it can be read back, wrapped and put back.
  const Callback bound = Object("spr_a").BindScript(On::Press, "a.f('w')").Handler(On::Press);
  // The wrapper holds bound by value, so replacing the object's handler does not end it.
  Object("spr_a").OnPress([this, bound] {
    diary.push_back("wrapped");
    bound();
  });
  platform.pointer.Press({0, 0});
  Object("spr_a").OnPress(bound);
  platform.pointer.Press({0, 0});
  EXPECT_EQ(Noted(), (Entries{"wrapped", "w00", "w00"}));
}

}  // namespace
}  // namespace curio
