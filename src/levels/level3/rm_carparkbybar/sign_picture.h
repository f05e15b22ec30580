#pragma once

#include "levels/kit/puzzle_format.h"

namespace curio::level3 {

// The picture on the sign: nine tiles on three rows of three positions, numbered row by row from the top left. Four
// of the outer positions lie face down, either the first four or the last four; the middle one never does, and joins
// the two halves. Two face-up tiles trade places, and turning the board over turns the other four face down. The
// picture is whole when every tile lies on the position of its number.
struct SignPicture {
  static constexpr int POSITIONS = 9;
  static constexpr int FACE_DOWN = 4;
  static constexpr int NONE = 0;

  using Layout = std::array<int, POSITIONS>;  // the tile on each position
  using Group = std::array<int, FACE_DOWN>;   // the positions that lie face down

  static constexpr Layout START{3, 5, 2, 1, 6, 4, 9, 8, 7};
  static constexpr Group FIRST_FOUR{1, 2, 3, 4};
  static constexpr Group LAST_FOUR{6, 7, 8, 9};

  // What a press on a face-up tile does.
  enum class Press { Select, Deselect, Swap };

  // The record that the sign keeps before the puzzle is laid out: no tile anywhere, nothing selected.
  static SignPicture Blank();

  int TileOn(int position) const { return Nth(state, position); }
  // The position that holds the tile, NONE if none does.
  int PositionOf(int tile) const { return PlaceOf(state, tile); }
  bool IsFaceDown(int position) const { return PlaceOf(backs, position) != 0; }
  bool IsLaidOut() const { return PositionOf(1) != NONE; }
  bool IsSolved() const;

  Press Pressed(int tile) const;
  // Trades the places of two face-up tiles and drops the selection; false, with nothing changed, for any other pair.
  bool Swap(int tile, int other);
  // The other four face down. The selection is dropped.
  void TurnOver();
  Group NextBacks() const { return backs == FIRST_FOUR ? LAST_FOUR : FIRST_FOUR; }

  static void Describe(auto& io, auto& picture) {
    using namespace format;
    io("state", picture.state, ArrayOf<Whole>{{0, POSITIONS}});
    io("clk", picture.clk, Whole{0, POSITIONS});
    io("backs", picture.backs, ArrayOf<Whole>{{1, POSITIONS}});
  }
  // Each tile once (or the blank record), one of the two groups face down, and a selected tile face up. The winning
  // swap is never saved.
  bool IsSound() const;

  Layout state = START;
  int clk = NONE;  // the selected tile
  Group backs = FIRST_FOUR;
};

}  // namespace curio::level3
