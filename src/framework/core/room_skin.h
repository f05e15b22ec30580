#pragma once

#include <string_view>

#include "framework/core/module.h"

namespace curio {

// The look of a location switch: a fade through black, or a cross-fade.
class RoomSkin : public Module {
 public:
  static constexpr std::string_view BLACK_NAME = "spr_room_black_screen";
  static constexpr bool VIA_BLACK_SCREEN = true;

  using Module::Module;

  // Puts the black screen over the level.
  void PlaceBlack(double alpha);
  void RemoveBlack();
  // From whatever alpha it has, so that a switch that overtakes another does not flash.
  void ShowBlack(Callback on_end);
  void HideBlack(Callback on_end);

  void Show(std::string_view location, Callback on_end);
  void Hide(std::string_view location, Callback on_end);

  bool via_black_screen = VIA_BLACK_SCREEN;
};

}  // namespace curio
