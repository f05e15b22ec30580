#pragma once

#include <deque>
#include <functional>

namespace curio {

// Work that must wait until the running handler has returned. The platform runs it.
class Deferred {
 public:
  void Post(std::function<void()> task);
  // Runs the tasks in order, also those posted meanwhile. When one throws, the rest stay queued.
  void RunAll();
  void Clear() { tasks_.clear(); }
  bool IsEmpty() const { return tasks_.empty(); }

 private:
  std::deque<std::function<void()>> tasks_;
};

}  // namespace curio
