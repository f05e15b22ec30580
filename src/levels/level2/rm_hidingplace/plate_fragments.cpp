#include "levels/level2/rm_hidingplace/plate_fragments.h"

#include "framework/rules/cursors.h"
#include "framework/rules/steps.h"
#include "levels/kit/actions.h"
#include "levels/kit/puzzle_actions.h"
#include "platform/format.h"
#include "platform/pointer.h"

namespace curio::level2 {
namespace {

// In the board's space. The odd slots are the back layer, the even ones the front layer, 40 to the right and above.
// clang-format off
constexpr std::array<Vec2, SignPlate::FRAGMENTS> SLOTS{{
    {-134, -84}, {-93.5, -123}, {17, -81}, {56, -121}, {165, -84}, {205.5, -122.5},
    {-135, 66}, {-94, 27}, {14, 64}, {56.5, 25.5}, {165.5, 68}, {205, 26.5}}};
// clang-format on

// A fragment carried outside this, in game coordinates, goes back to its slot at once.
constexpr Rect DRAG_AREA{200, 100, 670, 570};
constexpr double PARTNER_DELAY = 0.05;

constexpr const char* BOARD = "obj_signplate_2_mmg";
constexpr const char* HOLDER = "obj_signplate_2_helper";

std::string Fragment(int fragment) { return Cat("spr_signplate_2_mmg_", fragment); }
std::string HitArea(int fragment) { return Cat("obj_signplate_2_", fragment); }

bool Inside(const Rect& area, Vec2 point) {
  return point.x >= area.x && point.x <= area.x + area.w && point.y >= area.y && point.y <= area.y + area.h;
}

}  // namespace

void PlateFragments::InitSignplate2(Action on_solved) {
  on_solved_ = std::move(on_solved);
  for (int fragment = 1; fragment <= SignPlate::FRAGMENTS; ++fragment) {
    Object(Fragment(fragment))
        .Draggable(true)
        .Bind(On::DragStart, [this, fragment] { Signplate_2_StartDrag(fragment); })
        .Bind(On::Drag, [this, fragment] { Signplate_2_Drag(fragment); })
        .Bind(On::Drop, [this, fragment] { Signplate_2_DragDrop(fragment, old_pos_); });
  }
}

void PlateFragments::Begin() const {
  if (!saved_.Exists()) saved_.Save({});
}

void PlateFragments::Signplate_2_Update() const {
  Show(saved_.Load());
  Signplate_2_CheckWin();
}

void PlateFragments::Signplate_2_Reset() const {
  saved_.Save({});
  Show({});
}

void PlateFragments::Signplate_2_Skip() const {
  Lock(true).Run(world);
  saved_.Save({.states = SignPlate::SOLVED});
  Signplate_2_Update();
}

void PlateFragments::Signplate_2_StartDrag(int fragment) {
  Sfx("common/audio/level2/aud_get").Run(world);
  old_pos_ = Object(Fragment(fragment)).AttachTo(HOLDER)->pos;
}

// A fragment that leaves the plate goes back into its slot on the board, where its next drag finds it.
void PlateFragments::Signplate_2_Drag(int fragment) {
  if (!Inside(DRAG_AREA, platform.pointer.Pos())) {
    platform.pointer.CancelDrag();
    PutBack(fragment, saved_.Load());
    Signplate_2_CheckWin();
  }
  world.cursors.SetCursor(CURSOR_HAND);
}

// Dropped on another fragment of its layer, the two trade slots: this one snaps into the other's, and the other
// follows into the slot that this one left a moment later, where it is dropped in its turn.
void PlateFragments::Signplate_2_DragDrop(int fragment, Vec2 free_slot) {
  Object(Fragment(fragment)).AttachTo(BOARD);
  SignPlate plate = saved_.Load();
  const int partner = PartnerOf(fragment);
  if (partner != 0 && plate.Swap(fragment, partner)) {
    saved_.Save(plate);
    Sequence(Wait(PARTNER_DELAY), [this, partner, free_slot] {
      Object(Fragment(partner)).AttachTo(HOLDER).Pos(free_slot);
      Signplate_2_DragDrop(partner, free_slot);
    }).Run(world);
  } else {
    // The partner's turn comes from the timer, when the player may already be carrying the next fragment: its drag
    // is left alone.
    Signplate_2_CheckWin();
  }
  Sfx("common/audio/level1/aud_chip_replace1").Run(world);
  PutBack(fragment, plate);
}

void PlateFragments::Signplate_2_CheckWin() const {
  if (world.steps.IsEventStart(WIN_STEP) && !world.steps.IsEventDone(WIN_STEP) && saved_.Load().IsSolved()) {
    on_solved_.Run(world);
  }
}

int PlateFragments::PartnerOf(int fragment) const {
  const int first = SignPlate::FirstOfGroup(SignPlate::GroupOf(fragment));
  for (int other = first; other < first + SignPlate::GROUP_SIZE; ++other) {
    if (other != fragment && Object(HitArea(fragment)).Overlaps(Object(HitArea(other)))) return other;
  }
  return 0;
}

void PlateFragments::Show(const SignPlate& plate) const {
  for (int fragment = 1; fragment <= SignPlate::FRAGMENTS; ++fragment) PutBack(fragment, plate);
}

void PlateFragments::PutBack(int fragment, const SignPlate& plate) const {
  Object(Fragment(fragment)).AttachTo(BOARD).Pos(Nth(SLOTS, plate.SlotOf(fragment)));
}

}  // namespace curio::level2
