#pragma once

// The locations on the map, and the names of their objects.

#include <string>
#include <string_view>
#include <vector>

namespace curio {

inline constexpr int MAP_SCREEN_COUNT = 4;

struct MapLocation {
  // The name of one of its objects: Name("spr", "_marker") is "spr_map_screen_1_street_marker".
  std::string Name(std::string_view prefix, std::string_view suffix = {}) const;
  // Its picture, "spr_map_screen_1_in_street", and what belongs to that.
  std::string PictureName(std::string_view suffix = {}) const;

  std::string_view key;  // the location's name without "rm_"
  int screen = 1;        // a screen for each chapter
  bool visit = false;
  bool lock = false;
  bool activ = false;     // there is something to do
  bool collect2 = false;  // there is a coin to find
};

// All of them, none visited.
std::vector<MapLocation> MapLocations();

}  // namespace curio
