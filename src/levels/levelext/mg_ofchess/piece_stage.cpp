// The chessboard's first stage: carrying the pieces from square to square.

#include "framework/rules/control_feedback.h"
#include "framework/rules/cursors.h"
#include "levels/levelext/mg_ofchess/chess.h"
#include "platform/pointer.h"

namespace curio::levelext {
namespace {

constexpr double CARRIED_Z = 5;
constexpr double MOVE_SECONDS = 0.3;
constexpr double RETURN_SECONDS = 0.4;
constexpr Vec2 CELL_AREA{70, 70};

// In the space of the board's cells, which the pieces share.
Vec2 CentreOf(Square square) { return {177 + 75.0 * square.column, 12 + 75.0 * square.row}; }

std::vector<Square> BoardSquares() { return SquaresOf(PieceBoard::SIZE, PieceBoard::SIZE); }

}  // namespace

void Chess::PulseMarks() const {
  for (const Square square : BoardSquares()) {
    if (const ObjectRef mark = Piece("spr_ofchess_mmg_1_add_", square.row, "_", square.column, "_red")) {
      Pulse(mark, {.period = 1, .to = 0.6});
    }
  }
}

void Chess::ChessLoad() {
  if (!saved_.Exists() || IsBoardCleared()) saved_.Save({});
  board_ = saved_.Load().board;
  number_.reset();
  ChessInit();
}

// The cells are made here, over the board's squares; a blocked one takes no piece.
void Chess::ChessInit() const {
  for (const Square square : BoardSquares()) {
    scene
        .Create(Kind::Group, Own("obj_ofchess_mmg_1_use_", square.row, "_", square.column),
                Own("obj_ofchess_mmg_1_use"))
        .Pos(CentreOf(square))
        .Input(!PieceBoard::IsBlocked(square))
        .InputRect(Rect::Around({0, 0}, CELL_AREA));
    if (const int piece = board_.PieceAt(square); piece > 0) Stone(piece).Pos(CentreOf(square));
  }
}

// A piece leaves the board as soon as it is taken up, so that it may be put back where it stood.
void Chess::ItemStartDrag(int piece) {
  Play(Sfx("common/audio/levelext/aud_clk_chip7"));
  Stone(piece).Z(CARRIED_Z);
  number_ = board_.Lift(piece);
}

void Chess::ItemDrop(int piece) {
  Play(Sfx("common/audio/levelext/aud_chip_placing1"));
  const std::optional<Square> from = std::exchange(number_, std::nullopt);
  if (!from) return;
  if (const std::optional<Square> target = TargetOf(piece)) {
    board_.Put(piece, *target);
    Stone(piece).Z(0);
    return Land(piece, *target, MOVE_SECONDS, false);
  }
  Land(piece, *from, RETURN_SECONDS, true);
}

// The first free cell, in reading order, that the piece's foot was let go over.
std::optional<Square> Chess::TargetOf(int piece) const {
  const ObjectRef foot = Piece("obj_ofchess_mmg_1_circle_", piece, "_intersect");
  for (const Square square : BoardSquares()) {
    if (board_.IsFree(square) && platform.pointer.IsReleasedOver(foot, BoardCell(square))) return square;
  }
  return std::nullopt;
}

// From where it was let go; a refused piece takes its square back only once it is home.
void Chess::Land(int piece, Square square, double seconds, bool lands_home) {
  const std::string stone = Own("spr_ofchess_mmg_1_circle_", piece);
  Play(Lock(true), Animate(stone, Property::Pos, {{0, Stone(piece)->pos}, {seconds, CentreOf(square)}}), Lock(false),
       [this, piece, square, lands_home] {
         if (lands_home) {
           Stone(piece).Z(0);
           board_.Put(piece, square);
         }
         AfterMove();
       });
}

// The solving move is not saved: the record keeps the spread before it.
void Chess::AfterMove() {
  if (board_.IsSolved()) return WinMMg1();
  saved_.Edit([this](ChessRecord& saved) { saved.board = board_; });
}

void Chess::ResetMMg1() {
  saved_.Save({});
  ChessLoad();
}

void Chess::Enter(int piece) const {
  world.cursors.SetDirectly(CURSOR_HAND);
  FadeFocusIn(Piece("spr_ofchess_mmg_1_circle_", piece, "_add"));
}

void Chess::Leave(int piece) const {
  world.cursors.SetDirectly(CURSOR_DEFAULT);
  FadeFocusOut(Piece("spr_ofchess_mmg_1_circle_", piece, "_add"));
}

}  // namespace curio::levelext
