#pragma once

#include <utility>
#include <vector>

namespace curio {

// Adds to a record of recent happenings, which forgets its older half now and then so that a long game does not grow.
template <typename Entry>
void Remember(std::vector<Entry>& history, Entry entry) {
  constexpr std::size_t LIMIT = 4096;
  if (history.size() >= LIMIT) history.erase(history.begin(), history.begin() + LIMIT / 2);
  history.push_back(std::move(entry));
}

}  // namespace curio
