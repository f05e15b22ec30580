#include "window/font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/format.h"

namespace curio {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FILE_NAME = "DejaVuSans.ttf";
// Where distributions put it, below a data folder.
constexpr std::string_view FONT_FOLDERS[] = {
    "fonts/truetype/dejavu", "fonts/dejavu-sans-fonts", "fonts/dejavu", "fonts/TTF", "fonts/truetype", "fonts"};

// Sizes are whole points, so a low resolution gives them fractions of a pixel.
constexpr int STEPS_PER_PIXEL = 8;
constexpr int DOTS_PER_INCH = 72 / STEPS_PER_PIXEL;
constexpr Uint32 WHITE = 0xffffff;

std::string FindInstalledFont() {
  const char* listed = std::getenv("XDG_DATA_DIRS");
  for (const std::string& data : Split(Cat(listed ? listed : "", ":/usr/local/share:/usr/share"), ':')) {
    for (const std::string_view folder : FONT_FOLDERS) {
      const fs::path file = fs::path(data) / folder / FILE_NAME;
      if (std::error_code ignored; !data.empty() && fs::exists(file, ignored)) return file;
    }
  }
  throw std::runtime_error(Cat("cannot find the font ", FILE_NAME, ": install DejaVu Sans (fonts-dejavu-core)"));
}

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

}  // namespace

Font::Font(const std::string& own_file) {
  const std::string file = own_file.empty() ? FindInstalledFont() : own_file;
  if (TTF_Init() != 0) ThrowSdlError("set up fonts");
  font_.reset(Checked(TTF_OpenFont(file.c_str(), 16), "open " + file));
  // Without kerning and with fractional advances, a line is as wide as the platform measured it.
  TTF_SetFontKerning(font_.get(), 0);
  TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT_SUBPIXEL);
}

Font::~Font() {
  font_.reset();
  TTF_Quit();
}

SurfaceHandle Font::Render(const std::string& line, double size, double outline) {
  const int steps = std::max(STEPS_PER_PIXEL, static_cast<int>(std::lround(size * STEPS_PER_PIXEL)));
  if (std::exchange(size_steps_, steps) != steps) TTF_SetFontSizeDPI(font_.get(), steps, DOTS_PER_INCH, DOTS_PER_INCH);
  SurfaceHandle glyphs(TTF_RenderUTF8_Blended(font_.get(), line.c_str(), {255, 255, 255, 255}));
  return glyphs && outline > 0 ? Grow(*glyphs, outline) : std::move(glyphs);
}

}  // namespace curio
