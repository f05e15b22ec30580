#include "platform/profile_names.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/format.h"

namespace curio {
namespace {

constexpr std::pair<char32_t, char32_t> FORMAT_CHARACTERS[] = {
    {0xAD, 0xAD},       {0x600, 0x605},     {0x61C, 0x61C},     {0x6DD, 0x6DD},     {0x70F, 0x70F},
    {0x890, 0x891},     {0x8E2, 0x8E2},     {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

// Characters that draw nothing although they are no formatting ones: fillers, variation selectors and the like.
constexpr std::pair<char32_t, char32_t> INVISIBLE_CHARACTERS[] = {
    {0x34F, 0x34F},   {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180B, 0x180F},
    {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFFA0, 0xFFA0}, {0xE0100, 0xE01EF},
};

// The spaces, which all look alike, and the blank braille pattern, which looks like one of them.
constexpr std::pair<char32_t, char32_t> SPACES[] = {
    {0x20, 0x20},     {0xA0, 0xA0},     {0x1680, 0x1680}, {0x2000, 0x200A},
    {0x202F, 0x202F}, {0x205F, 0x205F}, {0x2800, 0x2800}, {0x3000, 0x3000},
};

// Marks that are drawn over a letter, and over nothing show next to nothing: those of no one script, the Cyrillic
// ones and the kana voicing marks.
constexpr std::pair<char32_t, char32_t> COMBINING_MARKS[] = {
    {0x300, 0x36F},   {0x483, 0x489},   {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
    {0x20D0, 0x20FF}, {0x3099, 0x309A}, {0xFE20, 0xFE2F},
};

// The one form of a text that Unicode gives to every way of writing the same letters (a sign that stands for a letter,
// a letter and its accents apart or in another order), with letter case folded away. The folding is Unicode's full one,
// by which "ß" is "ss", as its capitals "SS" say.
std::string FoldedCanonicalForm(std::string_view text) {
  utf8proc_uint8_t* form = nullptr;
  const utf8proc_ssize_t size =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), static_cast<utf8proc_ssize_t>(text.size()),
                   &form, utf8proc_option_t(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD));
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(form, &std::free);
  if (size < 0) throw std::runtime_error(Cat("a name cannot be compared: ", utf8proc_errmsg(size)));
  return std::string(reinterpret_cast<const char*>(form), static_cast<std::size_t>(size));
}

// With the line and paragraph separators, which break a line as a control character does.
bool IsControl(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

template <std::size_t N>
bool IsIn(const std::pair<char32_t, char32_t> (&ranges)[N], char32_t code) {
  return std::ranges::any_of(ranges, [code](const auto& range) { return code >= range.first && code <= range.second; });
}

bool IsFormat(char32_t code) { return IsIn(FORMAT_CHARACTERS, code) || IsIn(INVISIBLE_CHARACTERS, code); }

}  // namespace

bool HasHiddenCharacters(std::string_view name) {
  return std::ranges::any_of(Utf8Decode(name), [](char32_t code) { return IsControl(code) || IsFormat(code); });
}

std::string ComparableName(std::string_view name) {
  std::u32string letters;
  for (char32_t code : Utf8Decode(name)) {
    if (IsFormat(code)) continue;
    // Any run of spaces looks like one, and none shows at either end.
    if (IsIn(SPACES, code)) {
      if (letters.empty() || letters.back() == ' ') continue;
      code = ' ';
    }
    letters += code;
  }
  if (!letters.empty() && letters.back() == ' ') letters.pop_back();
  // Marks with no letter to sit on show nothing that a player could tell apart.
  if (std::ranges::all_of(letters, [](char32_t code) { return code == ' ' || IsIn(COMBINING_MARKS, code); })) {
    return "";
  }
  return FoldedCanonicalForm(Utf8Encode(letters));
}

}  // namespace curio
