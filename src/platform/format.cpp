/*
 * Turns numbers into text and back, and cuts, joins and changes UTF-8 strings; nothing is kept
 * between calls. Decoding, prefixes and byte offsets all step through FirstCharacter, so an index
 * into the decoded codes fits the offsets from CodeStarts even in broken text. CharacterBreaks
 * works on decoded codes and tells where a character as seen on screen ends; the functions that
 * add, list or erase whole characters turn its answers back into bytes by those offsets. The
 * others count single codes.
 */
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
// 2 to the power of 53: up to here a double holds every whole number, and the cast to long long in
// FormatNumber is well in range.
constexpr double LARGEST_EXACT_INTEGER = 9007199254740992.0;

struct Character {
  char32_t code;
  std::size_t bytes;
};

// The text must not be empty, or at() throws. Whatever is wrong with the first sequence, only one
// byte is used up, so reading goes on at the next and every loop over a text ends.
Character FirstCharacter(std::string_view text) {
  constexpr Character BROKEN{REPLACEMENT_CHARACTER, 1};
  // The smallest code that needs each length. The bytes C0 AF would give 0x2F, which one byte can
  // hold, so they are refused.
  constexpr std::array<char32_t, 5> SMALLEST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.at(0));
  if (lead < 0x80) return {lead, 1};
  const std::size_t bytes = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  // The length found for a lead of 0x80 to 0xBF is meaningless, but such a byte is turned away
  // here. So is a sequence that the text cuts short.
  if (lead < 0xC0 || lead > 0xF4 || text.size() < bytes) return BROKEN;
  // The mask drops the length bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. For "é", C3
  // gives 3, and A9 then makes 3 << 6 | 0x29 = 0xE9.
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

  // With a step of 2 capitals and small letters alternate: from U+0100, U+0102 is a capital and
  // U+0101 is not.
  bool Has(char32_t code) const { return code >= first && code <= last && (code - first) % step == 0; }
};

// The gaps are meant: × lies between Ö and Ø, and the dotted İ and dotless ı between Į and Ĳ are
// no pair. A letter in none of the ranges keeps its form.
constexpr Capitals CAPITALS[] = {
    {U'A', U'Z', 1, 32}, {U'À', U'Ö', 1, 32}, {U'Ø', U'Þ', 1, 32}, {U'Ā', U'Į', 2, 1},  {U'Ĳ', U'Ķ', 2, 1},
    {U'Ĺ', U'Ň', 2, 1},  {U'Ŋ', U'Ŷ', 2, 1},  {U'Ź', U'Ž', 2, 1},  {U'Α', U'Ρ', 1, 32}, {U'Σ', U'Ω', 1, 32},
    {U'Ѐ', U'Џ', 1, 80}, {U'А', U'Я', 1, 32}, {U'Ґ', U'Ґ', 1, 1},
};

// Consonants joined by a virama (a linker, with marks or a joiner beside it) make one character as it shows, as in
// the Hindi "क्ष". Unicode's rule for them (its Indic_Conjunct_Break property) is newer than Debian's utf8proc, whose
// grapheme breaks part them.
constexpr char32_t LINKERS[] = {0x94D,  0x9CD,  0xACD,  0xB4D,   0xC4D,   0xD4D,   0x1039,  0x17D2,  0x1A60,  0x1B44,
                                0x1BAB, 0xA9C0, 0xAAF6, 0x10A3F, 0x11133, 0x113D0, 0x1193E, 0x11A47, 0x11A99, 0x11F42};
constexpr std::pair<char32_t, char32_t> CONSONANTS[] = {
    {0x915, 0x939},     {0x958, 0x95F},     {0x978, 0x97F},     {0x995, 0x9A8},     {0x9AA, 0x9B0},
    {0x9B2, 0x9B2},     {0x9B6, 0x9B9},     {0x9DC, 0x9DD},     {0x9DF, 0x9DF},     {0x9F0, 0x9F1},
    {0xA95, 0xAA8},     {0xAAA, 0xAB0},     {0xAB2, 0xAB3},     {0xAB5, 0xAB9},     {0xAF9, 0xAF9},
    {0xB15, 0xB28},     {0xB2A, 0xB30},     {0xB32, 0xB33},     {0xB35, 0xB39},     {0xB5C, 0xB5D},
    {0xB5F, 0xB5F},     {0xB71, 0xB71},     {0xC15, 0xC28},     {0xC2A, 0xC39},     {0xC58, 0xC5A},
    {0xD15, 0xD3A},     {0x1000, 0x102A},   {0x103F, 0x103F},   {0x1050, 0x1055},   {0x105A, 0x105D},
    {0x1061, 0x1061},   {0x1065, 0x1066},   {0x106E, 0x1070},   {0x1075, 0x1081},   {0x108E, 0x108E},
    {0x1780, 0x17B3},   {0x1A20, 0x1A54},   {0x1B0B, 0x1B0C},   {0x1B13, 0x1B33},   {0x1B45, 0x1B4C},
    {0x1B83, 0x1BA0},   {0x1BAE, 0x1BAF},   {0x1BBB, 0x1BBD},   {0xA989, 0xA98B},   {0xA98F, 0xA9B2},
    {0xA9E0, 0xA9E4},   {0xA9E7, 0xA9EF},   {0xA9FA, 0xA9FE},   {0xAA60, 0xAA6F},   {0xAA71, 0xAA73},
    {0xAA7A, 0xAA7A},   {0xAA7E, 0xAA7F},   {0xAAE0, 0xAAEA},   {0xABC0, 0xABDA},   {0x10A00, 0x10A00},
    {0x10A10, 0x10A13}, {0x10A15, 0x10A17}, {0x10A19, 0x10A35}, {0x11103, 0x11126}, {0x11144, 0x11144},
    {0x11147, 0x11147}, {0x11380, 0x11389}, {0x1138B, 0x1138B}, {0x1138E, 0x1138E}, {0x11390, 0x113B5},
    {0x11900, 0x11906}, {0x11909, 0x11909}, {0x1190C, 0x11913}, {0x11915, 0x11916}, {0x11918, 0x1192F},
    {0x11A00, 0x11A00}, {0x11A0B, 0x11A32}, {0x11A50, 0x11A50}, {0x11A5C, 0x11A83}, {0x11F04, 0x11F10},
    {0x11F12, 0x11F33}};

bool IsConsonant(char32_t code) {
  return std::ranges::any_of(CONSONANTS,
                             [code](const auto& range) { return code >= range.first && code <= range.second; });
}

// Whether a character as a player sees it ends before each code, and at both ends: breaks[i] is the point before
// codes[i].
std::vector<bool> CharacterBreaks(std::u32string_view codes) {
  // All points start as breaks and the loop never sets the first or the last, so both ends stay
  // true, and an empty text has its one point.
  std::vector<bool> breaks(codes.size() + 1, true);
  utf8proc_int32_t state = 0;
  // Within a conjunct: after a consonant, and after a linker too, with nothing between them but linkers and marks.
  bool after_consonant = false, after_linker = false;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const char32_t code = codes[i];
    if (i > 0) {
      // Called for every pair, before the conjunct is considered, because its state must see each
      // of them in order.
      const bool unicode_break = utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(codes[i - 1]),
                                                                  static_cast<utf8proc_int32_t>(code), &state);
      // In "क्ष", U+0915 U+094D U+0937, the linker extends the first consonant and the second
      // follows a linker, so only the two ends are breaks.
      breaks[i] = unicode_break && !(after_linker && IsConsonant(code));
    }
    const auto boundclass = utf8proc_get_property(static_cast<utf8proc_int32_t>(code))->boundclass;
    // Such marks leave both flags as they are, so a mark or joiner may stand on either side of the
    // linker.
    const bool extends = (boundclass == UTF8PROC_BOUNDCLASS_EXTEND || boundclass == UTF8PROC_BOUNDCLASS_ZWJ) &&
                         code != 0x200C;  // the non-joiner keeps the consonants apart
    if (IsConsonant(code)) {
      after_consonant = true;
      after_linker = false;
    } else if (std::ranges::find(LINKERS, code) != std::end(LINKERS)) {
      // A linker with no consonant before it joins nothing.
      after_linker = after_consonant;
    } else if (!extends) {
      after_consonant = after_linker = false;
    }
  }
  return breaks;
}

// The byte at which each code of the text begins, and its length after them.
std::vector<std::size_t> CodeStarts(std::string_view text) {
  // For "aé" this is 0, 1, 3: always one entry more than there are codes, so the end of the last
  // has an offset too.
  std::vector<std::size_t> starts{0};
  while (starts.back() < text.size()) {
    starts.push_back(starts.back() + FirstCharacter(text.substr(starts.back())).bytes);
  }
  return starts;
}

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be the number: "12px", " 12", "+12" and an empty text give nothing, and
  // neither does a number too large for its type. from_chars reads "inf" and "nan" as doubles, so
  // those are refused here.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::string FormatNumber(double number) {
  // 3.0 becomes "3" and -0.0 becomes "0". NaN fails the comparison and goes on to to_chars.
  if (std::abs(number) <= LARGEST_EXACT_INTEGER && number == std::trunc(number)) {
    return std::to_string(static_cast<long long>(number));
  }
  // to_chars writes the shortest digits that read back as the same number, at most 24 characters
  // for a double.
  std::array<char, 32> digits{};
  return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
}

std::string PadNumber(long long number, int digits) {
  std::string text = std::to_string(number);
  const int sign = number < 0 ? 1 : 0;
  // The sign isn't counted as a digit and the zeros go after it: -5 with 2 digits becomes "-05". A
  // number that is long enough is left as it is.
  return text.insert(sign, std::max(0, digits + sign - static_cast<int>(text.size())), '0');
}

std::optional<double> ParseNumber(std::string_view text) { return ParseWhole<double>(text); }
std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

void detail::Append(std::string& out, std::string_view text) { out += text; }
void detail::Append(std::string& out, double number) { out += FormatNumber(number); }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  // An empty `from` would be found at 0 forever. What was put in is not searched again: "aa" to
  // "b" turns "aaa" into "ba".
  for (auto at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
    out.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return out.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // An empty text has no pieces, but empty pieces within one are kept: "a::b" gives "a", "" and
  // "b", and "a:" gives "a" and "".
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
    // Compared by address, as a later piece may have the same text as the first.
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

// Never fails: each byte that can't be read becomes one U+FFFD.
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
    // The lead byte takes the bits left over by the following ones, six each. U+20AC has two
    // following: E2, then 82 and AC.
    text += static_cast<char>(LEAD_MARKS.at(following) | code >> (6 * following));
    while (following-- > 0) text += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
  }
  return text;
}

int Utf8Length(std::string_view text) { return static_cast<int>(Utf8Decode(text).size()); }

// Counts codes, so a letter may be parted from its mark. Zero or fewer gives an empty text, and
// more than there are gives all of it.
std::string Utf8Prefix(std::string_view text, int characters) {
  std::size_t end = 0;
  for (; characters > 0 && end < text.size(); --characters) end += FirstCharacter(text.substr(end)).bytes;
  return std::string(text.substr(0, end));
}

// Takes off a single code, unlike Utf8EraseBack, which takes a character with its marks. An empty
// text stays empty.
void Utf8PopBack(std::string& text) { text = Utf8Prefix(text, Utf8Length(text) - 1); }

bool IsJoiner(char32_t code) { return code == 0x200C || code == 0x200D || code == 0x34F; }

bool IsTag(char32_t code) { return code >= 0xE0020 && code < CANCEL_TAG; }

// The limit counts codes, of `text` and `added` together. `text` is never shortened, even when it
// is over the limit already.
std::string Utf8AppendWhole(std::string_view text, std::string_view added, int characters) {
  const std::u32string codes = Utf8Decode(text) + Utf8Decode(added);
  // While there is room, a joiner or an open run of tags at the end waits for what it joins or closes.
  if (std::ssize(codes) < characters) return Cat(text, added);
  const std::size_t kept = Utf8Decode(text).size();
  // Breaks are sought in the joined text, since the first added code may be a mark that belongs to
  // the last letter before it.
  const std::vector<bool> breaks = CharacterBreaks(codes);
  // A joiner before a letter ends a grapheme, as in a Persian word, but it was typed to join the two.
  std::size_t whole = kept;
  // With "ab" and then "e", U+0301 and "x", a limit of 4 adds the accented letter. A limit of 3
  // adds nothing, as the only end in reach lies between the letter and its mark.
  for (std::size_t end = kept + 1; std::cmp_less_equal(end, characters); ++end) {
    if (breaks[end] && !IsJoiner(codes[end - 1]) && !IsTag(codes[end - 1])) whole = end;
  }
  return Cat(text, added.substr(0, CodeStarts(added)[whole - kept]));
}

std::vector<std::size_t> Utf8CharacterEnds(std::string_view text) {
  const std::vector<bool> breaks = CharacterBreaks(Utf8Decode(text));
  const std::vector<std::size_t> starts = CodeStarts(text);
  std::vector<std::size_t> ends;
  // Starts at 1, as no character ends before the first code. The last end is the length of the
  // text, and an empty text has none.
  for (std::size_t i = 1; i < starts.size(); ++i) {
    if (breaks[i]) ends.push_back(starts[i]);
  }
  return ends;
}

void Utf8EraseBack(std::string& text) {
  const std::u32string codes = Utf8Decode(text);
  if (codes.empty()) return;
  const std::vector<bool> breaks = CharacterBreaks(codes);
  // Goes back to the start of the last character; the break at 0 stops the search. Joiners and
  // tags before it go too: after a letter, U+200C and another letter, the second letter is erased
  // together with the joiner, which would otherwise stay behind unseen.
  std::size_t last = codes.size() - 1;
  while (!breaks[last]) --last;
  while (last > 0 && (IsJoiner(codes[last - 1]) || IsTag(codes[last - 1]))) --last;
  text.resize(CodeStarts(text)[last]);
}

std::string ToUpper(std::string_view text) {
  std::u32string characters = Utf8Decode(text);
  for (char32_t& code : characters) {
    // A small letter is found by asking whether the code `to_small` before it is a capital. For
    // codes below 32 the subtraction wraps round to a huge value, which no range holds.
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
