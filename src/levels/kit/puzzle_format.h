#pragma once

// Formats (see record_format.h) for what boards are made of. Both are all or nothing, and read into a std::array.

#include <algorithm>
#include <numeric>
#include <string>

#include "framework/core/record_format.h"
#include "platform/callback.h"

namespace curio::format {

// A list of exactly the array's length.
template <class Format>
struct ArrayOf {
  Format entry;

  template <class Array>
  Value Write(const Array& array) const {
    return ListOf<Format>{entry}.Write(array);
  }
  template <class Array>
  bool Read(const Value& value, Array& out, ReadContext& context) const {
    if (!value.AsList() || value.Size() != out.size()) return false;
    Array read = out;
    for (size_t i = 0; i < read.size(); ++i) {
      if (!entry.Read(value[i], read.at(i), context)) return false;
    }
    out = read;
    return true;
  }
};

// The numbers from 1 to the array's length, each once.
inline constexpr struct Permutation {
  template <size_t N>
  Value Write(const std::array<int, N>& order) const {
    return ArrayOf<Whole>{{1, N}}.Write(order);
  }
  template <size_t N>
  bool Read(const Value& value, std::array<int, N>& out, ReadContext& context) const {
    std::array<int, N> read{};
    std::array<int, N> numbers{};
    std::iota(numbers.begin(), numbers.end(), 1);
    if (!ArrayOf<Whole>{{1, N}}.Read(value, read, context)) return false;
    if (!std::is_permutation(read.begin(), read.end(), numbers.begin())) return false;
    out = read;
    return true;
  }
} PERMUTATION;

}  // namespace curio::format

namespace curio {

// The entry for a piece or a place, both of which count from 1 like their scene objects.
template <class Array>
constexpr auto& Nth(Array& array, int number) {
  if (number < 1 || static_cast<size_t>(number) > array.size()) {
    throw ScriptError("Nth counts from 1, and there is no entry " + std::to_string(number) + " of " +
                      std::to_string(array.size()));
  }
  return array.at(static_cast<size_t>(number - 1));
}

// Where an entry stands, counting from 1; 0 if nowhere.
template <class Array, class T>
constexpr int PlaceOf(const Array& array, const T& entry) {
  const auto found = std::find(array.begin(), array.end(), entry);
  return found == array.end() ? 0 : static_cast<int>(found - array.begin()) + 1;
}

}  // namespace curio
