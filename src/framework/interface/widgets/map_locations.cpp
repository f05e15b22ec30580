/*
 * Builds object names from a screen's number and a location's key, and flattens the screens'
 * places into one list in their order. Keys and screen pointers refer into the given vector, so
 * changing its elements can leave them dangling.
 */
#include "framework/interface/widgets/map_locations.h"

#include "framework/core/module_table.h"
#include "platform/format.h"

namespace curio {

std::string MapLocation::Name(std::string_view prefix, std::string_view suffix) const {
  return Cat(prefix, "_map_screen_", screen->number, "_", key, suffix);
}

std::string MapLocation::PictureName(std::string_view suffix) const {
  return Cat("spr_map_screen_", screen->number, "_in_", key, suffix);
}

std::vector<MapLocation> MapLocations(const std::vector<MapScreenEntry>& screens) {
  std::vector<MapLocation> locations;
  for (const MapScreenEntry& screen : screens) {
    for (const std::string& key : screen.places) locations.push_back({.key = key, .screen = &screen});
  }
  return locations;
}

}  // namespace curio
