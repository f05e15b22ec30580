/*
 * Runs a map puzzle in ten stages: the player pans a big map, directly or by the frame on a
 * mini-map, and clicks a point, to which a car then drives. The stage and the last stored view
 * live in route_, which Store writes to the saved record and Restore reads back to rebuild the
 * scene. A right choice leads from ClickPoint to MoveCar, which is called again after each leg
 * until the waypoints run out and NextRound moves the stage on or wins.
 */
#include "levels/level3/mg_navigation/navigation.h"

#include "framework/rules/gates.h"
#include "framework/rules/narration.h"
#include "platform/display.h"
#include "platform/messages.h"
#include "platform/pointer.h"

namespace curio::level3 {
namespace {

constexpr double LEG_SECONDS = 0.3;
constexpr double ROAD_FADE = 0.3;
constexpr const char* CAR = "common/audio/level3/aud_chip_replace5";

bool Within(double value, double low, double high) { return value >= low && value <= high; }

}  // namespace

void NavigationGame::SetUp() {
  const ObjectRef drag = Piece("obj_navigation_drag");
  drag.Draggable(true).FollowsPointer(true).Bind(On::Drag, [this] { DragMiniMap(); }).Bind(On::Drop, [this] {
    Store();
  });
  Frame().OnPress([this, drag] { platform.pointer.StartDrag(drag); });
  Piece("obj_navigation_backs")
      .OnPress([this] { PressBacks(); })
      .Bind(On::Drag, [this] { DragBacks(); })
      .Bind(On::Drop, [this] {
        StoreView();
        Store();
      });
  for (int point = 1; point <= Route::POINTS; ++point) BindPoint(point);
  // Stays 0 until the first such message. It shifts the big map's x against the frame's, so both
  // directions of the conversion must use the same value.
  Subscribe<msg::LayoutChanged>([this] { screen_ = platform.display.IsWideScreen() ? 0 : MapScale::WIDE_OFFSET; });
}

void NavigationGame::BindPoint(int point) {
  const std::string popup = Cat("navigation_point_", point);
  Object(Point(point))
      .Input(true)
      .OnPress([this, point] { ClickPoint(point); })
      .OnHover([this, popup] { world.gates.PopupShow(popup); }, [this] { world.gates.PopupHide(); });
}

void NavigationGame::Begin() {
  route_ = {};
  // Comes after route_ is cleared, which also puts the view back to its constants; the other way
  // round, the positions read off the scene would be lost.
  StoreView();
  Store();
}

void NavigationGame::Restore() {
  route_ = saved_.Load();
  for (int stage = 1; stage < route_.stage; ++stage) Object(Road(stage)).Alpha(1);
  // The stage's first waypoint is where the drive before ended: a restore into stage 3 puts the
  // car at (-250, -150).
  Piece("obj_navigation_car").Pos(Route::RoadOf(route_.stage).front());
  if (route_.stage == Route::STAGES) ShowDestination();
  Map().Pos(route_.view.big);
  Frame().Pos(route_.view.small);
}

void NavigationGame::Open() {
  MiniGame::Open();
  if (!IsWon()) ShowRules();
}

void NavigationGame::ShowRules() const { Object("txt_int_button_info_ifo").Text(Cat("ifo_navigation_", route_.stage)); }

void NavigationGame::StoreView() { route_.view = {.big = Map()->pos, .small = Frame()->pos}; }

// Panning. An axis that would leave the map's bounds stays where it was.

void NavigationGame::PressBacks() {
  pressed_map_ = Map()->pos;
  pressed_pointer_ = platform.pointer.Pos();
}

void NavigationGame::DragBacks() {
  // Measured from the press, not from the last event, so rounding and blocked moves don't add up.
  // With screen_ at 0, a map pressed at x 1366 and pulled 100 to the left goes to 1266, and its
  // frame to (1266 - 683) / -10.35, about -56.3.
  const Vec2 wanted = pressed_map_ + (platform.pointer.Pos() - pressed_pointer_);
  const ObjectRef map = Map();
  const ObjectRef frame = Frame();
  if (Within(wanted.x, MapScale::BIG_MIN.x, MapScale::BIG_MAX.x)) {
    map.X(wanted.x);
    frame.X(MapScale::FrameX(wanted.x, screen_));
  }
  if (Within(wanted.y, MapScale::BIG_MIN.y, MapScale::BIG_MAX.y)) {
    map.Y(wanted.y);
    frame.Y(MapScale::FrameY(wanted.y));
  }
}

void NavigationGame::DragMiniMap() {
  const Vec2 frame = MapScale::FrameFor(platform.pointer.Pos());
  Frame().Pos(frame);
  Map().Pos(MapScale::MapFor(frame, screen_));
}

// Driving

void NavigationGame::ClickPoint(int point) {
  if (point != Route::TargetOf(route_.stage)) return world.narration.ShowBbt("bbt_navigation_wrong");
  count_move_ = 1;
  MoveCar();
  Play(Meanwhile(Animate(Road(route_.stage), Property::Alpha, {{0, 0}, {ROAD_FADE, 1}})));
}

void NavigationGame::MoveCar() {
  Play(Sfx(CAR), Lock(true));
  const std::vector<Vec2>& road = Route::RoadOf(route_.stage);
  // The count is the index of the waypoint being driven to. Stage 1 has three waypoints, so the
  // calls with 1 and 2 drive a leg, and the call with 3 lifts the lock and ends the stage.
  if (count_move_ >= static_cast<int>(road.size())) {
    if (variant_.stops_car_sound) Play(StopSfx(CAR, 0));
    Play(Lock(false));
    return NextRound();
  }
  const Vec2 from = road.at(static_cast<size_t>(count_move_ - 1));
  const Vec2 next = road.at(static_cast<size_t>(count_move_));
  const ObjectRef map = Map();
  const ObjectRef frame = Frame();
  Vec2 focus = map->pos;
  // A Focus has both values or neither, so testing the frame covers the map too. For the waypoint
  // (-741, 180) x is too far out and stays, while y goes to 17.8 for the frame and 204 for the
  // map.
  if (const Route::Focus x = Route::GetNewFocusX(next.x); x.frame) {
    frame.X(*x.frame);
    focus.x = *x.map;
  }
  if (const Route::Focus y = Route::GetNewFocusY(next.y); y.frame) {
    frame.Y(*y.frame);
    focus.y = *y.map;
  }
  map.Animate(Property::Pos, {{0, map->pos}, {LEG_SECONDS, focus}});
  Piece("obj_navigation_car").Animate(Property::Pos, {{0, from}, {LEG_SECONDS, next}}, [this] {
    if (variant_.stops_car_sound) Play(StopSfx(CAR, 0));
    ++count_move_;
    MoveCar();
  });
}

void NavigationGame::NextRound() {
  ++route_.stage;
  // Leaves before Store, since the record takes only stages 1 to 10.
  if (route_.stage > Route::STAGES) return Win();
  if (route_.stage == Route::STAGES) ShowDestination();
  ShowRules();
  Store();
}

void NavigationGame::ShowDestination() {
  Object(Point(Route::DESTINATION)).Alpha(1);
  // SetUp binds the points up to 38 only, so this one gets its input here, on reaching stage 10 or
  // on a restore into it.
  BindPoint(Route::DESTINATION);
}

void NavigationGame::Win() { Play(HidePuzzle(), Finish(win_step), CountStoryWin(), LeaveFor("rm_carparkbybar")); }

// Also from the selector, where the scene need not be there: the record is then left at stage 1 all the same.
void NavigationGame::Reset(std::string_view) {
  route_.stage = 1;
  const ObjectRef destination = Object(Point(Route::DESTINATION));
  destination.Alpha(0).Input(false);
  for (int stage = 1; stage <= Route::STAGES; ++stage) Object(Road(stage)).Alpha(0);
  Piece("obj_navigation_car").Pos(Route::Start());
  Frame().Pos(MapView::FRAME_START);
  Map().Pos(MapView::MAP_START);
  // Taken from the constants, not by StoreView, which would read positions from the scene.
  route_.view = {};
  Store();
  if (!IsWon()) ShowRules();
}

}  // namespace curio::level3
