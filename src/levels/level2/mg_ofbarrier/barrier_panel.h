#pragma once

#include <functional>

#include "levels/kit/puzzle_format.h"

namespace curio::level2 {

// Three rows of three buttons and three stages: in stage s every row wants its button s. The buttons of a row stand
// at shuffled places, so the player goes by their symbols.
struct BarrierPanel {
  static constexpr int STAGES = 3;
  static constexpr int ROWS = 3;
  static constexpr int BUTTONS = 3;

  // What a press did to its row.
  enum class Press { Chosen, Again, Moved };

  // Every button has a number of its own: row 1 holds 1 to 3, row 2 holds 4 to 6.
  static int NumberOf(int row, int button) { return (row - 1) * BUTTONS + button; }
  // The button that a row holds chosen, 0 for none.
  int ChoiceOf(int row) const { return Nth(flag, row) ? Nth(is_used, row)[1] : 0; }

  Press Choose(int row, int button);
  bool IsAllFound() const;
  bool IsLastStage() const { return stage == STAGES; }
  // The rows are free again, for the next stage.
  void NextStage();

  static void Describe(auto& io, auto& panel) {
    using namespace format;
    io("state", panel.state, ArrayOf<ArrayOf<Whole>>{{{0, ROWS * BUTTONS}}});
    io("stage", panel.stage, Whole{1, STAGES});
    io("is_used", panel.is_used, ArrayOf<ArrayOf<Whole>>{{{0, ROWS}}});
    io("flag", panel.flag, ArrayOf<Flag>{FLAG});
  }
  bool IsSound() const;

  // For each stage and row, the number of the button chosen there; 0 for none.
  std::array<std::array<int, ROWS>, STAGES> state{};
  int stage = 1;
  // For each row of the stage in play, {row, button} of its choice; {0, 0} for none.
  std::array<std::array<int, 2>, ROWS> is_used{};
  std::array<bool, ROWS> flag{};
};

// Where a row's three buttons stand, in game units.
using ButtonPlaces = std::array<double, BarrierPanel::BUTTONS>;
inline constexpr ButtonPlaces BUTTON_PLACES{551, 739, 927};

// Five rounds of swapping neighbours by coin toss. `toss` answers 1 or 2; on 2 the pair is swapped.
void Shuffle(ButtonPlaces& places, const std::function<int()>& toss);

}  // namespace curio::level2
