#pragma once

#include "levels/kit/picture_strip.h"

namespace curio {
class Zone;
}

namespace curio::level1 {

// The small search in the bicycle's basket. A strip of pictures shows the next three of six objects, and only those can
// be pressed.
class BicycleSearch : public Module {
 public:
  BicycleSearch(World& world, Zone& zone);

  void Begin();
  // Brings the basket and the strip up to date with the step's record, after a load.
  void RemoveFound();

 private:
  void ShowPanel();
  void TaskComplete(int number);
  void BicycleHoHide();

  FadingStrip strip_;
};

}  // namespace curio::level1
