#pragma once

#include <string_view>
#include <vector>

#include "framework/core/module.h"
#include "framework/interface/interface_widget.h"

namespace curio {

// Visits to the achievements, the collections and the credits from inside a chapter: the game's widgets step aside
// and the visit is not recorded as the player's location.
class BonusRooms : public Module {
 public:
  using Module::Module;

  void Init();

  // A visit can lead on to another before the first room has even opened (the in-game options reach the credits while
  // the fade to a collection holds). The widgets that stepped aside for the first come back when one ends.
  void EnterBonusRm(std::string_view room);
  // Brings back the widgets. The way back to the location is the bonus room's own.
  void ExitBonusRm();

 private:
  void SetWidgetsPresent(bool present);

  std::vector<InterfaceWidget> faded_;
  bool visiting_ = false;
};

}  // namespace curio
