#pragma once

#include <string>

#include "framework/core/game.h"
#include "runner/test_game.h"

namespace curio {

// A game with a profile, come back to the main menu.
class InMenu : public TestGame {
 public:
  explicit InMenu(PlatformOptions given = {}) : TestGame(std::move(given)) { Play("start menu game\n settle"); }

  ProfileState& state() { return game().profile_state; }
  CommonRecord& Story(ProgressType type) { return state().Progress(type).common; }

  // The row of the message dialog, or "" while that is closed.
  std::string Message() {
    constexpr std::string_view PREFIX = "str_dialog_common_";
    Settle();
    return Object("wnd_dialog_common").IsOnScreen() ? Object("txt_dialog_common")->text.text.substr(PREFIX.size()) : "";
  }
};

}  // namespace curio
