/*
 * Joins file, line and problem into the exception's text; an offset's line is one plus the
 * newlines before it, so a newline counts to the line it ends.
 */
#include "platform/load_error.h"

#include <algorithm>

#include "platform/format.h"

namespace curio {

LoadError::LoadError(std::string_view file, std::string_view problem) : runtime_error(Cat(file, ": ", problem)) {}

LoadError::LoadError(std::string_view file, int line, std::string_view problem)
    : LoadError(Cat(file, ':', line), problem) {}

int LineAt(std::string_view text, std::size_t offset) {
  return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

}  // namespace curio
