#pragma once

// A zoom zone is a close-up that grows out of a location and stands over it.

#include <optional>

#include "platform/callback.h"
#include "platform/geometry.h"

namespace curio {

// What the owning location wants to hear of its zone. Each may be empty.
struct ZoomZone {
  Callback pre_open;   // the zone has started to grow
  Callback open;       // it has its full size and takes input
  Callback pre_close;  // it is about to shrink
  Callback close;      // it has gone
  Callback mini_ho_complete;
};

// Whether the frame is drawn above the zone's picture, beneath it, or not at all.
enum class FrameKind { OverFrame, UnderFrame, NotFrame };

inline constexpr Vec2 ZONE_PLACE{512, 364};

struct ZoneOptions {
  FrameKind frame = FrameKind::OverFrame;
  std::optional<Vec2> from;  // where it grows from and shrinks to; the pointer by default
  Vec2 place = ZONE_PLACE;
  std::optional<Vec2> position_button;  // the close button, from the zone's centre; the top right corner by default
};

}  // namespace curio
