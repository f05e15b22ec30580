#pragma once

// Small operations on texts, which are UTF-8 throughout the game.

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace curio {

// The shortest text that reads back as the same number; a whole number has no point.
std::string FormatNumber(double number);
// PadNumber(7, 2) is "07".
std::string PadNumber(long long number, int digits);
// Empty unless the whole text is one finite number.
std::optional<double> ParseNumber(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

namespace detail {
void Append(std::string& out, std::string_view text);
void Append(std::string& out, double number);
template <std::integral Integer>
void Append(std::string& out, Integer value) {
  if constexpr (std::same_as<Integer, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::same_as<Integer, char>) {
    out += value;
  } else {
    out += std::to_string(value);
  }
}
// The room that a piece takes for sure: its length if it is a text.
template <class Piece>
size_t KnownSize(const Piece& piece) {
  if constexpr (std::convertible_to<const Piece&, std::string_view>) {
    return std::string_view(piece).size();
  } else {
    return 0;
  }
}
}  // namespace detail

// Joins texts and numbers: Cat("spr_part_", 3) is "spr_part_3".
template <typename... Pieces>
std::string Cat(const Pieces&... pieces) {
  std::string out;
  out.reserve((detail::KnownSize(pieces) + ... + 0));
  (detail::Append(out, pieces), ...);
  return out;
}

bool Contains(std::string_view text, std::string_view part);
// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// Keeps empty pieces; an empty text has none.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Trim(std::string_view text);

// A byte that is not part of a whole character counts as a character of its own and decodes to U+FFFD.
std::u32string Utf8Decode(std::string_view text);
std::string Utf8Encode(std::u32string_view characters);
int Utf8Length(std::string_view text);
std::string Utf8Prefix(std::string_view text, int characters);
void Utf8PopBack(std::string& text);
// The zero-width joiner and non-joiner and the combining grapheme joiner draw nothing themselves: they change how the
// characters on either side of them are drawn.
bool IsJoiner(char32_t code);
// The tags that follow an emoji, as in the flags of regions, up to the cancel tag that ends them.
inline constexpr char32_t CANCEL_TAG = 0xE007F;
bool IsTag(char32_t code);
// Tags after it say which region's flag it is.
inline constexpr char32_t BLACK_FLAG = 0x1F3F4;
// Two of these make the flag of a country.
inline bool IsRegionalIndicator(char32_t code) { return code >= 0x1F1E6 && code <= 0x1F1FF; }
// The text with as much of `added` after it as keeps the whole within that many characters, cut where a character as
// a player sees it ends (a letter with its marks, an emoji with its selector, skin tone, tags or the emoji joined to
// it, a conjunct); where it reaches that many, it ends after no joiner and no open tags. The text stays as it was.
std::string Utf8AppendWhole(std::string_view text, std::string_view added, int characters);
// Where each character as a player sees it ends, in bytes, in order: a letter with its marks, an emoji with what
// joins it, a flag, a conjunct. The last is the text's length; an empty text has none.
std::vector<std::size_t> Utf8CharacterEnds(std::string_view text);
// Removes the last character as a player sees it, and what that leaves hanging at the end: a joiner, or tags without
// their cancel tag.
void Utf8EraseBack(std::string& text);
// These know the Latin, Greek and Cyrillic alphabets.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace curio
