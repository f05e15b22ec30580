#pragma once

// Some cases start from what takes long to make by play: a folder of real profiles, the moments of a walkthrough.
// ctest runs every case in a process of its own, so there a case of its own makes each of these once, before the
// others, and keeps it in the folder that CURIO_MADE_ONCE names; the others take it from there. Run any other way, a
// process makes what it needs itself, once.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/format.h"

namespace curio {

// Where the thing of that name is kept, when a folder for them is given.
inline std::optional<std::string> MadeOncePath(std::string_view name) {
  const char* folder = std::getenv("CURIO_MADE_ONCE");
  if (!folder || !*folder) return std::nullopt;
  return Cat(folder, "/", name);
}

// Puts what `make` writes at a path into place at `kept` once it answers that it made it whole, so that a case that
// reads it never finds it half made. What was kept before goes in any case.
template <class Make>
bool KeepMadeOnce(const std::string& kept, const Make& make) {
  namespace fs = std::filesystem;
  fs::create_directories(fs::path(kept).parent_path());
  const std::string part = kept + ".part";
  fs::remove_all(part);
  fs::remove_all(kept);
  if (!make(part)) return false;
  fs::rename(part, kept);
  return true;
}

}  // namespace curio
