/*
 * Runs the two stages of the chessboard puzzle and the passage between them. The saved record
 * decides which stage is in play: Reset, Skip and GetInfo ask IsPastBoard, and no separate flag is
 * kept. SetUp binds the pieces and creates the grid cells, WinMMg1 swaps the board for the grid,
 * and Win finishes the step and returns to the hall.
 */
#include "levels/levelext/mg_ofchess/chess.h"

#include "framework/core/profile_state.h"
#include "framework/core/reactions.h"
#include "framework/rules/puzzle_buttons.h"
#include "framework/rules/steps.h"

namespace curio::levelext {
namespace {

constexpr double SLIDE = 0.5;
constexpr double SLID_AWAY = -700;
constexpr double FADE = 0.3;

}  // namespace

void Chess::SetUp() {
  for (int piece = 1; piece <= PieceBoard::PIECES; ++piece) {
    Stone(piece)
        .Draggable(true)
        .FollowsPointer(true)
        .Bind(On::DragStart, [this, piece] { ItemStartDrag(piece); })
        .Bind(On::Drop, [this, piece] { ItemDrop(piece); })
        .OnHover([this, piece] { Enter(piece); }, [this, piece] { Leave(piece); });
  }
  DragDummy().Bind(On::Drop, [this] { EndPaint(); });
  CreateCells();
  PaintSetCells();
  // A replay stops here, so it adds no subscriber that acts on the hall.
  if (IsReplay()) return;
  // The hall's lid over the chess box goes once the board is solved, when the hall is next shown.
  world.reactions.AddSubscriber(
      win_step,
      [this] {
        if (IsWon()) Delete("obj_chess_cap");
      },
      "rm_hall_4");
}

// Whatever an earlier game left in the record, a game that has not begun starts from the first stage.
void Chess::Begin() {
  saved_.Save({});
  round_ = 1;
  stroke_ = {};
  DeleteAllPic();
  ShowFigure(1);
  ShowStage(1);
}

void Chess::Restore() {
  if (IsBoardCleared()) saved_.Save({});
  if (!saved_.Load().is_win) return ShowStage(1);
  ShowStage(2);
  LoadPaint();
  LoadState();
}

void Chess::PreOpen() {
  MiniGame::PreOpen();
  // PreClose switches the gesture back on under the same condition; the two have to stay paired,
  // or it would remain off once the puzzle is closed.
  if (variant_.suspends_drag_gesture) Play(DragGesture(false));
  PulseMarks();
  ChessLoad();
}

void Chess::PreClose() {
  if (variant_.suspends_drag_gesture) Play(DragGesture(true));
  MiniGame::PreClose();
}

std::optional<int> Chess::GetInfo() const { return IsPastBoard() ? 2 : 1; }

bool Chess::IsBoardCleared() const {
  const Value* board = world.steps.Record(win_step).own.Find("state");
  // A record without a "state" entry does not count as cleared.
  return board && board->AsBool() == false;
}

bool Chess::IsPastBoard() const {
  const std::optional<ChessRecord> saved = saved_.Read();
  return saved && saved->is_win;
}

// The height of -700 is also where WinMMg1 ends its slide, so calling this afterwards causes no
// jump. The hidden stage loses its input as well.
void Chess::ShowStage(int stage) const {
  const bool board = stage == 1;
  Piece("obj_ofchess_mmg_1").Y(board ? 0 : SLID_AWAY).Alpha(board ? 1 : 0).Visible(board).Input(board);
  Piece("obj_ofchess_mmg_2").Visible(!board).Input(!board);
}

void Chess::Reset(std::string_view how) {
  if (IsFullReset(how)) {
    // Begin renews the record and the strokes but does not touch board_, so the pieces are left to
    // ChessLoad, which runs once the fresh record is saved.
    Begin();
    return ChessLoad();
  }
  IsPastBoard() ? ResetMMg2() : ResetMMg1();
}

// A skip on the board leads to the grid and not to the win; once the record is past the board, a
// skip finishes the puzzle.
void Chess::Skip(std::string_view) { IsPastBoard() ? Win() : WinMMg1(); }

// The board slides off the top while the grid fades in beneath it.
void Chess::WinMMg1() {
  // The grid is made visible first so that its cells can fade in behind the sliding board; its
  // input comes on with ShowStage(2) at the end.
  Play(Lock(true), Sfx(variant_.slide_sound), Visible(Own("obj_ofchess_mmg_2")),
       Meanwhile(Animate(Own("obj_ofchess_mmg_2_cells"), Property::Alpha, {{0, 0}, {FADE, 1}})),
       Animate(Own("obj_ofchess_mmg_1"), Property::Y, {{0, 0}, {SLIDE, SLID_AWAY}}), Lock(false), [this] {
         PaintInitVar();
         CreateCells();
         PaintSetCells();
         ShowFigure(1);
         ShowStage(2);
         world.puzzle_buttons.ButtonInfo_Show();
       });
}

void Chess::Win() { Play(Lock(false), HidePuzzle(), Finish(win_step), CountStoryWin(), LeaveFor("rm_hall_4")); }

}  // namespace curio::levelext
