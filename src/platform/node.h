#pragma once

// One object of the scene tree, as everybody may read it. Changes go through ObjectRef.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/callback.h"
#include "platform/geometry.h"
#include "platform/look.h"
#include "platform/value.h"

namespace curio {

enum class Kind { Group, Sprite, Text, TextField, Timer, Particles, Clip, Video, Grid, Scroll };

// The handlers an object can carry. Submit is a text field's enter key; DragEnter and DragLeave are Enter and Leave
// while another object is dragged.
enum class On { Press, Release, Enter, Leave, DragStart, Drag, Drop, DragEnter, DragLeave, Submit };
inline constexpr size_t HANDLER_COUNT = static_cast<size_t>(On::Submit) + 1;

// Which part of a text lies on the object's origin, and for x how its lines are aligned.
enum class Align { Start, Center, End };

struct TextStyle {
  double font_size = 20;
  Color color;
  Align align_x = Align::Center;
  Align align_y = Align::Center;
  double wrap = 0;          // 0: lines end only at line breaks
  double line_spacing = 0;  // added between lines
  double outline = 0;
  Color outline_color{0, 0, 0};
  std::optional<Color> shadow;
  Vec2 shadow_offset;
};

struct TextState {
  std::string text;  // a text id, unless raw
  std::vector<std::string> params;
  bool raw = false;
  bool masked = false;    // shown as dots
  size_t max_length = 0;  // of typed text, in characters; 0: any
  TextStyle style;
  std::string shown;  // what is drawn: looked up, filled in, masked
};

struct Track {
  std::string name;
  double duration = 0;
};

// A subtitle that a video raises on its way; an empty text id hides the line.
struct Cue {
  double time = 0;
  std::string text_id;
};

// A named point of a clip that other objects can follow, in the clip's space. Several points are passed through in
// equal steps while a track plays, from its start to its end.
struct ClipAnchor {
  std::string name;
  std::vector<Vec2> points;
};

struct Properties {
  Kind kind = Kind::Group;
  Vec2 pos;
  double z = 0;
  Vec2 scale{1, 1};
  double angle = 0;
  double alpha = 1;
  Color tint;
  bool visible = true;
  bool active = true;
  bool input = true;

  std::string resource;
  Vec2 size;  // drawn size, without the scale
  Vec2 draw_offset;
  int blend = 0;  // 2 adds light
  bool baked = false;
  bool graphics_loaded = true;
  std::optional<Rect> crop;  // in the object's own space; cuts its children too
  std::vector<Vec2> vertices;
  std::string mask;    // the object whose shape a particle system takes
  std::string anchor;  // the anchor of its parent clip that it follows; its pos is then measured from there
  std::vector<ClipAnchor> anchors;  // a clip's own
  Look look;

  std::optional<Rect> input_rect;  // in place of the drawn area; a group has no other
  bool hit_when_hidden = false;
  bool draggable = false;
  bool follows_pointer = true;
  bool drag_needs_move = false;
  bool springs_back = false;
  Value user_data;

  TextState text;

  // Timers, clips and videos.
  double time = 0;  // a timer's seconds left, a stopwatch's seconds gone, a track's position
  bool playing = false;
  bool stopwatch = false;
  bool loop = false;
  std::string track;
  std::vector<Track> tracks;  // a video has one
  std::vector<Cue> cues;
  double frame = 0;
  double last_frame = 0;

  // Scroll containers move their children up by scroll * scroll_step.
  double scroll = 0;
  double scroll_step = 1;
  std::optional<double> scroll_max;  // absent: as far as the children reach

  std::array<Callback, HANDLER_COUNT> handlers;
  Callback on_end;
};

struct Node : Properties {
  Node() = default;
  explicit Node(Properties&& properties) : Properties(std::move(properties)) {}
  explicit Node(const Properties& properties) : Properties(properties) {}

  std::string_view name;  // kept by the scene until the level ends
  Node* parent = nullptr;
  std::vector<Node*> children;  // in attach order
  uint32_t slot = 0;

  // Back to front. Those with a negative z lie behind this object.
  const std::vector<Node*>& DrawOrder() const { return draw_order_stale_ ? SortDrawOrder() : draw_order_; }
  // What is drawn and what is hit, in the object's own space; empty when nothing is.
  Rect DrawnArea() const;
  Rect HitArea() const {
    if (input_rect) return *input_rect;
    return kind == Kind::Group ? Rect{} : DrawnArea();
  }
  // Where the origin lies in the parent's space: the parent's scrolling and the followed anchor included.
  Vec2 Placement() const;
  // Where one of its anchors stands now, in its own space; nothing if it has no such anchor.
  std::optional<Vec2> AnchorPoint(std::string_view anchor) const;
  // Into the parent's space, the parent's scrolling included.
  Transform LocalTransform() const;
  Transform GameTransform() const;
  // Of the current track, 0 without one.
  double Duration() const;
  // A video that is stopped, or was never started, is neither drawn nor hit.
  bool IsStoppedVideo() const { return kind == Kind::Video && !playing && time == 0; }
  // Whether it, and every group between it and its place, takes input.
  bool LooksUsable() const;
  bool IsInside(const Node& ancestor) const;

 private:
  friend class ObjectRef;
  friend class Scene;

  const std::vector<Node*>& SortDrawOrder() const;

  mutable std::vector<Node*> draw_order_;
  mutable bool draw_order_stale_ = true;
  std::shared_ptr<const Look> plain_look_;  // the look before any stand-in picture changed it
};

}  // namespace curio
