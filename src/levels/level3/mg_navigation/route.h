#pragma once

#include <optional>
#include <vector>

#include "levels/kit/puzzle_format.h"
#include "platform/geometry.h"

namespace curio::level3 {

// The view: the big map's place and the mini-map frame's.
struct MapView {
  static constexpr Vec2 MAP_START{1366, 0};
  static constexpr Vec2 FRAME_START{-66, 38};

  static void Describe(auto& io, auto& view) {
    using namespace format;
    io("map_pos", view, Record{[](auto& field, auto& record) {
         field("big_x", record.big.x, Real{-1e6, 1e6});
         field("big_y", record.big.y, Real{-1e6, 1e6});
         field("small_x", record.small.x, Real{-1e6, 1e6});
         field("small_y", record.small.y, Real{-1e6, 1e6});
       }});
  }

  Vec2 big = MAP_START;
  Vec2 small = FRAME_START;
};

// The drive across the big road map: ten stages, in each of which the navigator names the next point to click, and
// the car then drives the stage's stretch of road there.
struct Route {
  static constexpr int STAGES = 10;
  static constexpr int POINTS = 38;       // route points, and one destination beyond them
  static constexpr int DESTINATION = 39;  // shown only in the last stage

  // The point to click in each stage.
  static constexpr std::array<int, STAGES> WIN_WAY{7, 15, 3, 22, 11, 30, 18, 26, 34, DESTINATION};
  // The waypoints that the car passes in each stage, in the big map's units; each stage starts where the one before
  // ended, and ends on the point of the stage.
  static const std::array<std::vector<Vec2>, STAGES>& Roads();
  // Where each point lies on the big map.
  static Vec2 PointAt(int point);

  static int TargetOf(int stage) { return Nth(WIN_WAY, stage); }
  static const std::vector<Vec2>& RoadOf(int stage) { return Nth(Roads(), stage); }
  static Vec2 Start() { return RoadOf(1).front(); }

  // The view that follows the car to a waypoint: the mini-map frame's place and the big map's, on each axis; nothing
  // where the waypoint lies too far out for the view to follow.
  struct Focus {
    std::optional<double> frame;
    std::optional<double> map;
  };
  static Focus GetNewFocusX(double x);
  static Focus GetNewFocusY(double y);

  static void Describe(auto& io, auto& route) {
    using namespace format;
    io("state", route, Record{[](auto& field, auto& record) { field("stage", record.stage, Whole{1, STAGES}); }});
    MapView::Describe(io, route.view);
  }

  int stage = 1;
  MapView view;  // as last stored, which is not always as shown
};

// How the frame on the mini-map and the big map move together.
struct MapScale {
  static constexpr double KO_X = -10.35;  // big-map units per frame unit
  static constexpr double KO_Y = -10.1;
  static constexpr double BORDER_X = 66;  // the frame's reach from the mini-map's middle
  static constexpr double BORDER_Y = 38;
  static constexpr Vec2 BIG_MIN{0, 0};
  static constexpr Vec2 BIG_MAX{1366, 768};
  static constexpr Vec2 MINI_MAP_CENTRE{140, 162};
  static constexpr double WIDE_OFFSET = -171;  // without the wide screen

  // The frame, kept within its border, for a pointer; and the big map that goes with it.
  static Vec2 FrameFor(Vec2 pointer);
  static Vec2 MapFor(Vec2 frame, double screen);
  // The frame that goes with a big map's place on one axis.
  static double FrameX(double map_x, double screen) { return (map_x - 683 - screen) / KO_X; }
  static double FrameY(double map_y) { return (map_y - 384) / KO_Y; }
};

}  // namespace curio::level3
