/*
 * Keeps the rules of the switch puzzle without touching any picture on screen. Press changes the
 * grid of the current level, and MatchesPicture compares that grid with the wanted one.
 */
#include "levels/level1/mg_switchboardroom/switchboard.h"

namespace curio::level1 {
namespace {

using Cell = Switchboard::Cell;
using Grid = Switchboard::Grid;

constexpr std::array<Grid, Switchboard::LEVELS> PICTURES{
    Grid{{{0, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 1, 1}, {0, 0, 1, 0}}},
    Grid{{{1, 0, 0, 1}, {0, 1, 1, 0}, {0, 1, 1, 0}, {1, 0, 0, 1}}},
    Grid{{{1, 1, 1, 0}, {1, 0, 0, 0}, {1, 0, 1, 1}, {0, 0, 1, 1}}},
};

constexpr Cell CROSS[] = {{0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}};

// Works on const and changeable grids alike; row and column count from 1.
auto& At(auto& grid, Cell cell) { return Nth(Nth(grid, cell.row), cell.column); }

bool IsInRange(int line) { return line >= 1 && line <= Switchboard::SIZE; }

}  // namespace

std::vector<Cell> Switchboard::AllCells() {
  std::vector<Cell> cells;
  for (int row = 1; row <= SIZE; ++row) {
    for (int column = 1; column <= SIZE; ++column) cells.push_back({row, column});
  }
  return cells;
}

bool Switchboard::IsOn(Cell cell) const { return At(Nth(state, level), cell); }

bool Switchboard::IsWanted(Cell cell) const { return At(Nth(PICTURES, level), cell); }

bool Switchboard::MatchesPicture() const { return Nth(state, level) == Nth(PICTURES, level); }

std::vector<Cell> Switchboard::Press(Cell pressed) {
  std::vector<Cell> flipped;
  for (const Cell arm : CROSS) {
    const Cell cell{pressed.row + arm.row, pressed.column + arm.column};
    // Arms beyond the edge are dropped, not wrapped round: pressing {1, 1} flips {1, 1}, {1, 2}
    // and {2, 1}.
    if (!IsInRange(cell.row) || !IsInRange(cell.column)) continue;
    At(Nth(state, level), cell) = !IsOn(cell);
    flipped.push_back(cell);
  }
  return flipped;
}

// Few patterns can be reached from any given one, so a level that did not start dark might have no solution.
bool Switchboard::IsSound() const {
  // Starting at index level skips the current grid: at level 1 the second and third are checked,
  // at level 3 none.
  return std::all_of(state.begin() + level, state.end(), [](const Grid& untouched) { return untouched == Grid{}; });
}

}  // namespace curio::level1
