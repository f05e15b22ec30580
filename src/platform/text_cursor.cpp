#include "platform/text_cursor.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace curio {
namespace {

bool IsNamePart(unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; }

}  // namespace

bool TextCursor::AtEnd() {
  while (!rest_.empty() && std::isspace(static_cast<unsigned char>(rest_.front()))) rest_.remove_prefix(1);
  return rest_.empty();
}

bool TextCursor::Take(char wanted) {
  if (AtEnd() || rest_.front() != wanted) return false;
  rest_.remove_prefix(1);
  return true;
}

std::optional<double> TextCursor::TakeNumber() {
  if (AtEnd()) return std::nullopt;
  double number = 0;
  const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
  if (error != std::errc{} || !std::isfinite(number)) return std::nullopt;
  rest_.remove_prefix(end - rest_.data());
  return number;
}

std::string_view TextCursor::TakeName() {
  if (AtEnd()) return {};
  size_t length = 0;
  while (length < rest_.size() && IsNamePart(rest_[length])) ++length;
  const std::string_view name = rest_.substr(0, length);
  rest_.remove_prefix(length);
  return name;
}

std::optional<std::string_view> TextCursor::TakeQuoted() {
  if (AtEnd() || (rest_.front() != '\'' && rest_.front() != '"')) return std::nullopt;
  const size_t close = rest_.find(rest_.front(), 1);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view text = rest_.substr(1, close - 1);
  rest_.remove_prefix(close + 1);
  return text;
}

}  // namespace curio
