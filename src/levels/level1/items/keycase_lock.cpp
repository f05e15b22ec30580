/*
 * Draws the rings' position with two groups of pieces and turns presses into moves on it. A press
 * first changes the rings, then PlayMove animates the change and afterwards either saves or runs
 * the solved action. Outer places are indexed by direction, inner ones by the ring's own slot,
 * because pieces inside hang on INNER_RING and turn with it. InitKeycaseMmg has to come first, as
 * it binds the input and stores the solved action.
 */
#include "levels/level1/items/keycase_lock.h"

#include "framework/rules/control_feedback.h"
#include "framework/rules/cursors.h"
#include "levels/kit/actions.h"
#include "platform/format.h"

namespace curio::level1 {
namespace {

constexpr const char* OUTER_RING = "obj_keycase_mmg_root";
constexpr const char* INNER_RING = "obj_keycase_mmg_ang";

constexpr double MOVE_TIME = 0.4;
constexpr double STEP_ANGLE = 0.785;
constexpr double HIGHLIGHT_ALPHA = 0.8;

// Where a piece stands in each slot, outside and inside.
using Points = std::array<Vec2, KeycaseRings::SLOTS>;
constexpr Points pos_beg{
    {{-220, 0}, {-159, -159}, {0, -220}, {159, -159}, {220, 0}, {159, 159}, {0, 220}, {-159, 159}}};
constexpr Points pos_end{{{-126, 0}, {-90, -88}, {0, -126}, {90, -88}, {126, 0}, {90, 88}, {0, 126}, {-90, 88}}};

// Slots count clockwise while the angle falls by one step for each, so slot 1 gives 0 and slot 3
// gives -1.57.
constexpr double AngleOf(int slot) { return (1 - slot) * STEP_ANGLE; }

std::string PieceName(int piece) { return Cat("obj_keycase_mmg_", piece); }

Action Glide(int piece, Vec2 from, Vec2 to) {
  return Animate(PieceName(piece), Property::Pos, {{0, from}, {MOVE_TIME, to, Curve::EaseInOut}});
}

}  // namespace

void KeycaseLock::InitKeycaseMmg(Action on_solved) {
  on_solved_ = std::move(on_solved);
  for (const int piece : KeycaseRings::current_init) {
    const ObjectRef picture = Object(Cat("spr_keycase_mmg_", piece)).Input(true);
    world.cursors.ShowOver(picture.OnPress([=, this] { KeycaseClick(piece); }), CURSOR_HAND);
  }
  BindButton(Side::Left, "left");
  BindButton(Side::Right, "right");
  KeycaseSetState();
}

void KeycaseLock::BindButton(Side side, std::string_view button) {
  const ObjectRef highlight = Object(Cat("spr_keycase_mmg_", button, "_add"));
  Object(Cat("obj_keycase_mmg_", button))
      .OnPress([=, this] { KeycaseButton(side); })
      .OnHover([=, this] { KeycaseEnter(highlight); }, [=, this] { KeycaseLeave(highlight); });
}

void KeycaseLock::Restore() {
  rings_ = saved_.Load();
  KeycaseSave();
  KeycaseSetState();
}

void KeycaseLock::ShowSolved() {
  rings_ = KeycaseRings::Solved();
  KeycaseSetState();
}

void KeycaseLock::KeycaseReset() {
  // The default values put the pieces back outside in current_init order, with the inner ring
  // empty and at direction 1.
  rings_ = {};
  KeycaseSave();
  KeycaseSetState();
}

void KeycaseLock::KeycaseClick(int piece) {
  const int direction = rings_.KeycaseFind(piece);
  const int slot = rings_.RingSlot(direction);
  switch (rings_.Cross(piece)) {
    case KeycaseRings::Slide::In:
      // The piece now hangs on the turned ring, so its place and angle are in the ring's terms.
      // With the ring at 3, a piece at direction 1 goes to slot 7.
      Piece(piece).Angle(AngleOf(slot)).AttachTo(INNER_RING);
      return PlayMove(Sequence(Sfx("common/audio/level1/aud_slide_metal_in"),
                               Glide(piece, Nth(pos_beg, slot), Nth(pos_end, slot))));
    case KeycaseRings::Slide::Out:
      Piece(piece).Angle(AngleOf(direction)).AttachTo(OUTER_RING);
      return PlayMove(Sequence(Sfx("common/audio/level1/aud_slide_metal_out"),
                               Glide(piece, Nth(pos_end, direction), Nth(pos_beg, direction))));
    case KeycaseRings::Slide::Blocked: return;
  }
}

void KeycaseLock::KeycaseButton(Side side) {
  const int before = rings_.current_ang;
  rings_.Turn(side);
  // Between the last step and the first, the ring starts a whole turn away so as not to spin all the way back.
  const int from = rings_.current_ang + (side == Side::Left ? 1 : -1);
  // Turning left from 1 gives 8 and starts at 9, so the angle runs from -6.28 to -5.495; 9 differs
  // from the old 1, which selects the linear curve.
  const Curve curve = from == before ? Curve::EaseInOut : Curve::Linear;
  PlayMove(Sequence(
      Sfx("common/audio/level1/aud_clk_metal_turn"),
      Animate(INNER_RING, Property::Angle, {{0, AngleOf(from)}, {MOVE_TIME, AngleOf(rings_.current_ang), curve}})));
}

void KeycaseLock::KeycaseEnter(const ObjectRef& highlight) const {
  world.cursors.SetDirectly(CURSOR_HAND);
  // The time shrinks with the light already there: at alpha 0.5 it takes half of animtime.
  highlight.AnimateTo(Property::Alpha, HIGHLIGHT_ALPHA, animtime * (1 - highlight->alpha));
}

void KeycaseLock::KeycaseLeave(const ObjectRef& highlight) const {
  world.cursors.SetDirectly(CURSOR_DEFAULT);
  FadeFocusOut(highlight);
}

void KeycaseLock::PlayMove(const Action& move) {
  const Action save = [this] { KeycaseSave(); };
  // The rings have already moved, so the check picks the follow-up before the animation runs. A
  // solved position goes to on_solved_ and is not saved here.
  Sequence(Locked(move), rings_.KeycaseCheck() ? on_solved_ : save).Run(world);
}

void KeycaseLock::KeycaseSetState() const {
  for (int direction = 1; direction <= KeycaseRings::SLOTS; ++direction) {
    // EMPTY is 0, so an empty place fails the condition and draws nothing.
    if (const int piece = Nth(rings_.state_1, direction)) {
      Piece(piece).AttachTo(OUTER_RING).Pos(Nth(pos_beg, direction)).Angle(AngleOf(direction));
    }
    if (const int piece = Nth(rings_.state_2, direction)) {
      const int slot = rings_.RingSlot(direction);
      Piece(piece).AttachTo(INNER_RING).Pos(Nth(pos_end, slot)).Angle(AngleOf(slot));
    }
  }
  Object(INNER_RING).Angle(AngleOf(rings_.current_ang));
}

ObjectRef KeycaseLock::Piece(int piece) const { return Object(PieceName(piece)); }

}  // namespace curio::level1
