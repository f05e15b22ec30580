#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>

#include "platform/fonts.h"
#include "platform/format.h"
#include "platform/glyph_widths.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/platform_options.h"
#include "platform/scene.h"
#include "platform/text_layout.h"
#include "window/font.h"
#include "window/scene_painter.h"

namespace curio {
namespace {

// Names as players type them: Persian with a non-joiner, Urdu that begins with a letter that DejaVu Sans lacks, a
// Devanagari conjunct kept apart by a joiner, an emoji with a skin tone, and "Zoë" both as one character and as a
// letter with its mark.
const std::string PERSIAN = "مهر‌آسا", URDU = "ہما", DEVANAGARI = "क्‍ष", THUMB = "👍🏽",
                  ZOE = "Zoë", ZOE_WITH_MARK = "Zoe\u0308";
const std::string NAMES[] = {PERSIAN, URDU, DEVANAGARI, THUMB, ZOE, ZOE_WITH_MARK};

struct Inked {
  int left = 1 << 20;
  int right = -1;  // past the last inked column
  double colour_x = 0, white_x = 0;
  int colour = 0, white = 0;
};

// Where white text has ink, and where that ink has colours of its own: in a picture of glyphs by their alpha, on the
// black screen by their light.
Inked InkOf(const SDL_Surface& picture, bool on_screen = false, int left = 0, int top = 0, int right = -1,
            int bottom = -1) {
  Inked ink;
  for (int y = top; y < (bottom < 0 ? picture.h : bottom); ++y) {
    for (int x = left; x < (right < 0 ? picture.w : right); ++x) {
      const Uint32 p = PixelRow(picture, y)[x];
      const int alpha = p >> 24, red = p >> 16 & 255, green = p >> 8 & 255, blue = p & 255;
      if (on_screen ? std::max({red, green, blue}) < 96 : alpha < 96) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x + 1);
      if (red - blue > 60) {
        ink.colour_x += x;
        ++ink.colour;
      } else if (std::abs(red - blue) < 20) {
        ink.white_x += x;
        ++ink.white;
      }
    }
  }
  if (ink.colour > 0) ink.colour_x /= ink.colour;
  if (ink.white > 0) ink.white_x /= ink.white;
  return ink;
}

// Patches of ink that touch nowhere, as the letters of a word that is not joined up.
int PatchesOf(const SDL_Surface& glyphs) {
  std::vector<bool> seen(static_cast<size_t>(glyphs.w) * glyphs.h);
  const auto inked = [&](int x, int y) { return (PixelRow(glyphs, y)[x] >> 24) >= 96; };
  int patches = 0;
  for (int start = 0; start < glyphs.w * glyphs.h; ++start) {
    if (seen[start] || !inked(start % glyphs.w, start / glyphs.w)) continue;
    ++patches;
    std::deque<int> open{start};
    seen[start] = true;
    while (!open.empty()) {
      const int x = open.front() % glyphs.w, y = open.front() / glyphs.w;
      open.pop_front();
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy, next = ny * glyphs.w + nx;
          if (nx < 0 || ny < 0 || nx >= glyphs.w || ny >= glyphs.h || seen[next] || !inked(nx, ny)) continue;
          seen[next] = true;
          open.push_back(next);
        }
      }
    }
  }
  return patches;
}

bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h) return false;
  for (int y = 0; y < a.h; ++y) {
    if (!std::equal(PixelRow(a, y), PixelRow(a, y) + a.w, PixelRow(b, y))) return false;
  }
  return true;
}

// A screen twice the field's size, with a bar of 100 pixels on either side.
class TypedNames : public testing::Test {
 protected:
  SurfaceHandle Render(const std::string& line, double size = 40) {
    return font.Render(line, platform.fonts.Set(Utf8Decode(line)), size, 0);
  }

  // The name in a field of its own, and where the field's caret stands against the name's ink, in pixels of the
  // screen: how far it lies past the end that the name is written towards, the left one for Persian. The ink is looked
  // for only inside the field.
  double CaretGap(const std::string& name) {
    const FieldShots shots = PaintField(name, {360, 50});
    const Inked name_ink = InkOf(*shots.bare, true, 100 + 2 * 230, 2 * 280, 100 + 2 * 570, 2 * 320);
    EXPECT_LE(shots.caret_right - shots.caret_left, 6) << name << ": the caret is two units wide";
    return platform.fonts.Set(Utf8Decode(name)).right_to_left ? name_ink.left - shots.caret_right
                                                              : shots.caret_left - name_ink.right;
  }

  // A field of that size at 400 300 holding the name, painted without and with its caret, and the columns of the
  // screen where the two differ: those of the caret (none, caret_right below caret_left, where it does not show).
  struct FieldShots {
    SurfaceHandle bare;
    int caret_left;
    int caret_right;
  };
  FieldShots PaintField(const std::string& name, Vec2 size) {
    const ObjectRef field = platform.scene.Create(Kind::TextField, "ted_name", LEVEL_ROOT).Pos(400, 300);
    field.Size(size).FontSize(22).TextColor({1, 1, 1}).RawText(name);
    const auto paint = [&] {
      painter.Paint(true);
      SDL_RenderFlush(renderer.get());
      return SurfaceHandle(SDL_DuplicateSurface(screen.get()));
    };
    FieldShots shots{paint(), screen->w, -1};
    platform.keyboard.Focus(field);
    const SurfaceHandle with_caret = paint();
    platform.keyboard.Focus({});
    field.Delete();
    for (int y = 0; y < screen->h; ++y) {
      for (int x = 0; x < screen->w; ++x) {
        if (PixelRow(*shots.bare, y)[x] == PixelRow(*with_caret, y)[x]) continue;
        shots.caret_left = std::min(shots.caret_left, x);
        shots.caret_right = std::max(shots.caret_right, x + 1);
      }
    }
    return shots;
  }

  Platform platform{{}};
  Font font{platform.fonts.MainFile()};
  SurfaceHandle screen = MakeSurface(2248, 1536);
  RendererHandle renderer{SDL_CreateSoftwareRenderer(screen.get())};
  ScenePainter painter{platform, *renderer};
};

class WithTheirFonts : public TypedNames {
 protected:
  void SetUp() override {
    for (const auto& [text, font] : {std::pair{U"क", "Devanagari"}, {U"👍", "Emoji"}}) {
      const SetLine set = platform.fonts.Set(text);
      ASSERT_TRUE(!set.runs.empty() && set.runs[0].font.find(font) != std::string::npos)
          << "install the fonts that scripts/build installs";
    }
  }
};

TEST_F(WithTheirFonts, DrawsANameAsWideAsThePlatformMeasuresIt) {
  for (const std::string& name : NAMES) {
    for (const double size : {15.5, 40.0}) {
      EXPECT_NEAR(Render(name, size)->w, TextWidth(platform.fonts, name, size), 2) << name << " at " << size;
    }
  }
  EXPECT_NEAR(TextWidth(platform.fonts, THUMB, 40), TextWidth(platform.fonts, "👍", 40), 0.01) << "one glyph";
  EXPECT_NEAR(TextWidth(platform.fonts, ZOE_WITH_MARK, 40), TextWidth(platform.fonts, ZOE, 40), 0.01);
}

TEST_F(WithTheirFonts, JoinsLettersAndSetsEachDirectionInItsOrder) {
  EXPECT_EQ(PatchesOf(*Render("مهر")), 1) << "its three letters are joined";
  EXPECT_EQ(PatchesOf(*Render(URDU)), 1) << "so are these, though DejaVu Sans lacks the first";
  // The thumb is typed first: in a Persian line it stands rightmost, in an English one leftmost.
  const Inked persian = InkOf(*Render(THUMB + "مهر"));
  ASSERT_GT(persian.colour, 50);
  EXPECT_GT(persian.colour_x, persian.white_x);
  const Inked english = InkOf(*Render(THUMB + " Zoë"));
  EXPECT_LT(english.colour_x, english.white_x);
}

TEST_F(WithTheirFonts, TellsApartWhatDejaVuSansWouldShowAsTheSameBoxes) {
  EXPECT_FALSE(SamePixels(*Render("कष"), *Render("खग")));
  EXPECT_FALSE(SamePixels(*Render("ไทย"), *Render("กขค")));
  EXPECT_FALSE(SamePixels(*Render("漢字"), *Render("山川")));
  EXPECT_FALSE(SamePixels(*Render("한글"), *Render("가나")));
  EXPECT_FALSE(SamePixels(*Render(THUMB), *Render("👎🏾")));
  EXPECT_GT(InkOf(*Render(THUMB)).colour, 100) << "the thumb in its skin tone";
}

TEST_F(WithTheirFonts, PutsTheCaretAtTheEndOfTheName) {
  for (const std::string& name : NAMES) {
    const double gap = CaretGap(name);
    EXPECT_GE(gap, -1) << name;
    EXPECT_LE(gap, 8) << name;
  }
}

// The colours of a picture, by how many of its pixels have each, the most common first. Only solid pixels count, or on
// the black screen those that are not black, inside the box.
std::vector<std::pair<Uint32, int>> ColoursOf(const SDL_Surface& picture, bool on_screen, int left, int top, int right,
                                              int bottom) {
  std::map<Uint32, int> counts;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const Uint32 p = PixelRow(picture, y)[x];
      if (on_screen ? (p & 0xffffff) != 0 : (p >> 24) == 255) ++counts[p & 0xffffff];
    }
  }
  std::vector<std::pair<Uint32, int>> colours(counts.begin(), counts.end());
  std::ranges::sort(colours, std::greater{}, &std::pair<Uint32, int>::second);
  return colours;
}

bool Near(Uint32 a, Uint32 b, int slack) {
  for (const int shift : {16, 8, 0}) {
    if (std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255)) > slack) return false;
  }
  return true;
}

// A colour glyph looks as the system draws it from its font, whatever the colour of the text around it, in a text as
// in a field; the letters beside it take the text's colour.
TEST_F(WithTheirFonts, DrawsAColourGlyphInItsOwnColours) {
  const std::string england = "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F";
  const SetLine set = platform.fonts.Set(Utf8Decode(england));
  ASSERT_EQ(set.runs.size(), 1u);
  ASSERT_TRUE(set.runs[0].colour);
  const SdlHandle<TTF_Font, TTF_CloseFont> emoji(TTF_OpenFontIndex(set.runs[0].font.c_str(), 16, set.runs[0].face));
  ASSERT_TRUE(emoji);
  SurfaceHandle system(TTF_RenderUTF8_Blended(emoji.get(), england.c_str(), {255, 255, 255, 255}));
  ASSERT_TRUE(system);
  system.reset(SDL_ConvertSurfaceFormat(system.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  const Uint32 flag_white = ColoursOf(*system, false, 0, 0, system->w, system->h).front().first;
  ASSERT_TRUE(Near(flag_white, 0xffffff, 16)) << std::hex << flag_white << ": the flag is mostly white";

  const Color cream{241 / 255.0, 232 / 255.0, 210 / 255.0}, blue{0.3, 0.5, 1};
  for (const Kind kind : {Kind::Text, Kind::TextField}) {
    for (const Color& ink : {cream, blue}) {
      const ObjectRef name = platform.scene.Create(kind, "txt_name", LEVEL_ROOT).Pos(400, 300).Size({700, 120});
      name.FontSize(80).TextColor(ink).RawText(england + "Ann");
      painter.Paint(true);
      SDL_RenderFlush(renderer.get());
      name.Delete();

      // The red cross spans the flag; the letters lie to its right.
      const Inked line = InkOf(*screen, true, 0, 2 * 200, screen->w, 2 * 400);
      int cross_left = screen->w, cross_right = -1, cross_top = screen->h, cross_bottom = -1;
      for (int y = 2 * 200; y < 2 * 400; ++y) {
        for (int x = 0; x < screen->w; ++x) {
          const Uint32 p = PixelRow(*screen, y)[x];
          const int red = p >> 16 & 255, blue = p & 255;
          if (red - blue <= 100 || red < 150) continue;
          cross_left = std::min(cross_left, x), cross_right = std::max(cross_right, x + 1);
          cross_top = std::min(cross_top, y), cross_bottom = std::max(cross_bottom, y + 1);
        }
      }
      ASSERT_GT(cross_right, cross_left) << "a red cross is drawn";
      const auto flag = ColoursOf(*screen, true, cross_left, cross_top, cross_right, cross_bottom);
      EXPECT_TRUE(Near(flag.front().first, flag_white, 3)) << std::hex << flag.front().first << " for " << flag_white;

      const Uint32 letters_ink = (Uint32(std::lround(ink.r * 255)) << 16) | (Uint32(std::lround(ink.g * 255)) << 8) |
                                 Uint32(std::lround(ink.b * 255));
      const auto letters = ColoursOf(*screen, true, cross_right + 4, 2 * 200, line.right, 2 * 400);
      ASSERT_FALSE(letters.empty());
      EXPECT_TRUE(Near(letters.front().first, letters_ink, 3))
          << std::hex << letters.front().first << " for " << letters_ink;
    }
  }
}

// A name cut to fit is cut only where a character as a player sees it ends, though part of one would fit: a Hindi
// consonant and its vowel sign, or an emoji joined to another that the font draws beside it. A word is cut off
// only where one ends too: an Arabic sign that stands before a number holds the space after it to what follows.
TEST_F(WithTheirFonts, CutsANameOnlyWhereACharacterEnds) {
  const std::string wide = "WWWWWW";
  const struct {
    std::string whole, part;
  } characters[] = {
      {"\u0915\u093F", "\u0915"},
      {"\U0001F44D\u200D\U0001F525", "\U0001F44D\u200D"},
  };
  for (const auto& [whole, part] : characters) {
    const std::string name = Cat(wide, whole, "WWWW");
    const double width = TextWidth(platform.fonts, Cat(wide, part, "…"), 10) + 0.01;
    ASSERT_LT(width, TextWidth(platform.fonts, Cat(wide, whole, "…"), 10)) << whole;
    EXPECT_EQ(FitLine(platform.fonts, name, 22, width, 10).text, Cat(wide, "…")) << whole;
  }
  const std::string held = Cat(wide, " \u0600 WWW");
  const double width = TextWidth(platform.fonts, Cat(wide, " \u0600…"), 10) + 0.01;
  EXPECT_EQ(FitLine(platform.fonts, held, 22, width, 10).text, Cat(wide, "…"));
}

// Ten of the widest character that the name field takes: the field shows the whole characters at the end, with the
// caret after them, inside its frame.
TEST_F(WithTheirFonts, KeepsTheEndOfAWideNameAndItsCaretInsideTheField) {
  std::string name;
  for (int i = 0; i < 10; ++i) name += "\uFDFD";
  ASSERT_GT(TextWidth(platform.fonts, name, SMALLEST_TYPED), 280) << "too wide for the field at any size";
  const FieldShots shots = PaintField(name, {280, 42});

  // In pixels of the screen: the field spans x 260 to 540, its words 270 to 530.
  const Inked ink = InkOf(*shots.bare, true, 100 + 2 * 200, 2 * 270, 100 + 2 * 600, 2 * 330);
  EXPECT_GE(ink.left, 100 + 2 * (260 + FIELD_PADDING) - 2) << "no letter is cut at the field's edge";
  EXPECT_LE(ink.right, 100 + 2 * (540 - FIELD_PADDING) + 2);
  const int caret_left = shots.caret_left, caret_right = shots.caret_right;
  ASSERT_GT(caret_right, caret_left) << "the caret shows";
  EXPECT_GE(caret_left, ink.right - 1) << "after the end that was typed";
  EXPECT_LE(caret_right, 100 + 2 * (540 - FIELD_PADDING / 2)) << "inside the field";
  // What is cut away is the start: a thumb typed last shows in its colours, one typed first does not.
  const std::string wide = "\uFDFD";
  const auto colour_of = [&](const std::string& typed) {
    return InkOf(*PaintField(typed, {280, 42}).bare, true, 100 + 2 * 200, 2 * 270, 100 + 2 * 600, 2 * 330).colour;
  };
  EXPECT_GT(colour_of(name.substr(wide.size()) + THUMB), 50) << "typed last";
  EXPECT_EQ(colour_of(THUMB + name.substr(wide.size())), 0) << "typed first";
}

// The field shows the end of a name too long for it, with the caret after it: two names that differ only at their
// start look the same there, and two that differ only at their end do not. DejaVu Sans has the Persian letters, so
// this needs no other font.
TEST_F(TypedNames, AFieldShowsTheEndOfANameTooLongForIt) {
  const auto shown = [&](const std::string& name) { return PaintField(name, {360, 50}).bare; };
  for (const auto& [word, other] : {std::pair{PERSIAN, std::string("مهر")}, std::pair{ZOE, std::string("Ava")}}) {
    std::string name = word;
    // Too long for the field even at the smallest size that it sets what is typed in.
    while (TextWidth(platform.fonts, name, SMALLEST_TYPED) < 400) name += " " + word;
    const double gap = CaretGap(name);
    EXPECT_GE(gap, -1) << name;
    EXPECT_LE(gap, 8) << name;
    EXPECT_TRUE(SamePixels(*shown(other + " " + name), *shown(word + " " + name))) << name;
    EXPECT_FALSE(SamePixels(*shown(name + " " + other), *shown(name + " " + word))) << name;
  }
}

// The rows of the black screen that have ink: the first and past the last, or {-1, -1}.
std::pair<int, int> InkedRows(const SDL_Surface& screen) {
  std::pair<int, int> rows{-1, -1};
  for (int y = 0; y < screen.h; ++y) {
    for (int x = 0; x < screen.w; ++x) {
      const Uint32 p = PixelRow(screen, y)[x];
      if (std::max({p >> 16 & 255, p >> 8 & 255, p & 255}) < 96) continue;
      if (rows.first < 0) rows.first = y;
      rows.second = y + 1;
      break;
    }
  }
  return rows;
}

// Marks piled up over a letter rise far above the font's line, in DejaVu Sans. In a text the letter stays on its line
// all the same, and the platform knows how far they rise, so that what lays out names can keep them in their place, as
// a field does.
TEST_F(TypedNames, KeepsALetterOnItsLineUnderMarksPiledOverIt) {
  std::string piled = "\u1EA6";  // A with a circumflex and a grave
  for (int i = 0; i < 8; ++i) piled += "\u0300";
  const SetLine set = platform.fonts.Set(Utf8Decode(piled));
  EXPECT_GT(set.over, 1) << "more than a font size above the line";
  EXPECT_EQ(set.under, 0);
  const SetLine letter = platform.fonts.Set(U"\u1EA6");
  EXPECT_GT(letter.over, 0) << "its two marks rise a little above the line";
  EXPECT_LT(letter.over, 0.2);

  constexpr double SIZE = 22;
  for (const Kind kind : {Kind::Text, Kind::TextField}) {
    std::map<std::string, std::pair<int, int>> rows;
    for (const std::string& name : {std::string("\u1EA6"), piled}) {
      const ObjectRef text = platform.scene.Create(kind, "txt_name", LEVEL_ROOT).Pos(400, 400).FontSize(SIZE);
      text.TextColor({1, 1, 1}).RawText(name);
      if (kind == Kind::TextField) text.Size({360, 50});
      painter.Paint(true);
      SDL_RenderFlush(renderer.get());
      rows[name] = InkedRows(*screen);
      text.Delete();
    }
    const auto [top, bottom] = rows[piled];
    if (kind == Kind::TextField) {
      // The field sets the letter smaller instead, as far as it takes to keep the marks inside it, clear of its frame.
      EXPECT_GE(top, 2 * (400 - 25 + FIELD_MARGIN) - 1) << "the marks stay inside the field";
      EXPECT_LE(bottom, 2 * (400 + 25 - FIELD_MARGIN) + 1);
      EXPECT_LT(bottom, rows["\u1EA6"].second) << "the letter is set smaller";
    } else {
      EXPECT_EQ(bottom, rows["\u1EA6"].second) << "the letter stands where it stands without the marks";
      // The middle of the line lies on the object's.
      const double measured_top = 2 * (400 - SIZE * (FONT_LINE_HEIGHT / 2 + set.over));
      EXPECT_NEAR(top, measured_top, 3) << "the marks rise as far as the platform measured";
    }
  }
}

// A machine with DejaVu Sans only.
class WithoutTheirFonts : public TypedNames {
 protected:
  WithoutTheirFonts() {
    const char* before = std::getenv("FONTCONFIG_FILE");
    if (before) config_before = before;
    setenv("FONTCONFIG_FILE", std::filesystem::absolute("tests/window/dejavu_only.conf").c_str(), 1);
    FcInitReinitialize();
  }
  ~WithoutTheirFonts() override {
    if (config_before.empty()) unsetenv("FONTCONFIG_FILE");
    if (!config_before.empty()) setenv("FONTCONFIG_FILE", config_before.c_str(), 1);
    FcInitReinitialize();
  }

  std::string config_before;
};

TEST_F(WithoutTheirFonts, ShowsBoxesAtWorstWhereTheyWere) {
  EXPECT_TRUE(SamePixels(*Render("कष"), *Render("खग")));
  EXPECT_EQ(PatchesOf(*Render("مهر")), 1) << "DejaVu Sans has the Persian letters";
  for (const std::string& name : NAMES) {
    EXPECT_NEAR(Render(name)->w, TextWidth(platform.fonts, name, 40), 2) << name;
    const double gap = CaretGap(name);
    EXPECT_GE(gap, -1) << name;
    EXPECT_LE(gap, 8) << name;
  }
}

}  // namespace
}  // namespace curio
