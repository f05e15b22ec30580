#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "window/sdl.h"

namespace curio {

class Platform;

// Passes the system's mouse, touch, key and focus events on to the platform.
class Input {
 public:
  // `to_game` maps the window's coordinates into game space.
  Input(Platform& platform, std::function<Vec2(int x, int y)> to_game)
      : platform_(platform), to_game_(std::move(to_game)) {}

  void Handle(const SDL_Event& event);
  // From the loss of the focus until it returns or the window is clicked.
  bool IsPaused() const { return paused_; }
  // The presses and releases that the game was given since the last call, as lines for the log.
  std::vector<std::string> TakeButtons() { return std::exchange(buttons_, {}); }

 private:
  void HandleButton(const SDL_MouseButtonEvent& button);
  void HandleKey(const SDL_KeyboardEvent& key);
  void SetFocus(bool focused);
  void Pause();
  void Resume();

  Platform& platform_;
  std::function<Vec2(int x, int y)> to_game_;
  bool paused_ = false;
  std::vector<int> held_sounds_;  // what the game itself holds stays held on return
  std::vector<std::string> buttons_;
};

}  // namespace curio
