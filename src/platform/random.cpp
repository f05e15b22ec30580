#include "platform/random.h"

#include <stdexcept>

#include "platform/format.h"

namespace curio {

int Random::Int(int low, int high) {
  if (high < low) throw std::invalid_argument(Cat("there is no number from ", low, " to ", high));
  // With 64 random bits for a range of at most 32, the bias of the remainder is too small to see.
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

int Random::IntOtherThan(int avoided, int low, int high) {
  int drawn = Int(low, high);
  while (drawn == avoided && low < high) drawn = Int(low, high);
  return drawn;
}

double Random::Real(double low, double high) {
  return low + (high - low) * (static_cast<double>(Next() >> 11) * 0x1p-53);
}

// SplitMix64.
std::uint64_t Random::Next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

}  // namespace curio
