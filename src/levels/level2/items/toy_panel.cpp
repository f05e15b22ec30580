/*
 * Connects the board's rules to the buttons on screen. A press is checked against the board, then
 * either lights its button and saves, or clears everything; the last button runs the action given
 * at set-up instead of saving.
 */
#include "levels/level2/items/toy_panel.h"

#include "framework/rules/control_feedback.h"
#include "framework/rules/cursors.h"
#include "levels/kit/actions.h"
#include "platform/format.h"

namespace curio::level2 {
namespace {

constexpr double LIGHT_TIME = 0.3;

std::string Button(ToyBoard::Cell cell) { return Cat("spr_toy_2_mmg_part_", cell.row, "_", cell.column); }
std::string Lit(ToyBoard::Cell cell) { return Button(cell) + "_add_push"; }
std::string Hover(ToyBoard::Cell cell) { return Button(cell) + "_add_menter"; }

template <class Function>
void ForEachCell(const Function& function) {
  for (int row = 1; row <= ToyBoard::SIZE; ++row) {
    for (int column = 1; column <= ToyBoard::SIZE; ++column) function(ToyBoard::Cell{row, column});
  }
}

}  // namespace

// The board starts empty in memory only; nothing is written, so an earlier record survives until
// it is loaded.
void ToyPanel::Init_Toy_2_Mmg(Action on_solved) {
  on_solved_ = std::move(on_solved);
  board_ = {};
  ForEachCell([this](Cell cell) {
    Object(Button(cell))
        .OnPress([this, cell] { Toy_2_Click(cell); })
        .OnHover([this, cell] { MouseEnterAnim(cell); }, [this, cell] { MouseLeaveAnim(cell); });
  });
}

void ToyPanel::CreateUnlessSaved() const {
  if (!saved_.Exists()) Toy_2_Save();
}

void ToyPanel::Toy_2_Load() {
  board_ = saved_.Load();
  // Only lit cells are touched; dark ones are left as the scene has them.
  ForEachCell([this](Cell cell) {
    if (!board_.IsLit(cell)) return;
    Object(Button(cell)).Input(false);
    Object(Lit(cell)).Alpha(1);
  });
}

void ToyPanel::Toy_2_Reset() {
  board_ = {};
  ForEachCell([this](Cell cell) {
    Object(Button(cell)).Input(true);
    Object(Lit(cell)).Alpha(0);
  });
  // The cleared board is saved as well, so a wrong press also wipes the recorded progress.
  Toy_2_Save();
}

void ToyPanel::Toy_2_Skip() {
  ForEachCell([this](Cell cell) { Object(Lit(cell)).Alpha(1); });
  on_solved_.Run(world);
}

void ToyPanel::Toy_2_Click(Cell cell) {
  if (!board_.Accepts(cell)) return Toy_2_Reset();
  // Runs after the glow's fade, so the board changes only once the 0.3 s are over.
  const Action light = [this, cell] {
    Object(Button(cell)).Input(false);
    board_.Light(cell);
    board_.CheckWin() ? on_solved_.Run(world) : Toy_2_Save();
  };
  Sequence(
      Locked(Sfx("common/audio/level1/aud_clk_chip2"), Animate(Lit(cell), Property::Alpha, {{0, 0}, {LIGHT_TIME, 1}})),
      light)
      .Run(world);
}

// The glow eases towards lit or dark from wherever it stands, in the share of the fade that is left.
void ToyPanel::MouseEnterAnim(Cell cell) const {
  world.cursors.SetCursor(CURSOR_HAND);
  // The time shrinks with the way left to go: a glow at 0.25 takes three quarters of animtime to
  // reach 1, and a quarter of it to go dark again. A button without a glow object is skipped.
  if (const ObjectRef glow = Object(Hover(cell)))
    glow.AnimateTo(Property::Alpha, 1, animtime * (1 - glow->alpha), Curve::EaseOut);
}

void ToyPanel::MouseLeaveAnim(Cell cell) const {
  world.cursors.SetCursor(CURSOR_DEFAULT);
  if (const ObjectRef glow = Object(Hover(cell)))
    glow.AnimateTo(Property::Alpha, 0, animtime * glow->alpha, Curve::EaseIn);
}

}  // namespace curio::level2
