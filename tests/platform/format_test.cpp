#include "platform/format.h"

#include <gtest/gtest.h>

namespace curio {
namespace {

TEST(Format, CatWritesEveryKindOfPiece) {
  EXPECT_EQ(Cat("spr_", 3, '_', 2.0, std::string("_"), 0.1, true, std::size_t{7}, 1e6), "spr_3_2_0.1true71000000");
  EXPECT_EQ(PadNumber(7, 2) + PadNumber(-7, 2) + PadNumber(123, 2), "07-07123");
}

TEST(Format, OnlyAWholeFiniteNumberParses) {
  EXPECT_EQ(ParseNumber("-1.5"), -1.5);
  for (const char* text : {"", "1x", " 1", "nan", "inf", "1e999"}) EXPECT_FALSE(ParseNumber(text)) << text;
  for (const char* text : {"1.5", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(Format, SplitsAndReplaces) {
  EXPECT_EQ(Join(Split(",a,,b", ','), "|"), "|a||b");
  EXPECT_EQ(Replace("aXaXa", "a", "aa"), "aaXaaXaa");
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
  EXPECT_EQ(Trim(" \ta b\n"), "a b");
}

TEST(Format, CountsCharactersNotBytes) {
  std::string text = "aЖ€😀";
  EXPECT_EQ(Utf8Length(text), 4);
  EXPECT_EQ(Utf8Encode(Utf8Decode(text)), text);
  Utf8PopBack(text);
  EXPECT_EQ(text, "aЖ€");
  EXPECT_EQ(Utf8Decode(text.substr(0, 2)), U"a\uFFFD");
  EXPECT_EQ(ToUpper("zoë łódź ёж ÷1"), "ZOË ŁÓDŹ ЁЖ ÷1");
  EXPECT_EQ(ToLower("ZOË ŁÓDŹ ЁЖ ×1"), "zoë łódź ёж ×1");
}

// What is typed after a text keeps the text as it was, and adds only what fits whole: no part of a character as it
// shows (a letter and its marks, an emoji and what joins it, a conjunct), nor a joiner with nothing after it.
TEST(Format, TypingAddsOnlyWholeCharactersThatFit) {
  const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
  const struct {
    std::string text, typed, expected;
  } cases[] = {
      // Into a full text, what would join, mark or select its last character does not fit.
      {"Abcdefghij", "\u0301", "Abcdefghij"},
      {"Abcdefghij", "\u200D", "Abcdefghij"},
      {"Abcdefghij", "\uFE0F", "Abcdefghij"},
      {"Abcdefgh\U0001F44D\u200D", "\U0001F525", "Abcdefgh\U0001F44D\u200D"},
      {"Abcdefghi\U0001F44D", "\U0001F3FD", "Abcdefghi\U0001F44D"},
      {"Abcdefgh\U0001F44D", "\U0001F3FD", "Abcdefgh\U0001F44D\U0001F3FD"},
      {"Abcdefghi", "\u0301x", "Abcdefghi\u0301"},
      {"Abcdefghi", "\u0301\u0302", "Abcdefghi"},
      {"Abcdefgh\U0001F468", "\u200D\U0001F469", "Abcdefgh\U0001F468"},
      {"Abcdefghijk", "l", "Abcdefghijk"},
      {"Abcdefghi\xFF", "d", "Abcdefghi\xFF"},  // a broken byte stays as it was
      // Nor does a joiner, or a run of tags still open, that would end a full text: nothing can follow to join or
      // close them. Where room is left, it waits for what follows.
      {"Abcdefghi", "\u200C", "Abcdefghi"},
      {"Abcdefgh", "\U0001F44D\u200D", "Abcdefgh"},
      {"Abcd", "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067", "Abcd"},
      {"Abcdefgh", "\u200C", "Abcdefgh\u200C"},
      // What is typed at once is cut where a character ends, and before a joiner that it cannot follow.
      {"", "Ann" + family, "Ann" + family},
      {"", "Anna" + family, "Anna"},
      {"", "Abcdefghi\u200Cj", "Abcdefgh"},
      {"", "Abcdefgh\u0915\u094D\u0937", "Abcdefgh"},
      {"", "Abcdefg\u0915\u094D\u200D\u0937", "Abcdefg"},
      {"", "Abcdefgh\U0001F1EB\U0001F1F7\U0001F1E9", "Abcdefgh\U0001F1EB\U0001F1F7"},
  };
  for (const auto& [text, typed, expected] : cases) {
    EXPECT_EQ(Utf8AppendWhole(text, typed, 10), expected) << text << typed;
  }
}

// A backspace takes the last character as it shows, and what that leaves hanging at the end: a joiner that joins it
// to nothing.
TEST(Format, BackspaceTakesTheLastCharacterAsItShows) {
  const std::string england = "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F";
  const struct {
    std::string text, left;
  } cases[] = {
      {"Ann\U0001F44D\U0001F3FD", "Ann"},
      {"Ann\u2764\uFE0F", "Ann"},
      {"Ann\U0001F468\u200D\U0001F469\u200D\U0001F467", "Ann"},
      {"Ann" + england, "Ann"},
      {"\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA", "\U0001F1EB\U0001F1F7"},
      {"Zoe\u0301", "Zo"},
      {"\u0932\u0915\u094D\u200D\u0937", "\u0932"},
      {"\u0932\u0915\u094D\u0937", "\u0932"},
      {"Ann\u1780\u17D2\u179F", "Ann"},              // a Khmer consonant with another below it
      {"\u0915\u094D\u200C\u0937", "\u0915\u094D"},  // the non-joiner keeps the two apart
      {"\u0645\u0647\u0631\u200C\u0622", "\u0645\u0647\u0631"},
      {"\u0645\u0647\u0631\u200C", "\u0645\u0647"},
      {"Ann\U000E0067\U000E007F", "An"},  // tags that make no flag go with what they follow, as a selector would
      {std::string("\xFF") + "a", "\xFF"},
      {"a\xFF", "a"},
      {"", ""},
  };
  for (auto [text, left] : cases) {
    SCOPED_TRACE(text);
    Utf8EraseBack(text);
    EXPECT_EQ(text, left);
  }
}

}  // namespace
}  // namespace curio
