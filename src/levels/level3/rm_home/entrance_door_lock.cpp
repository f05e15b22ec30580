/*
 * Ties presses on the cells to the board and shows the outcome on screen. A press changes the
 * board first and the button's picture then catches up in an animation, while skip, reset and
 * restore place the buttons at once through EntrancedoorDraw. InitMmgEntrancedoor has to come
 * before Restore, as it puts the board back to its start.
 */
#include "levels/level3/rm_home/entrance_door_lock.h"

#include "framework/rules/cursors.h"
#include "levels/kit/actions.h"
#include "platform/format.h"

namespace curio::level3 {
namespace {

constexpr Rect CELL_AREA{-25, -25, 50, 50};
constexpr double MOVE_TIME = 0.3;

}  // namespace

void EntranceDoorLock::InitMmgEntrancedoor(Action on_solved) {
  on_solved_ = std::move(on_solved);
  board_ = {};
  for (int cell = 1; cell <= EntranceDoorBoard::CELLS; ++cell) {
    const ObjectRef area = Cell(cell).Input(true).InputRect(CELL_AREA);
    world.cursors.HintOver(area.OnPress([this, cell] { EntrancedoorClkMmg(cell); }), CURSOR_HAND);
  }
}

// Saves the starting board only when no board is saved yet, so a later call does not wipe earlier
// slides.
void EntranceDoorLock::Begin() const {
  if (!saved_.Exists()) saved_.Save(board_);
}

void EntranceDoorLock::Restore() {
  board_ = saved_.Load();
  EntrancedoorDraw();
}

void EntranceDoorLock::EntrancedoorSkip() {
  board_.value = EntranceDoorBoard::solved;
  board_.value_c = EntranceDoorBoard::ColoursOf(EntranceDoorBoard::solved);
  saved_.Save(board_);
  EntrancedoorDraw();
  on_solved_.Run(world);
}

void EntranceDoorLock::EntrancedoorReset() {
  board_ = {};
  saved_.Save(board_);
  EntrancedoorDraw();
}

void EntranceDoorLock::EntrancedoorClkMmg(int cell) {
  const int to = board_.Slide(cell);
  if (to != EntranceDoorBoard::NONE) EntrancedoorMove(cell, to);
}

void EntranceDoorLock::EntrancedoorMove(int from, int to) {
  // Slide has already run, so the button stands on the target cell; asking for the one on the old
  // cell would give EMPTY.
  const std::string button = Button(board_.ButtonOn(to))->name;
  Sequence(Lock(true), Sfx("common/audio/level3/aud_chip_replace6"),
           Animate(button, Property::Pos, {{0, Cell(from)->pos}, {MOVE_TIME, Cell(to)->pos}}))
      .Run(world, [this] {
        // A winning slide returns here, before the unlock and the save below, and leaves the rest
        // to on_solved_.
        if (board_.EntrancedoorCheckWin()) return on_solved_.Run(world);
        Lock(false).Run(world);
        saved_.Save(board_);
      });
}

void EntranceDoorLock::EntrancedoorDraw() const {
  for (int cell = 1; cell <= EntranceDoorBoard::CELLS; ++cell) {
    if (const int button = board_.ButtonOn(cell); button != EntranceDoorBoard::EMPTY) {
      Button(button).Pos(Cell(cell)->pos);
    }
  }
}

ObjectRef EntranceDoorLock::Cell(int cell) const { return Object(Cat("obj_entrancedoor_3_mmg_clk_", cell)); }

ObjectRef EntranceDoorLock::Button(int button) const { return Object(Cat("obj_entrancedoor_3_button_", button)); }

}  // namespace curio::level3
