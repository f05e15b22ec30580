#include "framework/interface/widgets/map_locations.h"

#include "platform/format.h"

namespace curio {

std::string MapLocation::Name(std::string_view prefix, std::string_view suffix) const {
  return Cat(prefix, "_map_screen_", screen, "_", key, suffix);
}

std::string MapLocation::PictureName(std::string_view suffix) const {
  return Cat("spr_map_screen_", screen, "_in_", key, suffix);
}

std::vector<MapLocation> MapLocations() {
  std::vector<MapLocation> locations;
  const auto add = [&](int screen, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) locations.push_back({.key = key, .screen = screen});
  };
  add(1, {"street", "shop", "roof", "cablewaystop", "mansion", "hall", "greenhouse"});
  add(2,
      {"greenhouse_2", "riverside", "settlementgate", "grimglade", "settlement", "hidingplace", "hall_2", "mansion_2"});
  add(3, {"xiaosroom", "backyard_3", "carparkbybar", "home", "entrancehall", "workshop_3", "xiaosnewroom"});
  add(4, {"cablewaystop_4", "mansion_4", "greenhouse_4", "hall_4", "xiaosstudy", "darkgate", "orderstaffoffice",
          "laboratoty_4"});
  return locations;
}

}  // namespace curio
