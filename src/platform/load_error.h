#pragma once

#include <stdexcept>
#include <string_view>

namespace curio {

// A data file that is missing or malformed. The message reads "file:line: what is wrong".
class LoadError : public std::runtime_error {
 public:
  LoadError(std::string_view file, std::string_view problem);
  LoadError(std::string_view file, int line, std::string_view problem);
};

// The line, counted from 1, on which a byte of a text stands.
int LineAt(std::string_view text, std::size_t offset);

}  // namespace curio
