#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace curio {

// The game's one source of chance. A seed gives the same numbers with every compiler and standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : state_(seed) {}

  void Seed(std::uint64_t seed) { state_ = seed; }

  // Both ends are included. Throws when `high` is below `low`.
  int Int(int low, int high);
  // The same, but never `avoided`, unless there is nothing else.
  int IntOtherThan(int avoided, int low, int high);
  // The upper end is left out.
  double Real(double low = 0, double high = 1);

  // Throws when there is nothing to pick.
  template <typename Items>
  auto Pick(const Items& items) {
    return *std::next(std::begin(items), Int(0, static_cast<int>(std::size(items)) - 1));
  }

  template <typename Items>
  void Shuffle(Items& items) {
    using std::swap;
    for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) swap(items[last], items[Int(0, last)]);
  }

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

}  // namespace curio
