#pragma once

#include "levels/kit/sliding_tokens.h"
#include "levels/level3/rm_home/entrance_door_board.h"

namespace curio::level3 {

// The coloured buttons of the house door's lock: a press on a cell slides its button into the empty cell linked to
// it.
class EntranceDoorLock : public SlidingTokens<EntranceDoorBoard> {
 public:
  explicit EntranceDoorLock(World& world)
      : SlidingTokens(world, {.step = "win_entrancedoor",
                              .places = EntranceDoorBoard::CELLS,
                              .area = "obj_entrancedoor_3_mmg_clk_",
                              .token = "obj_entrancedoor_3_button_",
                              .sound = "common/audio/level3/aud_chip_replace6",
                              .token_on = &EntranceDoorBoard::ButtonOn,
                              .is_won = &EntranceDoorBoard::EntrancedoorCheckWin,
                              .solved = {.value = EntranceDoorBoard::solved,
                                         .value_c = EntranceDoorBoard::ColoursOf(EntranceDoorBoard::solved)}}) {}

  void InitMmgEntrancedoor(Action on_solved) { Init(std::move(on_solved)); }
  void EntrancedoorSkip() { Skip(); }
  void EntrancedoorReset() { Reset(); }
};

}  // namespace curio::level3
