#pragma once

#include <vector>

#include "levels/kit/puzzle_format.h"

namespace curio::level2 {

// An 8 x 8 screen to paint in four colours, like a model, three times over.
struct Painting {
  static constexpr int ROWS = 8;
  static constexpr int COLUMNS = 8;
  static constexpr int PICTURES = 3;
  static constexpr int COLOURS = 4;
  static constexpr int FINISHED = PICTURES + 1;  // the stage once the last picture is done

  // Both count from 1, from the top left of the player's screen.
  struct Cell {
    int row;
    int column;
  };
  // Colours 1 to 4; 0 is an empty cell.
  using Grid = std::array<std::array<int, COLUMNS>, ROWS>;

  static std::vector<Cell> AllCells();
  // The model of a stage. The player sees it mirrored, so the same cell stands at column 9 - c there.
  static const Grid& Model(int stage);

  int ColourOf(Cell cell) const;
  // Nothing once the last picture is done.
  int WantedColour(Cell cell) const;

  // Picks a colour, or lets it go if it is the one picked.
  void ChooseColour(int colour);
  bool HasColour() const { return current_button != 0; }
  // Paints the cell in the chosen colour, or clears it if it has that colour already.
  void Paint(Cell cell);
  bool IsComplete() const;
  // The next model, on an empty screen, with the same colour in hand.
  void NextPicture();
  bool IsFinished() const { return stage == FINISHED; }

  static void Describe(auto& io, auto& painting) {
    using namespace format;
    io("stage", painting.stage, Whole{1, FINISHED});
    io("current_button", painting.current_button, Whole{0, COLOURS});
    io("states", painting.states, ArrayOf<ArrayOf<Whole>>{{{0, COLOURS}}});
  }

  int stage = 1;
  int current_button = 0;
  Grid states{};
};

}  // namespace curio::level2
