#pragma once

// The locations on the map, and the names of their objects.

#include <string>
#include <string_view>
#include <vector>

namespace curio {

struct MapScreenEntry;

struct MapLocation {
  // The name of one of its objects: Name("spr", "_marker") is "spr_map_screen_1_street_marker".
  std::string Name(std::string_view prefix, std::string_view suffix = {}) const;
  // Its picture, "spr_map_screen_1_in_street", and what belongs to that.
  std::string PictureName(std::string_view suffix = {}) const;

  std::string_view key;                    // the location's name without "rm_"
  const MapScreenEntry* screen = nullptr;  // the one that it is on
  bool visit = false;
  bool lock = false;
  bool activ = false;     // there is something to do
  bool collect2 = false;  // there is a coin to find
};

// The places of the screens, none visited. The screens must outlive them.
std::vector<MapLocation> MapLocations(const std::vector<MapScreenEntry>& screens);

}  // namespace curio
