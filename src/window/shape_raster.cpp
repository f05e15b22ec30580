/*
 * Draws a look into a new surface, pixel by pixel, from the distance of each pixel's centre to the
 * outline, which is negative inside. RasteriseShape sizes the surface with room for ShadowMargin,
 * then leaves a glow to PaintGlow and any other shape to PaintSolid.
 */
#include "window/shape_raster.h"

#include <algorithm>

#include "window/silhouette.h"

namespace curio {
namespace {

constexpr double SHADOW_BLUR = 5;
constexpr Vec2 SHADOW_OFFSET{0, 2};
constexpr double SHADOW_STRENGTH = 0.45;
constexpr Color CLEAR{0, 0, 0, 0};

double Saturate(double value) { return value < 0 ? 0 : value > 1 ? 1 : value; }
double Smooth(double t) { return t * t * (3 - 2 * t); }

// Weighted by opacity, so that a clear colour does not darken its neighbour.
Color Blend(const Color& a, double a_weight, const Color& b, double b_weight) {
  const double alpha = a.a * a_weight + b.a * b_weight;
  // Keeps the division below from meeting zero.
  if (alpha <= 0) return {a.r, a.g, a.b, 0};
  // Opaque white and a clear colour at half weight each give t = 0: still white, at half opacity.
  const double t = b.a * b_weight / alpha;
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, alpha};
}

Color Over(const Color& top, double coverage, const Color& below) {
  return Blend(top, coverage, below, 1 - top.a * coverage);
}

Uint32 Pack(const Color& color) {
  // Adding 0.5 rounds to the nearest step, so 0.5 becomes 128. The order of the bytes is that of
  // MakeSurface's ARGB format.
  const auto byte = [](double part) { return static_cast<Uint32>(Saturate(part) * 255 + 0.5); };
  return byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

// Plain rectangles are backdrops, shades and bars, which lie flat.
bool CastsShadow(const Look& look) {
  return look.fill && look.fill->a > 0.6 && look.shape != Shape::Glow && (look.shape != Shape::Rect || look.stroke);
}

Color FillAt(const Look& look, double depth) {
  if (!look.fill) return CLEAR;
  // Runs from the fill at depth 0 to fill_bottom at 1; without a second colour both ends are the
  // same.
  return Blend(*look.fill, 1 - depth, look.fill_bottom.value_or(*look.fill), depth);
}

void PaintGlow(const Look& look, SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    const double v = (y + 0.5) / surface.h;
    const Color fill = FillAt(look, v);
    Uint32* row = PixelRow(surface, y);
    // The glow is symmetric, so half a row is worked out and mirrored. At width 5, x runs from 0
    // to 2 and the middle pixel is its own mirror.
    for (int x = 0; x < (surface.w + 1) / 2; ++x) {
      const double strength = Smooth(Saturate(1 - 2 * std::hypot((x + 0.5) / surface.w - 0.5, v - 0.5)));
      row[x] = row[surface.w - 1 - x] = Pack({fill.r, fill.g, fill.b, fill.a * strength});
    }
  }
}

void PaintSolid(const Look& look, Vec2 size, Vec2 pixel, SDL_Surface& surface) {
  const Silhouette silhouette(look.shape, size);
  const double stroke_width = look.stroke ? look.stroke_width : 0;
  const double shadow = CastsShadow(look) ? SHADOW_STRENGTH : 0;
  // A pixel centred on the outline is half covered; half a pixel further in it is full, half a
  // pixel out it is empty.
  const auto coverage = [pixel](double distance) { return Saturate(0.5 - distance / pixel.x); };

  for (int y = 0; y < surface.h; ++y) {
    const double point_y = (y + 0.5 - surface.h / 2.0) * pixel.y;
    const Color fill = FillAt(look, Saturate(point_y / size.y + 0.5));
    Uint32* row = PixelRow(surface, y);
    for (int x = 0; x < surface.w;) {
      const Vec2 point{(x + 0.5 - surface.w / 2.0) * pixel.x, point_y};
      const double distance = silhouette.Distance(point);
      // Well inside, a row is one colour for as far as the outline is away; half of that allows for estimates.
      const double plain = (-distance - stroke_width) / pixel.x / 2;
      if (plain >= 1) {
        // A run is at least one pixel, so the loop moves on, and it is cut at the row's end. At
        // distance -21, with a stroke of 1 and pixels of 0.5, it is 20 pixels.
        const int run = std::min(static_cast<int>(plain), surface.w - x);
        SDL_memset4(row + x, Pack(fill), run);
        x += run;
        continue;
      }
      // A stroke width above zero implies that there is a stroke to read. The band lies inside the
      // outline, and its inner edge is softened like the outer one.
      Color color = stroke_width > 0 ? Over(*look.stroke, 1 - coverage(distance + stroke_width), fill) : fill;
      Color shade = CLEAR;
      if (shadow > 0) {
        // Measuring from a point moved back by the offset lets the shadow fall lower. It fades
        // from full at 5 units inside its outline to nothing at 5 outside.
        shade.a = shadow * Smooth(Saturate(0.5 - silhouette.Distance(point - SHADOW_OFFSET) / (2 * SHADOW_BLUR)));
      }
      row[x++] = Pack(Blend(color, coverage(distance), shade, 1 - coverage(distance)));
    }
  }
}

}  // namespace

double ShadowMargin(const Look& look) {
  // The blur reaches 5 units out and the offset 2 further down, so 7 on every side is enough.
  if (CastsShadow(look)) return SHADOW_BLUR + SHADOW_OFFSET.y;
  return look.shape == Shape::Rect || look.shape == Shape::Glow ? 0 : 1;
}

SurfaceHandle RasteriseShape(const Look& look, Vec2 size, double density) {
  const Vec2 whole = size + Vec2{2, 2} * ShadowMargin(look);
  // At least one pixel, so that later divisions by the surface's size hold. A shape of 100 by 40
  // with a shadow is 114 by 54 in all, or 228 by 108 pixels at density 2.
  const auto pixels = [density](double units) { return std::max(1, static_cast<int>(std::lround(units * density))); };
  SurfaceHandle surface = MakeSurface(pixels(whole.x), pixels(whole.y));
  if (look.shape == Shape::Glow) {
    PaintGlow(look, *surface);
  } else {
    // The pixel's size is taken back from the rounded surface, so that the shape still fits it
    // exactly.
    PaintSolid(look, size, {whole.x / surface->w, whole.y / surface->h}, *surface);
  }
  return surface;
}

}  // namespace curio
