#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/module.h"

namespace curio {

struct WalkthroughRow {
  std::string step;
  std::optional<std::string> location = {};  // "" inside a composite item
  std::optional<std::vector<std::string>> prerequisites = {};
};

// The module that a level starts from. Start adds the widgets and then calls LevelLoad, or MenuLoad for the menu.
class Chapter : public Module {
 public:
  using Module::Module;

  // The menu gets "game" or "vantrelroom" on a return; the others get the number of a developer jump.
  virtual void Start(const std::optional<std::string>& param) = 0;
  // A search inside an item's close-up view has been finished.
  virtual void MiniHoComplete() {}
  // Its steps in the order of the story; none for a chapter that keeps no progress of its own.
  virtual std::vector<WalkthroughRow> Walkthrough() const { return {}; }
};

struct Relation {
  std::optional<std::string> exitroom;  // where a hidden-object scene leads once it is won
};

// What a story, bonus or replay chapter consists of, everything in walkthrough order.
struct ChapterTable {
  std::vector<std::string> room_names;
  std::vector<WalkthroughRow> progress_names_room;
  std::vector<std::string> progress_names;
  std::map<std::string, Relation, std::less<>> relations;  // of every loaded location
};

}  // namespace curio
