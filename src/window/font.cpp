#include "window/font.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/fonts.h"

namespace curio {
namespace {

// Sizes are whole points, so a low resolution gives them fractions of a pixel.
constexpr int STEPS_PER_PIXEL = 8;
constexpr int DOTS_PER_INCH = 72 / STEPS_PER_PIXEL;
constexpr Uint32 WHITE = 0xffffff;
constexpr SDL_Color INK{255, 255, 255, 255};

// Stamps the glyphs at every offset within the radius.
SurfaceHandle Grow(const SDL_Surface& glyphs, double radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  SurfaceHandle grown = MakeSurface(glyphs.w + 2 * reach, glyphs.h + 2 * reach);
  SDL_FillRect(grown.get(), nullptr, WHITE);
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const auto weight = static_cast<Uint32>(256 * std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0));
      for (int y = 0; weight > 0 && y < glyphs.h; ++y) {
        const Uint32* from = PixelRow(glyphs, y);
        Uint32* to = PixelRow(*grown, y + reach + dy) + reach + dx;
        for (int x = 0; x < glyphs.w; ++x) to[x] = std::max(to[x], ((from[x] >> 24) * weight / 256) << 24 | WHITE);
      }
    }
  }
  return grown;
}

Uint32 Pixel(double alpha, double red, double green, double blue) {
  const auto level = [](double value) { return static_cast<Uint32>(std::lround(std::clamp(value, 0.0, 255.0))); };
  return level(alpha * 255) << 24 | level(red) << 16 | level(green) << 8 | level(blue);
}

// An emoji comes as a picture larger than the line needs: each pixel of the smaller one is the mean of those it covers.
SurfaceHandle Shrink(const SDL_Surface& picture, double scale) {
  const int width = std::max(1, static_cast<int>(std::lround(picture.w * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(picture.h * scale)));
  SurfaceHandle small = MakeSurface(width, height);
  const auto span = [](int i, int count, int whole) {
    const int first = i * whole / count;
    return std::pair(first, std::max(first + 1, (i + 1) * whole / count));
  };
  for (int y = 0; y < height; ++y) {
    const auto [top, bottom] = span(y, height, picture.h);
    for (int x = 0; x < width; ++x) {
      const auto [left, right] = span(x, width, picture.w);
      double alpha = 0, red = 0, green = 0, blue = 0;
      for (int v = top; v < bottom; ++v) {
        for (int u = left; u < right; ++u) {
          const Uint32 p = PixelRow(picture, v)[u];
          const double a = (p >> 24) / 255.0;
          alpha += a;
          red += a * (p >> 16 & 255);
          green += a * (p >> 8 & 255);
          blue += a * (p & 255);
        }
      }
      const int count = (bottom - top) * (right - left);
      if (alpha > 0) PixelRow(*small, y)[x] = Pixel(alpha / count, red / alpha, green / alpha, blue / alpha);
    }
  }
  return small;
}

// Puts the glyphs over what the line holds there.
void Lay(SDL_Surface& line, const SDL_Surface& glyphs, int left, int top) {
  for (int y = std::max(0, -top); y < glyphs.h && top + y < line.h; ++y) {
    const Uint32* from = PixelRow(glyphs, y);
    Uint32* to = PixelRow(line, top + y) + left;
    for (int x = std::max(0, -left); x < glyphs.w && left + x < line.w; ++x) {
      const double a = (from[x] >> 24) / 255.0, below = (to[x] >> 24) / 255.0 * (1 - a);
      if (a == 0) continue;
      const auto mix = [&](int shift) {
        return ((from[x] >> shift & 255) * a + (to[x] >> shift & 255) * below) / (a + below);
      };
      to[x] = Pixel(a + below, mix(16), mix(8), mix(0));
    }
  }
}

SurfaceHandle InFourBytes(SurfaceHandle surface) {
  if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
  return SurfaceHandle(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// The first row, from the top, in which the two differ; -1 where none does.
int FirstRowApart(const SDL_Surface& a, const SDL_Surface& b) {
  const int width = std::min(a.w, b.w);
  for (int y = 0; y < std::max(a.h, b.h); ++y) {
    if (y >= a.h || y >= b.h || !std::equal(PixelRow(a, y), PixelRow(a, y) + width, PixelRow(b, y))) return y;
  }
  return -1;
}

SurfaceHandle Underlined(TTF_Font& face, const char* text, SDL_Color ink) {
  TTF_SetFontStyle(&face, TTF_STYLE_UNDERLINE);
  SurfaceHandle underlined = InFourBytes(SurfaceHandle(TTF_RenderUTF8_Blended(&face, text, ink)));
  TTF_SetFontStyle(&face, TTF_STYLE_NORMAL);
  return underlined;
}

// How far below the top of what the font library drew of a text its baseline lies. That is the font's ascent, unless
// glyphs rise above it, as marks piled up over a letter do: then all is drawn lower by as much, which the library does
// not tell. Its underline keeps to the baseline, though: how far that of the text lies below that of a blank, which
// rises nowhere, is how much lower it was drawn. Nothing rises above the ascent where the top row holds no ink, as in
// nearly every line.
int BaselineIn(TTF_Font& face, const char* text, const SDL_Surface& glyphs, SDL_Color ink) {
  const int ascent = TTF_FontAscent(&face);
  if (glyphs.h == 0) return ascent;
  const Uint32* top = PixelRow(glyphs, 0);
  if (std::none_of(top, top + glyphs.w, [](Uint32 p) { return (p >> 24) != 0; })) return ascent;
  const SurfaceHandle underlined = Underlined(face, text, ink);
  const SurfaceHandle blank = InFourBytes(SurfaceHandle(TTF_RenderUTF8_Blended(&face, " ", ink)));
  const SurfaceHandle blank_underlined = Underlined(face, " ", ink);
  if (!underlined || !blank || !blank_underlined) return ascent;
  const int line = FirstRowApart(glyphs, *underlined), blank_line = FirstRowApart(*blank, *blank_underlined);
  return line < 0 || blank_line < 0 ? ascent : ascent + std::max(0, line - blank_line);
}

}  // namespace

Font::Font(const std::string& file) {
  if (file.empty())
    throw std::runtime_error("cannot find the font DejaVuSans.ttf: install DejaVu Sans (fonts-dejavu-core)");
  if (TTF_Init() != 0) ThrowSdlError("set up fonts");
  font_.reset(Checked(TTF_OpenFont(file.c_str(), 16), "open " + file));
  // Without kerning and with fractional advances, a line is as wide as the platform measured it.
  TTF_SetFontKerning(font_.get(), 0);
  TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT_SUBPIXEL);
}

Font::~Font() {
  faces_.clear();
  font_.reset();
  TTF_Quit();
}

SurfaceHandle Font::Render(const std::string& line, const SetLine& set, double size, double outline, SDL_Color ink) {
  const int steps = std::max(STEPS_PER_PIXEL, static_cast<int>(std::lround(size * STEPS_PER_PIXEL)));
  if (std::exchange(size_steps_, steps) != steps) TTF_SetFontSizeDPI(font_.get(), steps, DOTS_PER_INCH, DOTS_PER_INCH);
  SurfaceHandle glyphs = set.runs.empty() ? RenderPlain(line, ink) : RenderRuns(set, steps, ink);
  return glyphs && outline > 0 ? Grow(*glyphs, outline) : std::move(glyphs);
}

SurfaceHandle Font::RenderPlain(const std::string& line, SDL_Color ink) {
  SurfaceHandle glyphs(TTF_RenderUTF8_Blended(font_.get(), line.c_str(), ink));
  if (!glyphs) return glyphs;
  const int baseline = BaselineIn(*font_, line.c_str(), *glyphs, ink);
  if (baseline == TTF_FontAscent(font_.get())) return glyphs;
  std::vector<Piece> pieces;
  const int width = glyphs->w;
  pieces.push_back({std::move(glyphs), 0, baseline});
  return OnOneLine(pieces, width);
}

SurfaceHandle Font::RenderRuns(const SetLine& set, int size_steps, SDL_Color ink) {
  const double pixels = 1.0 * size_steps / STEPS_PER_PIXEL;
  std::vector<Piece> pieces;
  for (const TypeRun& run : set.runs) {
    TTF_Font* face = Face(run.font, run.face, size_steps, run.bitmap);
    if (!face) continue;
    TTF_SetFontDirection(face, run.right_to_left ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(face, run.script.c_str());
    const SDL_Color run_ink = run.colour ? INK : ink;
    SurfaceHandle glyphs = InFourBytes(SurfaceHandle(TTF_RenderUTF8_Blended(face, run.text.c_str(), run_ink)));
    if (!glyphs) continue;  // only joiners, say
    double baseline = BaselineIn(*face, run.text.c_str(), *glyphs, run_ink);
    if (run.bitmap) {
      int width = 0, height = 0;
      TTF_SizeUTF8(face, run.text.c_str(), &width, &height);
      const double scale = run.width * pixels / std::max(width, 1);
      glyphs = Shrink(*glyphs, scale);
      baseline *= scale;
    }
    pieces.push_back(
        {std::move(glyphs), static_cast<int>(std::lround(run.x * pixels)), static_cast<int>(std::lround(baseline))});
  }
  return OnOneLine(pieces, static_cast<int>(std::ceil(set.width * pixels)));
}

SurfaceHandle Font::OnOneLine(const std::vector<Piece>& pieces, int width) {
  const int line_ascent = TTF_FontAscent(font_.get()), line_height = TTF_FontHeight(font_.get());
  int above = line_ascent, below = line_height - line_ascent;
  for (const Piece& piece : pieces) {
    above = std::max(above, piece.baseline);
    below = std::max(below, piece.glyphs->h - piece.baseline);
    width = std::max(width, piece.x + piece.glyphs->w);
  }
  // As much room above as below, so that the middle of the line stays where DejaVu Sans has it.
  const int room = std::max(above - line_ascent, below - (line_height - line_ascent));
  if (pieces.empty() || width <= 0) return nullptr;
  SurfaceHandle line = MakeSurface(width, line_height + 2 * room);
  for (const Piece& piece : pieces) Lay(*line, *piece.glyphs, piece.x, room + line_ascent - piece.baseline);
  return line;
}

TTF_Font* Font::Face(const std::string& file, int index, int size_steps, bool bitmap) {
  const auto [known, is_new] = faces_.try_emplace({file, index});
  auto& [face, steps] = known->second;
  if (is_new) {
    face.reset(TTF_OpenFontIndex(file.c_str(), 16, index));
    if (!face) return nullptr;
    TTF_SetFontKerning(face.get(), 0);
    TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  }
  // A font of pictures has its one size.
  if (face && !bitmap && std::exchange(steps, size_steps) != size_steps) {
    TTF_SetFontSizeDPI(face.get(), size_steps, DOTS_PER_INCH, DOTS_PER_INCH);
  }
  return face.get();
}

}  // namespace curio
