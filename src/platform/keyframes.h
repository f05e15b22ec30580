#pragma once

// What a property animation is made of.

#include <array>
#include <vector>

#include "platform/geometry.h"

namespace curio {

// Each of these is animated on its own: an animation of X does not replace one of Pos.
enum class Property {
  X,
  Y,
  Pos,
  Z,
  ScaleX,
  ScaleY,
  Scale,
  Angle,
  Alpha,
  Tint,
  TextColor,
  FontSize,
  CropX,
  CropY,
  CropW,
  CropH,
  Frame,
  Scroll,
};

// In the order of the curve codes 0 to 3. A segment takes the curve of the key that ends it.
enum class Curve { Linear, EaseIn, EaseOut, EaseInOut };

// A number, a pair or a colour. One number given for a pair or a colour stands for every component.
struct KeyValue {
  constexpr KeyValue(double value) : parts{value, value, value} {}
  constexpr KeyValue(double x, double y) : parts{x, y, 0} {}
  constexpr KeyValue(double r, double g, double b) : parts{r, g, b} {}
  constexpr KeyValue(Vec2 pair) : KeyValue(pair.x, pair.y) {}
  constexpr KeyValue(Color color) : KeyValue(color.r, color.g, color.b) {}

  std::array<double, 3> parts;
};

struct Key {
  double time;  // seconds from the start
  KeyValue value;
  Curve curve = Curve::Linear;
};

using Keys = std::vector<Key>;

// The same keys, all on one curve: Eased(Curve::EaseOut, {{0, 1}, {0.2, 0}}).
Keys Eased(Curve curve, Keys keys);

// The value that the keys, of which there is at least one, give at a moment.
KeyValue Sample(const Keys& keys, double time);

struct Playback {
  bool loop = false;      // a looped animation never calls back
  bool relative = false;  // the keys are added to the value at the start
};

}  // namespace curio
