#pragma once

#include <string_view>

#include "framework/core/module.h"

namespace curio {

// The clouds over the map's locations. Each parts once, at the first opening of the map after its location was reached.
class MapRoute : public Module {
 public:
  using Module::Module;

  void AnmRouteRoom(int screen);

 private:
  void UpdateClouds(const ObjectRef& clouds, std::string_view step);
  void AnimDelay(const ObjectRef& animation, double delay);
};

}  // namespace curio
