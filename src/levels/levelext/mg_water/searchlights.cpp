/*
 * Runs the searchlight puzzle on screen, while the rules stay in Crossing. An arrow press goes
 * through Move, Arrive and AfterMove, which ends in a win, a capture or a saved position.
 * crossing_ is the live board and saved_ the stored one; they meet in Restore, when the board is
 * cleared, and after a move that was not caught. Input is locked from the press until the move has
 * been judged.
 */
#include "levels/levelext/mg_water/searchlights.h"

#include "framework/rules/cursors.h"

namespace curio::levelext {
namespace {

constexpr Vec2 FIRST_CELL{58, 97};
constexpr double CELL_STEP = 83;
constexpr double SLIDE = 0.3;
constexpr double PREVIEW_HOLD = 0.6;
constexpr double MOVE_HOLD = 1.0;
// The way each arrow points, by direction: up, left, right, down.
constexpr std::array<double, Crossing::DIRECTIONS> ARROW_ANGLES{0, 1.57, -1.57, 3.14};

Vec2 CentreOf(Crossing::Cell cell) {
  // Cells count from 1, so the start {7, 1} lies at x 58 and y 97 + 83 * 6 = 595.
  return {FIRST_CELL.x + CELL_STEP * (cell.column - 1), FIRST_CELL.y + CELL_STEP * (cell.row - 1)};
}

}  // namespace

const Searchlights::Variant Searchlights::STORY{
    .green = {{0, 1}, {0.2, 0}, {0.5, 1}, {0.8, 0}, {1.1, 1}},
    .red = {{0, 0}, {0.2, 1}, {0.5, 0.5}, {0.8, 1}, {1.1, 0}},
};
const Searchlights::Variant Searchlights::REPLAY{
    .green = {{0, 1}, {0.2, 0}, {0.6, 0}, {0.8, 1}},
    .red = {{0, 0}, {0.2, 1}, {0.4, 0.7}, {0.6, 1}, {0.8, 0}},
};

void Searchlights::SetUp() {
  // The scene holds no shortcut; a binding on a missing object does nothing.
  Piece("obj_water_clk").OnPress([this] {
    Piece("obj_water_clk").Delete();
    Win();
  });
  for (int direction = 1; direction <= Crossing::DIRECTIONS; ++direction) {
    const ObjectRef arrow = Arrow(direction);
    // The arrows are numbered by the values of Direction, so the loop counter can be cast straight
    // to one.
    arrow.OnPress([this, direction] { Move(static_cast<Direction>(direction)); });
    world.cursors.HintOver(arrow, CURSOR_HAND);
  }
  InitMg();
}

// The board in its first state. The saved record is left alone.
void Searchlights::InitMg() {
  crossing_ = {};
  ShowBeams(false);
  for (int lamp = 1; lamp <= Crossing::LAMPS; ++lamp) Lamp(lamp).Pos(CentreOf(Nth(Crossing::LAMP_CELLS, lamp)));
  ShowLamps();
  Piece("spr_water_figure").Pos(CentreOf(Crossing::START));
}

// The beams stay dark until the next move turns the searchlights.
void Searchlights::Restore() {
  const Crossing saved = saved_.Load();
  crossing_.Place(saved.figure());
  crossing_.light = saved.light;
  crossing_.signs = saved.signs;
  crossing_.lit = {};
  Piece("spr_water_figure").Pos(CentreOf(crossing_.figure()));
  ShowLamps();
}

void Searchlights::Open() {
  MiniGame::Open();
  if (IsWon()) return;
  // The flag is read from the record, since Restore does not copy it into crossing_.
  if (!saved_.Load().first) Preview();
  OfferMoves();
}

void Searchlights::Reset(std::string_view how) {
  Play(Lock(false));
  if (IsFullReset(how)) {
    saved_.Save({});
    return InitMg();
  }
  // After a capture AfterMove has already set out arrows around the caught cell. Left and down are
  // not offered at the start, so without this they could stay on the board.
  HideArrows();
  saved_.Save({});
  InitMg();
  OfferMoves();
  Preview();
}

void Searchlights::Skip(std::string_view) {
  HideArrows();
  crossing_.Place(Crossing::EXIT);
  Piece("spr_water_figure").Pos(CentreOf(Crossing::EXIT));
  Win();
}

// One whole round of the searchlights, under the lock, ending where it began.
void Searchlights::Preview() {
  Action turns;
  // The turns are lambdas that run one by one as the sequence reaches them. With the hold before
  // the first turn, the five holds last 3 seconds.
  for (int turn = 1; turn <= Crossing::CYCLE; ++turn) turns += Sequence([this] { Turn(); }, Hold(PREVIEW_HOLD));
  Play(
      Sfx("common/audio/levelext/aud_mg_start_lanterns"), Lock(true), [this] { ShowBeams(true); }, Hold(PREVIEW_HOLD),
      turns, Lock(false),
      [this] {
        // Noted only after the whole round, so a preview that was cut short does not count as
        // seen.
        saved_.Edit([](Crossing& saved) { saved.first = true; });
        ShowBeams(false);
      });
}

// Each arrow stands on the cell that it leads to.
void Searchlights::OfferMoves() {
  // This only switches arrows on; whoever calls it after a move must have hidden the old ones
  // first.
  for (const Direction direction : crossing_.Moves()) {
    Arrow(direction)
        .Input(true)
        .Angle(Nth(ARROW_ANGLES, direction))
        .Alpha(1)
        .Pos(CentreOf(Crossing::Towards(crossing_.figure(), direction)));
  }
}

void Searchlights::Move(Direction direction) {
  const Cell from = crossing_.figure();
  const Cell to = Crossing::Towards(from, direction);
  Play(Lock(true));
  HideArrows();
  Play(Sfx("common/audio/level3/aud_chip_replace4"),
       Animate(Own("spr_water_figure"), Property::Pos, {{0, CentreOf(from)}, {SLIDE, CentreOf(to)}}),
       [this, to] { Arrive(to); });
}

void Searchlights::Arrive(Cell cell) {
  crossing_.Place(cell);
  // The lamps turn after the figure has arrived, so a cell that was dark when chosen can still
  // catch it.
  Turn();
  ShowBeams(true);
  Play(Hold(MOVE_HOLD), [this] { AfterMove(); });
}

// The exit wins even while a beam lights it.
void Searchlights::AfterMove() {
  Play(Lock(false));
  HideArrows();
  ShowBeams(false);
  // This has to come before the test for a capture: lamp 1 in state 3 lights the whole top row,
  // the exit included.
  if (crossing_.IsOut()) return Win();
  if (crossing_.IsCaught()) {
    Caught();
  } else {
    // Edit changes just these fields and so keeps the flag of the preview.
    saved_.Edit([this](Crossing& saved) {
      saved.pos = crossing_.pos;
      saved.light = crossing_.light;
      saved.signs = crossing_.signs;
    });
  }
  OfferMoves();
}

// Nothing is saved: the crossing starts again from the first state.
void Searchlights::Caught() {
  // The green track runs beside the red one, and only the red one is waited for. A green track
  // that outlasts the red would still be running when the board is reset.
  Play(Lock(true), Sfx("common/audio/levelext/aud_red_light1"),
       Meanwhile(Animate(Own("spr_water_figure_green"), Property::Alpha, variant_.green)),
       Animate(Own("spr_water_figure_red"), Property::Alpha, variant_.red), [this] { Reset({}); });
}

void Searchlights::Win() { Play(HidePuzzle(), Finish(win_step), CountStoryWin(), LeaveFor("rm_orderstaffoffice")); }

void Searchlights::ShowLamps() const {
  for (int lamp = 1; lamp <= Crossing::LAMPS; ++lamp) {
    const Crossing::Beam& beam = Crossing::BeamOf(lamp, Nth(crossing_.light, lamp));
    Lamp(lamp).Angle(beam.angle);
    Beam(lamp).Y(beam.y).Set(Property::ScaleY, beam.scale_y);
  }
}

void Searchlights::Turn() {
  Play(Sfx("common/audio/levelext/aud_lanterns"));
  crossing_.Turn();
  ShowLamps();
  ShowBeams(true);
}

void Searchlights::ShowBeams(bool shown) const {
  for (int lamp = 1; lamp <= Crossing::LAMPS; ++lamp) Beam(lamp).Alpha(shown ? 1 : 0);
}

void Searchlights::HideArrows() const {
  for (const ObjectRef& arrow : Piece("obj_water_arrows").Children()) arrow.Alpha(0).Input(false);
}

Action Searchlights::Hold(double seconds) const {
  // A timer made of an animation from 1 to 1 on the first beam. Start it only while the beams are
  // shown, or that beam would light up alone.
  return Animate(Own("spr_water_projector_1_light"), Property::Alpha, {{0, 1}, {seconds, 1}});
}

}  // namespace curio::levelext
