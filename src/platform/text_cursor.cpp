/*
 * Reads numbers, names, quoted texts and single characters off the front of a text. Each read
 * starts with AtEnd, which drops white space, and then shortens the remaining view by what it
 * took. A read that fails drops nothing more, so a caller can try another kind. Names and quoted
 * texts are views into the caller's text, which must outlive them.
 */
#include "platform/text_cursor.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace curio {
namespace {

constexpr size_t MOST_WHOLE_DIGITS = 15;  // a double holds every such number exactly

// The parameter is unsigned because std::isalnum is undefined for a negative char other than EOF.
bool IsNamePart(unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// As std::isspace in the "C" locale, which the game keeps.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool Contains(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

}  // namespace

bool TextCursor::AtEnd() {
  while (!rest_.empty() && IsSpace(rest_.front())) rest_.remove_prefix(1);
  return rest_.empty();
}

bool TextCursor::Take(char wanted) {
  if (AtEnd() || rest_.front() != wanted) return false;
  rest_.remove_prefix(1);
  return true;
}

std::optional<double> TextCursor::TakeNumber() {
  if (AtEnd()) return std::nullopt;
  // Most numbers of scene files are whole and short, and are read here exactly as from_chars would read them.
  const bool negative = rest_.front() == '-';
  size_t digits = negative ? 1 : 0;
  int64_t whole = 0;
  while (digits < rest_.size() && digits < MOST_WHOLE_DIGITS && IsDigit(rest_[digits])) {
    whole = whole * 10 + (rest_[digits++] - '0');
  }
  // "12px" gives 12 and leaves "px", but "12.5" and a number with too many digits go to from_chars
  // from their start.
  const bool ends_there = digits == rest_.size() || (!IsDigit(rest_[digits]) && !Contains(".eE", rest_[digits]));
  if (digits > (negative ? 1u : 0u) && ends_there) {
    rest_.remove_prefix(digits);
    return negative ? -static_cast<double>(whole) : static_cast<double>(whole);
  }
  double number = 0;
  const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
  // from_chars also accepts "inf" and "nan", which are turned down here.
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
  // Only the same kind of quote closes the text, so an apostrophe may stand between double quotes.
  const size_t close = rest_.find(rest_.front(), 1);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view text = rest_.substr(1, close - 1);
  rest_.remove_prefix(close + 1);
  return text;
}

}  // namespace curio
