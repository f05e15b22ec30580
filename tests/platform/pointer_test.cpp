/*
 * Drives a bare platform with a simulated pointer and keyboard, and checks which objects react, in
 * what order, and where they end up. A test builds its scene from markup with Show, binds handlers
 * that write words into a shared diary, then plays presses, moves and releases. Noted hands over
 * the words written since it was last called, so an extra or missing event fails a comparison just
 * as a wrong order does. Effects that come with time need platform.Tick or Wait before they are
 * checked.
 */
#include "platform/pointer.h"

#include "platform/bare_platform.h"
#include "platform/device.h"
#include "platform/format.h"
#include "platform/keyboard.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/mover.h"

namespace curio {
namespace {

// The members are protected, not private, because TEST_F makes each test a subclass that uses them
// directly.
class PointerTest : public BarePlatform {
 protected:
  // Releases, drag moves and hovers are left out, so a test that expects them binds them itself. A
  // later Bind of Drop on the same object replaces this one, which keeps a drop from being noted
  // twice.
  void Listen(const char* name) {
    Object(name).OnPress(Note("press")).Bind(On::DragStart, Note("start")).Bind(On::Drop, Note("drop"));
  }
  // No Move comes between the two, so the release alone has to carry a dragged object to its last
  // place. With equal points it is a plain click.
  void Drag(Vec2 from, Vec2 to) {
    pointer.Press(from);
    pointer.Release(to);
  }

  // The platform's own pointer, not a copy, so platform.Tick acts on the same pointer that the
  // tests move.
  Pointer& pointer = platform.pointer;
};

TEST_F(PointerTest, WhatIsHit) {
  // The points below fit sprites 100 wide and centred on their position: spr_parent reaches to x
  // 250 and its child to 270, so 210 hits the parent, which lies above the child's z of -1, and
  // 260 hits the child. The offset of spr_turned turns with it: a quarter turn takes (100, 0) to
  // (0, -100), so it is hit at (0, 200) and not at (100, 300).
  Show(R"(<object name="spr_tie_{1,2}" alpha="0"/>
          <object name="spr_parent" pos="200 0"><object name="spr_behind" z="-1" pos="20 0"/></object>
          <object name="obj_deaf" input="off"><object name="spr_deaf" pos="400 0"/></object>
          <object name="spr_flat" pos="600 0" scale="0"/>
          <object name="spr_turned" pos="0 300" size="20 20" offset="100 0" angle="1.5708"/>
          <object name="spr_gate" pos="300 300" visible="off" hit-when-hidden="on"/>
          <object name="spr_cropped" pos="600 300" crop="0 0 50 50"/><object name="spr_low" pos="0 600" z="100"/>)");
  // An empty name means that nothing may be hit. Full transparency does not stop a hit, and of two
  // equal sprites the later one wins. Input turned off on a parent also silences its child, and a
  // scale of 0 leaves no area to hit.
  const std::pair<Vec2, std::string> cases[] = {
      {{0, 0}, "spr_tie_2"}, {{210, 0}, "spr_parent"}, {{260, 0}, "spr_behind"},
      {{400, 0}, ""},        {{600, 0}, ""},           {{0, 200}, "spr_turned"},
      {{100, 300}, ""},      {{300, 300}, "spr_gate"}, {{610, 310}, "spr_cropped"},
      {{590, 310}, ""},      {{800, 0}, ""},           {{810, 310}, "obj_framed"},
      {{790, 290}, ""},      {{0, 600}, "spr_bar"}};
  // Lies at the same place as spr_low. Being under INTERFACE_ROOT, it is hit first even though the
  // other has a z of 100.
  scene.Create(Kind::Sprite, "spr_bar", INTERFACE_ROOT).Pos(0, 600).Size({100, 100});
  // A group is hit only by its input rectangle.
  scene.Create(Kind::Group, "obj_sized", LEVEL_ROOT).Pos(800, 0).Size({100, 100});
  // The rectangle is measured from the group's position, so it spans 800 to 820 across and 300 to
  // 320 down: (810, 310) is inside and (790, 290) is not, though the group's size is 100.
  scene.Create(Kind::Group, "obj_framed", LEVEL_ROOT).Pos(800, 300).Size({100, 100}).InputRect(Rect{0, 0, 20, 20});
  for (const auto& [point, name] : cases) {
    const ObjectRef hit = scene.HitTest(point);
    EXPECT_EQ(hit ? hit->name : "", name) << point.x << " " << point.y;
  }
}

TEST_F(PointerTest, LeaveFiresWhenTheObjectIsCovered) {
  Show(R"(<object name="spr_a"/><object name="spr_lock" input="off"/>)");
  Object("spr_a").OnHover(Note("enter"), Note("leave"));
  pointer.Move({1, 1});
  // The pointer does not move again, so it is the tick that has to notice the new topmost object
  // and send the leave.
  Object("spr_lock").Input(true);
  platform.Tick();
  EXPECT_EQ(Noted(), (Entries{"enter", "leave"}));
}

// At x -40 only spr_under lies below the pointer; at 20 spr_over covers it.
TEST_F(PointerTest, APressStopsAtTheTopmostObjectAndHoverFollowsInput) {
  Show(R"(<object name="spr_under"/><object name="spr_over" pos="50 0"/>)");
  Object("spr_under").OnPress(Note("press")).Bind(On::Release, Note("release")).OnHover(Note("enter"), Note("leave"));
  Drag({-40, 0}, {-40, 0});
  Drag({20, 0}, {20, 0});
  // Pressed on spr_under but let go over spr_over: the expected list ends in a leave and has no
  // second release, as a release is heard only if the pointer comes up over the object.
  Drag({-40, 0}, {20, 0});
  EXPECT_EQ(Noted(), (Entries{"enter", "press", "release", "leave", "enter", "press", "leave"}));
  pointer.Move({-40, 0});
  Object("spr_under").Input(false);
  platform.Tick();
  EXPECT_EQ(Noted(), (Entries{"enter", "leave"}));
}

// While something is dragged, the target hears DragEnter and DragLeave in place of Enter. The
// plain Enter comes only with the last move, made after the release.
TEST_F(PointerTest, WhatLiesUnderADraggedObjectHearsOfIt) {
  Show(R"(<object name="spr_item" pos="300 0" draggable="on"/><object name="spr_target" pos="600 0"/>
          <object name="spr_pinned" pos="0 300" draggable="on" follows-pointer="off"/><object name="obj_holder"/>)");
  Object("spr_target").Bind(On::DragEnter, Note("drag enter")).Bind(On::DragLeave, Note("drag leave"));
  Object("spr_target").Bind(On::Enter, Note("enter"));
  pointer.Press({300, 0});
  pointer.Move({600, 0});
  pointer.Move({900, 0});
  pointer.Release({900, 0});
  pointer.Move({600, 0});
  EXPECT_EQ(Noted(), (Entries{"drag enter", "drag leave", "enter"}));

  // The drop reaches the object wherever its drag start put it.
  Object("spr_pinned").Bind(On::DragStart, [this] { Object("spr_pinned").AttachTo("obj_holder").Input(false); });
  Object("spr_pinned").Bind(On::Drop, Note("drop"));
  Drag({0, 300}, {200, 200});
  EXPECT_EQ(Noted(), Entries{"drop"});
  // The holder stands at the origin, so the new parent does not change the local position, and
  // follows-pointer="off" keeps the drag from changing it.
  EXPECT_EQ(Object("spr_pinned")->pos, (Vec2{0, 300}));
}

TEST_F(PointerTest, KeysReachTheGameOnlyInTheDeveloperBuildAndNotPastAField) {
  Show(R"(<object name="ted_a" kind="field" size="100 40"/>)");
  // The first entry spells out std::pair so that the type of the braced ones can be deduced from
  // it. The number picks the message type, which is a template argument and so cannot be looped
  // over.
  for (const auto& [name, message] : {std::pair("developer", 0), {"panel", 1}, {"alt-f1", 2}, {"back", 3}}) {
    const auto note = [this, name] { diary.push_back(name); };
    if (message == 0) platform.bus.Subscribe<msg::DeveloperKey>(this, note);
    if (message == 1) platform.bus.Subscribe<msg::PanelKey>(this, note);
    if (message == 2) platform.bus.Subscribe<msg::AltF1>(this, note);
    if (message == 3) platform.bus.Subscribe<msg::BackKey>(this, note);
  }
  // A focused field keeps a letter from the game but lets a function key through. Alt with F1
  // sends its own message in place of the two general ones. Escape on Android is heard as back
  // even outside the developer build and with a field focused.
  const struct {
    bool developer, android, focused;
    int code;
    bool alt;
    Entries heard;
  } cases[] = {
      {false, false, false, 'A', false, {}},
      {true, false, false, 'A', false, {"developer", "panel"}},
      {true, false, true, 'A', false, {}},
      {true, false, true, KEY_F1 + 3, false, {"developer", "panel"}},
      {true, false, false, KEY_F1, true, {"alt-f1"}},
      {false, false, false, KEY_ESCAPE, false, {}},
      {false, true, true, KEY_ESCAPE, false, {"back"}},
  };
  for (const auto& [developer, android, focused, code, alt, heard] : cases) {
    platform.device.developer_build = developer;
    platform.device.platform = android ? PlatformKind::Android : PlatformKind::Pc;
    platform.keyboard.Focus(focused ? Object("ted_a") : ObjectRef{});
    platform.keyboard.PressKey(code, alt);
    EXPECT_EQ(Noted(), heard) << developer << android << focused << " " << code;
  }
}

TEST_F(PointerTest, DragsEndInExactlyOneDrop) {
  Show(
      R"(<object name="spr_a" draggable="on"/><object name="spr_item" pos="500 0" draggable="on" drag-needs-move="on"/>)");
  Listen("spr_a");
  Listen("spr_item");
  Drag({10, 0}, {10, 0});
  EXPECT_EQ(Noted(), (Entries{"press", "start", "drop"}));
  // One unit of movement is too little for drag-needs-move, so the gesture stays a press without
  // start or drop.
  Drag({500, 0}, {501, 0});
  EXPECT_EQ(Noted(), Entries{"press"});
  // The object keeps its distance from the point where it was grabbed: taken at 10 and let go at
  // 110, it ends at 100.
  Drag({10, 0}, {110, 50});
  EXPECT_EQ(Object("spr_a")->pos, (Vec2{100, 50}));
  // Throws away the entries of the last drag, which would otherwise lead the next list.
  Noted();

  // Started by code, without a button: the next click ends it. The drop handler stops the drag again.
  Object("spr_a").Enabled(false).Bind(On::Drop, [this] { diary.push_back("drop"), pointer.StopDrag(); });
  // The click that ends this drag lands at spr_item's place, yet no press is noted for it. The
  // StopDrag inside the drop handler must not deliver a second drop.
  pointer.StartDrag(Object("spr_a"));
  Drag({500, 0}, {500, 0});
  EXPECT_EQ(Noted(), (Entries{"start", "drop"}));

  pointer.StartDrag(Object("spr_a"));
  // Unlike StopDrag, a cancel delivers no drop, and the click after it finds no drag left to end.
  pointer.CancelDrag();
  Drag({900, 900}, {900, 900});
  EXPECT_EQ(Noted(), Entries{"start"});
}

TEST_F(PointerTest, PressesStartDragsOfOtherObjectsAndStopsDeliverOneDrop) {
  Show(R"(<object name="spr_a" draggable="on"/><object name="obj_b" pos="300 0"><object name="spr_b_area" pos="0 300"/>
          </object><object name="spr_ghost" pos="700 0" visible="off" input="off" follows-pointer="off"/>)");
  Listen("spr_a");
  Object("spr_a").Bind(On::Drag, Note("drag"));
  // A click without movement gives a start and a drop but no drag. Below, two moves give two
  // drags, and a release at the place of the last move adds none.
  Drag({0, 0}, {0, 0});
  pointer.Press({0, 0});
  pointer.Move({50, 0});
  pointer.Move({60, 0});
  pointer.Release({60, 0});
  EXPECT_EQ(Noted(), (Entries{"press", "start", "drop", "press", "start", "drag", "drag", "drop"}));

  // A press on a child area drags its parent, and one on any object may drag a hidden, inputless object that stays put.
  const ObjectRef b = Object("obj_b"), ghost = Object("spr_ghost");
  for (const ObjectRef& dragged : {b, ghost}) {
    Object("spr_b_area").OnPress([this, dragged] { pointer.StartDrag(dragged); });
    dragged.Bind(On::DragStart, Note("start")).Bind(On::Drag, Note("drag")).Bind(On::Drop, Note("drop"));
    pointer.Press({300, 300});
    pointer.Move({400, 300});
    EXPECT_EQ(pointer.Dragged(), dragged);
    pointer.Release({400, 300});
    EXPECT_EQ(Noted(), (Entries{"start", "drag", "drop"})) << dragged->name;
    EXPECT_EQ(dragged->pos, (dragged == b ? Vec2{400, 0} : Vec2{700, 0}));
    // The first pass leaves the parent at 400 and its area with it, spanning 350 to 450, so the
    // next press at 300 would miss. Setting it back lets the ghost's pass begin.
    b.Pos(300, 0);
  }

  // Stopped in its drag handler, it drops there and then, once.
  ghost.Bind(On::Drag, [this] { diary.push_back("drag"), pointer.StopDrag(); });
  // The area's press handler still drags the ghost, as set in the last pass of the loop. The
  // second move and the release must add nothing.
  pointer.Press({300, 300});
  pointer.Move({400, 300});
  pointer.Move({500, 300});
  pointer.Release({500, 300});
  EXPECT_EQ(Noted(), (Entries{"start", "drag", "drop"}));
}

TEST_F(PointerTest, ADragSurvivesANewParentAndZOrder) {
  Show(R"(<object name="spr_a" draggable="on"/><object name="obj_far" pos="500 500"/>)");
  Listen("spr_a");
  pointer.Press({0, 0});
  // Done in mid-drag. To stay under the pointer at (30, 40) the sprite needs a local position of
  // (-470, -460) in its new parent, so the drag has to work in game coordinates.
  Object("spr_a").AttachTo("obj_far").Z(-4);
  pointer.Move({30, 40});
  EXPECT_EQ(Object("spr_a").GamePos(), (Vec2{30, 40}));
  pointer.Release({30, 40});
  EXPECT_EQ(Noted(), (Entries{"press", "start", "drop"}));
  EXPECT_EQ(Object("spr_a").Parent(), Object("obj_far"));
}

TEST_F(PointerTest, OnlyAnUntouchedDropSpringsBack) {
  Show(R"(<object name="spr_a" draggable="on" springs-back="on"/>)");
  Drag({0, 0}, {300, 0});
  EXPECT_EQ(Object("spr_a")->pos.x, 0);
  // The handler moves the piece itself, which counts as accepting the drop, so the spring back
  // must leave it at 250.
  Object("spr_a").Bind(On::Drop, [this] { Object("spr_a").X(250); });
  Drag({0, 0}, {300, 0});
  EXPECT_EQ(Object("spr_a")->pos.x, 250);
}

// A piece lifted above the panels while it is carried goes back into its group, wherever the drop handler put it,
// unless the handler keeps it or takes charge of it.
TEST_F(PointerTest, ARefusedDropPutsThePieceBackInItsGroup) {
  Show(R"(<object name="obj_top" pos="0 0"/><object name="obj_other" pos="50 50"/>
          <object name="obj_panel" pos="600 600"><object name="spr_part" pos="-100 0" draggable="on" springs-back="on"/>
          <object name="spr_plate"/></object>)");
  const ObjectRef part = Object("spr_part");
  struct Case {
    const char* drop;
    const char* parent;
    Vec2 game_pos;
  } cases[] = {
      {"nothing", "obj_panel", {500, 600}},
      {"back to its group", "obj_panel", {500, 600}},
      {"into another group", "obj_panel", {500, 600}},
      {"stops the drag", "obj_top", {800, 100}},
      {"cancels the drag", "obj_top", {800, 100}},
      {"places it", "obj_panel", {610, 620}},
      {"animates it", "obj_top", {810, 100}},
      {"hides it", "obj_top", {800, 100}},
  };
  for (const auto& [drop, parent, game_pos] : cases) {
    // A std::string, because == between two char pointers would compare addresses and not text.
    const std::string what = drop;
    part.Bind(On::DragStart, [this, part] { part.AttachTo("obj_top").Z(15); });
    part.Bind(On::Drop, [this, part, what] {
      // The handler finds the piece where it was let go.
      diary.push_back(Cat(part.GamePos().x, " ", part.GamePos().y));
      if (what == "back to its group") part.AttachTo("obj_panel").Z(0);
      if (what == "into another group") part.AttachTo("obj_other");
      if (what == "stops the drag") pointer.StopDrag();
      if (what == "cancels the drag") pointer.CancelDrag();
      if (what == "places it") part.AttachTo("obj_panel").Pos(10, 20);
      if (what == "animates it") part.AnimateTo(Property::X, 810, 0.2);
      if (what == "hides it") part.Visible(false);
    });
    pointer.Press({500, 600});
    // Lifted to the top, it stays where it was on screen.
    EXPECT_EQ(part.GamePos(), (Vec2{500, 600})) << drop;
    pointer.Move({700, 300});
    pointer.Release({800, 100});
    // Longer than the 0.2 of the animation, so that it has reached 810 before the position is
    // read.
    Wait(0.3);
    EXPECT_EQ(Noted(), Entries{"800 100"}) << drop;
    EXPECT_EQ(part.Parent()->name, parent) << drop;
    EXPECT_EQ(part.GamePos(), game_pos) << drop;
    // Undoes what the handler did, so that the next press at (500, 600) finds the piece again.
    part.AttachTo("obj_panel").Pos(-100, 0).Visible(true);
  }

  // Deleted by its handler, it is simply gone.
  part.Bind(On::Drop, [part] { part.Delete(); });
  Drag({500, 600}, {800, 100});
  EXPECT_FALSE(Object("spr_part"));
}

TEST_F(PointerTest, ReleaseOverATargetComparesAreas) {
  // Areas are compared as turned shapes. The tip of spr_near reaches x 110 - 70.7 = 39.3, inside
  // the carried sprite's edge at 50. The box around spr_corner would overlap too, but its turned
  // shape stays clear. Input, transparency and a covering sprite do not matter.
  Show(R"(<object name="spr_carried"/>
          <object name="spr_near" pos="110 0" angle="0.785" input="off" alpha="0"/>
          <object name="spr_corner" pos="110 110" angle="0.785"/>
          <object name="spr_hidden" visible="off"/><object name="spr_inactive" active="off"/>
          <object name="spr_empty" size="0 50"/><object name="spr_parked"/>
          <object name="spr_gate" pos="0 50" visible="off" hit-when-hidden="on"/><object name="spr_cover" pos="0 50"/>)");
  Object("spr_parked").Detach();
  scene.Create(Kind::Sprite, "spr_panel", INTERFACE_ROOT).Pos(-55, 0).Size({20, 20});
  for (const char* name : {"spr_near", "spr_gate", "spr_panel"}) {
    EXPECT_TRUE(pointer.IsReleasedOver(Object("spr_carried"), Object(name))) << name;
  }
  // The last name belongs to no object, so an empty reference must simply give false.
  for (const char* name : {"spr_corner", "spr_hidden", "spr_inactive", "spr_empty", "spr_parked", "spr_missing"}) {
    EXPECT_FALSE(pointer.IsReleasedOver(Object("spr_carried"), Object(name))) << name;
  }
}

// A line turned by its parent, as a sweep that must meet its catch zone; hidden and inactive trees do not count.
TEST_F(PointerTest, ReleaseOverATargetTurnsWithTheParents) {
  // Turned by the arm, the line runs down from (500, 500) to (500, 700) and meets the lower zone,
  // which starts at 665. At angle 0 it runs right to (700, 500) and meets the other one.
  Show(R"(<object name="obj_arm" pos="500 500" angle="-1.5708"><object name="spr_line" pos="100 0" size="200 10"/>
          </object><object name="spr_zone_{below,right}" size="30 30"/>
          <object name="obj_shut" visible="off"><object name="spr_zone_shut" pos="500 600" size="30 30"/></object>
          <object name="obj_asleep" active="off"><object name="spr_zone_asleep" pos="500 600" size="30 30"/></object>)");
  Object("spr_zone_below").Pos(500, 680).Input(false).Alpha(0);
  Object("spr_zone_right").Pos(680, 500);
  const ObjectRef line = Object("spr_line");
  const ObjectRef gone = scene.Create(Kind::Sprite, "spr_zone_gone", LEVEL_ROOT).Pos(500, 600).Size({30, 30});
  EXPECT_TRUE(pointer.IsReleasedOver(line, Object("spr_zone_below")));
  gone.Delete();
  for (const char* name : {"spr_zone_right", "spr_zone_shut", "spr_zone_asleep", "spr_zone_gone"}) {
    EXPECT_FALSE(pointer.IsReleasedOver(line, Object(name))) << name;
  }
  // The arm at rest points right.
  Object("obj_arm").Angle(0);
  EXPECT_TRUE(pointer.IsReleasedOver(line, Object("spr_zone_right")));
}

TEST_F(PointerTest, MovesCallBackUnlessStopped) {
  Show(R"(<object name="spr_{a,b,c}"/><object name="obj_{slot,doomed}" pos="300 700" scale="0"/>)");
  Mover& mover = platform.mover;
  mover.SceneToInventory(Object("spr_a"), Object("obj_slot"), true, Note("a"));
  mover.SceneToInventory(Object("spr_b"), Object("obj_doomed"), false, Note("b"));
  mover.InventoryToCursor(Object("spr_c"), Note("c"));
  pointer.Move({40, 50});
  platform.Tick();
  // Removes the target in the middle of a move. The callback "b" must come all the same, since a
  // caller may wait for it.
  Object("obj_doomed").Delete();
  // A stopped move does not call back, so "c" is missing from the list, and the sprite is found at
  // the pointer.
  mover.Stop(MoveKind::InventoryToCursor, Object("spr_c"));
  Wait(2);
  EXPECT_EQ(Noted(), (Entries{"a", "b"}));
  EXPECT_EQ(Object("spr_a").GamePos(), (Vec2{300, 700}));
  EXPECT_EQ(Object("spr_c").GamePos(), (Vec2{40, 50}));
  EXPECT_EQ(Object("obj_slot")->scale.x, 1);
}

TEST_F(PointerTest, TypingGoesToThePressedField) {
  Show(R"(<object name="ted_a" kind="field" size="100 40" max-length="3" masked="on"/>)");
  // No field has the focus yet, so this text goes nowhere. The click after it gives the field the
  // focus.
  platform.keyboard.Type("lost");
  Drag({0, 0}, {0, 0});
  // The limit of 3 counts characters, not bytes: "aäö" goes in and "ü" is refused. Backspace then
  // takes the whole "ö", which is two bytes in UTF-8.
  platform.keyboard.Type("aäöü");
  platform.keyboard.PressKey(KEY_BACKSPACE);
  EXPECT_EQ(Object("ted_a")->text.text, "aä");
  EXPECT_EQ(Object("ted_a")->text.shown, "••");
}

// Some keyboards send each code of an emoji as a key of its own. A flag goes into a field whole or not at all, however
// it comes: where its last tag or its second regional indicator would not fit, nothing of it stays, and the rest of it
// is refused; typing goes on after it. A flag sent whole goes in wherever it fits.
TEST_F(PointerTest, AFlagTypedKeyByKeyGoesInWholeOrNotAtAll) {
  const std::vector<std::string> england = {"\U0001F3F4", "\U000E0067", "\U000E0062", "\U000E0065",
                                            "\U000E006E", "\U000E0067", "\U000E007F"};
  const std::string whole_england = Join(england, "");
  // Takes the first list by value because it appends to it, which leaves the shared england list
  // as it is.
  const auto then = [](std::vector<std::string> keys, const std::vector<std::string>& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
  };
  // The limit of 10 counts codes, and this flag has seven: after "Abc" it fits exactly, after
  // "Abcd" it would make 11. Typed after "Abcdefg", its first three codes fit and the fourth does
  // not, so those three are taken out again. In the joiner case the last emoji would be an
  // eleventh code, so neither it nor the joiner stays.
  const struct {
    std::vector<std::string> keys;
    std::string expected;
  } cases[] = {
      {then({"Abcdefg"}, england), "Abcdefg"},
      {then({"Abcdefgh"}, england), "Abcdefgh"},
      {then({"Abcdefghi"}, england), "Abcdefghi"},
      {then(then({"Abcdefg"}, england), {"x", "y"}), "Abcdefgxy"},
      {then({"Abc"}, england), "Abc" + whole_england},
      {{"Abc", whole_england}, "Abc" + whole_england},
      {{"Abcd", whole_england}, "Abcd"},
      // Half typed, it shows as the black flag, which the tags then make the flag.
      {{"Abc", england[0], england[1], england[2]}, "Abc" + england[0] + england[1] + england[2]},
      {{"Abcdefghi", "\U0001F1EC", "\U0001F1E7"}, "Abcdefghi"},
      {{"Abcdefgh", "\U0001F1EC", "\U0001F1E7"}, "Abcdefgh\U0001F1EC\U0001F1E7"},
      // What a joiner that did not fit would have joined stays out too.
      {{"Abcdefgh", "\U0001F44D", "\u200D", "\U0001F525"}, "Abcdefgh\U0001F44D"},
  };
  Show(R"(<object name="ted_a" kind="field" size="100 40" max-length="10"/>)");
  platform.keyboard.Focus(Object("ted_a"));
  for (const auto& [keys, expected] : cases) {
    // Empties the field between cases; the focus given once before the loop stays.
    Object("ted_a").RawText("");
    for (const std::string& key : keys) platform.keyboard.Type(key);
    EXPECT_EQ(Object("ted_a")->text.text, expected) << Join(keys, " ");
  }
}

}  // namespace
}  // namespace curio
