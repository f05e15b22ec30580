#include "runner/lettering.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>

#include "platform/assets.h"
#include "platform/display.h"
#include "platform/fonts.h"
#include "platform/format.h"
#include "platform/glyph_widths.h"
#include "platform/platform.h"
#include "platform/pointer.h"
#include "platform/scene.h"
#include "platform/text_layout.h"
#include "runner/reach.h"
#include "window/label_layout.h"

namespace curio {
namespace {

// As the painter has it: what is fainter is not drawn.
constexpr double FAINTEST = 0.004;
// Words fainter than this are on their way in or out, not read.
constexpr double READABLE = 0.1;
// A ground at least this solid hides what lies under it; a fainter one, down to a veil, still sets what lies under it
// apart from what is drawn over it, as the dimming around a close-up does.
constexpr double SOLID = 0.9;
constexpr double VEIL = 0.3;
// A line of text is as high as the font's line; its glyphs leave a band free at the top and at the bottom.
constexpr double FREE_BAND = 0.15;  // of the font size
// How far two things may run into each other before it shows.
constexpr double SLACK = 1.5;

using Polygon = std::vector<Vec2>;  // convex

double Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Polygon Corners(const Transform& transform, const Rect& rect) {
  return {transform.Apply({rect.x, rect.y}), transform.Apply({rect.x + rect.w, rect.y}),
          transform.Apply({rect.x + rect.w, rect.y + rect.h}), transform.Apply({rect.x, rect.y + rect.h})};
}

// Unit normals of a convex polygon's sides, pointing out.
std::vector<Vec2> Normals(const Polygon& polygon) {
  Vec2 middle;
  for (const Vec2 point : polygon) middle = middle + point / polygon.size();
  std::vector<Vec2> normals;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 side = polygon[(i + 1) % polygon.size()] - polygon[i];
    const double length = std::hypot(side.x, side.y);
    if (length == 0) continue;
    Vec2 normal{side.y / length, -side.x / length};
    if (Dot(normal, polygon[i] - middle) < 0) normal = normal * -1;
    normals.push_back(normal);
  }
  return normals;
}

std::pair<double, double> Project(const Polygon& polygon, Vec2 axis) {
  double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
  for (const Vec2 point : polygon) {
    const double along = Dot(point, axis);
    low = std::min(low, along);
    high = std::max(high, along);
  }
  return {low, high};
}

Rect Bounds(const Polygon& polygon) {
  const auto [left, right] = Project(polygon, {1, 0});
  const auto [top, bottom] = Project(polygon, {0, 1});
  return {left, top, right - left, bottom - top};
}

// Whether they share more than a sliver.
bool Meet(const Polygon& a, const Polygon& b) {
  for (const Polygon* polygon : {&a, &b}) {
    for (const Vec2 axis : Normals(*polygon)) {
      const auto [a_low, a_high] = Project(a, axis);
      const auto [b_low, b_high] = Project(b, axis);
      if (std::min(a_high, b_high) - std::max(a_low, b_low) <= SLACK) return false;
    }
  }
  return true;
}

bool Holds(const Polygon& outer, const Polygon& inner) {
  const std::vector<Vec2> normals = Normals(outer);
  for (size_t i = 0; i < normals.size(); ++i) {
    const double edge = Dot(outer[i], normals[i]);
    for (const Vec2 point : inner) {
      if (Dot(point, normals[i]) > edge + SLACK) return false;
    }
  }
  return true;
}

// What a shape covers, near enough: its corners, or points around its curve.
Polygon Outline(Shape shape, const Rect& area, const Transform& transform) {
  const Vec2 c = area.Center(), h{area.w / 2, area.h / 2};
  Polygon local;
  const auto around = [&](int count, double turn) {
    for (int i = 0; i < count; ++i) {
      const double angle = turn + 2 * PI * i / count;
      local.push_back({c.x + h.x * std::cos(angle), c.y + h.y * std::sin(angle)});
    }
  };
  switch (shape) {
    case Shape::Ellipse: around(16, 0); break;
    case Shape::Diamond: around(4, 0); break;
    case Shape::Hexagon: around(6, 0); break;
    case Shape::Triangle: local = {{c.x, area.y}, {area.x + area.w, area.y + area.h}, {area.x, area.y + area.h}}; break;
    default: return Corners(transform, area);
  }
  for (Vec2& point : local) point = transform.Apply(point);
  return local;
}

// What lies in one plane is laid out together: the nearest place that holds it, or else its layer.
// A conversation's scene is borrowed by its box, and is a plane of its own too.
const Node* PlaneOf(const Node& node) {
  const Node* plane = &node;
  for (const Node* holder = &node; holder; holder = holder->parent) {
    plane = holder;
    if (holder->look.is_place || holder->name.starts_with("dlg_")) break;
  }
  return plane;
}

bool AtEdges(OverlapMeant meant) { return meant != OverlapMeant::No; }

bool IsText(const Node& node) { return node.kind == Kind::Text || node.kind == Kind::TextField; }

// A shape that is drawn with a body: something can be hidden under it, or lie in it.
bool HasBody(const Look& look) {
  return look.shape != Shape::None && look.shape != Shape::Glow && look.shape != Shape::Ring &&
         look.shape != Shape::Star;
}

// A place, or a box that holds others: what it holds belongs inside it. A round or pointed shape is no panel.
bool IsPanel(const Node& node) {
  const Shape shape = node.look.shape;
  const bool boxy = shape == Shape::Rect || shape == Shape::Round || shape == Shape::Card;
  return !node.DrawnArea().IsEmpty() && !IsText(node) &&
         (node.look.is_place || (boxy && (node.look.fill || node.look.stroke)));
}

// A plain box drawn under what follows it in its holder, as the ribbon under a place's name on the map: words set on it
// belong inside it, as in a panel that held them.
bool IsPlate(const Node& node, double alpha) {
  const Shape shape = node.look.shape;
  const bool boxy = shape == Shape::Rect || shape == Shape::Round || shape == Shape::Card || shape == Shape::Pill;
  return node.visible && boxy && node.look.fill && node.look.label.empty() && !IsText(node) &&
         !node.DrawnArea().IsEmpty() && alpha * node.tint.a * std::min(node.alpha, 1.0) * node.look.fill->a >= VEIL;
}

// Something with words, as it stands on the screen.
struct Words {
  const Node* node;
  const Node* plane;
  std::string text;
  std::vector<Polygon> lines;  // of glyphs, in game space
  Polygon whole;               // around all of them
  Polygon body;                // the object's own shape, if it draws one
  size_t order;                // in drawing
  const Node* panel;           // the nearest holder that draws a panel
  Polygon panel_outline;
  const Node* plate;  // a plain box drawn under a text, within its holder
  Polygon plate_outline;
  std::vector<Polygon> crops;  // what the holders cut it to
  OverlapMeant meant;
  // What is drawn after this lies in a window opened over them.
  size_t window = std::numeric_limits<size_t>::max();
};

// Something drawn that hides, or at least veils, what lies under it.
struct Ground {
  const Node* node;
  const Node* plane;
  Polygon outline;
  Rect bounds;
  size_t order;
  bool solid;
  OverlapMeant meant;
};

struct Pen {
  Transform transform;
  double alpha = 1;
  OverlapMeant meant = OverlapMeant::No;
  const Node* panel = nullptr;
  Polygon panel_outline;
  const Node* plate = nullptr;
  Polygon plate_outline;
  std::vector<Polygon> crops;
};

class Survey {
 public:
  Survey(Platform& platform, const OpenWindows& open)
      : platform_(platform),
        open_(open),
        carried_(platform.pointer.Dragged().Get()),
        screen_(Corners({}, Rect::Around(FIELD_CENTER, {double(platform.display.AppWidth()), FIELD_SIZE.y}))) {}

  void Visit(const Node& node, const Pen& outer);
  std::vector<LetteringFinding> Findings();

 private:
  void VisitObject(const Node& node, const Pen& pen);
  void AddGround(const Node& node, const Polygon& outline, double alpha, OverlapMeant meant);
  void AddLabel(const Node& node, const Pen& pen, const LabelSpot& spot);
  void AddText(const Node& node, const Pen& pen);
  void AddTitle(const Node& place, const Pen& pen);
  void AddWords(const Node& node, const Pen& pen, std::string text, std::vector<Polygon> lines);
  bool HasPicture(const std::string& resource);
  // The line of glyphs that is centred on a point of the object's space, and of glyphs that reach beyond the font's
  // line as far as they reach (fonts.h).
  static Polygon Line(const Transform& transform, Vec2 center, double width, double font_size, double over = 0,
                      double under = 0);

  bool Hidden(const Words& words, std::vector<LetteringFinding>& findings) const;
  bool Veiled(const Words& lower, const Words& upper) const;
  // Whether what is drawn there belongs to a window opened over the words, which covers them on purpose.
  bool InWindowOver(const Node& node, size_t order, const Words& words) const;
  bool InTheWay(const Ground& ground, const Words& words) const;

  Platform& platform_;
  const OpenWindows& open_;
  const Node* carried_;  // goes with the pointer, which the player moves on
  const Polygon screen_;
  std::map<std::string, bool, std::less<>> pictures_;
  mutable std::map<const Node*, bool> pressable_;
  std::vector<Words> words_;
  std::vector<Ground> grounds_;
  const Node* overlay_ = nullptr;  // the one that the game has open
  // Over the whole screen, in drawing order: a window that shuts off the game lays one under itself.
  std::vector<size_t> screen_veils_;
  size_t order_ = 0;
};

void Survey::Visit(const Node& node, const Pen& outer) {
  if (!(node.visible || node.hit_when_hidden) || node.scale.x == 0 || node.scale.y == 0) return;
  if (&node == carried_) return;
  Pen pen = outer;
  pen.alpha *= node.tint.a * std::min(node.alpha, 1.0);
  if (pen.alpha < FAINTEST) return;
  pen.transform = outer.transform * node.LocalTransform();
  pen.meant = std::max(pen.meant, node.look.overlap_meant);
  if (!open_.overlay.empty() && node.name == open_.overlay) overlay_ = &node;
  if (!node.visible) {
    if (!node.look.label.empty() && node.LooksUsable()) {
      LabelSpot spot = UnmarkedLabel(node);
      spot.icon = {};
      AddLabel(node, pen, spot);
    }
    return;
  }
  Pen inner = pen;
  if (node.crop) inner.crops.push_back(Corners(pen.transform, *node.crop));
  Pen held = inner;
  const Rect area = node.DrawnArea();
  if (IsPanel(node)) {
    held.panel = &node;
    held.panel_outline = Outline(node.look.shape, area, pen.transform);
  }
  const size_t words_before = words_.size();
  // A text laid on a plate is held to it, besides its panel.
  const Node* plate = nullptr;
  Polygon plate_outline;
  const auto visit_child = [&](const Node& child) {
    const Transform transform = held.transform * child.LocalTransform();
    if (plate && IsText(child) && Holds(plate_outline, {transform.Apply(child.DrawnArea().Center())})) {
      Pen on_plate = held;
      on_plate.plate = plate;
      on_plate.plate_outline = plate_outline;
      Visit(child, on_plate);
    } else {
      Visit(child, held);
    }
    if (IsPlate(child, held.alpha)) {
      plate = &child;
      plate_outline = Outline(child.look.shape, child.DrawnArea(), transform);
    }
  };
  const std::vector<Node*>& children = node.DrawOrder();
  auto child = children.begin();
  for (; child != children.end() && (*child)->z < 0; ++child) visit_child(**child);
  VisitObject(node, inner);
  if (node.kind == Kind::Scroll && !area.IsEmpty()) held.crops.push_back(Corners(pen.transform, area));
  for (; child != children.end(); ++child) visit_child(**child);
  if (node.look.is_place) AddTitle(node, pen);
  // A stacked window under the top one is shaded by those opened over it. Only the stack's own windows count: a line
  // or a button shown grey is no window, and what lies over it is checked as anywhere.
  if (const auto& stacked = open_.stacked;
      !stacked.empty() && std::find(stacked.begin(), stacked.end() - 1, node.name) != stacked.end() - 1) {
    for (size_t i = words_before; i < words_.size(); ++i) words_[i].window = std::min(words_[i].window, order_);
    ++order_;
  }
}

bool Survey::HasPicture(const std::string& resource) {
  if (resource.empty()) return false;
  const auto known = pictures_.find(resource);
  if (known != pictures_.end()) return known->second;
  return pictures_[resource] = platform_.assets.Find(resource, {".png", ".jpg", ".svg"}).has_value();
}

void Survey::VisitObject(const Node& node, const Pen& pen) {
  if (node.kind == Kind::Particles) return;
  if (node.kind == Kind::Video && node.IsStoppedVideo()) return;
  const Rect area = node.DrawnArea();
  if (!IsText(node) && !area.IsEmpty() && HasPicture(node.resource)) {
    return AddGround(node, Corners(pen.transform, area), pen.alpha, pen.meant);
  }
  if (node.look.when_off == WhenOff::Hide && !node.LooksUsable()) return;
  if (node.kind == Kind::Video && node.look.shape == Shape::Card) {
    if (const std::optional<LabelSpot> spot = VideoCardLabel(node, pen.transform)) {
      AddGround(node, Corners(pen.transform, area), pen.alpha * node.look.fill.value_or(Color{.a = 0}).a, pen.meant);
      AddLabel(node, pen, *spot);
    }
    return;
  }
  if (!area.IsEmpty() && HasBody(node.look) && node.look.fill) {
    AddGround(node, Outline(node.look.shape, area, pen.transform), pen.alpha * node.look.fill->a, pen.meant);
  }
  if (const std::optional<LabelSpot> spot = StandInLabel(node)) AddLabel(node, pen, *spot);
  if (IsText(node)) AddText(node, pen);
}

void Survey::AddGround(const Node& node, const Polygon& outline, double alpha, OverlapMeant meant) {
  if (alpha < VEIL) return;
  if (Holds(outline, screen_)) screen_veils_.push_back(order_);
  grounds_.push_back({&node, PlaneOf(node), outline, Bounds(outline), order_++, alpha >= SOLID, meant});
}

Polygon Survey::Line(const Transform& transform, Vec2 center, double width, double font_size, double over,
                     double under) {
  const double height = font_size * (FONT_LINE_HEIGHT - 2 * FREE_BAND);
  Rect line = Rect::Around(center, {width, height});
  if (over > 0) {
    const double top = center.y - font_size * (FONT_LINE_HEIGHT / 2 + over);
    line.h += line.y - top;
    line.y = top;
  }
  if (under > 0) line.h = center.y + font_size * (FONT_LINE_HEIGHT / 2 + under) - line.y;
  return Corners(transform, line);
}

void Survey::AddLabel(const Node& node, const Pen& pen, const LabelSpot& spot) {
  Fonts& fonts = platform_.fonts;
  const LabelLayout layout = LayOutLabel(fonts, spot.label, !spot.icon.empty(), spot.label_size, spot.box);
  const TextLayout& text = layout.text;
  std::vector<Polygon> lines;
  Vec2 anchor = layout.text_center - Vec2{0, (text.size.y - text.line_height) / 2};
  for (const std::string& line : text.lines) {
    lines.push_back(Line(pen.transform, anchor, TextWidth(fonts, line, layout.font_size), layout.font_size));
    anchor.y += text.line_height;
  }
  // A blank icon only keeps room free above the label, for what lies over it.
  if (!Trim(spot.icon).empty() && layout.icon_size > 0) {
    const double size = std::floor(layout.icon_size);
    lines.push_back(Line(pen.transform, layout.icon_center, TextWidth(fonts, spot.icon, size), size));
  }
  AddWords(node, pen, std::string(spot.label.empty() ? spot.icon : spot.label), std::move(lines));
}

// Where the painter sets a text: a field's words inside the field.
void Survey::AddText(const Node& node, const Pen& pen) {
  if (node.text.shown.empty()) return;
  const PlacedText placed = PlaceText(platform_.fonts, node);
  const TextStyle& style = placed.style;
  const TextLayout& layout = placed.layout;
  const double share = style.align_x == Align::Start ? 0 : style.align_x == Align::Center ? 0.5 : 1;
  Pen inner = pen;
  if (placed.clip) inner.crops.push_back(Corners(pen.transform, *placed.clip));
  std::vector<Polygon> lines;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const SetLine set = platform_.fonts.Set(Utf8Decode(layout.lines[i]));
    const double width = set.width * style.font_size;
    const Vec2 center = placed.anchor + Vec2{width * (0.5 - share), i * layout.line_height};
    lines.push_back(Line(pen.transform, center, width, style.font_size, set.over, set.under));
  }
  AddWords(node, inner, node.text.shown, std::move(lines));
}

void Survey::AddTitle(const Node& place, const Pen& pen) {
  const std::optional<TitlePlate> title = TitleOf(platform_.fonts, place);
  if (!title) return;
  AddGround(place, Corners(pen.transform, title->plate), pen.alpha, pen.meant);
  AddWords(place, pen, place.look.label,
           {Line(pen.transform, title->center, TextWidth(platform_.fonts, place.look.label, title->font_size),
                 title->font_size)});
}

void Survey::AddWords(const Node& node, const Pen& pen, std::string text, std::vector<Polygon> lines) {
  std::erase_if(lines, [](const Polygon& line) { return Bounds(line).IsEmpty(); });
  if (lines.empty() || Trim(text).empty() || pen.alpha < READABLE) return;
  Rect around = Bounds(lines.front());
  for (const Polygon& line : lines) {
    const Rect bounds = Bounds(line);
    const double right = std::max(around.x + around.w, bounds.x + bounds.w);
    const double bottom = std::max(around.y + around.h, bounds.y + bounds.h);
    around.x = std::min(around.x, bounds.x);
    around.y = std::min(around.y, bounds.y);
    around.w = right - around.x;
    around.h = bottom - around.y;
  }
  const Rect area = node.DrawnArea();
  Polygon body = !area.IsEmpty() && HasBody(node.look) && node.look.fill && !IsText(node) && !node.look.is_place
                     ? Outline(node.look.shape, area, pen.transform)
                     : Polygon{};
  words_.push_back({&node, PlaneOf(node), std::move(text), std::move(lines), Corners({}, around), std::move(body),
                    order_++, pen.panel, pen.panel_outline, pen.plate, pen.plate_outline, pen.crops, pen.meant});
}

bool HoldsAll(const Polygon& outer, const std::vector<Polygon>& lines) {
  return std::ranges::all_of(lines, [&](const Polygon& line) { return Holds(outer, line); });
}

bool MeetsAny(const Polygon& outer, const std::vector<Polygon>& lines) {
  return std::ranges::any_of(lines, [&](const Polygon& line) { return Meet(outer, line); });
}

// What lies over words in their own plane is in the way. What lies over them from another one, a dialog or a panel
// opened over a place, is in the way only while they can still be pressed elsewhere, as under the bar's buttons.
bool Survey::InTheWay(const Ground& ground, const Words& words) const {
  if (ground.plane == words.plane) return true;
  const auto [known, is_new] = pressable_.try_emplace(words.node, false);
  if (is_new) known->second = IsPressable(platform_, words.node->name);
  return known->second;
}

// Words wholly under a solid ground drawn later, or cut away by a holder, are hidden, and then nothing else matters of
// them. Partly under one, they are cut, unless it belongs to a window opened over them: what a window covers is
// covered on purpose.
bool Survey::Hidden(const Words& words, std::vector<LetteringFinding>& findings) const {
  for (const Polygon& crop : words.crops) {
    if (!MeetsAny(crop, words.lines)) return true;
  }
  const Rect bounds = Bounds(words.whole);
  std::vector<const Ground*> cutting;
  for (const Ground& ground : grounds_) {
    if (ground.order < words.order || !ground.solid || !ground.bounds.Intersects(bounds)) continue;
    const bool in_window = InWindowOver(*ground.node, ground.order, words);
    if (HoldsAll(ground.outline, words.lines)) {
      // Its words are hidden, and its box sticks out from under what hides them. A look laid over it within its box
      // takes its place.
      if (!in_window && !AtEdges(words.meant) && !AtEdges(ground.meant) && !words.body.empty() &&
          InTheWay(ground, words) && !ground.node->IsInside(*words.node) && !Holds(ground.outline, words.body) &&
          !Holds(words.body, ground.outline)) {
        const Vec2 middle = Bounds(words.body).Center();
        findings.push_back({LetteringFault::BoxCovered, std::string(words.node->name), std::string(ground.node->name),
                            words.text, middle.x, middle.y});
      }
      return true;
    }
    if (!in_window && ground.meant != OverlapMeant::All && MeetsAny(ground.outline, words.lines) &&
        InTheWay(ground, words)) {
      cutting.push_back(&ground);
    }
  }
  if (words.meant == OverlapMeant::All) return false;
  // Its box may hold what is drawn on it, but nothing of its own plane may lie across its edge.
  if (!words.body.empty() && !AtEdges(words.meant)) {
    const Rect body = Bounds(words.body);
    for (const Ground& ground : grounds_) {
      if (ground.order < words.order || !ground.solid || AtEdges(ground.meant) || ground.node->IsInside(*words.node) ||
          !ground.bounds.Intersects(body) || std::ranges::count(cutting, &ground) > 0 ||
          InWindowOver(*ground.node, ground.order, words)) {
        continue;
      }
      if (Meet(ground.outline, words.body) && !Holds(ground.outline, words.body) &&
          !Holds(words.body, ground.outline) && InTheWay(ground, words)) {
        findings.push_back({LetteringFault::BoxCovered, std::string(words.node->name), std::string(ground.node->name),
                            words.text, body.Center().x, body.Center().y});
      }
    }
  }
  const Vec2 middle = bounds.Center();
  for (const Ground* ground : cutting) {
    findings.push_back({LetteringFault::Covered, std::string(words.node->name), std::string(ground->node->name),
                        words.text, middle.x, middle.y});
  }
  for (const Polygon& crop : words.crops) {
    if (!HoldsAll(crop, words.lines)) {
      findings.push_back(
          {LetteringFault::Covered, std::string(words.node->name), "its crop", words.text, middle.x, middle.y});
    }
  }
  return false;
}

// Whether a veil drawn between them sets them apart.
bool Survey::Veiled(const Words& lower, const Words& upper) const {
  if (InWindowOver(*upper.node, upper.order, lower)) return true;
  for (const Ground& ground : grounds_) {
    if (ground.order > lower.order && ground.order < upper.order && HoldsAll(ground.outline, lower.lines)) return true;
  }
  return false;
}

// Drawn over a veil that darkens the whole screen, over the window that holds the words and which it shades, or in the
// overlay that the game has open while the words lie outside it.
bool Survey::InWindowOver(const Node& node, size_t order, const Words& words) const {
  return order > words.window || (overlay_ && node.IsInside(*overlay_) && !words.node->IsInside(*overlay_));
}

std::vector<LetteringFinding> Survey::Findings() {
  std::vector<LetteringFinding> findings;
  std::vector<const Words*> shown;
  for (Words& words : words_) {
    if (const auto veil = std::ranges::upper_bound(screen_veils_, words.order); veil != screen_veils_.end()) {
      words.window = std::min(words.window, *veil);
    }
  }
  for (const Words& words : words_) {
    if (!Hidden(words, findings)) shown.push_back(&words);
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    const Words& lower = *shown[i];
    const Vec2 middle = Bounds(lower.whole).Center();
    const auto sticks_out = [&](const Polygon& outline) {
      return !HoldsAll(outline, lower.lines) || (!lower.body.empty() && !Holds(outline, lower.body));
    };
    // What lies wholly off the screen is put away.
    if (!MeetsAny(screen_, lower.lines) && (lower.body.empty() || !Meet(screen_, lower.body))) continue;
    if (!AtEdges(lower.meant) && sticks_out(screen_)) {
      findings.push_back(
          {LetteringFault::OffScreen, std::string(lower.node->name), "", lower.text, middle.x, middle.y});
    }
    for (const auto& [panel, outline] :
         {std::pair{lower.panel, &lower.panel_outline}, std::pair{lower.plate, &lower.plate_outline}}) {
      if (!AtEdges(lower.meant) && panel && panel != lower.node && sticks_out(*outline)) {
        findings.push_back({LetteringFault::OffPanel, std::string(lower.node->name), std::string(panel->name),
                            lower.text, middle.x, middle.y});
      }
    }
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const Words& upper = *shown[j];
      if (lower.meant == OverlapMeant::All || upper.meant == OverlapMeant::All || lower.node == upper.node) continue;
      if (!Bounds(lower.whole).Intersects(Bounds(upper.whole)) || !Meet(lower.whole, upper.whole)) continue;
      const bool touch = std::ranges::any_of(lower.lines, [&](const Polygon& a) {
        return std::ranges::any_of(upper.lines, [&](const Polygon& b) { return Meet(a, b); });
      });
      if (!touch || Veiled(lower, upper)) continue;
      findings.push_back({LetteringFault::Overlap, std::string(upper.node->name), std::string(lower.node->name),
                          Cat(upper.text, "\" over \"", lower.text), middle.x, middle.y});
    }
  }
  return findings;
}

}  // namespace

const char* NameOf(LetteringFault fault) {
  switch (fault) {
    case LetteringFault::Overlap: return "overlap";
    case LetteringFault::Covered: return "covered";
    case LetteringFault::BoxCovered: return "box covered";
    case LetteringFault::OffScreen: return "off screen";
    case LetteringFault::OffPanel: return "off panel";
  }
  return "";
}

std::string LetteringFinding::Key() const { return Trim(Cat(NameOf(fault), " ", object, " ", other)); }

std::string LetteringFinding::Describe() const {
  const std::string where = Cat(" at ", std::lround(x), " ", std::lround(y));
  switch (fault) {
    case LetteringFault::Overlap: return Cat("the words of ", object, " run into ", other, ": \"", words, "\"", where);
    case LetteringFault::Covered:
      return Cat("the words of ", object, " (\"", words, "\") are half under ", other, where);
    case LetteringFault::BoxCovered:
      return Cat("the box of ", object, " (\"", words, "\") is half under ", other, where);
    case LetteringFault::OffScreen: return Cat(object, " (\"", words, "\") is partly off the screen", where);
    case LetteringFault::OffPanel: return Cat(object, " (\"", words, "\") sticks out of its panel ", other, where);
  }
  return "";
}

std::vector<LetteringFinding> CheckLettering(Platform& platform, const OpenWindows& open) {
  Survey survey(platform, open);
  for (const Node* layer : platform.scene.Layers()) survey.Visit(*layer, {});
  return survey.Findings();
}

std::vector<std::string> LetteringFaultsWithin(Platform& platform, std::string_view root) {
  const ObjectRef holder = platform.scene.Find(root);
  if (!holder) return {};
  const auto within = [&](const std::string& name) {
    const ObjectRef object = platform.scene.Find(name);
    return object && object->IsInside(*holder.Get());
  };
  std::vector<std::string> faults;
  for (const LetteringFinding& finding : CheckLettering(platform)) {
    if (within(finding.object) && (finding.other.empty() || within(finding.other))) {
      faults.push_back(finding.Describe());
    }
  }
  return faults;
}

}  // namespace curio
