/*
 * Holds the rules of the sliding tiles: where a tile lies, where it may go, which way it travels
 * and when the board is won. The rules rest on tile n staying in row n, which Targets keeps by
 * offering cells of the tile's own row only. Move itself checks nothing, so a caller asks CanMove
 * first.
 */
#include "levels/levelext/items/toolbox_board.h"

namespace curio::levelext {

ToolboxBoard::Cell ToolboxBoard::Find(int tile) const {
  for (int row = 1; row <= ROWS; ++row) {
    for (int column = 1; column <= COLUMNS; ++column) {
      if (At({row, column}) == tile) return {row, column};
    }
  }
  // Row 0 marks a tile that is not on the board; Targets tests for it before using the cell.
  return {};
}

bool ToolboxBoard::IsOpen(Cell cell) const {
  for (int row = cell.row; row <= ROWS; ++row) {
    if (At({row, cell.column}) != 0) return false;
  }
  return true;
}

// At the start tile 4 may go to columns 2 and 3, while tiles 1 to 3 are blocked from below. Once
// tile 4 is in column 3, tile 3 may go only to column 2, as tile 4 lies under its place in column
// 3.
std::vector<ToolboxBoard::Cell> ToolboxBoard::Targets(int tile) const {
  const Cell from = Find(tile);
  if (from.row == 0 || !IsOpen({from.row + 1, from.column})) return {};
  std::vector<Cell> targets;
  for (int column = 1; column <= COLUMNS; ++column) {
    if (column != from.column && IsOpen({from.row, column})) targets.push_back({from.row, column});
  }
  return targets;
}

bool ToolboxBoard::CanMove(int tile, Cell to) const {
  const std::vector<Cell> targets = Targets(tile);
  return std::find(targets.begin(), targets.end(), to) != targets.end();
}

std::array<ToolboxBoard::Cell, 4> ToolboxBoard::Path(int tile, Cell to) const {
  const Cell from = Find(tile);
  return {from, Cell{ROWS, from.column}, Cell{ROWS, to.column}, to};
}

void ToolboxBoard::Move(int tile, Cell to) {
  const Cell from = Find(tile);
  Nth(Nth(array, from.row), from.column) = 0;
  Nth(Nth(array, to.row), to.column) = tile;
}

// Any tile in the goal column of row n must be tile n, so a test for a filled cell is enough.
bool ToolboxBoard::IsSolved() const {
  for (int row = 1; row <= TILES; ++row) {
    if (At({row, GOAL_COLUMN}) == 0) return false;
  }
  return true;
}

bool ToolboxBoard::IsSound() const {
  for (int row = 1; row <= ROWS; ++row) {
    int tiles = 0;
    for (int column = 1; column <= COLUMNS; ++column) {
      const int tile = At({row, column});
      if (tile != 0 && tile != row) return false;
      tiles += tile != 0 ? 1 : 0;
    }
    if (tiles != (row <= TILES ? 1 : 0)) return false;
  }
  return true;
}

}  // namespace curio::levelext
