#pragma once

#include <string_view>

#include "framework/core/module.h"

namespace curio {

// Feeds the map, which saves nothing, with its marks. Locations go by their names without prefix ("street").
class MapRules : public Module {
 public:
  using Module::Module;

  void Init();

  void VisitMapRoom(std::string_view location);
  void LockMapRoom(std::string_view location, bool locked);
  // "part1", "part2" or "part3": the time of day of the map screen that holds the player's marker.
  void UpdateMapTime(std::string_view part);
  // A screen's background is all that its time of day changes.
  void UpdateMapBack(std::string_view part) { UpdateMapTime(part); }

  // Works out from the walkthrough where something can be done and where coins are left.
  void MapSetTask();

 private:
  void ActiveTaskRoom(std::string_view location, bool active);
  void ActiveCollectRoom(std::string_view location, bool active);
};

}  // namespace curio
