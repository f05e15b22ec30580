/*
 * Splits names at their first underscore and joins the parts into the paths where a chapter keeps
 * a module's files.
 */
#include "framework/core/object_names.h"

#include "platform/format.h"

namespace curio {

std::optional<std::string> GetObjectName(std::string_view object) {
  const size_t underscore = object.find('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  // Only the first underscore splits: "rm_hall_door" gives "hall_door", and "rm_" gives an empty
  // string, not nothing.
  return std::string(object.substr(underscore + 1));
}

std::optional<std::string> GetObjectPrefix(std::string_view object) {
  const size_t underscore = object.find('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  return std::string(object.substr(0, underscore));
}

std::string BareName(std::string_view object) { return GetObjectName(object).value_or(""); }

ModuleFiles FilesOf(std::string_view chapter, std::string_view module) {
  const std::string levels = Cat("levels/", chapter, "/");
  // Without this case "level1_inv" would get a folder of its own and, through BareName, the scene
  // "mod_inv".
  if (module == Cat(chapter, "_inv")) {
    return {Cat("src/", levels, "items/"), Cat("assets/", levels), Cat("assets/", levels, "mod_", module)};
  }
  const std::string assets = Cat("assets/", levels, module, "/");
  return {Cat("src/", levels, module, "/"), assets, Cat(assets, "mod_", BareName(module))};
}

// A name without an underscore matches no prefix, not even an empty one, since nothing never
// equals a string.
bool HasPrefix(std::string_view object, std::string_view prefix) { return GetObjectPrefix(object) == prefix; }

std::optional<Properties> GetObjParamsForSet(const ObjectRef& object) {
  if (!object) return std::nullopt;
  return static_cast<const Properties&>(*object);
}

}  // namespace curio
