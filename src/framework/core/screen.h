#pragma once

#include "framework/core/module.h"

namespace curio {

// How the game field relates to the screen, as that was when the level started.
class Screen : public Module {
 public:
  using Module::Module;

  void Init();

  bool IsPC() const;
  Vec2 GetScreenSize() const { return screen_size_; }
  Vec2 GetGameFieldSize() const { return FIELD_SIZE; }
  double GetInterfaceScale() const;

  // From the game field to the screen.
  Vec2 CorrectCoords(Vec2 pos) const;
  // The same, but pushes a point away from the middle on both sides of it.
  Vec2 CorrectCoordsTutorial(Vec2 pos) const;
  // Undoes the screen's stretch and applies the interface scale.
  Vec2 CorrectInterfaceScale(Vec2 scale) const;

 private:
  Vec2 Stretch() const { return {screen_size_.x / FIELD_SIZE.x, screen_size_.y / FIELD_SIZE.y}; }

  Vec2 screen_size_ = FIELD_SIZE;
};

}  // namespace curio
