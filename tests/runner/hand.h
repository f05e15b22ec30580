#pragma once

#include <functional>
#include <string_view>

#include "platform/geometry.h"

namespace curio {

class TestGame;

// Works the pointer as a player would: it only ever presses where an object is really topmost.
class Hand {
 public:
  explicit Hand(TestGame& game) : game_(game) {}

  void Move(Vec2 pos);
  void Down(Vec2 pos);
  void Up();

  // Each waits until the object can be pressed, and brings an inventory item into view first. Hover answers the point.
  Vec2 Hover(std::string_view object);
  void Click(std::string_view object);
  // The object is let go with its middle on the target.
  void Drag(std::string_view object, std::string_view target);
  void Drag(std::string_view object, Vec2 target);
  // The same, but it is held there and not let go.
  void Carry(std::string_view object, std::string_view target);

 private:
  void Tap(Vec2 pos);
  void BringIntoView(std::string_view object);
  Vec2 Lift(std::string_view object);
  void CarryTo(const std::function<Vec2()>& destination);

  TestGame& game_;
};

}  // namespace curio
