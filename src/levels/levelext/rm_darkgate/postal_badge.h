#pragma once

#include "levels/kit/story_location.h"

namespace curio::levelext {

// The two halves of the postal badge share one place in the bar; each flies in as the picture given here.
inline CountedItem PostalBadge(std::string flight = {}) {
  return {.item = "inv_postalbadge_4_1",
          .counter = "txt_inv_postalbadge_4_1_count",
          .parts = {"get_postalbadge_4_1", "get_postalbadge_4_2"},
          .flight = std::move(flight)};
}

}  // namespace curio::levelext
