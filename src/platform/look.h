#pragma once

// How an object is drawn while no image exists for it. See docs/scenes.md.

#include <optional>
#include <string>

#include "platform/geometry.h"

namespace curio {

enum class Shape {
  None,
  Rect,
  Round,
  Pill,
  Ellipse,
  Ring,
  Diamond,
  Hexagon,
  Triangle,
  Star,
  Glow,
  ArrowLeft,
  ArrowRight,
  ArrowUp,
  ArrowDown,
  Card,
};

enum class OverlapMeant { No, Edges, All };

// What becomes of the look while the object, or a group between it and its place, takes no input.
enum class WhenOff { Same, Dim, Hide };

struct Look {
  Shape shape = Shape::None;
  std::optional<Color> fill;
  std::optional<Color> fill_bottom;  // makes the fill a vertical gradient
  std::optional<Color> stroke;
  double stroke_width = 2;
  Color ink{0.96, 0.94, 0.88};  // of the label and the icon
  double label_size = 15;
  std::string label;
  std::string end_label;  // replaces the label once a clip stands at its last frame
  std::string icon;       // one glyph, drawn with the label
  WhenOff when_off = WhenOff::Same;
  bool is_place = false;  // a location, zone or view: its label is its title, and it lays out what it holds
  // Where what it holds, and it, may lie across the edges of panels, boxes and the screen, or also run into other
  // words: the tests let that be.
  OverlapMeant overlap_meant = OverlapMeant::No;
};

}  // namespace curio
