// The stash's first stage: dragging the chips, and the token's walk.

#include "framework/core/navigation.h"
#include "framework/rules/control_feedback.h"
#include "framework/rules/cursors.h"
#include "levels/kit/dragged_piece.h"
#include "levels/level1/mg_stashroom/stash_room.h"
#include "platform/pointer.h"
#include "platform/random.h"

namespace curio::level1 {
namespace {

// clang-format off
constexpr std::array<Vec2, ChipTrack::POINTS> PATH{{
    {289, 483}, {260, 412}, {254, 337}, {272, 263}, {318, 199}, {375, 146}, {447, 114}, {516, 98},
    {588, 112}, {658, 143}, {712, 194}, {758, 260}, {779, 333}, {773, 407}, {742, 477},
}};
// clang-format on
constexpr std::array<Vec2, ChipTrack::CHIPS> SLOTS{
    {{336, 548}, {396, 594}, {472, 618}, {559, 614}, {634, 590}, {696, 542}}};

// Seconds per unit of distance, measured by AnimChipMMg1 along the longer axis of a step.
constexpr double TOKEN_SECONDS_PER_UNIT = 0.005;
constexpr int RATCHET_SOUNDS = 6;

}  // namespace

// Binds the face and the "_intersect" area of each chip, then the play button, and puts the chips
// in their slots. lock_ must already hold a full order, since PlaceChips looks up a slot for every
// chip in it.
void StashRoom::InitMMg1() {
  for (int chip = 1; chip <= ChipTrack::CHIPS; ++chip) {
    const ObjectRef face = Object(Chip(chip));
    const ObjectRef hit_area = Object(Chip(chip) + "_intersect");
    face.Draggable(true).Bind(On::DragStart, [this, chip] { StartDragButtonMMg1(chip); }).Bind(On::Drop, [this, chip] {
      DropButtonMMg1(chip);
    });
    // A press on the area drags the face, so either way of grabbing a chip ends in the same
    // DragStart and Drop handlers.
    hit_area.OnPress([this, face] { platform.pointer.StartDrag(face); });
    for (const ObjectRef& object : {face, hit_area}) BindHover(object, Object(Chip(chip) + "_light"));
  }
  const ObjectRef play = Piece("obj_stashroom_mmg_1_play");
  play.OnPress([this] { PlayItemMMg1(); });
  BindHover(play, Piece("spr_stashroom_mmg_1_play_light"));
  PlaceChips();
}

void StashRoom::BindHover(const ObjectRef& object, const ObjectRef& light) {
  const auto enter = [this, light] {
    world.cursors.SetDirectly(CURSOR_HAND);
    if (variant_.lights_under_pointer) FadeFocusIn(light);
  };
  const auto leave = [this, light] {
    world.cursors.SetDirectly(CURSOR_DEFAULT);
    if (variant_.lights_under_pointer) FadeFocusOut(light);
  };
  object.OnHover(enter, leave);
}

void StashRoom::PlaceChips() const {
  for (const int chip : lock_.track.order) Object(Chip(chip)).Pos(Nth(SLOTS, lock_.track.SlotOf(chip))).Input(true);
}

// Dragging. A carried chip keeps its slot in the order, so the order is whole at every moment.

void StashRoom::StartDragButtonMMg1(int chip) {
  // The flag is read and cleared in one go: a chip passed on by HandOver makes no pick-up sound,
  // but the next one the player grabs does.
  if (!std::exchange(handing_over_, false)) Play(Sfx("common/audio/level1/aud_clk_chip2"));
  Object(Chip(chip)).Z(DraggedPiece::CARRIED_Z);
  Object(Chip(chip) + "_light").Alpha(0);
}

void StashRoom::DropButtonMMg1(int chip) {
  Play(Sfx("common/audio/level1/aud_chip_placing"));
  const std::optional<int> other = ChipUnder(chip);
  other ? ExchangeChips(chip, *other) : SettleChip(chip);
}

std::optional<int> StashRoom::ChipUnder(int carried) const {
  for (int chip = 1; chip <= ChipTrack::CHIPS; ++chip) {
    // The carried chip would match itself, and a chip without input is no target. If several
    // overlap, the lowest chip number wins.
    if (chip == carried || !Object(Chip(chip))->input) continue;
    if (world.navigation.ApplyObj(Chip(carried) + "_intersect", Chip(chip) + "_intersect")) return chip;
  }
  return std::nullopt;
}

// Both slots are read before the order changes, because SlotOf answers differently afterwards.
// With the order 5, 6, 3, 1, 2, 4, dropping chip 5 on chip 3 gives 3, 6, 5, 1, 2, 4: chip 5 flies
// to slot 3, chip 3 flies to the pointer, and slot 1 is now its own.
void StashRoom::ExchangeChips(int chip, int displaced) {
  const Vec2 pointer = platform.pointer.Pos();
  const Vec2 free_slot = Nth(SLOTS, lock_.track.SlotOf(chip));
  const Vec2 taken_slot = Nth(SLOTS, lock_.track.SlotOf(displaced));
  lock_.track.Exchange(chip, displaced);
  Object(Chip(displaced)).Z(DraggedPiece::CARRIED_Z);
  Object(Chip(chip)).Z(0);
  Play(Locked(Meanwhile(Fly(Chip(displaced), taken_slot, pointer, DraggedPiece::LANDING_SECONDS)),
              Fly(Chip(chip), pointer, taken_slot, DraggedPiece::LANDING_SECONDS)),
       StopAnimating(Chip(displaced), Property::Pos), [this, displaced, free_slot] {
         world.cursors.SetCursor(CURSOR_HAND);
         if (variant_.hands_over_displaced_chip) return HandOver(displaced);
         // Put on the free slot first, since DropButtonMMg1 tests for overlap again and the
         // pointer may still be close to the chip that has just landed.
         Object(Chip(displaced)).Pos(free_slot);
         DropButtonMMg1(displaced);
       });
}

void StashRoom::HandOver(int chip) {
  // Set before the drag starts, because StartDragButtonMMg1 looks at it.
  handing_over_ = true;
  platform.pointer.StartDrag(Object(Chip(chip)).Pos(platform.pointer.Pos()));
}

// The slot comes from the order, not from where the chip was let go, so a chip dropped on no other
// returns to its own. A dragged chip's order is saved only here, so a chain of exchanges is saved
// when its last chip lands.
void StashRoom::SettleChip(int chip) {
  const Vec2 slot = Nth(SLOTS, lock_.track.SlotOf(chip));
  Play(Locked(Fly(Chip(chip), platform.pointer.Pos(), slot, DraggedPiece::RETURN_SECONDS)), [this, chip] {
    Object(Chip(chip)).Z(0);
    world.cursors.SetCursor(CURSOR_DEFAULT);
    saved_.Save(lock_);
  });
}

// The walk

void StashRoom::PlayItemMMg1() {
  // The walk is worked out in full before anything moves. With the starting order, chip 5 takes
  // the token from point 2 to point 1, a trap, so the action is one step between two ratchets,
  // followed by AnimResetMMg1(1).
  const ChipTrack::Walk walk = lock_.track.Run();
  Action steps;
  int point = ChipTrack::START;
  for (const std::vector<int>& move : walk.moves) {
    for (const int next : move) steps += Sequence(Ratchet(), AnimChipMMg1(std::exchange(point, next), next));
    steps += Ratchet();
  }
  Play(Locked(Sfx("common/audio/level1/aud_clk_button3"), steps, walk.trap ? AnimResetMMg1(*walk.trap) : WinMMg1()));
}

Action StashRoom::Ratchet() {
  // The sound is chosen when the action runs, not when the walk is built, and its name is kept for
  // AnimResetMMg1 to stop.
  return [this] {
    last_ratchet_ = Cat("common/audio/level1/aud_ratchet_slot_", platform.random.Int(1, RATCHET_SOUNDS));
    Play(Sfx(last_ratchet_));
  };
}

Action StashRoom::AnimChipMMg1(int from, int to) const {
  const Vec2 way = Nth(PATH, to) - Nth(PATH, from);
  // From point 2 to point 3 the way is (-6, -75), which takes 75 * 0.005 = 0.375 seconds.
  const double seconds = TOKEN_SECONDS_PER_UNIT * std::max(std::abs(way.x), std::abs(way.y));
  return Sequence(Sfx("common/audio/level1/aud_move"),
                  Fly(Own("spr_stashroom_mmg_1_object"), Nth(PATH, from), Nth(PATH, to), seconds));
}

Action StashRoom::AnimResetMMg1(int point) {
  const std::string token = Own("spr_stashroom_mmg_1_object");
  // A lambda, because last_ratchet_ has its final value only once the walk has played.
  return Sequence([this] { Play(StopSfx(last_ratchet_)); }, Sfx(variant_.trap_sound),
                  Meanwhile(FadeIn(Own("spr_stashroom_mmg_1_wrong_", point))),
                  Meanwhile(Animate(token, Property::Alpha, {{0, 1}, {0.3, 1}, {0.6, 0}})),
                  RunTimer(Own("tmr_stashroom_reset"), 0.6), [this] { ResetMMg1(); });
}

// Serves both a trap and the player's reset, so it clears every trap mark without asking which was
// lit. The chips return to their starting order as well.
void StashRoom::ResetMMg1() {
  lock_.track = {};
  saved_.Save(lock_);
  PlaceChips();
  Piece("spr_stashroom_mmg_1_object").StopAnimation(Property::Alpha).Alpha(1).Pos(Nth(PATH, ChipTrack::START));
  for (const int trap : ChipTrack::TRAPS) Piece("spr_stashroom_mmg_1_wrong_", trap).Alpha(0);
}

}  // namespace curio::level1
