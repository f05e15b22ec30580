#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace curio {

// Every handler and end callback. An empty one means "none".
using Callback = std::function<void()>;

// A fault in game logic. The platform catches it where it dispatched the handler, reports it and carries on.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A script error that already says whose code threw it. Those that catch it on its way out pass it on as it is.
struct PlacedScriptError : ScriptError {
  using ScriptError::ScriptError;
};

// Inside a catch block: throws the error under way again, first saying whose code threw it ("rm_street.use_wrench"),
// unless it says so already. A fault of the standard library ("array::at") names nothing of the game by itself.
[[noreturn]] inline void RethrowPlaced(const std::string& whose) {
  try {
    throw;
  } catch (const PlacedScriptError&) {
    throw;
  } catch (const std::exception& error) {
    throw PlacedScriptError(whose + ": " + error.what());
  }
}

// Runs an optional callback. It is taken by value, so it may replace or delete the place it came from.
inline void Call(Callback callback) {
  if (callback) callback();
}

}  // namespace curio
