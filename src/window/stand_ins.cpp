/*
 * Draws objects, titles, video cards and notices as shapes and text on a canvas, each shape before
 * the text that lies on it. Apart from titles, labels go through DrawLabel, which lays them out in
 * a box and decides on a halo. Nothing is kept between calls: even the twinkling stars follow from
 * the seed and the time alone, so the same moment gives the same picture.
 */
#include "window/stand_ins.h"

#include <algorithm>

#include "window/label_layout.h"
#include "window/silhouette.h"

namespace curio {
namespace {

constexpr Color BRASS{0.79, 0.65, 0.36};
constexpr Color PARCHMENT{0.96, 0.92, 0.8};
constexpr Color WALNUT{0.25, 0.18, 0.12};
constexpr Color DARK_WALNUT{0.13, 0.09, 0.07};
constexpr Color STARLIGHT{1, 0.93, 0.66};

constexpr double HALO_WIDTH = 1.2;

constexpr double TWINKLE_SECONDS = 1.3;
constexpr double AREA_PER_STAR = 2500;

// The weights add up to 1, so white gives 1 and DrawLabel can split light from dark ink at 0.5.
// Alpha plays no part.
double Brightness(const Color& color) { return 0.3 * color.r + 0.6 * color.g + 0.1 * color.b; }

// A halo is for labels with no plain ground behind them.
void DrawLabel(Canvas& canvas, const Pen& pen, const Look& look, const std::string& label, const Rect& box,
               bool on_ground) {
  if (label.empty() && look.icon.empty()) return;
  const LabelLayout layout = LayOutLabel(canvas.Type(), label, !look.icon.empty(), look.label_size, box);
  const TextLayout& text = layout.text;
  const auto draw_lines = [&](const Color& ink, double outline) {
    // The anchor is the middle of a line, so the first one starts half of the remaining height
    // above the centre: for three lines of 20 in a height of 60 that is 20 above, then 0, then 20
    // below.
    Vec2 anchor = layout.text_center - Vec2{0, (text.size.y - text.line_height) / 2};
    for (const std::string& line : text.lines) {
      canvas.DrawLine(pen.Tinted(ink), line, layout.font_size, anchor, Align::Center, outline);
      anchor.y += text.line_height;
    }
  };
  // Text that spills out of its box by more than one unit gets a halo too, since it leaves its
  // ground. The halo is drawn first so that the ink lies over it.
  if (!on_ground || text.size.x > box.w + 1 || text.size.y > box.h + 1) {
    draw_lines(Brightness(look.ink) > 0.5 ? Color{0, 0, 0, 0.6} : Color{1, 0.97, 0.88, 0.8}, HALO_WIDTH);
  }
  draw_lines(look.ink, 0);
  canvas.DrawLine(pen.Tinted(look.ink), look.icon, std::floor(layout.icon_size), layout.icon_center);
}

// From 0 to 1, always the same for the same numbers.
double Noise(uint32_t a, uint32_t b) {
  // The arithmetic is unsigned, so overflow wraps round and stays well defined.
  uint32_t bits = a * 0x9e3779b9 + b * 0x85ebca6b;
  bits = (bits ^ bits >> 16) * 0x7feb352d;
  bits = (bits ^ bits >> 15) * 0x846ca68b;
  // Dividing by 2^32 keeps the result below 1.
  return (bits ^ bits >> 16) / 4294967296.0;
}

}  // namespace

void DrawStandIn(Canvas& canvas, const Pen& pen, const Node& node) {
  const Look& look = node.look;
  canvas.DrawShape(pen, look, node.DrawnArea());
  const std::optional<LabelSpot> spot = StandInLabel(node);
  if (!spot) return;
  // A fill of half opacity or less is no ground, and None, Glow and Ring have none whatever their
  // fill, so their labels get the halo.
  const bool on_ground = look.fill && look.fill->a > 0.5 && look.shape != Shape::None && look.shape != Shape::Glow &&
                         look.shape != Shape::Ring;
  DrawLabel(canvas, pen, look, CurrentLabel(node), spot->box, on_ground);
}

void DrawUnmarked(Canvas& canvas, const Pen& pen, const Node& node) {
  if (node.look.label.empty() || !node.LooksUsable()) return;
  // Works on a copy because DrawLabel reads the icon from the look, both to lay out the label and
  // to draw it.
  Look bare = node.look;
  bare.icon.clear();
  DrawLabel(canvas, pen, bare, bare.label, UnmarkedLabel(node).box, false);
}

// A place that fills the screen has its plate near the top; a smaller one wears it on its upper edge.
void DrawTitle(Canvas& canvas, const Pen& pen, const Node& place) {
  const std::optional<TitlePlate> title = TitleOf(canvas.Type(), place);
  if (!title) return;
  const Look plate{
      .shape = Shape::Pill, .fill = WALNUT, .fill_bottom = DARK_WALNUT, .stroke = BRASS, .stroke_width = 1.5};
  canvas.DrawShape(pen, plate, title->plate);
  canvas.DrawLine(pen.Tinted(PARCHMENT), place.look.label, title->font_size, title->center);
}

void DrawVideoCard(Canvas& canvas, const Pen& pen, const Node& video) {
  const std::optional<LabelSpot> spot = VideoCardLabel(video, pen.transform);
  if (!spot) return;
  const Rect area = video.DrawnArea();
  Look look = video.look;
  // A card at least as tall as the field loses its own shape and becomes a plain rectangle.
  if (area.h >= FIELD_SIZE.y) look.shape = Shape::Rect;
  canvas.DrawShape(pen, look, area);

  const double width = spot->box.w;
  look.label_size = spot->label_size;
  DrawLabel(canvas, pen, look, look.label, spot->box, true);

  // The bar sits 0.32 of the height below the centre, but never more than 130: a card 300 high has
  // it 96 down.
  Rect bar = Rect::Around(area.Center() + Vec2{0, std::min(area.h * 0.32, 130.0)}, {width * 0.7, 4});
  canvas.DrawShape(pen.Faded(0.25), {.shape = Shape::Rect, .fill = look.ink}, bar);
  // Only the width changes after centring, so the left edge stays and the bar grows to the right.
  // An unknown length of 0 gives an empty bar instead of a division by zero.
  bar.w *= video.Duration() > 0 ? std::min(1.0, video.time / video.Duration()) : 0;
  canvas.DrawShape(pen, {.shape = Shape::Rect, .fill = BRASS}, bar);
}

void DrawTwinkle(Canvas& canvas, const Pen& pen, const Rect& area, uint32_t seed, double seconds) {
  // An area of 200 by 100 gives 20000 / 2500 = 8 stars.
  const auto count = static_cast<uint32_t>(std::clamp(area.w * area.h / AREA_PER_STAR, 4.0, 16.0));
  for (uint32_t star = 0; star < count; ++star) {
    // The whole part of the age counts a star's lives and the fraction is how far it is through
    // the present one. The last term spreads the stars evenly over a life, so they do not all fade
    // together.
    const double age = seconds / TWINKLE_SECONDS + Noise(seed, 0) + 1.0 * star / count;
    const uint32_t life = (seed * count + star) * 7919 + static_cast<uint32_t>(age);
    const Vec2 pos{area.x + area.w * Noise(life, 1), area.y + area.h * Noise(life, 2)};
    // The light is zero at both ends of a life, which hides the jump to a new place when `life`
    // changes.
    const Pen light = pen.Faded(std::sin(std::fmod(age, 1) * PI));
    canvas.DrawShape(light.Faded(0.5), {.shape = Shape::Glow, .fill = STARLIGHT}, Rect::Around(pos, {22, 22}));
    canvas.DrawLine(light.Tinted(STARLIGHT), "✦", 9 + 3 * (star % 3), pos);
  }
}

void DrawNotice(Canvas& canvas, const std::string& text) {
  const Look look{.shape = Shape::Round,
                  .fill = WALNUT,
                  .fill_bottom = DARK_WALNUT,
                  .stroke = BRASS,
                  .label_size = 22,
                  .icon = "⚠"};
  canvas.DrawShape({}, look, Rect::Around(FIELD_CENTER, {760, 340}));
  DrawLabel(canvas, {}, look, text, Rect::Around(FIELD_CENTER, {660, 300}), true);
}

}  // namespace curio
