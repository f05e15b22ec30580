/*
 * Records a frame's shapes, texts and pictures as strokes and draws them only at the end, so an
 * unchanged frame need not be drawn. Begin sets gamma, scale and clip. The draw calls fetch cached
 * textures and go through Blit to Copy, which appends to strokes_. Finish compares these with the
 * strokes last shown, finds the area that changed and replays the strokes there in order. Strokes
 * hold bare texture pointers, so Begin, which may release textures, must not come between a draw
 * call and Finish.
 */
#include "window/canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>

#include "platform/assets.h"
#include "platform/fonts.h"
#include "platform/format.h"
#include "window/shape_raster.h"

namespace curio {
namespace {

constexpr size_t TEXTURE_BUDGET = 192 << 20;
constexpr double LARGEST_TEXTURE = 4096;
constexpr double LARGEST_SCALE = 3;
constexpr double SCALE_STEP = 0.2;
constexpr Vec2 SWATCH_SIZE{4, 4};
// A copy stretched further than this is drawn again only whole.
constexpr int LARGEST_STRETCH = 4;

double Length(Vec2 v) { return std::hypot(v.x, v.y); }
// The clamp comes before the cast, because turning a double beyond the range of int into one is
// undefined.
int Round(double value) { return static_cast<int>(std::lround(std::clamp(value, -1e6, 1e6))); }

double ScaleOf(const Pen& pen) { return std::max(Length(pen.transform.x_axis), Length(pen.transform.y_axis)); }

// Scales are rounded up to a few steps, or a zoom would make new textures in every frame.
double FineScale(const Pen& pen) { return std::max(1.0, std::ceil(ScaleOf(pen) / SCALE_STEP - 0.01)) * SCALE_STEP; }
// Steps are powers of two, from a quarter up, and a picture may be stretched by about 1.23 before
// the next step is taken: a scale of 1.2 stays at 1, while 3 goes to 4.
double CoarseScale(const Pen& pen) { return std::exp2(std::max(-2.0, std::ceil(std::log2(ScaleOf(pen)) - 0.3))); }

template <class... Numbers>
std::string CacheKey(std::string_view name, Numbers... numbers) {
  // The numbers go in as raw float bytes ahead of the name, so a key is binary and may contain
  // zero bytes. At least one number is needed, since an array cannot be empty.
  const float packed[] = {static_cast<float>(numbers)...};
  return std::string(reinterpret_cast<const char*>(packed), sizeof packed).append(name);
}

std::string ShapeKey(const Look& look, Vec2 size, double density) {
  std::string key = CacheKey("shape", static_cast<int>(look.shape), look.stroke_width, size.x, size.y, density);
  for (const std::optional<Color>& color : {look.fill, look.fill_bottom, look.stroke}) {
    // A missing colour leaves its own mark, so a shape with only a fill and one with only a stroke
    // of the same colour get different keys.
    key += color ? CacheKey("+", color->r, color->g, color->b, color->a) : "-";
  }
  return key;
}

SurfaceHandle LoadImage(const std::string& file, Vec2 pixels) {
  // Zero pixels ask for the file at its natural size; any other size is for SVG files only.
  if (pixels == Vec2{}) return SurfaceHandle(IMG_Load(file.c_str()));
  // The sized SVG loader does not close its stream, so the handle does that on return.
  const SdlHandle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromFile(file.c_str(), "rb"));
  return SurfaceHandle(stream ? IMG_LoadSizedSVG_RW(stream.get(), Round(pixels.x), Round(pixels.y)) : nullptr);
}

// The edges of the three slices along one axis. The end slices shrink together when they do not fit.
std::array<double, 4> Cuts(double from, double length, double first, double last) {
  // Ends of 30 and 10 in a length of 20 are halved to 15 and 5, which leaves a middle of 0.
  const double fit = first + last > length ? length / (first + last) : 1;
  return {from, from + first * fit, from + length - last * fit, from + length};
}

// The texels, of those from `first` on that cover a length, that lie under a stretch of it given in shares.
std::pair<int, int> TexelsUnder(int first, int count, double from, double to) {
  // Rounds outwards and keeps at least one texel, so the count must be 1 or more. Of 100 texels,
  // the shares 0.255 to 0.5 give 25 texels starting at the 25th after the first.
  const int begin = std::clamp(static_cast<int>(from * count), 0, count - 1);
  const int end = std::clamp(static_cast<int>(std::ceil(to * count)), begin + 1, count);
  return {first + begin, end - begin};
}

// Drawing in memory leaves the picture in place after it is shown; a graphics card swaps it for another.
bool KeepsOutput(SDL_Renderer& renderer) {
  // A failed query counts as not keeping the picture, which only costs full redraws.
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

Canvas::Canvas(SDL_Renderer& renderer, const Assets& assets, Fonts& fonts)
    : renderer_(renderer),
      assets_(assets),
      fonts_(fonts),
      font_(fonts.MainFile()),
      textures_(renderer, TEXTURE_BUDGET),
      keeps_output_(KeepsOutput(renderer)) {}

void Canvas::Begin(const Rect& view, double gamma, bool release_unused) {
  // Gamma is worked into the cached textures, so a new value makes all of them stale.
  if (std::exchange(gamma_, gamma) != gamma) textures_.Clear();
  if (release_unused) textures_.ReleaseUnused();
  textures_.Trim();
  strokes_.clear();

  int width = 0, height = 0;
  SDL_GetRendererOutputSize(&renderer_, &width, &height);
  output_ = {0, 0, width, height};
  // The smaller ratio shows the whole view. A view of 1600 x 900 on an output of 1920 x 1200 gets
  // a scale of 1.2 and leaves 60 pixels free above and below.
  const double scale = std::min(width / view.w, height / view.h);
  to_pixels_ = Transform::Of(Vec2{width / 2.0, height / 2.0} - view.Center() * scale, {scale, scale}, 0);
  // Needs the new to_pixels_, so it comes after it. The clip keeps strokes out of the margins
  // around the view.
  SetClip(PixelBounds({}, view));
}

bool Canvas::Finish(bool always) {
  // A new texture may get the address of a released one, so equal pointers in two strokes mean the
  // same picture only while Made() is unchanged.
  const bool same_ground = !always && shown_output_ == output_ && shown_made_ == textures_.Made();
  if (same_ground && shown_ == strokes_) return false;
  // Where the output keeps its picture, only what changed is drawn again.
  SDL_Rect area{0, 0, output_[2], output_[3]};
  // Strokes are compared by position in the list, which works only for lists of equal length;
  // otherwise the whole output is drawn.
  if (same_ground && keeps_output_ && shown_.size() == strokes_.size()) {
    area = {};
    for (size_t i = 0; i < strokes_.size(); ++i) {
      if (shown_[i] == strokes_[i]) continue;
      // Both places count: the old one has to be uncovered and the new one painted.
      for (const Stroke* stroke : {&shown_[i], &strokes_[i]}) {
        const SDL_Rect reach = Reach(*stroke);
        SDL_UnionRect(&area, &reach, &area);
      }
    }
    // Has to run before the swap below, as it reads the new frame from strokes_.
    TakeInStretched(area);
  }
  // The new frame is remembered even if the area turns out empty, as when the changed strokes lie
  // wholly outside their clips.
  shown_output_ = output_;
  shown_.swap(strokes_);
  shown_made_ = textures_.Made();
  if (SDL_RectEmpty(&area)) return false;

  // The area is blacked out first, then every stroke that reaches into it is replayed from back to
  // front, since blending needs what lies below.
  SDL_RenderSetClipRect(&renderer_, &area);
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
  SDL_RenderFillRect(&renderer_, &area);
  for (const Stroke& stroke : shown_) Replay(stroke, area);
  return true;
}

SDL_Rect Canvas::Reach(const Stroke& stroke) {
  auto [x, y, w, h] = stroke.target;
  if (stroke.angle) {
    // A turned copy stays within the circle through its corners.
    const double radius = std::hypot(w, h) / 2;
    // A target of 30 x 40 has a radius of 25 and gets a square of 51. The extra pixel makes up for
    // rounding the corner down.
    const double left = x + w / 2.0 - radius, top = y + h / 2.0 - radius;
    x = static_cast<int>(std::floor(left));
    y = static_cast<int>(std::floor(top));
    w = h = static_cast<int>(std::ceil(2 * radius)) + 1;
  }
  // A pixel more on each side takes in the rounding.
  const SDL_Rect target{x - 1, y - 1, w + 2, h + 2};
  const SDL_Rect clip{stroke.clip[0], stroke.clip[1], stroke.clip[2], stroke.clip[3]};
  SDL_Rect reach{};
  return SDL_IntersectRect(&target, &clip, &reach) ? reach : SDL_Rect{};
}

// Drawing in memory works out anew for every clip which texels of a stretched copy fall where, and a few texels
// stretched over much of the screen (a shade) are then not drawn at all in a small part of it. Those are drawn whole.
void Canvas::TakeInStretched(SDL_Rect& area) const {
  // Taking one stroke in whole may cut into another, so the passes repeat until no stretched
  // stroke is partly covered. The area only grows, and never beyond the reaches of the strokes, so
  // this ends.
  for (bool grown = true; grown && !SDL_RectEmpty(&area);) {
    grown = false;
    for (const Stroke& stroke : strokes_) {
      const bool stretched = stroke.target[2] > LARGEST_STRETCH * stroke.source[0] ||
                             stroke.target[3] > LARGEST_STRETCH * stroke.source[1];
      const SDL_Rect reach = Reach(stroke);
      SDL_Rect both{};
      if (!stretched || !SDL_IntersectRect(&reach, &area, &both) || SDL_RectEquals(&both, &reach)) continue;
      SDL_UnionRect(&area, &reach, &area);
      grown = true;
    }
  }
}

void Canvas::Replay(const Stroke& stroke, const SDL_Rect& area) {
  const SDL_Rect reach = Reach(stroke);
  SDL_Rect clip{};
  if (!SDL_IntersectRect(&reach, &area, &clip)) return;
  const auto rect = [](const Box& box) { return SDL_Rect{box[0], box[1], box[2], box[3]}; };
  const SDL_Rect target = rect(stroke.target);
  const SDL_Rect part = stroke.part ? rect(*stroke.part) : SDL_Rect{};
  SDL_RenderSetClipRect(&renderer_, &clip);
  // Tint, alpha and blending belong to the texture, which several strokes may share, so they are
  // set again for each stroke.
  SDL_SetTextureColorMod(stroke.texture, stroke.color[0], stroke.color[1], stroke.color[2]);
  SDL_SetTextureAlphaMod(stroke.texture, stroke.color[3]);
  SDL_SetTextureBlendMode(stroke.texture, stroke.blend);
  if (!stroke.angle) {
    SDL_RenderCopy(&renderer_, stroke.texture, stroke.part ? &part : nullptr, &target);
    return;
  }
  // The null centre makes SDL turn the copy about the middle of its target, the point around which
  // Copy has placed it.
  SDL_RenderCopyEx(&renderer_, stroke.texture, stroke.part ? &part : nullptr, &target, *stroke.angle, nullptr,
                   stroke.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void Canvas::DrawShape(const Pen& pen, const Look& look, const Rect& area) {
  if (look.shape == Shape::None || area.IsEmpty() || (!look.fill && !look.stroke)) return;
  // A plain rectangle looks the same at any size, so one small swatch for each colour serves them
  // all, stretched to fit.
  const bool is_flat = look.shape == Shape::Rect && !look.stroke && !look.fill_bottom;
  const Vec2 size = is_flat ? SWATCH_SIZE : Vec2{std::ceil(area.w), std::ceil(area.h)};
  const double density = is_flat ? 1 : Density(FineScale(pen), size);
  const Texture& texture = Cached(ShapeKey(look, size, density), [&] { return RasteriseShape(look, size, density); });
  const double margin = ShadowMargin(look);
  // The texture has the shadow's margin around the shape, so the area grows by the same on every
  // side.
  Blit(pen, texture, {area.x - margin, area.y - margin, area.w + 2 * margin, area.h + 2 * margin});
}

void Canvas::DrawLine(const Pen& pen, const std::string& line, double font_size, Vec2 anchor, Align align,
                      double outline) {
  DrawGlyphs(pen, line, font_size, anchor, align, outline, std::nullopt);
}

void Canvas::DrawLetters(const Pen& pen, const Color& ink, const std::string& line, double font_size, Vec2 anchor,
                         Align align) {
  if (line.empty() || font_size <= 0) return;
  // Without colour glyphs, one white texture serves every ink, as the tint does the colouring.
  if (std::ranges::none_of(fonts_.Set(Utf8Decode(line)).runs, &TypeRun::colour)) {
    return DrawLine(pen.Tinted(ink), line, font_size, anchor, align);
  }
  // A tint would darken the colour glyphs too, so the ink goes into the texture instead.
  const auto level = [](double value) { return static_cast<Uint8>(Round(std::clamp(value, 0.0, 1.0) * 255)); };
  // The ink's alpha stays with the pen and out of the texture, so a fading text needs no new
  // textures.
  DrawGlyphs(pen.Faded(ink.a), line, font_size, anchor, align, 0,
             SDL_Color{level(ink.r), level(ink.g), level(ink.b), 255});
}

void Canvas::DrawGlyphs(const Pen& pen, const std::string& line, double font_size, Vec2 anchor, Align align,
                        double outline, std::optional<SDL_Color> letters) {
  if (line.empty() || font_size <= 0) return;
  // The size is only an estimate for the texture limit, at half the font size for each byte: 50
  // bytes at size 20 count as 500 x 40.
  const double density = Density(FineScale(pen), {font_size * line.size() / 2, font_size * 2});
  const double pixels = font_size * density;
  const double growth = outline * density;
  const SDL_Color ink = letters.value_or(SDL_Color{255, 255, 255, 255});
  const std::string key =
      letters ? CacheKey(line, pixels, growth, ink.r, ink.g, ink.b) : CacheKey(line, pixels, growth);
  const Texture& texture =
      Cached(key, [&] { return font_.Render(line, fonts_.Set(Utf8Decode(line)), pixels, growth, ink); });

  const Vec2 size = Vec2{1.0 * texture.width, 1.0 * texture.height} / density;
  // Leaves the outline's overhang out, so the letters and not their outline meet the anchor. A
  // texture 124 pixels wide at density 2 with a growth of 4 is 62 units wide; its centre goes 29
  // units from the anchor, and the outline sticks out by 2.
  const double half_glyphs = size.x / 2 - std::ceil(growth) / density;
  if (align != Align::Center) anchor.x += align == Align::Start ? half_glyphs : -half_glyphs;
  Blit(pen, texture, Rect::Around(anchor, size));
}

bool Canvas::DrawImage(const Pen& pen, const std::string& resource, const Rect& area, const Insets& insets) {
  if (resource.empty()) return false;
  // Misses are remembered too, so a resource without a file is searched for only once.
  const auto [known, is_new] = image_files_.try_emplace(resource);
  if (is_new) known->second = assets_.Find(resource, {".png", ".jpg", ".svg"});
  if (!known->second) return false;

  const std::string& file = *known->second;
  // An SVG is loaded at its natural size as well, because the size to draw it at is worked out
  // from that.
  const Texture* texture = &Image(file);
  if (!texture->handle) return false;
  const Vec2 natural{1.0 * texture->width, 1.0 * texture->height};
  const bool is_frame = insets.left + insets.top + insets.right + insets.bottom > 0;
  if (file.ends_with(".svg")) {
    // A plain picture gets enough pixels for the more demanding side and keeps its proportions:
    // 100 x 50 for an area of 300 x 100 is made as 300 x 150. A frame keeps its natural size, as
    // its corners are not stretched with the area.
    const Vec2 size = is_frame ? natural : natural * std::max(area.w / natural.x, area.h / natural.y);
    texture = &Image(file, size * Density(CoarseScale(pen), size));
  }
  if (is_frame) {
    DrawSlices(pen, *texture, texture->width / natural.x, area, insets);
  } else {
    Blit(pen, *texture, area);
  }
  return true;
}

Canvas::Clip::Clip(Canvas& canvas, const Pen& pen, const Rect& area) : canvas_(canvas), outer_(canvas.clip_) {
  // A turned area clips to the upright box around it. An empty area gives an empty clip, so
  // nothing is drawn under it.
  const SDL_Rect bounds = area.IsEmpty() ? SDL_Rect{} : canvas.PixelBounds(pen.transform, area);
  SDL_Rect inner{};
  canvas.SetClip(SDL_IntersectRect(&outer_, &bounds, &inner) ? inner : SDL_Rect{});
}

double Canvas::Density(double scale, Vec2 size) const {
  // Two limits apply: at 1.2 pixels to the unit, a scale of 5 counts as 3 and gives 3.6, but a
  // side of 2000 units brings that down to 2.048.
  return std::min(to_pixels_.x_axis.x * std::min(scale, LARGEST_SCALE), LARGEST_TEXTURE / std::max(size.x, size.y));
}

// Gamma goes into each texture and each tint, which comes to the same as correcting their product.
const Canvas::Texture& Canvas::Cached(const std::string& key, const std::function<SurfaceHandle()>& make) {
  return textures_.Get(key, [&] {
    SurfaceHandle surface = make();
    if (!surface || gamma_ == 1) return surface;
    surface.reset(Checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0), "convert a picture"));
    // The table holds the corrected value of every channel level, so the power is not worked out
    // for each pixel. Alpha is left as it is.
    std::array<Uint32, 256> levels;
    for (size_t i = 0; i < levels.size(); ++i) levels[i] = Level(i / 255.0);
    for (int y = 0; y < surface->h; ++y) {
      for (Uint32& p : std::span(PixelRow(*surface, y), surface->w)) {
        p = (p & 0xff000000) | levels[p >> 16 & 255] << 16 | levels[p >> 8 & 255] << 8 | levels[p & 255];
      }
    }
    return surface;
  });
}

const Canvas::Texture& Canvas::Image(const std::string& file, Vec2 pixels) {
  // The leading 0 keeps these keys apart from those of texts, which begin with a size in pixels
  // above zero.
  return Cached(CacheKey(file, 0, Round(pixels.x), Round(pixels.y)), [&] { return LoadImage(file, pixels); });
}

void Canvas::DrawSlices(const Pen& pen, const Texture& texture, double density, const Rect& area,
                        const Insets& insets) {
  const auto source_cuts = [density](int length, double first, double last) {
    // The whole-number division leaves the middle slice at least one texel: of 9 texels, each end
    // gets at most 4.
    const double most = (length - 1) / 2;
    return Cuts(0, length, std::min(first * density, most), std::min(last * density, most));
  };
  const auto us = source_cuts(texture.width, insets.left, insets.right);
  const auto vs = source_cuts(texture.height, insets.top, insets.bottom);
  const auto xs = Cuts(area.x, area.w, insets.left, insets.right);
  const auto ys = Cuts(area.y, area.h, insets.top, insets.bottom);
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      // Neighbours round the same cut, so no texel is left out or used twice. An inset of 0 gives
      // an empty part, which Blit skips.
      const int u = Round(us[column]), v = Round(vs[row]);
      const SDL_Rect part{u, v, Round(us[column + 1]) - u, Round(vs[row + 1]) - v};
      Blit(pen, texture, {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]}, &part);
    }
  }
}

void Canvas::Blit(const Pen& pen, const Texture& texture, const Rect& area, const SDL_Rect* part) {
  const SDL_Rect bounds = PixelBounds(pen.transform, area);
  // What misses the clip is never recorded, so it takes no part in the comparison of frames.
  if (!texture.handle || !SDL_HasIntersection(&bounds, &clip_) || (part && SDL_RectEmpty(part))) return;
  if (std::max(bounds.w, bounds.h) <= LARGEST_TEXTURE) return Copy(pen, texture, area, part);

  // Drawing in memory scales the whole picture before it clips, and a huge one is more than it can take.
  const Rect seen = SeenPart(pen, area);
  if (seen.IsEmpty()) return;
  const SDL_Rect all = part ? *part : SDL_Rect{0, 0, texture.width, texture.height};
  // Turns the visible stretch into shares of the area. If 2500 to 5000 of a width of 10000 is
  // seen, a texture of 400 texels gives 100 of them, from 100 on.
  const auto [u, w] = TexelsUnder(all.x, all.w, (seen.x - area.x) / area.w, (seen.x + seen.w - area.x) / area.w);
  const auto [v, h] = TexelsUnder(all.y, all.h, (seen.y - area.y) / area.h, (seen.y + seen.h - area.y) / area.h);
  const SDL_Rect texels{u, v, w, h};
  Copy(pen, texture, seen, &texels);
}

// What may show of an area, in the area's own space.
Rect Canvas::SeenPart(const Pen& pen, const Rect& area) const {
  const Transform map = to_pixels_ * pen.transform;
  // Starts inside out, with low at the far corner and high at the near one, so that the clip's
  // corners alone set the range. Under a turned pen the result is the box around them, which may
  // be more than what shows.
  Vec2 low{area.x + area.w, area.y + area.h}, high{area.x, area.y};
  for (const double x : {clip_.x, clip_.x + clip_.w}) {
    for (const double y : {clip_.y, clip_.y + clip_.h}) {
      const Vec2 corner = map.Unapply({x, y}).value_or(Vec2{});
      low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
      high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
  }
  low = {std::max(low.x, area.x), std::max(low.y, area.y)};
  return {low.x, low.y, std::min(high.x, area.x + area.w) - low.x, std::min(high.y, area.y + area.h) - low.y};
}

void Canvas::Copy(const Pen& pen, const Texture& texture, const Rect& area, const SDL_Rect* part) {
  const auto box = [](const SDL_Rect& rect) { return Box{rect.x, rect.y, rect.w, rect.h}; };
  Stroke& stroke = strokes_.emplace_back(Stroke{
      .texture = texture.handle.get(),
      .clip = box(clip_),
      .part = part ? std::optional(box(*part)) : std::nullopt,
      .source = part ? std::array{part->w, part->h} : std::array{texture.width, texture.height},
      .color = {Level(pen.color.r), Level(pen.color.g), Level(pen.color.b),
                static_cast<Uint8>(Round(std::clamp(pen.color.a, 0.0, 1.0) * 255))},
      .blend = pen.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND,
  });

  const auto [x_axis, y_axis, origin] = to_pixels_ * pen.transform;
  if (x_axis.y == 0 && y_axis.x == 0 && x_axis.x > 0 && y_axis.y > 0) {
    SDL_Rect bounds = PixelBounds(pen.transform, area);
    // Whole pixels keep text sharp and leave no seams between neighbours.
    if (!part && std::abs(bounds.w - texture.width) <= 1 && std::abs(bounds.h - texture.height) <= 1) {
      // A target of 120 pixels for a texture of 121 is drawn at 121, texel for pixel, with no
      // scaling.
      bounds = {bounds.x, bounds.y, texture.width, texture.height};
    }
    stroke.target = box(bounds);
    return;
  }
  // SDL turns a copy about its centre, so the centre is mapped exactly and an upright box of the
  // scaled size is laid around it.
  const Vec2 center = origin + x_axis * area.Center().x + y_axis * area.Center().y;
  const Rect upright = Rect::Around(center, {area.w * Length(x_axis), area.h * Length(y_axis)});
  stroke.target = {Round(upright.x), Round(upright.y), Round(upright.w), Round(upright.h)};
  stroke.angle = std::atan2(x_axis.y, x_axis.x) * 180 / PI;
  // A negative determinant means a mirrored space. One vertical flip covers each case, since the
  // angle follows the x axis: a left-right mirror comes out as a half turn plus the flip.
  stroke.mirrored = x_axis.x * y_axis.y < x_axis.y * y_axis.x;
}

SDL_Rect Canvas::PixelBounds(const Transform& transform, const Rect& area) const {
  const Transform map = to_pixels_ * transform;
  const Vec2 center = map.Apply(area.Center());
  const Vec2 half{(std::abs(map.x_axis.x) * area.w + std::abs(map.y_axis.x) * area.h) / 2,
                  (std::abs(map.x_axis.y) * area.w + std::abs(map.y_axis.y) * area.h) / 2};
  // The edges are rounded, not the width, so areas that share an edge meet without gap or overlap:
  // edges at 10.4, 20.6 and 30.4 give 10 to 21 and 21 to 30.
  const int left = Round(center.x - half.x), top = Round(center.y - half.y);
  return {left, top, Round(center.x + half.x) - left, Round(center.y + half.y) - top};
}

void Canvas::SetClip(const SDL_Rect& clip) { clip_ = clip; }

Uint8 Canvas::Level(double brightness) const {
  // With a gamma of 2, a brightness of 0.25 becomes 0.5 and is stored as 128; with 1 it passes
  // unchanged.
  return Round(std::pow(std::clamp(brightness, 0.0, 1.0), 1 / gamma_) * 255);
}

}  // namespace curio
