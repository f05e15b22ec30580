#pragma once

#include "levels/kit/story_location.h"

namespace curio::level3 {

// The two handles of the garage gate, one at the house door and one at the pond, which share a place in the bar.
inline const CountedItem GATE_PARTS{.item = "inv_gatepart_3_1",
                                    .counter = "txt_inv_gatepart_3_1_count",
                                    .parts = {"get_gatepart_3_1", "get_gatepart_3_2"},
                                    .flight = "assets/levels/level3/rm_home/zz_entrancedoor_3/inv/inv_gatepart_3_1"};

}  // namespace curio::level3
