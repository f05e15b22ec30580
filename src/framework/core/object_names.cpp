#include "framework/core/object_names.h"

namespace curio {

std::optional<std::string> GetObjectName(std::string_view object) {
  const size_t underscore = object.find('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  return std::string(object.substr(underscore + 1));
}

std::optional<std::string> GetObjectPrefix(std::string_view object) {
  const size_t underscore = object.find('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  return std::string(object.substr(0, underscore));
}

std::string BareName(std::string_view object) { return GetObjectName(object).value_or(""); }

bool HasPrefix(std::string_view object, std::string_view prefix) { return GetObjectPrefix(object) == prefix; }

std::optional<Properties> GetObjParamsForSet(const ObjectRef& object) {
  if (!object) return std::nullopt;
  return static_cast<const Properties&>(*object);
}

}  // namespace curio
