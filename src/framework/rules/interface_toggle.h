#pragma once

#include "framework/core/module.h"

namespace curio {

// Takes the player's standard controls (the inventory bar and the hint, map, menu and guide buttons) away and gives
// them back, as a conversation needs.
class InterfaceToggle : public Module {
 public:
  using Module::Module;

  void InterfaceSetVisible(bool visible = true);

  // The same together with the location or zone on screen, for a full-screen overlay.
  void HideCurrentInterface();
  // Leaves input locked: the overlay unlocks when it has gone.
  void ShowCurrentInterface();
};

}  // namespace curio
