#include "levels/level3/rm_backyard_3/hatch_cage.h"

#include <cmath>

#include "framework/rules/cursors.h"
#include "levels/kit/actions.h"
#include "platform/format.h"
#include "platform/pointer.h"

namespace curio::level3 {
namespace {

// Where the board's space lies in the game's: the board stands 20 below the middle of its zone.
constexpr Vec2 BOARD_ORIGIN{512, 384};
// A pointer further than this from the snow, on either axis, lets go of it.
constexpr double REACH = 80;
constexpr double STEP_SECONDS = 0.1;
constexpr double SWITCH_SECONDS = 0.3;

constexpr const char* CARRIER = "obj_hatch_3_mmg_drag";

std::string Button(int layout) { return Cat("spr_hatch_3_mmg_button_", layout); }
std::string Bars(int layout) { return Cat("obj_hatch_3_mmg_cage_", layout); }
std::string Bar(int layout, HatchBoard::Cell cell) {
  return Cat("spr_hatch_3_mmg_cage_", layout, "_", cell.row, "_", cell.column);
}

}  // namespace

void HatchCage::InitMmgHatch_3(Action on_solved) {
  on_solved_ = std::move(on_solved);
  board_ = {};
  for (int layout = 1; layout <= HatchBoard::LAYOUTS; ++layout) {
    const ObjectRef button = Object(Button(layout)).OnPress([this, layout] { SwitchCage(layout); });
    world.cursors.HintOver(button, CURSOR_HAND);
    for (int row = 1; row <= HatchBoard::SIZE; ++row) {
      for (int column = 1; column <= HatchBoard::SIZE; ++column) {
        if (HatchBoard::IsBar(layout, {row, column})) {
          Object(Bar(layout, {row, column})).Pos(HatchBoard::CentreOf({row, column}));
        }
      }
    }
  }
  world.cursors.HintOver(Object(SNOW).OnPress([this] { HatchTryStartDrag(); }), CURSOR_HAND);
  Object(CARRIER)
      .Bind(On::DragStart, [this] { HatchStartDrag(); })
      .Bind(On::Drag, [this] { HatchDrag(); })
      .Bind(On::Drop, [this] { HatchDrop(); });
}

void HatchCage::Begin() const {
  if (!saved_.Exists()) saved_.Save({});
}

void HatchCage::SetCage() {
  for (int layout = 1; layout <= HatchBoard::LAYOUTS; ++layout) {
    Object(Button(layout)).Input(true).Alpha(0);
    Object(Bars(layout)).Alpha(0);
  }
  Object(Button(board_.cage)).Input(false).Alpha(1);
  Object(Bars(board_.cage)).Alpha(1);
  Object(SNOW).StopAnimation(Property::Pos).Pos(HatchBoard::CentreOf(board_.Snow()));
}

void HatchCage::Hatch_3_Load() {
  board_ = saved_.Load();
  SetCage();
}

void HatchCage::Hatch_3_Reset() {
  saved_.Save({});
  Hatch_3_Load();
}

void HatchCage::Hatch_3_Save() const { saved_.Save(board_); }

// The snow stays put, without a sound, when it has nowhere to go or lies under a bar.
void HatchCage::HatchTryStartDrag() {
  if (board_.CanMove()) platform.pointer.StartDrag(Object(CARRIER));
}

void HatchCage::HatchStartDrag() { Sfx("common/audio/level3/aud_clk_chip5").Run(world); }

// The snow steps onto the free cell beside it that the pointer has reached, from wherever its last step has brought
// it so far. Only the pointer counts, never where the carrier is.
void HatchCage::HatchDrag() {
  const Vec2 point = platform.pointer.Pos() - BOARD_ORIGIN;
  const ObjectRef snow = Object(SNOW);
  const Vec2 at = snow->pos;
  if (std::abs(point.x - at.x) > REACH || std::abs(point.y - at.y) > REACH) return platform.pointer.StopDrag();
  const HatchBoard::Cell cell = HatchBoard::CellAt(point);
  if (!board_.StepTo(cell)) return;
  Sfx("common/audio/level3/aud_chip_replace3").Run(world);
  snow.Animate(Property::Pos, {{0, at}, {STEP_SECONDS, HatchBoard::CentreOf(cell), Curve::EaseInOut}});
}

// Only a drop wins, so a snow that passes the way out while it is carried has not got there yet.
void HatchCage::HatchDrop() {
  world.cursors.SetCursor(CURSOR_DEFAULT);
  if (board_.IsSolved()) return on_solved_.Run(world);
  Hatch_3_Save();
}

void HatchCage::SwitchCage(int button) {
  const int shown = board_.cage;
  Sequence(Lock(true), Sfx("common/audio/level3/aud_clk_morph"),
           Meanwhile(Animate(Button(shown), Property::Alpha, {{0, 1}, {SWITCH_SECONDS, 0}})),
           Meanwhile(Animate(Bars(button), Property::Alpha, {{0, 0}, {SWITCH_SECONDS, 1}})),
           Animate(Bars(shown), Property::Alpha, {{0, 1}, {SWITCH_SECONDS, 0}}), Lock(false),
           [this, button] {
             board_.cage = button;
             SetCage();
             Hatch_3_Save();
           })
      .Run(world);
}

}  // namespace curio::level3
