#pragma once

#include <cstdint>
#include <string>

namespace curio {

struct PlatformOptions {
  std::string assets_folder = "assets";
  std::string profiles_folder;  // profiles and settings; empty: kept in memory only
  std::string platform_name = "pc";
  bool developer = false;
  bool editor = false;  // counts only in the developer build
  uint64_t seed = 1;
};

}  // namespace curio
