#pragma once

#include <vector>

#include "platform/object.h"
#include "platform/random.h"
#include "runner/hand.h"

namespace curio {

class TestGame;

// A careless player: it presses, drags and backs out at random, mostly at what can be pressed, and waits for nothing.
// What it does follows from the game's seed.
class Monkey {
 public:
  explicit Monkey(TestGame& game);

  // Ends early with the chapter. Otherwise it fails unless the game then comes to rest with its input free.
  void Play(int actions);

 private:
  void Act();
  std::vector<ObjectRef> Choices(bool draggable_only);
  void PressAt(Vec2 point);
  void PressSomething();
  void PressIfThere(std::string_view control);
  void DragSomething();
  Vec2 SomeDropPoint();
  Vec2 AnyPoint();

  TestGame& game_;
  Hand hand_;
  Random random_;
};

}  // namespace curio
