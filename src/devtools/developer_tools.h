#pragma once

#include "framework/core/extensions.h"

namespace curio {

class Cheater;

// What the developer build adds to every level: the cheat panel, and on phones and tablets the tap panel that the
// configuration's "touch_cheat_panel" names, "port" or "basic".
class DeveloperTools : public CheatPanel {
 public:
  using CheatPanel::CheatPanel;

  void Init() override;
  void Destroy() override;

 private:
  Cheater* cheater_ = nullptr;
};

}  // namespace curio
