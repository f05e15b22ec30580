#pragma once

#include <string>
#include <vector>

namespace curio {

class Platform;

// What is under way and will end by itself, leaving out what runs all the time: recharging, music, idle movement.
struct Activity {
  std::vector<std::string> objects;
  bool has_video = false;
};

Activity CurrentActivity(Platform& platform);

}  // namespace curio
