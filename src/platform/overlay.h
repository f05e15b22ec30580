#pragma once

#include <string_view>

namespace curio {

// The scene's layer for developer tools. It lies above the interface root and does not fade or lock with it.
inline constexpr std::string_view OVERLAY_ROOT = "overlay_root";

}  // namespace curio
