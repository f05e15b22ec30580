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
// Where a chapter lays out the files of one of its modules. "rm_street" of "level1": src/levels/level1/rm_street/,
// assets/levels/level1/rm_street/ and its scene assets/levels/level1/rm_street/mod_street.xml. Its items, the module
// "level1_inv": src/levels/level1/items/, assets/levels/level1/ and assets/levels/level1/mod_level1_inv.xml.
struct ModuleFiles {
  std::string code;    // the folder of its code
  std::string assets;  // the folder of its scene file
  std::string scene;   // its scene file without ".xml", as a scene loads it

  std::string SceneFile() const { return scene + ".xml"; }
};
ModuleFiles FilesOf(std::string_view chapter, std::string_view module);
// HasPrefix("mg_screen", "mg")
bool HasPrefix(std::string_view object, std::string_view prefix);

// All of an object but its name and its place in the tree.
std::optional<Properties> GetObjParamsForSet(const ObjectRef& object);

template <class T>
T ConditionChoose(bool condition, T value1, T value2) {
  return condition ? value1 : value2;
}

}  // namespace curio
