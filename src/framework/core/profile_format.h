#pragma once

// The profile state as it is saved.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/profile_state.h"

namespace curio {

Value WriteProfileState(const ProfileState& state);
// Only what lies along the dotted path, for a look-up of it: the same answer as in the whole.
Value WriteProfileState(const ProfileState& state, std::string_view along);

// Nothing for a value that is no profile at all. A field of the wrong type or range gets its default, so that one bad
// number does not cost the player the game, and its path is added to `bad_fields`.
std::optional<ProfileState> ReadProfileState(const Value& saved, std::vector<std::string>& bad_fields,
                                             ProfileState blank = {});

}  // namespace curio
