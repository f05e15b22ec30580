#pragma once

#include <array>

#include "levels/kit/puzzle_format.h"

namespace curio::level2 {

// Seven numbered tokens on the eight places of a ladder: the places 1, 2, 3, 5 along the top, 7, 8, 4, 6 below them,
// and a rung under each. A token slides along an edge into the empty place. Only half of all arrangements can be
// reached, so the one that opens the camper door is shown on the board.
struct CamperBoard {
  static constexpr int PLACES = 8;
  static constexpr int TOKENS = 7;
  static constexpr int EMPTY = 0;
  static constexpr int NONE = 0;

  // Entry i is the token on place i + 1, or EMPTY.
  using Row = std::array<int, PLACES>;

  static constexpr Row start{1, 2, 3, 4, 5, 6, 7, EMPTY};
  static constexpr Row camping_win{7, 3, 6, 1, 4, 5, 2, EMPTY};
  // The neighbours of each place, in the order in which a press tries them; NONE fills the row.
  static constexpr std::array<std::array<int, 3>, PLACES> camping_routes{{
      {2, 7, NONE},
      {1, 8, 3},
      {2, 4, 5},
      {3, 8, 6},
      {3, 6, NONE},
      {4, 5, NONE},
      {1, 8, NONE},
      {2, 4, 7},
  }};

  int TokenOn(int place) const { return value.at(place - 1); }
  // Where the token on the place would slide to, or NONE: a press on the empty place or on a token with no empty
  // neighbour moves nothing.
  int FreeNeighbour(int place) const;
  // Slides the token from the place into its free neighbour, and says where it went, or NONE.
  int Slide(int place);
  bool CampingCheckWin() const { return value == camping_win; }

  static void Describe(auto& io, auto& board) {
    using namespace format;
    io("camping", board.value, Record{[](auto& field, auto& row) {
         field("value", row, ArrayOf<Whole>{{0, TOKENS}});
       }});
  }
  // Each token once, and one empty place.
  bool IsSound() const;

  Row value = start;
};

}  // namespace curio::level2
