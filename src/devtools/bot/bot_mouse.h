#pragma once

#include <string_view>

#include "framework/core/module.h"

namespace curio {

// The bot's pointer input, in game coordinates. The game takes it for a player's.
class BotMouse : public Module {
 public:
  // From picking an object up to letting it go.
  static constexpr double CARRY_TIME = 0.65;

  using Module::Module;

  void BotMouseDown(Vec2 point) const;
  void BotMouseUp(Vec2 point) const;
  void BotMouseClick(Vec2 point) const;
  void BotMouseMove(Vec2 point) const;
  void BotMouseLeave(Vec2 point) const;
  void MoveAndClick(Vec2 point) const;

  // Drags whatever a press at `take` puts into the hand.
  void BotMouseDragDrop(Vec2 take, Vec2 drop) const;
  void TryObjDragDrop(std::string_view object, std::string_view place) const;

 private:
  void Carry(Vec2 take, Vec2 drop, Callback let_go) const;
  void LetGo(const ObjectRef& carried, Vec2 point, std::function<Vec2()> lay_at, Callback after_drop = {}) const;
};

}  // namespace curio
