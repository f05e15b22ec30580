/*
 * Turns live scene nodes into values and text. A single property is read by looking its name up in
 * a table of small reader functions, so supporting another one takes only a new row. The textual
 * reports all go through one line builder, which the tree report calls recursively and the
 * pressable report calls on what Pressables returns. Nothing is cached or changed: each call reads
 * the nodes as they stand at that moment.
 */
#include "runner/inspect.h"

#include "platform/format.h"
#include "runner/reach.h"
#include "runner/words.h"

namespace curio {
namespace {

using Reader = Value (*)(const Node&);

// clang-format off
constexpr std::pair<std::string_view, Reader> PROPERTIES[] = {
  {"x",         [](const Node& n) -> Value { return n.pos.x; }},
  {"y",         [](const Node& n) -> Value { return n.pos.y; }},
  {"z",         [](const Node& n) -> Value { return n.z; }},
  {"game-x",    [](const Node& n) -> Value { return n.GameTransform().origin.x; }},
  {"game-y",    [](const Node& n) -> Value { return n.GameTransform().origin.y; }},
  {"scale",     [](const Node& n) -> Value { return n.scale.x; }},
  {"scale-x",   [](const Node& n) -> Value { return n.scale.x; }},
  {"scale-y",   [](const Node& n) -> Value { return n.scale.y; }},
  {"width",     [](const Node& n) -> Value { return n.size.x; }},
  {"height",    [](const Node& n) -> Value { return n.size.y; }},
  {"angle",     [](const Node& n) -> Value { return n.angle; }},
  {"alpha",     [](const Node& n) -> Value { return n.alpha; }},
  {"red",       [](const Node& n) -> Value { return n.tint.r; }},
  {"green",     [](const Node& n) -> Value { return n.tint.g; }},
  {"blue",      [](const Node& n) -> Value { return n.tint.b; }},
  {"visible",   [](const Node& n) -> Value { return n.visible; }},
  {"active",    [](const Node& n) -> Value { return n.active; }},
  {"input",     [](const Node& n) -> Value { return n.input; }},
  {"draggable", [](const Node& n) -> Value { return n.draggable; }},
  {"res",       [](const Node& n) -> Value { return n.resource; }},
  {"label",     [](const Node& n) -> Value { return n.look.label; }},
  {"text",      [](const Node& n) -> Value { return n.text.text; }},
  {"shown",     [](const Node& n) -> Value { return n.text.shown; }},
  {"font-size", [](const Node& n) -> Value { return n.text.style.font_size; }},
  {"playing",   [](const Node& n) -> Value { return n.playing; }},
  {"time",      [](const Node& n) -> Value { return n.time; }},
  {"track",     [](const Node& n) -> Value { return n.track; }},
  {"frame",     [](const Node& n) -> Value { return n.frame; }},
  {"scroll",    [](const Node& n) -> Value { return n.scroll; }},
  {"children",  [](const Node& n) -> Value { return n.children.size(); }},
  {"parent",    [](const Node& n) -> Value { return n.parent ? Value(n.parent->name) : Value(); }},
};
// clang-format on

std::string Describe(const Node& node) {
  // Two decimals are kept, so 0.456 prints as 0.46. The tests below compare the raw value, so an
  // alpha of 0.999 is still listed, though it rounds to 1.
  const auto rounded = [](double number) { return std::round(number * 100) / 100; };
  // This is the point a Hand measures its grip from, not node.pos, so it can differ from what the
  // properties x and y give.
  const Vec2 middle = Middle(node);
  std::string line = Cat(node.name, " at ", std::lround(middle.x), " ", std::lround(middle.y));
  // From here on a trait is named only when it departs from the plain case; a missing one means
  // the default, such as scale 1 1 or visible.
  if (node.size != Vec2{}) line += Cat(", size ", std::lround(node.size.x), " ", std::lround(node.size.y));
  if (node.z != 0) line += Cat(", z ", node.z);
  if (node.scale != Vec2{1, 1}) line += Cat(", scale ", rounded(node.scale.x), " ", rounded(node.scale.y));
  if (node.alpha != 1) line += Cat(", alpha ", rounded(node.alpha));
  if (!node.visible) line += ", hidden";
  if (!node.input) line += ", no input";
  if (!node.active) line += ", inactive";
  if (node.playing) line += ", playing";
  if (const std::string words = node.look.label + node.text.shown; !words.empty()) {
    // A line break in the words is written as a backslash and n, which keeps the object on one
    // line.
    line += Cat(", \"", Replace(words, "\n", "\\n"), "\"");
  }
  return line + '\n';
}

// Parent first, then its children two spaces deeper, so a grandchild of the root is indented by
// four.
std::string DescribeTree(const Node& node, const std::string& indent) {
  std::string lines = indent + Describe(node);
  for (const Node* child : node.DrawOrder()) lines += DescribeTree(*child, indent + "  ");
  return lines;
}

}  // namespace

// Underscores become hyphens before the lookup, so font_size finds "font-size"; keys in the table
// therefore need hyphens.
Value ReadProperty(const Node& node, std::string_view property) {
  return Words(Replace(property, "_", "-")).Choose("property", PROPERTIES)(node);
}

std::string DescribeTree(const Node& root) { return DescribeTree(root, ""); }

std::string DescribePressables(Platform& platform) {
  std::string lines;
  for (const ObjectRef& object : Pressables(platform)) lines += Describe(*object);
  // Each description already ends its own line, so they join without a separator, and an empty
  // list still yields a readable sentence.
  return lines.empty() ? "nothing can be pressed\n" : lines;
}

}  // namespace curio
