#include "platform/profile_names.h"

#include <algorithm>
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

// The accented letters that the game's fonts draw, by accent: each letter of `bases` takes the accent to become the
// letter at the same place in `composed`.
struct Accent {
  char32_t mark;
  std::u32string_view bases;
  std::u32string_view composed;
};

constexpr Accent ACCENTS[] = {
    {0x0300, U"AEIOUaeiouЕИеи", U"ÀÈÌÒÙàèìòùЀЍѐѝ"},                              // grave
    {0x0301, U"AEIOUYaeiouyCcLlNnRrSsZzГКгк", U"ÁÉÍÓÚÝáéíóúýĆćĹĺŃńŔŕŚśŹźЃЌѓќ"},  // acute
    {0x0302, U"AEIOUaeiouCcGgHhJjSsWwYy", U"ÂÊÎÔÛâêîôûĈĉĜĝĤĥĴĵŜŝŴŵŶŷ"},          // circumflex
    {0x0303, U"ANOanoIiUu", U"ÃÑÕãñõĨĩŨũ"},                                      // tilde
    {0x0304, U"AaEeIiOoUu", U"ĀāĒēĪīŌōŪū"},                                      // macron
    {0x0306, U"AaEeGgIiOoUuУИиу", U"ĂăĔĕĞğĬĭŎŏŬŭЎЙйў"},                          // breve
    {0x0307, U"CcEeGgIZz", U"ĊċĖėĠġİŻż"},                                        // dot above
    {0x0308, U"AEIOUaeiouyYЕІеі", U"ÄËÏÖÜäëïöüÿŸЁЇёї"},                          // diaeresis
    {0x030A, U"AaUu", U"ÅåŮů"},                                                  // ring above
    {0x030B, U"OoUu", U"ŐőŰű"},                                                  // double acute
    {0x030C, U"CcDdEeLlNnRrSsTtZz", U"ČčĎďĚěĽľŇňŘřŠšŤťŽž"},                      // caron
    {0x0327, U"CcGgKkLlNnRrSsTt", U"ÇçĢģĶķĻļŅņŖŗŞşŢţ"},                          // cedilla
    {0x0328, U"AaEeIiUu", U"ĄąĘęĮįŲų"},                                          // ogonek
};

// With the line and paragraph separators, which break a line as a control character does.
bool IsControl(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

template <std::size_t N>
bool IsIn(const std::pair<char32_t, char32_t> (&ranges)[N], char32_t code) {
  return std::ranges::any_of(ranges, [code](const auto& range) { return code >= range.first && code <= range.second; });
}

bool IsFormat(char32_t code) { return IsIn(FORMAT_CHARACTERS, code) || IsIn(INVISIBLE_CHARACTERS, code); }

// The letter that `base` and the accent `mark` make together, or 0 when the fonts have none.
char32_t Composed(char32_t base, char32_t mark) {
  const auto* accent = std::ranges::find(ACCENTS, mark, &Accent::mark);
  if (accent == std::end(ACCENTS)) return 0;
  const size_t place = accent->bases.find(base);
  return place == std::u32string_view::npos ? 0 : accent->composed[place];
}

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
    if (!letters.empty()) {
      if (const char32_t composed = Composed(letters.back(), code)) {
        letters.back() = composed;
        continue;
      }
    }
    letters += code;
  }
  if (!letters.empty() && letters.back() == ' ') letters.pop_back();
  // Marks with no letter to sit on show nothing that a player could tell apart.
  if (std::ranges::all_of(letters, [](char32_t code) { return code == ' ' || IsIn(COMBINING_MARKS, code); })) {
    return "";
  }
  return ToUpper(Utf8Encode(letters));
}

}  // namespace curio
