#pragma once

#include <functional>
#include <stdexcept>

namespace curio {

// Every handler and end callback. An empty one means "none".
using Callback = std::function<void()>;

// A fault in game logic. The platform catches it where it dispatched the handler, reports it and carries on.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Runs an optional callback. It is taken by value, so it may replace or delete the place it came from.
inline void Call(Callback callback) {
  if (callback) callback();
}

}  // namespace curio
