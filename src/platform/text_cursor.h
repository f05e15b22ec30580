#pragma once

#include <optional>
#include <string_view>

namespace curio {

// Walks through a short text for the platform's small parsers. Each operation first passes over white space.
class TextCursor {
 public:
  explicit TextCursor(std::string_view text) : rest_(text) {}

  bool AtEnd();
  bool Take(char wanted);
  std::optional<double> TakeNumber();
  // Letters, digits, underscores and dots; empty when there are none.
  std::string_view TakeName();
  // The text between a pair of single or double quotes.
  std::optional<std::string_view> TakeQuoted();

 private:
  std::string_view rest_;
};

}  // namespace curio
