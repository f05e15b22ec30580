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

// The variation selectors, which pick one look of the character before them, such as a heart drawn as an emoji.
constexpr std::pair<char32_t, char32_t> SELECTORS[] = {
    {0x180B, 0x180D}, {0x180F, 0x180F}, {0xFE00, 0xFE0F}, {0xE0100, 0xE01EF}};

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

// What a character does in a name. Joiners, selectors and tags draw nothing themselves but change what the characters
// around them show; every other formatting character, and every filler that draws nothing, is hidden.
enum class Role { Shows, Space, Control, Hidden, Joiner, Selector, Tag, CancelTag, Nothing };

Role RoleOf(char32_t code) {
  if (IsControl(code)) return Role::Control;
  if (IsIn(SPACES, code)) return Role::Space;
  if (IsJoiner(code)) return Role::Joiner;
  if (IsIn(SELECTORS, code)) return Role::Selector;
  if (IsTag(code)) return Role::Tag;
  if (code == CANCEL_TAG) return Role::CancelTag;
  const utf8proc_property_t* property = utf8proc_get_property(static_cast<utf8proc_int32_t>(code));
  const bool is_ignorable = property->ignorable && property->category != UTF8PROC_CATEGORY_CN;
  if (property->category == UTF8PROC_CATEGORY_CF || is_ignorable) return Role::Hidden;
  return Role::Shows;
}

bool DrawsNothing(Role role) { return role != Role::Shows && role != Role::Space && role != Role::Control; }

// A joiner stands between two characters that show; a selector right after one; tags follow a black flag, or its
// selector, and end with the cancel tag, as in the flag of a region. Anywhere else such a character changes nothing
// that shows.
bool SitsWithinText(Role role, Role before, Role after, bool after_black_flag) {
  const bool follows_text = before == Role::Shows || before == Role::Selector;
  switch (role) {
    case Role::Joiner: return (follows_text || before == Role::CancelTag) && after == Role::Shows;
    case Role::Selector: return before == Role::Shows;
    case Role::Tag: return after_black_flag && (after == Role::Tag || after == Role::CancelTag);
    case Role::CancelTag: return before == Role::Tag;
    default: return role == Role::Shows || role == Role::Space;
  }
}

}  // namespace

bool HasHiddenCharacters(std::string_view name) {
  const std::u32string codes = Utf8Decode(name);
  const auto role = [&codes](std::size_t i) { return i < codes.size() ? RoleOf(codes[i]) : Role::Nothing; };
  // At a black flag, its selector or the tags after them.
  bool after_black_flag = false;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const Role current = role(i);
    if (!SitsWithinText(current, i == 0 ? Role::Nothing : role(i - 1), role(i + 1), after_black_flag)) return true;
    after_black_flag =
        codes[i] == BLACK_FLAG || (after_black_flag && (current == Role::Selector || current == Role::Tag));
  }
  return false;
}

std::string ComparableName(std::string_view name) {
  std::u32string letters;
  bool in_flag = false;
  for (char32_t code : Utf8Decode(name)) {
    const Role role = RoleOf(code);
    // The tags after a black flag, with or without its selector, say which flag it is; elsewhere they show nothing,
    // like the other formatting characters.
    const bool is_tag = role == Role::Tag || role == Role::CancelTag;
    in_flag = code == BLACK_FLAG || (in_flag && (is_tag || role == Role::Selector));
    if (DrawsNothing(role) && !(in_flag && is_tag)) continue;
    // Any run of spaces looks like one, and none shows at either end.
    if (role == Role::Space) {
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
