#pragma once

#include <string_view>

#include "levels/kit/actions.h"
#include "platform/format.h"

namespace curio::levelext {

// An effect of the bonus chapter, by its name in the chapter's sound folder.
inline Action Sound(std::string_view name) { return Sfx(Cat("common/audio/levelext/", name)); }

}  // namespace curio::levelext
