/*
 * Holds the three models and the rules for painting a copy of them. A colour is picked with
 * ChooseColour and laid on a cell with Paint; once IsComplete finds the screen equal to the model,
 * NextPicture moves on. After the third picture the stage is 4, which has no model, so the methods
 * that compare with one ask IsFinished first.
 */
#include "levels/level2/mg_screen/painting.h"

namespace curio::level2 {
namespace {

using Grid = Painting::Grid;

// 1 red, 2 yellow, 3 green, 4 blue. None of them is the same in a mirror.
constexpr std::array<Grid, Painting::PICTURES> MODELS{
    // A boat under sail
    Grid{{{0, 0, 0, 1, 0, 0, 0, 0},
          {0, 0, 0, 1, 2, 0, 0, 0},
          {0, 0, 0, 1, 2, 2, 0, 0},
          {0, 0, 0, 1, 2, 2, 2, 0},
          {0, 0, 0, 1, 0, 0, 0, 0},
          {3, 3, 3, 3, 3, 3, 3, 0},
          {0, 3, 3, 3, 3, 3, 0, 0},
          {4, 4, 4, 4, 4, 4, 4, 4}}},
    // A tree, with the sun in a corner
    Grid{{{2, 2, 0, 0, 0, 0, 0, 0},
          {2, 2, 0, 0, 3, 0, 0, 0},
          {0, 0, 0, 3, 3, 3, 0, 0},
          {0, 0, 3, 3, 3, 3, 3, 0},
          {0, 0, 0, 3, 1, 3, 0, 0},
          {0, 0, 0, 0, 1, 0, 0, 0},
          {0, 0, 0, 0, 1, 0, 0, 0},
          {4, 4, 4, 4, 4, 4, 4, 4}}},
    // A key
    Grid{{{0, 1, 1, 1, 1, 0, 0, 0},
          {0, 1, 2, 2, 1, 0, 0, 0},
          {0, 1, 1, 1, 1, 0, 0, 0},
          {0, 0, 0, 3, 0, 0, 0, 0},
          {0, 0, 0, 3, 0, 0, 0, 0},
          {0, 0, 0, 3, 4, 4, 0, 0},
          {0, 0, 0, 3, 0, 0, 0, 0},
          {0, 0, 0, 3, 4, 4, 4, 0}}},
};

int At(const Grid& grid, Painting::Cell cell) { return Nth(Nth(grid, cell.row), cell.column); }

}  // namespace

// Row by row, each from left to right: 64 cells.
std::vector<Painting::Cell> Painting::AllCells() {
  std::vector<Cell> cells;
  for (int row = 1; row <= ROWS; ++row) {
    for (int column = 1; column <= COLUMNS; ++column) cells.push_back({row, column});
  }
  return cells;
}

const Grid& Painting::Model(int stage) { return Nth(MODELS, stage); }

int Painting::ColourOf(Cell cell) const { return At(states, cell); }

// The test comes first because Model has no entry for stage 4.
int Painting::WantedColour(Cell cell) const { return IsFinished() ? 0 : At(Model(stage), cell); }

void Painting::ChooseColour(int colour) { current_button = colour == current_button ? 0 : colour; }

void Painting::Paint(Cell cell) {
  int& painted = Nth(Nth(states, cell.row), cell.column);
  // With no colour in hand the cell ends up empty whatever it held, as both outcomes are 0.
  painted = painted == current_button ? 0 : current_button;
}

// Cells that are empty in the model must be empty on the screen too, so one stray cell keeps the
// picture open.
bool Painting::IsComplete() const { return !IsFinished() && states == Model(stage); }

void Painting::NextPicture() {
  ++stage;
  states = {};
}

}  // namespace curio::level2
