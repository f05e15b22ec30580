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

}  // namespace
}  // namespace curio
