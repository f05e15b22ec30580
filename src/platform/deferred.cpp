/*
 * A first-in, first-out queue whose tasks leave it before they run, so they may post or clear.
 */
#include "platform/deferred.h"

namespace curio {

void Deferred::Post(std::function<void()> task) {
  if (task) tasks_.push_back(std::move(task));
}

void Deferred::RunAll() {
  while (!tasks_.empty()) {
    const std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    task();
  }
}

}  // namespace curio
