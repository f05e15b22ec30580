#include "window/scene_painter.h"

#include <algorithm>
#include <set>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/fonts.h"
#include "platform/format.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "platform/text_layout.h"
#include "window/label_layout.h"
#include "window/stand_ins.h"

namespace curio {
namespace {

constexpr int ADDITIVE_BLEND = 2;
constexpr double FAINTEST = 0.004;
constexpr Color DIMMED{0.75, 0.75, 0.75, 0.5};
constexpr Vec2 TWINKLE_SIZE{56, 56};
constexpr double CARET_BLINK_SECONDS = 1;

bool IsText(const Node& node) { return node.kind == Kind::Text || node.kind == Kind::TextField; }

// A clip without tracks is never played: code sets its frame to show an amount.
bool IsGauge(const Node& node) { return node.kind == Kind::Clip && node.tracks.empty() && node.last_frame > 0; }

// The lower part of a gauge, as far as its frame has come.
Rect FilledPart(const Node& gauge) {
  // The part grows from the bottom: at frame 25 of 100, an area 80 high gives a strip 20 high that
  // starts 60 below the top. The clamp keeps frames out of range within the area.
  const Rect area = gauge.DrawnArea();
  const double height = area.h * std::clamp(gauge.frame / gauge.last_frame, 0.0, 1.0);
  return {area.x, area.y + area.h - height, area.w, height};
}

// A grid's inner points are where its picture is cut.
Insets InsetsOf(const Node& node) {
  // The sets sort the coordinates and drop duplicates. Cuts at 0, 10, 90 and 100 give 10 at either
  // end; with two or fewer there is no inner point, and the inset is 0.
  std::set<double> xs, ys;
  for (const Vec2 vertex : node.vertices) {
    xs.insert(vertex.x);
    ys.insert(vertex.y);
  }
  const auto first = [](const std::set<double>& cuts) { return cuts.size() > 2 ? *++cuts.begin() - *cuts.begin() : 0; };
  const auto last = [](const std::set<double>& cuts) {
    return cuts.size() > 2 ? *cuts.rbegin() - *++cuts.rbegin() : 0;
  };
  return {first(xs), first(ys), last(xs), last(ys)};
}

// A twinkle's stars follow its object's name, so that they stay where they were however many objects were made
// before it.
uint32_t NameSeed(std::string_view name) {
  uint32_t hash = 2166136261u;
  // The cast keeps the seed the same whether char is signed or not, and the unsigned product wraps
  // by definition.
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

// How much of a length lies before the point that is aligned.
double Share(Align align) { return align == Align::Start ? 0 : align == Align::Center ? 0.5 : 1; }

}  // namespace

ScenePainter::ScenePainter(Platform& platform, SDL_Renderer& renderer)
    : platform_(platform), canvas_(renderer, platform.assets, platform.fonts) {}

bool ScenePainter::Paint(bool always) {
  // This must come before the tree is painted: PaintText reads the focused node from painted_, and
  // shows_motion_ may only be raised from here on.
  painted_ = CurrentInputs();
  shows_motion_ = false;
  canvas_.Begin(Rect::Around(FIELD_CENTER, {1.0 * painted_.width, FIELD_SIZE.y}), painted_.gamma,
                platform_.display.TakeReleaseRequest());
  for (const Node* layer : platform_.scene.Layers()) PaintTree(*layer, {});
  if (painted_.fatal_error) DrawNotice(canvas_, *painted_.fatal_error);
  return canvas_.Finish(always);
}

bool ScenePainter::IsStale() const { return shows_motion_ || painted_ != CurrentInputs(); }

ScenePainter::Inputs ScenePainter::CurrentInputs() const {
  return {platform_.scene.Revision(), platform_.display.AppWidth(), platform_.display.Gamma(),
          platform_.keyboard.Focused().Get(), platform_.fatal_error};
}

void ScenePainter::PaintTree(const Node& node, const Pen& outer) {
  // A hidden node goes on only if it can be hit. At a scale of zero nothing would show, so the
  // children are skipped too.
  if (!(node.visible || node.hit_when_hidden) || node.scale.x == 0 || node.scale.y == 0) return;
  Pen pen = outer.Tinted({node.tint.r, node.tint.g, node.tint.b, std::min(node.alpha, 1.0)});
  // Children are drawn with this pen, so a node too faint to see takes its whole subtree with it.
  if (pen.color.a < FAINTEST) return;
  pen.transform = outer.transform * node.LocalTransform();
  // Returning here leaves out the children of a hidden node as well.
  if (!node.visible) return DrawUnmarked(canvas_, pen, node);

  // Both clips last until the function returns. The crop holds for the node and all its children,
  // the viewport only for what is drawn after the node itself.
  std::optional<Canvas::Clip> crop, viewport;
  if (node.crop) crop.emplace(canvas_, pen, *node.crop);
  const std::vector<Node*>& children = node.DrawOrder();
  auto child = children.begin();
  // Children with a negative z lie behind their parent's own picture. Stopping at the first other
  // one relies on DrawOrder being sorted by z.
  for (; child != children.end() && (*child)->z < 0; ++child) PaintTree(**child, pen);
  PaintObject(node, pen);
  if (node.kind == Kind::Scroll && !node.DrawnArea().IsEmpty()) viewport.emplace(canvas_, pen, node.DrawnArea());
  for (; child != children.end(); ++child) PaintTree(**child, pen);
  if (node.look.is_place) DrawTitle(canvas_, pen, node);
}

void ScenePainter::PaintObject(const Node& node, Pen pen) {
  // The pen is a copy, so additive blending and dimming stay with this object and do not reach its
  // children.
  pen.additive = node.blend == ADDITIVE_BLEND;
  if (node.kind == Kind::Particles) return PaintParticles(node, pen);
  if (node.kind == Kind::Video) {
    if (node.IsStoppedVideo()) return;
    shows_motion_ = true;
  }
  const Rect area = node.DrawnArea();
  if (!IsText(node) && !area.IsEmpty() && canvas_.DrawImage(pen, node.resource, area, InsetsOf(node))) return;

  if (node.look.when_off != WhenOff::Same && !node.LooksUsable()) {
    if (node.look.when_off == WhenOff::Hide) return;
    pen = pen.Tinted(DIMMED);
  }
  if (node.kind == Kind::Video && node.look.shape == Shape::Card) return DrawVideoCard(canvas_, pen, node);
  std::optional<Canvas::Clip> level;
  if (IsGauge(node)) level.emplace(canvas_, pen, FilledPart(node));
  DrawStandIn(canvas_, pen, node);
  if (IsText(node)) PaintText(node, pen);
}

void ScenePainter::PaintText(const Node& node, const Pen& pen) {
  const PlacedText placed = PlaceText(platform_.fonts, node);
  const TextStyle& style = placed.style;
  const TextLayout& layout = placed.layout;
  const Vec2 anchor = placed.anchor;
  std::optional<Canvas::Clip> box;
  if (placed.clip) box.emplace(canvas_, pen, *placed.clip);

  // Line i lies i line heights below the anchor. The passes run from shadow to outline to letters,
  // so that each covers the one before.
  const auto draw_lines = [&](const Color& color, double outline, Vec2 offset = {}) {
    for (size_t i = 0; i < layout.lines.size(); ++i) {
      canvas_.DrawLine(pen.Tinted(color), layout.lines[i], style.font_size,
                       anchor + offset + Vec2{0, i * layout.line_height}, style.align_x, outline);
    }
  };
  if (style.shadow) draw_lines(*style.shadow, style.outline, style.shadow_offset);
  if (style.outline > 0) draw_lines(style.outline_color, style.outline);
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    canvas_.DrawLetters(pen, style.color, layout.lines[i], style.font_size, anchor + Vec2{0, i * layout.line_height},
                        style.align_x);
  }

  if (&node != painted_.focused) return;
  // The caret stands where the last line ends: on its left where it is written from right to left.
  const SetLine& last = placed.last;
  const double glyph_height = layout.line_height - style.line_spacing;
  const double share = Share(style.align_x);
  const double last_width = last.width * style.font_size;
  const double caret_x = last.right_to_left ? -last_width * share - 2 : last_width * (1 - share) + 2;
  // Goes down to the last line, and never above the anchor.
  PaintCaret(pen, style, anchor + Vec2{caret_x, std::max(0.0, layout.size.y - glyph_height)});
}

void ScenePainter::PaintCaret(const Pen& pen, const TextStyle& style, Vec2 center) {
  // Raised even while the caret is dark, or nothing would ask for the repaint that brings it back.
  shows_motion_ = true;
  // Lit for the first 0.6 of each period: at 3.5 seconds it shows, at 3.7 it does not.
  if (std::fmod(platform_.clock.Now() / CARET_BLINK_SECONDS, 1) > 0.6) return;
  canvas_.DrawShape(pen, {.shape = Shape::Rect, .fill = style.color}, Rect::Around(center, {2, style.font_size}));
}

void ScenePainter::PaintParticles(const Node& node, const Pen& pen) {
  if (!node.playing || node.resource.ends_with("/sparkle_empty")) return;
  // Whether these particles hide depends on the parent's state, not on their own.
  if (node.look.when_off == WhenOff::Hide && node.parent && !node.parent->LooksUsable()) return;
  shows_motion_ = true;
  const Pen light = node.look.fill ? pen.Tinted(*node.look.fill) : pen;
  Rect area = node.DrawnArea();
  // The area comes from the mask's size if that node is found, else from the node itself, and
  // falls back to TWINKLE_SIZE when that is empty.
  if (const Node* mask = node.mask.empty() ? nullptr : platform_.scene.Find(node.mask).Get()) {
    area = Rect::Around(node.draw_offset, mask->size);
  }
  if (area.IsEmpty()) area = Rect::Around(node.draw_offset, TWINKLE_SIZE);
  DrawTwinkle(canvas_, light, area, NameSeed(node.name), platform_.clock.Now());
}

}  // namespace curio
