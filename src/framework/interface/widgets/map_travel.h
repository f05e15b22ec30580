#pragma once

#include "framework/interface/place_names.h"
#include "framework/interface/widget.h"
#include "framework/interface/widgets/map_locations.h"

namespace curio {

// The input on the map's markers: a press shows the location's title and picture, the release travels there.
class MapTravel : public Module {
 public:
  MapTravel(World& world, Callback close_map);

  // The locations must outlive it.
  void Init(const std::vector<MapLocation>& locations);

 private:
  void MarkerMEnter(const MapLocation& location);
  void MarkerMDown(const MapLocation& location);
  void ShowPopup(const MapLocation& location);
  void MarkerMLeave(const MapLocation& location);
  void TravelTo(const MapLocation& location);

  Callback close_map_;
  ObjectRef popup_timer_;
  CaptionSize title_size_;
};

}  // namespace curio
