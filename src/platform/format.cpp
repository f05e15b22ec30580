#include "platform/format.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace curio {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr double LARGEST_EXACT_INTEGER = 9007199254740992.0;

struct Character {
  char32_t code;
  std::size_t bytes;
};

Character FirstCharacter(std::string_view text) {
  constexpr Character BROKEN{REPLACEMENT_CHARACTER, 1};
  constexpr std::array<char32_t, 5> SMALLEST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.at(0));
  if (lead < 0x80) return {lead, 1};
  const std::size_t bytes = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0xC0 || lead > 0xF4 || text.size() < bytes) return BROKEN;
  char32_t code = lead & (0x7F >> bytes);
  for (const char byte : text.substr(1, bytes - 1)) {
    if ((byte & 0xC0) != 0x80) return BROKEN;
    code = code << 6 | (byte & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < SMALLEST_OF_LENGTH.at(bytes) || code > 0x10FFFF || surrogate) return BROKEN;
  return {code, bytes};
}

// Every `step`-th code from `first` to `last` is a capital whose small letter lies `to_small` further on.
struct Capitals {
  char32_t first, last;
  int step, to_small;

  bool Has(char32_t code) const { return code >= first && code <= last && (code - first) % step == 0; }
};

constexpr Capitals CAPITALS[] = {
    {U'A', U'Z', 1, 32}, {U'À', U'Ö', 1, 32}, {U'Ø', U'Þ', 1, 32}, {U'Ā', U'Į', 2, 1},  {U'Ĳ', U'Ķ', 2, 1},
    {U'Ĺ', U'Ň', 2, 1},  {U'Ŋ', U'Ŷ', 2, 1},  {U'Ź', U'Ž', 2, 1},  {U'Α', U'Ρ', 1, 32}, {U'Σ', U'Ω', 1, 32},
    {U'Ѐ', U'Џ', 1, 80}, {U'А', U'Я', 1, 32}, {U'Ґ', U'Ґ', 1, 1},
};

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::string FormatNumber(double number) {
  if (std::abs(number) <= LARGEST_EXACT_INTEGER && number == std::trunc(number)) {
    return std::to_string(static_cast<long long>(number));
  }
  std::array<char, 32> digits{};
  return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
}

std::string PadNumber(long long number, int digits) {
  std::string text = std::to_string(number);
  const int sign = number < 0 ? 1 : 0;
  return text.insert(sign, std::max(0, digits + sign - static_cast<int>(text.size())), '0');
}

std::optional<double> ParseNumber(std::string_view text) { return ParseWhole<double>(text); }
std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

void detail::Append(std::string& out, std::string_view text) { out += text; }
void detail::Append(std::string& out, double number) { out += FormatNumber(number); }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  for (auto at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
    out.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return out.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string out;
  for (const std::string& piece : pieces) {
    if (&piece != &pieces.front()) out += separator;
    out += piece;
  }
  return out;
}

std::string Trim(std::string_view text) {
  constexpr std::string_view BLANKS = " \t\r\n";
  const auto first = text.find_first_not_of(BLANKS);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

std::u32string Utf8Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const Character character = FirstCharacter(text);
    characters += character.code;
    text.remove_prefix(character.bytes);
  }
  return characters;
}

std::string Utf8Encode(std::u32string_view characters) {
  constexpr std::array<int, 4> LEAD_MARKS{0x00, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t code : characters) {
    int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    text += static_cast<char>(LEAD_MARKS.at(following) | code >> (6 * following));
    while (following-- > 0) text += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
  }
  return text;
}

int Utf8Length(std::string_view text) { return static_cast<int>(Utf8Decode(text).size()); }

std::string Utf8Prefix(std::string_view text, int characters) {
  std::size_t end = 0;
  for (; characters > 0 && end < text.size(); --characters) end += FirstCharacter(text.substr(end)).bytes;
  return std::string(text.substr(0, end));
}

void Utf8PopBack(std::string& text) { text = Utf8Prefix(text, Utf8Length(text) - 1); }

bool IsJoiner(char32_t code) { return code == 0x200C || code == 0x200D || code == 0x34F; }

bool IsTag(char32_t code) { return code >= 0xE0020 && code < CANCEL_TAG; }

std::string Utf8WholePrefix(std::string_view text, int characters) {
  const std::u32string codes = Utf8Decode(text);
  if (std::ssize(codes) <= characters) return std::string(text);
  std::size_t whole = 0;
  utf8proc_int32_t state = 0;
  for (std::size_t end = 1; std::cmp_less_equal(end, characters); ++end) {
    const auto before = static_cast<utf8proc_int32_t>(codes[end - 1]);
    // A joiner before a letter ends a grapheme, as in a Persian word, but it was typed to join the two.
    if (utf8proc_grapheme_break_stateful(before, static_cast<utf8proc_int32_t>(codes[end]), &state) &&
        !IsJoiner(codes[end - 1])) {
      whole = end;
    }
  }
  return Utf8Encode(std::u32string_view(codes).substr(0, whole));
}

void Utf8EraseBack(std::string& text) {
  std::u32string codes = Utf8Decode(text);
  if (!codes.empty()) codes.pop_back();
  while (!codes.empty() && (IsJoiner(codes.back()) || IsTag(codes.back()))) codes.pop_back();
  text = Utf8Encode(codes);
}

std::string ToUpper(std::string_view text) {
  std::u32string characters = Utf8Decode(text);
  for (char32_t& code : characters) {
    const auto* range = std::ranges::find_if(CAPITALS, [&](const Capitals& c) { return c.Has(code - c.to_small); });
    if (range != std::end(CAPITALS)) code -= range->to_small;
  }
  return Utf8Encode(characters);
}

std::string ToLower(std::string_view text) {
  std::u32string characters = Utf8Decode(text);
  for (char32_t& code : characters) {
    const auto* range = std::ranges::find_if(CAPITALS, [&](const Capitals& c) { return c.Has(code); });
    if (range != std::end(CAPITALS)) code += range->to_small;
  }
  return Utf8Encode(characters);
}

}  // namespace curio
