/*
 * Converts between platform names and enum values by their position in one table.
 */
#include "platform/device.h"

#include <algorithm>
#include <array>

namespace curio {
namespace {

// Must keep the order of PlatformKind, whose values index it: Ios is 2, and so is "ios".
constexpr std::array<std::string_view, 4> PLATFORM_NAMES{"pc", "mac", "ios", "android"};

}  // namespace

std::optional<PlatformKind> ParsePlatformKind(std::string_view name) {
  const auto found = std::ranges::find(PLATFORM_NAMES, name);
  if (found == PLATFORM_NAMES.end()) return std::nullopt;
  return static_cast<PlatformKind>(found - PLATFORM_NAMES.begin());
}

std::string_view Device::PlatformName() const { return PLATFORM_NAMES.at(static_cast<std::size_t>(platform)); }

}  // namespace curio
