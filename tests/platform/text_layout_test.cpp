#include "platform/text_layout.h"

#include <gtest/gtest.h>

#include "platform/assets.h"
#include "platform/fonts.h"
#include "platform/format.h"
#include "platform/glyph_widths.h"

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
    Keep keep = Keep::Start;
  } cases[] = {
      {"Cottage", 10, "Cottage", 20},
      {"Lock-Keeper's Cottage", 0, "Lock-Keeper's Cottage", 10},
      {"Lock-Keeper's Cottage", 10, "Lock-Keeper's Cottage", 10},
      {"Lock-Keeper's Cottage", 12, "Lock-Keeper's…", 12},
      {"Lock-Keeper's Old Riverside Cottage", 10, "Lock-Keeper's Old…", 10},
      {"Lock-Keeper's Old Riverside Cottage", 0, "Lock-Keeper's Old Riverside Cottage", 0},
      {"Lock-Keeper'sCottage", 25, "Lock-Kee…", 20},
      // What is being typed keeps its end, cut within a word, and no space after the mark.
      {"Lock-Keeper's Old Riverside Cottage", 10, "…ld Riverside Cottage", 10, Keep::End},
      {"Lock-Keeper's Cottage", 25, "…Cottage", 20, Keep::End},
      {"Lock-Keeper's Cottage", 10, "Lock-Keeper's Cottage", 10, Keep::End},
  };
  for (const auto& [line, smallest, text, font_size, keep] : cases) {
    const FittedLine fitted = FitLine(fonts, line, 20, width, smallest, keep);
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
    EXPECT_EQ(FitLine(fonts, "Cottage", 20, no_room, 10, Keep::End).text, "…");
  }
}

// A field that does not wrap sets what is typed inside itself, as the profile list sets the names: smaller where it is
// too wide or its marks too high, cut where it is still too wide; and there the end that the caret stands at stays.
TEST(TextLayout, FitsWhatIsTypedIntoItsField) {
  Assets assets;
  Fonts fonts(assets);
  std::string piled = "\u1EA6";  // A with a circumflex and a grave, and eight more graves
  for (int i = 0; i < 8; ++i) piled += "\u0300";
  const std::string bismillahs = "\uFDFD\uFDFD\uFDFD\uFDFD\uFDFD\uFDFD\uFDFD\uFDFD\uFDFD\uFDFD";
  const struct {
    std::string typed;
    std::string shown;  // empty: the typed text
    double font_size;   // 0: below the field's own, and no smaller than can be read
  } cases[] = {
      {"PLAYER", "", 22},
      {"", "", 22},
      {"Wilhelmina Rosalind Cottingham", "", 0},
      {"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "…WWWWWWWWWWWWWWWWWWWWWWWWW", 10},
      {bismillahs, "", 10},
      {piled, "", 0},
  };
  Node field;
  field.kind = Kind::TextField;
  field.size = {280, 42};
  field.text.style.font_size = 22;
  const Vec2 room{280 - 2 * FIELD_PADDING, 42 - 2 * FIELD_MARGIN};
  for (const auto& [typed, shown, font_size] : cases) {
    field.text.shown = typed;
    const FittedLine fitted = ShownText(fonts, field);
    if (typed != bismillahs) {
      EXPECT_EQ(fitted.text, shown.empty() ? typed : shown) << typed;
    }
    if (font_size > 0) {
      EXPECT_NEAR(fitted.font_size, font_size, 1e-9) << typed;
    } else {
      EXPECT_LT(fitted.font_size, 22) << typed;
      EXPECT_TRUE(typed == piled || fitted.font_size >= SMALLEST_TYPED) << typed << " at " << fitted.font_size;
    }
    EXPECT_LE(TextWidth(fonts, fitted.text, fitted.font_size), room.x + 1e-9) << typed;
    const SetLine set = fonts.Set(Utf8Decode(fitted.text));
    EXPECT_LE(fitted.font_size * (FONT_LINE_HEIGHT / 2 + std::max(set.over, set.under)), room.y / 2 + 1e-9) << typed;
  }
  // The widest that the field takes is cut before whole characters, which end where the typed text ends.
  field.text.shown = bismillahs;
  const std::string cut = ShownText(fonts, field).text;
  EXPECT_TRUE(cut.starts_with("…") && cut.size() < bismillahs.size() && bismillahs.ends_with(cut.substr(3))) << cut;

  // A field that wraps shows what is typed as it is, on as many lines as it takes.
  field.text.style.wrap = 260;
  field.text.shown = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
  EXPECT_EQ(ShownText(fonts, field).text, field.text.shown);
  EXPECT_EQ(ShownText(fonts, field).font_size, 22);
}

}  // namespace
}  // namespace curio
