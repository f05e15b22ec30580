#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "framework/core/module.h"

namespace curio {

// Covers the whole screen above the open windows while the game waits for something. It takes all input and suspends
// the back key.
class WaitingOverlay : public Module {
 public:
  using Module::Module;

  void Init();

  // `position` is its depth among the windows: above them all, unless given.
  void WaitingShow(std::optional<double> position = {}, bool without_pause = false);
  void WaitingHide();

 private:
  struct Flags {
    bool active;
    bool visible;
    bool input;
  };

  void Override(std::string_view hub, bool enabled);
  double AboveTheWindows() const;
  void Hidden();

  bool waiting_already_hide_ = true;
  std::map<std::string_view, Flags> waiting_screen_;  // what the hubs were like before
};

}  // namespace curio
