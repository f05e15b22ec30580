#include "platform/pointer.h"

#include "platform/bare_platform.h"
#include "platform/keyboard.h"
#include "platform/mover.h"

namespace curio {
namespace {

class PointerTest : public BarePlatform {
 protected:
  void Listen(const char* name) {
    Object(name).OnPress(Note("press")).Bind(On::DragStart, Note("start")).Bind(On::Drop, Note("drop"));
  }
  void Drag(Vec2 from, Vec2 to) {
    pointer.Press(from);
    pointer.Release(to);
  }

  Pointer& pointer = platform.pointer;
};

TEST_F(PointerTest, WhatIsHit) {
  Show(R"(<object name="spr_tie_{1,2}" alpha="0"/>
          <object name="spr_parent" pos="200 0"><object name="spr_behind" z="-1" pos="20 0"/></object>
          <object name="obj_deaf" input="off"><object name="spr_deaf" pos="400 0"/></object>
          <object name="spr_flat" pos="600 0" scale="0"/>
          <object name="spr_turned" pos="0 300" size="20 20" offset="100 0" angle="1.5708"/>
          <object name="spr_gate" pos="300 300" visible="off" hit-when-hidden="on"/>
          <object name="spr_cropped" pos="600 300" crop="0 0 50 50"/>)");
  const std::pair<Vec2, std::string> cases[] = {
      {{0, 0}, "spr_tie_2"}, {{210, 0}, "spr_parent"}, {{260, 0}, "spr_behind"},
      {{400, 0}, ""},        {{600, 0}, ""},           {{0, 200}, "spr_turned"},
      {{100, 300}, ""},      {{300, 300}, "spr_gate"}, {{610, 310}, "spr_cropped"},
      {{590, 310}, ""}};
  for (const auto& [point, name] : cases) {
    const ObjectRef hit = scene.HitTest(point);
    EXPECT_EQ(hit ? hit->name : "", name) << point.x << " " << point.y;
  }
}

TEST_F(PointerTest, LeaveFiresWhenTheObjectIsCovered) {
  Show(R"(<object name="spr_a"/><object name="spr_lock" input="off"/>)");
  Object("spr_a").OnHover(Note("enter"), Note("leave"));
  pointer.Move({1, 1});
  Object("spr_lock").Input(true);
  platform.Tick();
  EXPECT_EQ(Noted(), (Entries{"enter", "leave"}));
}

TEST_F(PointerTest, DragsEndInExactlyOneDrop) {
  Show(
      R"(<object name="spr_a" draggable="on"/><object name="spr_item" pos="500 0" draggable="on" drag-needs-move="on"/>)");
  Listen("spr_a");
  Listen("spr_item");
  Drag({10, 0}, {10, 0});
  EXPECT_EQ(Noted(), (Entries{"press", "start", "drop"}));
  Drag({500, 0}, {501, 0});
  EXPECT_EQ(Noted(), Entries{"press"});
  Drag({10, 0}, {110, 50});
  EXPECT_EQ(Object("spr_a")->pos, (Vec2{100, 50}));
  Noted();

  // Started by code, without a button: the next click ends it. The drop handler stops the drag again.
  Object("spr_a").Enabled(false).Bind(On::Drop, [this] { diary.push_back("drop"), pointer.StopDrag(); });
  pointer.StartDrag(Object("spr_a"));
  Drag({500, 0}, {500, 0});
  EXPECT_EQ(Noted(), (Entries{"start", "drop"}));

  pointer.StartDrag(Object("spr_a"));
  pointer.CancelDrag();
  Drag({900, 900}, {900, 900});
  EXPECT_EQ(Noted(), Entries{"start"});
}

TEST_F(PointerTest, OnlyAnUntouchedDropSpringsBack) {
  Show(R"(<object name="spr_a" draggable="on" springs-back="on"/>)");
  Drag({0, 0}, {300, 0});
  EXPECT_EQ(Object("spr_a")->pos.x, 0);
  Object("spr_a").Bind(On::Drop, [this] { Object("spr_a").X(250); });
  Drag({0, 0}, {300, 0});
  EXPECT_EQ(Object("spr_a")->pos.x, 250);
}

TEST_F(PointerTest, ReleaseOverATargetComparesAreas) {
  Show(R"(<object name="spr_carried"/>
          <object name="spr_near" pos="110 0" angle="0.785" input="off" alpha="0"/>
          <object name="spr_corner" pos="110 110" angle="0.785"/>
          <object name="spr_hidden" visible="off"/><object name="spr_inactive" active="off"/>
          <object name="spr_empty" size="0 50"/><object name="spr_parked"/>)");
  Object("spr_parked").Detach();
  EXPECT_TRUE(pointer.IsReleasedOver(Object("spr_carried"), Object("spr_near")));
  for (const char* name : {"spr_corner", "spr_hidden", "spr_inactive", "spr_empty", "spr_parked", "spr_missing"}) {
    EXPECT_FALSE(pointer.IsReleasedOver(Object("spr_carried"), Object(name))) << name;
  }
}

TEST_F(PointerTest, MovesCallBackUnlessStopped) {
  Show(R"(<object name="spr_{a,b,c}"/><object name="obj_{slot,doomed}" pos="300 700" scale="0"/>)");
  Mover& mover = platform.mover;
  mover.SceneToInventory(Object("spr_a"), Object("obj_slot"), true, Note("a"));
  mover.SceneToInventory(Object("spr_b"), Object("obj_doomed"), false, Note("b"));
  mover.InventoryToCursor(Object("spr_c"), Note("c"));
  pointer.Move({40, 50});
  platform.Tick();
  Object("obj_doomed").Delete();
  mover.Stop(MoveKind::InventoryToCursor, Object("spr_c"));
  Wait(2);
  EXPECT_EQ(Noted(), (Entries{"a", "b"}));
  EXPECT_EQ(Object("spr_a").GamePos(), (Vec2{300, 700}));
  EXPECT_EQ(Object("spr_c").GamePos(), (Vec2{40, 50}));
  EXPECT_EQ(Object("obj_slot")->scale.x, 1);
}

TEST_F(PointerTest, TypingGoesToThePressedField) {
  Show(R"(<object name="ted_a" kind="field" size="100 40" max-length="3" masked="on"/>)");
  platform.keyboard.Type("lost");
  Drag({0, 0}, {0, 0});
  platform.keyboard.Type("aäöü");
  platform.keyboard.PressKey(KEY_BACKSPACE);
  EXPECT_EQ(Object("ted_a")->text.text, "aä");
  EXPECT_EQ(Object("ted_a")->text.shown, "••");
}

}  // namespace
}  // namespace curio
