#pragma once

#include "levels/kit/mini_game.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/levelext/mg_ofchess/chess_record.h"

namespace curio::levelext {

// The hall's chessboard: the eight pieces spread so that none threatens another (piece_stage.cpp), then three figures
// to trace in one stroke each (stroke_stage.cpp).
class Chess : public MiniGame {
 public:
  struct Variant {
    bool suspends_drag_gesture;
    const char* slide_sound;  // as the board gives way to the grid
    bool dots_sound;
    bool slot_sounds;  // a dot taken back sounds one of the slots at random
    bool round_sound;
  };
  static constexpr Variant STORY{.suspends_drag_gesture = true,
                                 .slide_sound = "common/audio/levelext/aud_wood_slide",
                                 .dots_sound = true,
                                 .slot_sounds = false,
                                 .round_sound = true};
  static constexpr Variant REPLAY{.suspends_drag_gesture = false,
                                  .slide_sound = "common/audio/levelext/aud_open_metal_cover",
                                  .dots_sound = false,
                                  .slot_sounds = true,
                                  .round_sound = false};

  Chess(World& world, std::string_view name, Variant variant) : MiniGame(world, name), variant_(variant) {}

  void PreOpen() override;
  void PreClose() override;
  // A replay that the selector makes playable again is reset whole: whatever the stage, everything goes back to the
  // board's start at once.
  void Reset(std::string_view how) override;
  void Skip(std::string_view) override;
  // The rules of the stage in play.
  std::optional<int> GetInfo() const override;

 private:
  void SetUp() override;
  void Begin() override;
  void Restore() override;

  bool IsPastBoard() const;
  // The board's reset leaves false in place of the boards, which the next build reads as a fresh start.
  bool IsBoardCleared() const;
  void ShowStage(int stage) const;
  void WinMMg1();
  void Win();

  // The pieces
  void PulseMarks() const;
  void ChessLoad();
  void ChessInit() const;
  void ItemStartDrag(int piece);
  void ItemDrop(int piece);
  std::optional<Square> TargetOf(int piece) const;
  void Land(int piece, Square square, double seconds, bool lands_home);
  void AfterMove();
  void ResetMMg1();
  void Enter(int piece) const;
  void Leave(int piece) const;
  ObjectRef Stone(int piece) const { return Piece("spr_ofchess_mmg_1_circle_", piece); }
  ObjectRef BoardCell(Square square) const { return Piece("obj_ofchess_mmg_1_use_", square.row, "_", square.column); }

  // The strokes
  void PaintInitVar();
  void CreateCells() const;
  void PaintSetCells();
  void LoadPaint();
  void LoadState();
  void Save() const;
  void ResetCells();
  void CellClk(Square square);
  void ToCell(Square square);
  void EndPaint();
  void PaintNextRound();
  void PaintNextRoundEnd();
  void MgNextStage();
  void ShowFigure(int round) const;
  void DeleteAllPic() const;
  void CreatePoint(Square square) const;
  void CreateLine(Square from, Square to) const;
  void ResetMMg2();
  ObjectRef GridCell(Square square) const { return Piece("obj_ofchess_mmg_2_cell_", square.row, "_", square.column); }
  ObjectRef Dot(Square square) const { return Piece("spr_ofchess_mmg_2_point_", square.row, "_", square.column); }
  ObjectRef DragDummy() const { return Piece("obj_ofchess_mmg_2_drag_dummy"); }

  const Variant variant_;
  PieceBoard board_;
  // Where the carried piece came from.
  std::optional<Square> number_;
  int round_ = 1;
  Stroke stroke_;
  SavedPuzzle<ChessRecord> saved_{world, win_step};
};

}  // namespace curio::levelext
