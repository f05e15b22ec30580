#pragma once

#include "levels/kit/story_location.h"

namespace curio::level2 {

// The three planks that share one place in the bar: two lie at the settlement gate, one in the grim glade.
inline const CountedItem PLANKS{.item = "inv_plank_2_1",
                                .counter = "txt_inv_plank_2_1_count",
                                .parts = {"get_plank_2_1", "get_plank_2_2", "get_plank_2_3"},
                                .flight = "assets/levels/level2/rm_settlementgate/zz_carriage/inv/inv_plank_2_1"};

}  // namespace curio::level2
