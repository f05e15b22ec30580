#pragma once

#include <optional>

#include "levels/levelext/mg_ofchess/piece_board.h"
#include "levels/levelext/mg_ofchess/stroke.h"

namespace curio::levelext {

// What the chessboard keeps in the record of its win step. A default record is a fresh start.
struct ChessRecord {
  // The spread after the last move that did not solve the first stage; the solving move is not kept.
  PieceBoard board;
  // The first stage is behind, solved or skipped.
  bool is_win = false;
  // The round of the second stage, from its start on.
  std::optional<int> round;

  bool IsSound() const { return board.IsSound() && is_win == round.has_value(); }

  static void Describe(auto& io, auto& chess) {
    using namespace format;
    PieceBoard::Describe(io, chess.board);
    io("is_win", chess.is_win, FLAG);
    io("game", chess, Record{[](auto& field, auto& record) {
         field("state", record.round, Whole{1, Stroke::ROUNDS});
       }});
  }
};

}  // namespace curio::levelext
