#pragma once

// Small operations on lists and on names made of several words.

#include <string>
#include <string_view>
#include <vector>

#include "platform/format.h"

namespace curio {

// The position, from 1, of the first equal entry, or of the last when searching backwards; 0 without one.
template <class T, class Wanted>
int FindIndex(const std::vector<T>& list, const Wanted& wanted, bool backwards = false) {
  const int size = static_cast<int>(list.size());
  for (int tried = 0; tried < size; ++tried) {
    const int index = backwards ? size - 1 - tried : tried;
    if (list[index] == wanted) return index + 1;
  }
  return 0;
}

template <class T>
std::vector<T> ReversTable(const std::vector<T>& list) {
  return {list.rbegin(), list.rend()};
}

// Only a separator of one character can match. An empty text has no pieces.
inline std::vector<std::string> StringDivide(std::string_view text, std::string_view div = "_") {
  if (div.size() == 1) return Split(text, div.front());
  if (text.empty()) return {};
  return {std::string(text)};
}

}  // namespace curio
