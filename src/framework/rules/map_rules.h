#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/core/module.h"

namespace curio {

// Feeds the map, which saves nothing, with its marks. Locations go by their names without prefix ("street").
class MapRules : public Module {
 public:
  // Whether something can be done, and whether coins are left. A location that is not listed keeps its marks.
  struct Marks {
    std::map<std::string, bool> tasks;
    std::map<std::string, bool> coins;
  };

  using Module::Module;

  void Init();

  void VisitMapRoom(std::string_view location);
  void LockMapRoom(std::string_view location, bool locked);
  // "part1", "part2" or "part3": the time of day of the map screen that holds the player's marker.
  void UpdateMapTime(std::string_view part);
  // A screen's background is all that its time of day changes.
  void UpdateMapBack(std::string_view part) { UpdateMapTime(part); }

  // Sets and clears the task lights and coin marks as FindMarks says.
  void MapSetTask();
  Marks FindMarks() const;
};

}  // namespace curio
