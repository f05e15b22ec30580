#pragma once

#include <string_view>
#include <vector>

namespace curio {

class Platform;

// What is under way and will end by itself, leaving out what runs all the time: recharging, music, idle movement.
struct Activity {
  std::vector<std::string_view> objects;  // their names, good while the scene stays as it is
  bool has_video = false;
};

Activity CurrentActivity(Platform& platform);

}  // namespace curio
