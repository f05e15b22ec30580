#pragma once

#include <string>

#include "framework/core/module.h"

namespace curio {

class BotMouse;
struct BotSettings;

// Tells when one run has to wait for the game, and when it is getting nowhere.
class BotWatchdog : public Module {
 public:
  struct Verdict {
    bool locked = false;
    int count = 0;  // of the tests in a row that found the same
  };

  BotWatchdog(World& world, const BotSettings& settings, const BotMouse& mouse)
      : Module(world), settings_(settings), mouse_(mouse) {}

  // Also moves a video or a conversation on.
  Verdict BotIsGameLocked();
  // Counts one more pass with the step next, and answers whether the step has now been next for longer than the repeat
  // limit. "" stands for no step, and is not counted.
  Verdict BotIsStepChainLocked(const std::string& prg);
  // The last pass got somewhere, so it was no repeat: a place with more objects to touch than the repeat limit would
  // otherwise never see its step done.
  void PassMadeProgress();

 private:
  bool IsOverlayUp() const;
  bool HurryVideo() const;
  bool HurryConversation() const;

  const BotSettings& settings_;
  const BotMouse& mouse_;
  int locked_tests_ = 0;
  std::string repeated_step_;
  int repeats_ = 0;
  bool is_first_step_ = true;
};

}  // namespace curio
