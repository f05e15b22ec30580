/*
 * Turns the attributes of a scene object, a name and a text each, into values on a Draft. A table
 * pairs each setter's name with the function that parses and stores its value; the handler names
 * follow on in the same numbering, and their values are compiled as scripts. An AttributeName
 * finds its number once, and ApplyAttribute then picks the setter or handler by it. Values that do
 * not parse raise a ScriptError through Refuse. Complete belongs after the last attribute, as it
 * fills in what depends on several of them.
 */
#include "platform/scene_file/attributes.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "platform/format.h"
#include "platform/script_table.h"
#include "platform/text_cursor.h"

namespace curio {
namespace {

using Text = std::string_view;

constexpr double FRAMES_PER_SECOND = 30;

[[noreturn]] void Refuse(Text value, Text wanted) { throw ScriptError(Cat("'", value, "' is not ", wanted)); }

template <size_t COUNT>
std::array<double, COUNT> Numbers(Text value) {
  // Takes exactly COUNT numbers: for two, "10 20" gives 10 and 20, while "10" fails in the loop
  // and "10 20 30" at the check for leftovers.
  TextCursor cursor(value);
  std::array<double, COUNT> numbers{};
  for (double& number : numbers) {
    const auto read = cursor.TakeNumber();
    if (!read) Refuse(value, Cat(COUNT, " number(s)"));
    number = *read;
  }
  if (!cursor.AtEnd()) Refuse(value, Cat(COUNT, " number(s)"));
  return numbers;
}

double Number(Text value) { return Numbers<1>(value)[0]; }

double Positive(Text value) {
  const double number = Number(value);
  if (number <= 0) Refuse(value, "above zero");
  return number;
}

Vec2 Pair(Text value) {
  const auto [x, y] = Numbers<2>(value);
  return {x, y};
}

Rect Rectangle(Text value) {
  const auto [x, y, w, h] = Numbers<4>(value);
  return {x, y, w, h};
}

// The words stand in the order of the enumerators.
template <class Enum>
Enum OneOf(Text value, std::initializer_list<Text> words) {
  // A word's position becomes the enumerator: in "left", "center", "right", the word "center"
  // gives 1. Adding or moving a word without the same change to the enum shifts the values. The
  // match is exact, and case counts.
  const auto found = std::find(words.begin(), words.end(), value);
  if (found == words.end()) Refuse(value, Cat("a word such as '", *words.begin(), "'"));
  return static_cast<Enum>(found - words.begin());
}

bool Switch(Text value) { return OneOf<bool>(value, {"off", "on"}); }

Color Colour(Text value) {
  uint32_t bits = 0;
  const char* end = value.data() + value.size();
  // The shape is tested first, so from_chars starts inside the text, and the eight hex digits at
  // most fit the 32 bits. Stopping short of the end means that some character was no hex digit.
  const bool well_shaped = (value.size() == 7 || value.size() == 9) && value.front() == '#';
  if (!well_shaped || std::from_chars(value.data() + 1, end, bits, 16).ptr != end) Refuse(value, "a colour");
  // Six digits get full opacity: "#ff8000" becomes ff8000ff, which gives red 1, green 128 / 255,
  // blue 0 and alpha 1.
  if (value.size() == 7) bits = bits << 8 | 0xff;
  return {(bits >> 24) / 255.0, (bits >> 16 & 0xff) / 255.0, (bits >> 8 & 0xff) / 255.0, (bits & 0xff) / 255.0};
}

std::optional<Color> Paint(Text value) { return value == "none" ? std::nullopt : std::optional(Colour(value)); }

void SetFill(Draft& draft, Text value) {
  const size_t space = value.find(' ');
  draft.object.look.fill = Paint(value.substr(0, space));
  draft.object.look.fill_bottom = space == Text::npos ? std::nullopt : Paint(value.substr(space + 1));
}

// "left:right left:right"
template <class Function>
void ForEachPair(Text value, Function take) {
  // Empty pieces come from repeated spaces and are skipped. The split is at the first colon, so a
  // right-hand part may hold more of them.
  for (const std::string& pair : Split(value, ' ')) {
    if (pair.empty()) continue;
    const size_t colon = pair.find(':');
    if (colon == std::string::npos) Refuse(pair, "two values with a colon");
    // These strings last only for the call, so `take` must copy what it keeps.
    take(pair.substr(0, colon), pair.substr(colon + 1));
  }
}

// Replaces the whole list: "open:1.5 shut:2" gives the tracks open, of 1.5 seconds, and shut, of
// 2. Their order matters, as Complete makes the first one the current track.
void SetTracks(Draft& draft, Text value) {
  draft.object.tracks.clear();
  ForEachPair(value, [&](std::string name, Text seconds) { draft.object.tracks.push_back({name, Number(seconds)}); });
}

void SetCues(Draft& draft, Text value) {
  draft.object.cues.clear();
  ForEachPair(value, [&](Text seconds, std::string id) { draft.object.cues.push_back({Number(seconds), id}); });
}

std::vector<double> NumberList(Text value) {
  std::vector<double> numbers;
  for (const std::string& word : Split(Trim(value), ' ')) numbers.push_back(Number(word));
  return numbers;
}

// "lips 0 -40; food1 -60 0 0 -40": each anchor's name and its points, one or more pairs.
void SetAnchors(Draft& draft, Text value) {
  draft.object.anchors.clear();
  for (const std::string& entry : Split(value, ';')) {
    const std::string trimmed = Trim(entry);
    if (trimmed.empty()) continue;
    const size_t space = trimmed.find(' ');
    if (space == std::string::npos) Refuse(trimmed, "an anchor's name and points");
    const std::vector<double> numbers = NumberList(trimmed.substr(space + 1));
    // Points are pairs, so an odd count is refused. In the example above, food1 has four numbers
    // and thus the points (-60, 0) and (0, -40).
    if (numbers.empty() || numbers.size() % 2 != 0) Refuse(trimmed, "an anchor's name and points");
    ClipAnchor& anchor = draft.object.anchors.emplace_back(ClipAnchor{.name = trimmed.substr(0, space)});
    for (size_t i = 0; i < numbers.size(); i += 2) anchor.points.push_back({numbers[i], numbers[i + 1]});
  }
}

// "-60 -40 40 60, -20 20": the columns of a grid's vertices, then its rows.
void SetCuts(Draft& draft, Text value) {
  const std::vector<std::string> halves = Split(value, ',');
  if (halves.size() != 2) Refuse(value, "columns, a comma and rows");
  const std::vector<double> xs = NumberList(halves[0]), ys = NumberList(halves[1]);
  for (const size_t count : {xs.size(), ys.size()}) {
    if (count != 2 && count != 4) Refuse(value, "two or four cuts each way");
  }
  draft.object.vertices.clear();
  // Stored row by row, so the first vertex is one corner and the last the opposite one. The
  // example above makes eight vertices.
  for (const double y : ys) {
    for (const double x : xs) draft.object.vertices.push_back({x, y});
  }
  // Size and offset follow from the corners, replacing values set before; a size or offset
  // attribute applied later replaces its own in turn. Cuts of "0 100, 0 50" give a size of 100 by
  // 50 and an offset of (50, 25), the middle. The cuts must ascend, or the size comes out
  // negative.
  draft.object.size = draft.object.vertices.back() - draft.object.vertices.front();
  draft.object.draw_offset = draft.object.vertices.front() + draft.object.size / 2;
}

using Setter = void (*)(Draft&, Text);

// clang-format off
const std::pair<Text, Setter> SETTERS[] = {
  {"kind", [](Draft& d, Text v) {
     d.object.kind =
         OneOf<Kind>(v, {"group", "sprite", "text", "field", "timer", "particles", "clip", "video", "grid", "scroll"}); }},
  {"pos",             [](Draft& d, Text v) { d.object.pos = Pair(v), d.placement.has_pos = true; }},
  {"z",               [](Draft& d, Text v) { d.object.z = Number(v); }},
  {"scale",           [](Draft& d, Text v) { d.object.scale = Contains(v, " ") ? Pair(v) : Vec2{1, 1} * Number(v); }},
  {"angle",           [](Draft& d, Text v) { d.object.angle = Number(v); }},
  {"alpha",           [](Draft& d, Text v) { d.object.alpha = Number(v); }},
  {"tint",            [](Draft& d, Text v) { d.object.tint = Colour(v); }},
  {"visible",         [](Draft& d, Text v) { d.object.visible = Switch(v); }},
  {"active",          [](Draft& d, Text v) { d.object.active = Switch(v); }},
  {"input",           [](Draft& d, Text v) { d.object.input = Switch(v); }},
  {"size",            [](Draft& d, Text v) { d.object.size = Pair(v); }},
  {"offset",          [](Draft& d, Text v) { d.object.draw_offset = Pair(v); }},
  {"input-rect",      [](Draft& d, Text v) { d.object.input_rect = Rectangle(v); }},
  {"crop",            [](Draft& d, Text v) { d.object.crop = Rectangle(v); }},
  {"cuts",            SetCuts},
  {"res",             [](Draft& d, Text v) { d.object.resource = v; }},
  {"blend",           [](Draft& d, Text v) { d.object.blend = OneOf<int>(v, {"0", "1", "2", "3"}); }},

  {"label",           [](Draft& d, Text v) { d.object.look.label = v; }},
  {"end-label",       [](Draft& d, Text v) { d.object.look.end_label = v; }},
  {"icon",            [](Draft& d, Text v) { d.object.look.icon = v; }},
  {"label-size",      [](Draft& d, Text v) { d.object.look.label_size = Positive(v); }},
  {"ink",             [](Draft& d, Text v) { d.object.look.ink = Colour(v); }},
  {"fill",            SetFill},
  {"stroke",          [](Draft& d, Text v) { d.object.look.stroke = Paint(v); }},
  {"stroke-width",    [](Draft& d, Text v) { d.object.look.stroke_width = Number(v); }},
  {"overlap-meant", [](Draft& d, Text v) {
     d.object.look.overlap_meant = OneOf<OverlapMeant>(v, {"off", "edges", "on"}); }},
  {"when-off",        [](Draft& d, Text v) { d.object.look.when_off = OneOf<WhenOff>(v, {"same", "dim", "hide"}); }},
  {"shape", [](Draft& d, Text v) {
     d.object.look.shape = OneOf<Shape>(v, {"none", "rect", "round", "pill", "ellipse", "ring", "diamond", "hexagon",
                                            "triangle", "star", "glow", "arrow-left", "arrow-right", "arrow-up",
                                            "arrow-down", "card"}); }},

  {"text",            [](Draft& d, Text v) { d.object.text.text = v, d.object.text.raw = false; }},
  {"raw-text",        [](Draft& d, Text v) { d.object.text.text = v, d.object.text.raw = true; }},
  {"font-size",       [](Draft& d, Text v) { d.object.text.style.font_size = Positive(v); }},
  {"color",           [](Draft& d, Text v) { d.object.text.style.color = Colour(v); }},
  {"align", [](Draft& d, Text v) {
     d.object.text.style.align_x = OneOf<Align>(v, {"left", "center", "right"}); }},
  {"valign", [](Draft& d, Text v) {
     // Shares its enum with the horizontal alignment, so "top" gives the same enumerator as
     // "left", and "bottom" the same as "right".
     d.object.text.style.align_y = OneOf<Align>(v, {"top", "center", "bottom"}); }},
  {"wrap",            [](Draft& d, Text v) { d.object.text.style.wrap = Number(v); }},
  {"line-spacing",    [](Draft& d, Text v) { d.object.text.style.line_spacing = Number(v); }},
  {"outline",         [](Draft& d, Text v) { d.object.text.style.outline = Number(v); }},
  {"outline-color",   [](Draft& d, Text v) { d.object.text.style.outline_color = Colour(v); }},
  {"masked",          [](Draft& d, Text v) { d.object.text.masked = Switch(v); }},
  {"max-length", [](Draft& d, Text v) {
     // Capped at a million before the cast, as a double too large for size_t has no defined
     // conversion. The cast drops a fraction: 12.7 becomes 12.
     d.object.text.max_length = static_cast<size_t>(std::min(Positive(v), 1e6)); }},

  {"tracks",          SetTracks},
  {"cues",            SetCues},
  {"duration",        [](Draft& d, Text v) { d.object.tracks = {{"", Number(v)}}; }},
  {"frames",          [](Draft& d, Text v) { d.object.last_frame = Positive(v); }},
  {"loop",            [](Draft& d, Text v) { d.object.loop = Switch(v); }},
  {"playing",         [](Draft& d, Text v) { d.object.playing = Switch(v); }},
  {"time",            [](Draft& d, Text v) { d.object.time = Number(v); }},
  {"anchors",         SetAnchors},
  {"anchor",          [](Draft& d, Text v) { d.object.anchor = v; }},

  {"draggable",       [](Draft& d, Text v) { d.object.draggable = Switch(v); }},
  {"follows-pointer", [](Draft& d, Text v) { d.object.follows_pointer = Switch(v); }},
  {"drag-needs-move", [](Draft& d, Text v) { d.object.drag_needs_move = Switch(v); }},
  {"springs-back",    [](Draft& d, Text v) { d.object.springs_back = Switch(v); }},
  {"hit-when-hidden", [](Draft& d, Text v) { d.object.hit_when_hidden = Switch(v); }},
  {"scroll-step",     [](Draft& d, Text v) { d.object.scroll_step = Positive(v); }},
  {"scroll-max",      [](Draft& d, Text v) { d.object.scroll_max = Number(v); }},

  {"holds",           [](Draft& d, Text v) { d.holds = v; }},
  {"place",           [](Draft& d, Text v) { d.object.look.is_place = Switch(v); }},
  {"area",            [](Draft& d, Text v) { d.placement.area = Rectangle(v); }},
  {"layout",          [](Draft& d, Text v) { d.placement.scatter = OneOf<bool>(v, {"rows", "scatter"}); }},
  {"at",              [](Draft& d, Text v) { d.placement.at = v, d.placement.takes_size = false; }},
  {"like",            [](Draft& d, Text v) { d.placement.at = v, d.placement.takes_size = true; }},
};
// clang-format on

// In the order of On.
constexpr std::array<Text, HANDLER_COUNT> HANDLERS = {"press", "release", "enter",      "leave",      "drag-start",
                                                      "drag",  "drop",    "drag-enter", "drag-leave", "submit"};

// Numbers below this index SETTERS, and those from here on index HANDLERS once it is taken off:
// "press" has this very number and "release" the next.
constexpr int SETTER_COUNT = std::size(SETTERS);
constexpr int UNKNOWN = -1;

// The setters first, then the handlers.
const std::unordered_map<Text, int>& AttributeNumbers() {
  // Built on the first call and kept from then on. The keys are views of string literals, which
  // last as long as the program.
  static const std::unordered_map<Text, int> numbers = [] {
    std::unordered_map<Text, int> numbers;
    for (int i = 0; i < SETTER_COUNT; ++i) numbers.emplace(SETTERS[i].first, i);
    for (size_t i = 0; i < HANDLERS.size(); ++i) numbers.emplace(HANDLERS[i], SETTER_COUNT + static_cast<int>(i));
    return numbers;
  }();
  return numbers;
}

}  // namespace

// An unknown name is not refused here but when it is applied, so the lookup itself does not raise
// a ScriptError.
AttributeName::AttributeName(std::string_view name) : name_(name) {
  const auto found = AttributeNumbers().find(name);
  setter_ = found == AttributeNumbers().end() ? UNKNOWN : found->second;
}

void ApplyAttribute(Draft& draft, const AttributeName& name, std::string_view value, ScriptTable& scripts) {
  // Must come first: UNKNOWN is below SETTER_COUNT too, and would be taken as an index of -1.
  if (name.setter_ == UNKNOWN) Refuse(name.name_, "an attribute");
  if (name.setter_ < SETTER_COUNT) return SETTERS[name.setter_].second(draft, value);
  draft.object.handlers.at(name.setter_ - SETTER_COUNT) = scripts.Compile(value);
}

void ApplyAttribute(Draft& draft, std::string_view name, std::string_view value, ScriptTable& scripts) {
  ApplyAttribute(draft, AttributeName(name), value, scripts);
}

// Run it once the draft has its last attribute: it reads the kind, offset, size, tracks and
// frames, which may be given in any order.
void Complete(Draft& draft) {
  Properties& object = draft.object;
  // Overrides what a "text" attribute set, so a field's content is shown as it stands and is not
  // looked up as a key.
  if (object.kind == Kind::TextField) object.text.raw = true;
  if (object.kind == Kind::Scroll && !object.crop) object.crop = Rect::Around(object.draw_offset, object.size);
  if (object.tracks.empty()) return;
  object.track = object.tracks.front().name;
  // Zero means that no frame count was given, as "frames" takes only values above zero. A first
  // track of 1.5 seconds gives 45 frames; one of 0.01 seconds rounds to 0 and is raised to 1.
  if (object.last_frame == 0) {
    object.last_frame = std::max(1.0, std::round(object.tracks.front().duration * FRAMES_PER_SECOND));
  }
}

}  // namespace curio
