#pragma once

#include <string>

namespace curio {

enum class HintType { None, Use, Get, Click, Win };

// Where a step is done and what the hint shows for it. An empty name means "none".
struct HintRecord {
  HintType type = HintType::None;
  std::string get_obj = {};    // the object to take
  std::string inv_obj = {};    // the item to use, or to show beside a place that is clicked
  std::string use_place = {};  // where the item is used, or what is clicked
  std::string room = {};       // the location, or CLOSE_UP_ROOM
  std::string zz = {};         // the zone, scene, puzzle or close-up view inside it
  std::string zz_gate = {};    // what leads into `zz`: a gate, or the item in the bar
  std::string subzz = {};      // a zone opened from inside `zz`
  std::string subzz_gate = {};
};

// The `room` of steps inside a composite item.
inline constexpr const char* CLOSE_UP_ROOM = "int_deploy_inv";

}  // namespace curio
