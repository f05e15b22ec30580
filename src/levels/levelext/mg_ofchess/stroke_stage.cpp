// The chessboard's second stage: tracing each round's figure in one stroke.

#include <cmath>

#include "framework/core/trace.h"
#include "framework/rules/cursors.h"
#include "levels/levelext/mg_ofchess/chess.h"
#include "platform/format.h"
#include "platform/pointer.h"
#include "platform/random.h"

namespace curio::levelext {
namespace {

constexpr double FADE = 0.3;
constexpr Vec2 CELL_AREA{60, 60};
constexpr double DOT_Z = 15;
constexpr Vec2 DOT_SIZE{26, 26};
// The line's picture lies along its own y axis, this long at scale 1.
constexpr double LINE_LENGTH = 4;
constexpr Vec2 LINE_SIZE{8, LINE_LENGTH};
constexpr std::string_view DOT_PICTURE = "assets/levels/levelext/mg_ofchess/layers/circle";
constexpr std::string_view LINE_PICTURE = "assets/levels/levelext/mg_ofchess/layers/line";
constexpr int SLOT_SOUNDS = 8;

// In the space of the grid's cells, which the drawing shares.
Vec2 CentreOf(Square square) { return {194 + 70.0 * square.column, 39 + 69.0 * square.row}; }

std::vector<Square> GridSquares() { return SquaresOf(Stroke::ROWS, Stroke::COLUMNS); }

}  // namespace

void Chess::PaintInitVar() {
  stroke_ = {};
  round_ = 1;
  Save();
}

void Chess::CreateCells() const {
  for (const Square square : GridSquares()) {
    scene
        .Create(Kind::Group, Own("obj_ofchess_mmg_2_cell_", square.row, "_", square.column),
                Own("obj_ofchess_mmg_2_cells"))
        .Pos(CentreOf(square))
        .Input(true);
  }
}

void Chess::PaintSetCells() {
  for (const Square square : GridSquares()) {
    const ObjectRef cell = GridCell(square);
    cell.Input(true)
        .InputRect(Rect::Around({0, 0}, CELL_AREA))
        .OnPress([this, square] { CellClk(square); })
        .Bind(On::DragEnter, [this, square] { ToCell(square); });
    world.cursors.ShowOver(cell, CURSOR_HAND);
  }
}

void Chess::LoadPaint() { round_ = saved_.Load().round.value_or(1); }

void Chess::LoadState() {
  CreateCells();
  if (round_ > Stroke::ROUNDS) return;
  stroke_ = {};
  PaintSetCells();
  ShowFigure(round_);
}

// Only the round is kept, and only once the board is behind.
void Chess::Save() const {
  saved_.Edit([this](ChessRecord& saved) {
    saved.is_win = true;
    saved.round = round_;
  });
}

void Chess::ResetCells() {
  for (const Square square : GridSquares()) GridCell(square).Input(true);
  stroke_ = {};
}

// The stroke goes on while a stand-in is carried, so that the cells hear the pointer come onto them.
void Chess::CellClk(Square square) {
  stroke_ = {};
  platform.pointer.StartDrag(DragDummy());
  ToCell(square);
}

void Chess::ToCell(Square square) {
  const Stroke::Change change = stroke_.Enter(square);
  if (change.kind == Stroke::Change::NOTHING) return;
  if (change.kind == Stroke::Change::STEPPED_BACK) {
    Piece("spr_ofchess_mmg_2_line_", stroke_.path.size() + 1).Delete();
    CreatePoint(change.square);
    if (change.left) {
      Play(Sfx(variant_.slot_sounds ? Cat("common/audio/aud_blue_slot_", platform.random.Int(1, SLOT_SOUNDS))
                                    : "common/audio/levelext/aud_flop"));
      Dot(*change.left).Delete();
    }
    return;
  }
  CreatePoint(square);
  world.trace.Debug(Cat("path = ", stroke_.path.size()));
  if (stroke_.path.size() >= 2) CreateLine(stroke_.path[stroke_.path.size() - 2], square);
  if (change.passed) Dot(*change.passed).Visible(false);
  // The figure is whole: nothing more may join it.
  if (stroke_.Matches(round_) && platform.pointer.Dragged() == DragDummy()) platform.pointer.StopDrag();
}

void Chess::EndPaint() {
  DeleteAllPic();
  const bool matches = stroke_.Matches(round_);
  stroke_ = {};
  if (!matches) return;
  if (round_ == Stroke::ROUNDS) {
    ++round_;
    return MgNextStage();
  }
  ++round_;
  PaintNextRound();
}

void Chess::PaintNextRound() {
  Play(Lock(true), variant_.round_sound ? Sfx("common/audio/levelext/aud_change_ref") : Action{},
       Animate(Own("obj_ofchess_mmg_2_cells"), Property::Alpha, {{0, 1}, {FADE, 0}}), [this] { PaintNextRoundEnd(); });
}

void Chess::PaintNextRoundEnd() {
  Save();
  CreateCells();
  ResetCells();
  DeleteAllPic();
  ShowFigure(round_);
  Play(Animate(Own("obj_ofchess_mmg_2_cells"), Property::Alpha, {{0, 0}, {FADE, 1}}), Lock(false));
}

// The last round is not kept: the win follows at once.
void Chess::MgNextStage() {
  Play(Lock(true), Animate(Own("obj_ofchess_mmg_2_cells"), Property::Alpha, {{0, 1}, {FADE, 0}}), [this] { Win(); });
}

void Chess::ShowFigure(int round) const {
  for (int figure = 1; figure <= Stroke::ROUNDS; ++figure) Piece("obj_ofchess_mmg_2_paint", figure).Visible(false);
  Piece("obj_ofchess_mmg_2_paints").Visible(true);
  Piece("obj_ofchess_mmg_2_paint", round).Visible(true);
}

void Chess::DeleteAllPic() const {
  for (const char* group : {"obj_ofchess_mmg_2_laser", "obj_ofchess_mmg_2_lights"}) {
    for (const ObjectRef& drawn : Piece(group).Children()) drawn.Delete();
  }
}

void Chess::CreatePoint(Square square) const {
  if (variant_.dots_sound) Play(Sfx("common/audio/levelext/aud_plop"));
  scene
      .Create(Kind::Sprite, Own("spr_ofchess_mmg_2_point_", square.row, "_", square.column),
              Own("obj_ofchess_mmg_2_laser"))
      .Resource(DOT_PICTURE)
      .Size(DOT_SIZE)
      .Pos(CentreOf(square))
      .Z(DOT_Z)
      .Input(false)
      .Visible(true);
}

// Along the segment: a positive angle turns the picture's y axis from straight down towards the right.
void Chess::CreateLine(Square from, Square to) const {
  const Vec2 start = CentreOf(from), end = CentreOf(to);
  const Vec2 way = end - start;
  scene.Create(Kind::Sprite, Own("spr_ofchess_mmg_2_line_", stroke_.path.size()), Own("obj_ofchess_mmg_2_laser"))
      .Resource(LINE_PICTURE)
      .Size(LINE_SIZE)
      .Input(false)
      .Pos((start + end) / 2)
      .Angle(std::atan2(way.x, way.y))
      .Set(Property::ScaleY, Distance(start, end) / LINE_LENGTH);
}

void Chess::ResetMMg2() {
  PaintInitVar();
  LoadState();
}

}  // namespace curio::levelext
