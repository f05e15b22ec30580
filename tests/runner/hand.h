#pragma once

#include <functional>
#include <string_view>

#include "platform/geometry.h"

namespace curio {

class TestGame;

// Works the pointer as a player would: it only ever presses where an object is really topmost.
//
// A hand that checks its work also fails when the game does not take what it does to an object: a press that lands on
// nothing that handles it, a drag whose press picks nothing up, or a drop let go under an input lock or on a target
// that is out of play, as one in a room that is still fading in is. What the game has already taken out of the hand
// is not checked, and the raw Down and Up never are: they make the presses that the game passes over on purpose.
class Hand {
 public:
  enum class Care { Unchecked, Checked };
  explicit Hand(TestGame& game, Care care = Care::Unchecked) : game_(game), care_(care) {}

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
  // In a hand that checks its work, each fails when the game would not take that now.
  void CheckPress(std::string_view object, Vec2 pos);
  void CheckCarried(std::string_view object);
  void CheckDrop(std::string_view object, std::string_view target);
  void BringIntoView(std::string_view object);
  Vec2 Lift(std::string_view object);
  void CarryTo(const std::function<Vec2()>& destination);

  TestGame& game_;
  Care care_;
};

}  // namespace curio
