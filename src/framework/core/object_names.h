#pragma once

// The name of an object, a module or a step is its kind, an underscore and its bare name: "rm_hall".

#include <optional>
#include <string>
#include <string_view>

#include "platform/object.h"

namespace curio {

// The text after and before the first underscore; nothing for a name without one.
std::optional<std::string> GetObjectName(std::string_view object);
std::optional<std::string> GetObjectPrefix(std::string_view object);

// GetObjectName for building further names: empty where that has nothing.
std::string BareName(std::string_view object);
// HasPrefix("mg_screen", "mg")
bool HasPrefix(std::string_view object, std::string_view prefix);

// All of an object but its name and its place in the tree.
std::optional<Properties> GetObjParamsForSet(const ObjectRef& object);

template <class T>
T ConditionChoose(bool condition, T value1, T value2) {
  return condition ? value1 : value2;
}

}  // namespace curio
