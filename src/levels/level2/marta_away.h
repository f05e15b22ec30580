#pragma once

#include "levels/kit/saved_field.h"

namespace curio::level2 {

// Marta is on her way to Sam at the settlement gate: set at her second click in the grim glade, cleared once Sam has
// seen her there. Meanwhile the glade's bank of snow stays shut from outside.
inline const SavedField<bool> MARTA_AWAY{"clk_marta_2", "flag"};

}  // namespace curio::level2
