#pragma once

#include "levels/kit/sliding_tokens.h"
#include "levels/level2/rm_settlement/camper_board.h"

namespace curio::level2 {

// The tokens on the camper's door: a press slides a token into the empty place beside it.
class Camper : public SlidingTokens<CamperBoard> {
 public:
  explicit Camper(World& world)
      : SlidingTokens(world, {.step = "win_camping",
                              .places = CamperBoard::PLACES,
                              .area = "obj_camper_mmg_clk_",
                              .token = "obj_camper_button_",
                              .sound = "common/audio/level2/aud_chip_replace3",
                              .token_on = &CamperBoard::TokenOn,
                              .is_won = &CamperBoard::CampingCheckWin,
                              .solved = {.value = CamperBoard::camping_win},
                              .draws_at_init = true}) {}

  void InitMmgCamping(Action on_solved) { Init(std::move(on_solved)); }
  void CampingSkip() { Skip(); }
  void CampingReset() { Reset(); }
};

}  // namespace curio::level2
