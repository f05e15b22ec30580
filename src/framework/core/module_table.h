#pragma once

// The list of everything above the framework that a build contains. The application fills it; tests add their own.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/world.h"

namespace curio {

class Chapter;
class CheatPanel;
class Location;
class PortLayer;

// Makes a module in a world.
template <class Contract>
using Factory = std::function<Contract&(World&)>;

template <class T, class... Arguments>
auto FactoryOf(Arguments... arguments) {
  return [arguments...](World& world) -> T& { return world.Add<T>(arguments...); };
}

struct LocationEntry {
  std::string name;
  Factory<Location> make;
};

// LocationOf<Street>("rm_street") makes a Street(world, "rm_street"); further arguments follow the name.
template <class T, class... Arguments>
LocationEntry LocationOf(const std::string& name, Arguments... arguments) {
  return {name, FactoryOf<T>(name, arguments...)};
}

struct ChapterEntry {
  std::string name;  // also its folder under assets/levels
  Factory<Chapter> make;
  std::vector<LocationEntry> locations;  // in walkthrough order, which is the order they load in

  const LocationEntry* FindLocation(std::string_view location) const;
};

// The chapter whose rooms the others may borrow.
inline constexpr std::string_view MENU_CHAPTER = "menu";

struct ModuleTable {
  std::vector<ChapterEntry> chapters;
  Factory<PortLayer> port;      // may be empty
  Factory<CheatPanel> cheater;  // only in the developer build

  // Replaces a chapter of the same name.
  void Add(ChapterEntry chapter);
  const ChapterEntry* FindChapter(std::string_view name) const;
  // Whether it is one of the game's chapters that this build was made without.
  bool Lacks(std::string_view name) const;
};

}  // namespace curio
