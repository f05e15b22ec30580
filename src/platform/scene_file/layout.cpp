#include "platform/scene_file/layout.h"

#include <algorithm>
#include <unordered_map>

#include "platform/format.h"
#include "platform/random.h"

namespace curio {
namespace {

constexpr double MARGIN = 18;
constexpr double TITLE_HEIGHT = 52;
constexpr double BACKDROP_SHARE = 0.4;  // of a place's area: larger objects are lain on, not avoided
constexpr double WIDEST_TILT = 0.16;    // of strewn objects, in radians
constexpr int LONGEST_CHAIN = 3;        // of objects placed at one another

// Scale and angle are left out: groups often start at scale 0 and are laid out for when they have grown.
Vec2 Origin(const Node* node) { return node ? node->pos + Origin(node->parent) : Vec2{}; }

Rect Shifted(Rect rect, Vec2 by) { return {rect.x + by.x, rect.y + by.y, rect.w, rect.h}; }

bool IsLabelled(const Node& node) { return !node.look.label.empty() || !node.look.icon.empty(); }

const Node* PlaceOf(const Node& node) {
  const Node* place = node.parent;
  while (place && !place->look.is_place) place = place->parent;
  return place;
}

// Spreads objects over the free cells of a grid, as roomy a grid as holds them all.
class Spreader {
 public:
  explicit Spreader(const LayoutEntry& place) : place_(*place.node), scatter_(place.placement.scatter) {
    const Rect drawn = place_.DrawnArea();
    const Rect inside{drawn.x + MARGIN, drawn.y + TITLE_HEIGHT, drawn.w - 2 * MARGIN, drawn.h - TITLE_HEIGHT - MARGIN};
    area_ = place.placement.area.value_or(inside);
  }

  void Avoid(const Node& node) {
    const Rect rect = Shifted(node.DrawnArea(), Origin(&node) - Origin(&place_));
    if (!rect.IsEmpty() && rect.w * rect.h < BACKDROP_SHARE * area_.w * area_.h) obstacles_.push_back(rect);
  }

  void Add(Node& node) {
    objects_.push_back(&node);
    largest_ = {std::max(largest_.x, node.size.x), std::max(largest_.y, node.size.y)};
  }

  void Spread() {
    if (objects_.empty()) return;
    for (const double shrink : {1.0, 0.85, 0.7}) {
      for (const double gap : {70, 44, 24, 12, 4}) {
        const Vec2 size = largest_ * shrink;
        std::vector<Rect> cells = FreeCells(size, gap);
        if (cells.size() >= objects_.size()) return Fill(std::move(cells), size, shrink);
      }
    }
    throw ScriptError(Cat(objects_.size(), " objects do not fit into ", place_.name));
  }

 private:
  std::vector<Rect> FreeCells(Vec2 size, double gap) const {
    const int columns = static_cast<int>(std::min(area_.w / (size.x + gap), 64.0));
    const int rows = static_cast<int>(std::min(area_.h / (size.y + gap), 64.0));
    std::vector<Rect> cells;
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const Rect cell{area_.x + area_.w * column / columns, area_.y + area_.h * row / rows, area_.w / columns,
                        area_.h / rows};
        const Rect needed = scatter_ ? cell : Rect::Around(cell.Center(), size + Vec2{8, 8});
        const auto in_the_way = [&](const Rect& obstacle) { return obstacle.Intersects(needed); };
        if (std::none_of(obstacles_.begin(), obstacles_.end(), in_the_way)) cells.push_back(cell);
      }
    }
    return cells;
  }

  void Fill(std::vector<Rect> cells, Vec2 size, double shrink) {
    Random random(objects_.size());  // a scene looks the same in every game
    if (scatter_) random.Shuffle(cells);
    for (size_t i = 0; i < objects_.size(); ++i) {
      const Rect& cell = cells[(2 * i + 1) * cells.size() / (2 * objects_.size())];
      Node& node = *objects_[i];
      const Vec2 spot =
          cell.Center() + (scatter_ ? Strew(node, size, {cell.w - size.x, cell.h - size.y}, random) : Vec2{});
      node.size = node.size * shrink;
      node.pos =
          Vec2{std::round(spot.x), std::round(spot.y)} + Origin(&place_) - Origin(node.parent) - node.draw_offset;
    }
  }

  // Tilts the object, and answers how far it is nudged; together they stay within the spare room of its cell.
  static Vec2 Strew(Node& node, Vec2 size, Vec2 spare, Random& random) {
    const double tilt = random.Real(-1, 1) * std::min({WIDEST_TILT, spare.y / size.x, spare.x / size.y});
    node.angle += tilt;
    spare = spare - Vec2{size.y, size.x} * std::abs(tilt);
    return {(random.Real() - 0.5) * spare.x, (random.Real() - 0.5) * spare.y};
  }

  const Node& place_;
  bool scatter_;
  Rect area_;
  Vec2 largest_;
  std::vector<Node*> objects_;
  std::vector<Rect> obstacles_;
};

struct Follower {
  Node& node;
  const Node& leader;
  Vec2 offset;
  bool takes_size;
};

using NodesByName = std::unordered_map<std::string_view, const Node*>;

const Node* FindLeader(const LayoutEntry& entry, const NodesByName& nodes) {
  if (entry.placement.at.empty()) return nullptr;
  for (std::string name : Split(entry.placement.at, ' ')) {
    const bool optional = name.ends_with('?');
    if (optional) name.pop_back();
    if (const auto found = nodes.find(name); found != nodes.end() && found->second != entry.node) return found->second;
    if (!optional) throw ScriptError(Cat(entry.node->name, " is placed at ", name, ", which is not in this file"));
  }
  return nullptr;
}

}  // namespace

void LayOut(const std::vector<LayoutEntry>& entries) {
  // Only a file that places objects at others needs its objects by name.
  NodesByName nodes;
  if (std::ranges::any_of(entries, [](const LayoutEntry& entry) { return !entry.placement.at.empty(); })) {
    nodes.reserve(entries.size());
    for (const LayoutEntry& entry : entries) nodes.emplace(entry.node->name, entry.node);
  }

  std::unordered_map<const Node*, Spreader> places;
  std::vector<Follower> followers;
  for (const LayoutEntry& entry : entries) {
    Node& node = *entry.node;
    const auto place = places.find(PlaceOf(node));
    if (const Node* leader = FindLeader(entry, nodes)) {
      followers.push_back({node, *leader, node.pos, entry.placement.takes_size});
    } else if (place != places.end() && !node.look.is_place) {
      if (entry.placement.has_pos && (IsLabelled(node) || node.kind == Kind::Text)) place->second.Avoid(node);
      if (!entry.placement.has_pos && IsLabelled(node) && node.size != Vec2{}) place->second.Add(node);
    }
    if (node.look.is_place) places.emplace(&node, entry);
  }

  for (const LayoutEntry& entry : entries) {
    if (entry.node->look.is_place) places.at(entry.node).Spread();
  }
  for (int pass = 0; pass < LONGEST_CHAIN; ++pass) {
    for (const Follower& it : followers) {
      it.node.pos = Origin(&it.leader) - Origin(it.node.parent) + it.offset;
      if (!it.takes_size) continue;
      it.node.size = it.leader.size;
      it.node.angle = it.leader.angle;
    }
  }

  // A group is hit only by its input rectangle, so one that was given a size gets it as that.
  for (const LayoutEntry& entry : entries) {
    Node& node = *entry.node;
    if (node.kind == Kind::Group && !node.input_rect && node.size != Vec2{}) node.input_rect = node.DrawnArea();
  }
}

}  // namespace curio
