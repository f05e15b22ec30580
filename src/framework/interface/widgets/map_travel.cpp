/*
 * Turns presses and releases on the map's markers into a pop-up and then a trip to the location's
 * room. A press goes through MarkerMEnter to ShowPopup, whose timer later runs MarkerMLeave; a
 * release goes through MarkerMDown to TravelTo. Both entry points ask popup_timer_ whether a
 * pop-up is up, and end that one early by calling the timer's own callback.
 */
#include "framework/interface/widgets/map_travel.h"

#include <algorithm>

#include "framework/core/module_table.h"
#include "framework/core/navigation.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/place_names.h"
#include "framework/rules/cursors.h"
#include "framework/rules/delays.h"
#include "framework/rules/touch.h"
#include "platform/format.h"
#include "platform/platform.h"

namespace curio {
namespace {

constexpr std::string_view POPUP = "obj_map_popup_window";
constexpr std::string_view POPUP_TITLE = "txt_map_popup_window_title";
constexpr double POPUP_TITLE_MARGIN = 6;  // from the top and the bottom of the pop-up
constexpr double POPUP_LIFT = 100;
constexpr Vec2 POPUP_MIN_POS{270, 110};
constexpr double POPUP_TIME = 2;
constexpr double POPUP_FADE_IN_TIME = 0.1;
constexpr double POPUP_FADE_OUT_TIME = 0.2;
constexpr double NEXT_POPUP_DELAY = 1;
constexpr double LIGHT_FADE_TIME = 0.3;
constexpr double TRAVEL_DELAY = 1.5;

}  // namespace

MapTravel::MapTravel(World& world, Callback close_map) : Module(world), close_map_(std::move(close_map)) {}

void MapTravel::Init(const std::vector<MapLocation>& locations) {
  popup_timer_ = scene.Create(Kind::Timer, "tmr_map_port_click", "int_map_impl");
  title_size_.Take(Object(POPUP_TITLE));
  // The handlers keep references to the vector's elements, so the vector must not grow or shrink
  // after this either.
  for (const MapLocation& location : locations) {
    Object(location.Name("obj", "_marker"))
        .Bind(On::Press, [this, &location] { MarkerMEnter(location); })
        .Bind(On::Release, [this, &location] { MarkerMDown(location); });
  }
}

void MapTravel::MarkerMEnter(const MapLocation& location) {
  if (!popup_timer_->playing) return ShowPopup(location);
  // on_end still belongs to the pop-up that is up now, so this fades that one's light and not the
  // new location's.
  Call(popup_timer_->on_end);
  world.delays.DelayFunc(NEXT_POPUP_DELAY, [this, &location] { ShowPopup(location); });
}

void MapTravel::MarkerMDown(const MapLocation& location) {
  if (!popup_timer_->playing) return TravelTo(location);
  Call(popup_timer_->on_end);
  // on_end has just been run by hand; stopping the timer keeps it from running a second time
  // during the wait before the trip.
  popup_timer_.Playing(false);
  world.port.TapDownTimer(TRAVEL_DELAY, [this, &location] { TravelTo(location); });
}

void MapTravel::ShowPopup(const MapLocation& location) {
  world.cursors.SetDirectly(CURSOR_HAND);
  const Vec2 marker = Object(location.Name("obj", "_marker")).PosIn(Object("obj_map_general"));
  // The pop-up shows the whole name that its ribbon may have cut, in as many lines as it holds.
  const ObjectRef title = Object(POPUP_TITLE).Text(Cat("pop_", location.key));
  if (const ObjectRef popup = Object(POPUP); title && popup) {
    // The margin counts twice, so a pop-up drawn 60 high leaves 48 for the title.
    FitWrappedPlaceName(platform.fonts, title, title_size_.font_size,
                        {title->text.style.wrap, popup->DrawnArea().h - 2 * POPUP_TITLE_MARGIN});
  }
  Object("spr_map_popup_window_ico")
      .Resource(
          Cat("assets/interface/resources/map/layers/screen_", location.screen->number, "/miniback/", location.key));
  // A marker at {300, 400} puts the pop-up at {300, 300}; one at {200, 150} would give {200, 50},
  // which the minimum turns into {270, 110}.
  Object(POPUP)
      .Pos(std::max(marker.x, POPUP_MIN_POS.x), std::max(marker.y - POPUP_LIFT, POPUP_MIN_POS.y))
      .Animate(Property::Alpha, {{0, 0}, {POPUP_FADE_IN_TIME, 1}});
  Object(location.PictureName("_light")).AnimateTo(Property::Alpha, 1, LIGHT_FADE_TIME);
  popup_timer_.StartTimer(POPUP_TIME, [this, &location] { MarkerMLeave(location); });
}

void MapTravel::MarkerMLeave(const MapLocation& location) {
  world.cursors.SetDirectly(CURSOR_DEFAULT);
  Object(POPUP).AnimateTo(Property::Alpha, 0, POPUP_FADE_OUT_TIME);
  Object(location.PictureName("_light")).AnimateTo(Property::Alpha, 0, LIGHT_FADE_TIME);
}

void MapTravel::TravelTo(const MapLocation& location) {
  const std::string room = Cat("rm_", location.key);
  // A marker for the room the player is already in just closes the map.
  if (world.room.GetCurrent() != room) world.navigation.GotoRoom(room);
  Call(close_map_);
}

}  // namespace curio
