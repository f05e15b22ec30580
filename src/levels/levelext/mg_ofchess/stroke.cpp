/*
 * Turns the squares that a pointer enters into one growing or shrinking stroke, and tests that
 * stroke against the figures. Enter keeps path and corners in step and answers with the dot that
 * has to go. Matches only reads the path, so it may be asked after each change.
 */
#include "levels/levelext/mg_ofchess/stroke.h"

#include <algorithm>
#include <cstdlib>

namespace curio::levelext {
namespace {

bool Holds(const std::vector<Square>& squares, Square square) {
  return std::ranges::find(squares, square) != squares.end();
}

// The row step and the column step from a to b equal those from b to c.
bool IsAligned(Square a, Square b, Square c) {
  return b.row - a.row == c.row - b.row && b.column - a.column == c.column - b.column;
}

}  // namespace

// clang-format off
const std::array<std::vector<Square>, Stroke::ROUNDS> Stroke::FIGURES{{
    {{4, 1}, {3, 1}, {2, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {2, 7}, {1, 8}, {2, 8}, {3, 8}, {4, 8},
     {4, 7}},
    {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 6}, {3, 6}, {4, 7},
     {4, 8}, {3, 8}, {2, 8}},
    {{1, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {4, 3}, {4, 4}, {3, 4}, {2, 5}, {1, 5}, {1, 6}, {1, 7}, {2, 7}, {3, 7},
     {4, 8}},
}};
// clang-format on

bool Stroke::AreNeighbours(Square a, Square b) {
  return a != b && std::abs(a.row - b.row) <= 1 && std::abs(a.column - b.column) <= 1;
}

Stroke::Change Stroke::Enter(Square square) {
  if (!path.empty()) {
    const Square end = path.back();
    // A pointer that skips a square adds nothing until it comes onto a neighbour of the end.
    if (square == end || !AreNeighbours(end, square)) return {};
    if (path.size() >= 2 && square == path[path.size() - 2]) {
      path.pop_back();
      if (!corners.empty() && corners.back() == end) corners.pop_back();
      // This square was a corner only through the step now undone; the size test keeps the
      // stroke's first square.
      if (corners.size() > 1 && corners.back() == square) corners.pop_back();
      Change back{.kind = Change::STEPPED_BACK, .square = square};
      // A square that is still a corner from an earlier pass keeps its dot.
      if (!Holds(corners, end)) back.left = end;
      return back;
    }
  }
  if (path.empty()) corners.push_back(square);
  path.push_back(square);
  Change added{.kind = Change::ADDED, .square = square};
  if (path.size() >= 3) {
    const Square a = path[path.size() - 3];
    const Square b = path[path.size() - 2];
    // From (1, 1) over (1, 2) to (1, 3) both steps are (0, 1), so (1, 2) is passed; going on to
    // (2, 3) makes (1, 3) a corner.
    if (IsAligned(a, b, square)) {
      if (!Holds(corners, b)) added.passed = b;
    } else if (corners.empty() || corners.back() != b) {
      corners.push_back(b);
    }
  }
  return added;
}

bool Stroke::Matches(int round) const {
  const std::vector<Square>& figure = Nth(FIGURES, round);
  // Holding each other's squares both ways makes order and repeats irrelevant; an empty path fails
  // the first test.
  return std::ranges::all_of(figure, [this](Square square) { return Holds(path, square); }) &&
         std::ranges::all_of(path, [&figure](Square square) { return Holds(figure, square); });
}

}  // namespace curio::levelext
