#pragma once

#include "levels/kit/actions.h"

namespace curio::level2 {

// Once the spider is beaten, Marta can be reached in the net and the glade's ways out take presses again. The fight
// shows it as it is won, and the glade at every entry after.
inline Action GladeWayOn() {
  return Sequence(Visible("obj_hanging_clk_marta_2"), InputOn("obj_hanging_clk_marta_2"),
                  Enable("obj_grimglade_gates"));
}

}  // namespace curio::level2
