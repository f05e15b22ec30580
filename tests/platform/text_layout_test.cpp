#include "platform/text_layout.h"

#include <gtest/gtest.h>

#include "platform/assets.h"
#include "platform/fonts.h"

namespace curio {
namespace {

using Lines = std::vector<std::string>;

TEST(TextLayout, BreaksLines) {
  Assets assets;
  Fonts fonts(assets);
  const struct {
    std::string text;
    std::string as_wide_as;
    Lines lines;
  } cases[] = {
      {"one two three", "one two", {"one two", "three"}},
      {"one two   three", "one two", {"one two", "three"}},
      {"a hidden-object game", "a hidden-obj", {"a hidden-", "object game"}},
      {"one\n\ntwo three", "", {"one", "", "two three"}},
      {"жжжжж", "жж", {"жж", "жж", "ж"}},
      {"WW", "i", {"W", "W"}},
      {"cut \xD0", "", {"cut \uFFFD"}},
      {"Zoe\u0308 Zoe\u0308", "Zoë", {"Zoe\u0308", "Zoe\u0308"}},  // a mark takes no room of its own
      {"", "x", {}},
  };
  for (const auto& [text, as_wide_as, lines] : cases) {
    EXPECT_EQ(LayOutText(fonts, text, {.font_size = 20, .wrap = TextWidth(fonts, as_wide_as, 20)}).lines, lines)
        << text;
  }
}

TEST(TextLayout, MeasuresTheWidestLineAndSpacesOnlyBetweenLines) {
  Assets assets;
  Fonts fonts(assets);
  const Vec2 size = LayOutText(fonts, "ii\nHello\ni", {.font_size = 100, .line_spacing = 10}).size;
  EXPECT_NEAR(size.x, 253.5, 0.1);
  EXPECT_NEAR(size.y, 3 * 116.4 + 2 * 10, 0.1);
}

// ASCII is laid out from its bytes, and other texts from their characters. Either way a line is exactly as wide as the
// fonts measure it, so that nothing of the game's texts moves by a rounding.
TEST(TextLayout, MeasuresEachLineAsTheFontsDo) {
  Assets assets;
  Fonts fonts(assets);
  for (char32_t c = 0; c < 0x80; ++c) EXPECT_TRUE(fonts.IsPlain(std::u32string(1, c))) << static_cast<int>(c);
  const char* texts[] = {
      "Take the knife, then open the booth with the wrench.",
      "A hidden-object game:   find what is hidden\n\nand use it where it belongs.\n",
      "Caf\u00E9 \u2013 the street\u2019s last light \u2605",
      "\u0416\u0438\u0432\u0435\u0442 \u0432 \u0434\u043E\u043C\u0435 and a tail",
  };
  for (const char* text : texts) {
    for (const double wrap : {0.0, 90.0, 300.0}) {
      for (const double font_size : {13.0, 17.3, 26.1}) {
        const TextLayout layout = LayOutText(fonts, text, {.font_size = font_size, .wrap = wrap});
        double widest = 0;
        for (const std::string& line : layout.lines) widest = std::max(widest, TextWidth(fonts, line, font_size));
        EXPECT_EQ(layout.size.x, widest) << text << " at " << font_size << ", wrapped at " << wrap;
      }
    }
  }
}

// A line too wide for where it is set goes smaller in proportion; below the smallest size it is cut instead.
TEST(TextLayout, FitsALineToAWidth) {
  Assets assets;
  Fonts fonts(assets);
  const double width = TextWidth(fonts, "Lock-Keeper's Cottage", 10);
  const struct {
    std::string line;
    double smallest;
    std::string text;
    double font_size;
  } cases[] = {
      {"Cottage", 10, "Cottage", 20},
      {"Lock-Keeper's Cottage", 0, "Lock-Keeper's Cottage", 10},
      {"Lock-Keeper's Cottage", 10, "Lock-Keeper's Cottage", 10},
      {"Lock-Keeper's Cottage", 12, "Lock-Keeper's…", 12},
      {"Lock-Keeper's Old Riverside Cottage", 10, "Lock-Keeper's Old…", 10},
      {"Lock-Keeper's Old Riverside Cottage", 0, "Lock-Keeper's Old Riverside Cottage", 0},
      {"Lock-Keeper'sCottage", 25, "Lock-Kee…", 20},
  };
  for (const auto& [line, smallest, text, font_size] : cases) {
    const FittedLine fitted = FitLine(fonts, line, 20, width, smallest);
    EXPECT_EQ(fitted.text, text) << line << " " << smallest;
    if (font_size > 0) {
      EXPECT_NEAR(fitted.font_size, font_size, 1e-9) << line << " " << smallest;
    }
    EXPECT_LE(TextWidth(fonts, fitted.text, fitted.font_size), width + 1e-9) << line << " " << smallest;
  }
  // Where there is no room at all, an empty line stays empty, and another is cut to its mark.
  for (const double no_room : {0.0, -1.0}) {
    EXPECT_EQ(FitLine(fonts, "", 20, no_room, 10).text, "");
    EXPECT_EQ(FitLine(fonts, "Cottage", 20, no_room, 10).text, "…");
  }
}

}  // namespace
}  // namespace curio
