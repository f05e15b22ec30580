#pragma once

#include "framework/core/chapter.h"

namespace curio {

class ItemModule;

// Every widget of a story chapter, on its usual layer.
void AddStoryWidgets(World& world);

// The menu's rooms that a story chapter loads beside its own.
std::vector<std::string> StoryMenuRooms();

// What the chapters of the story and the bonus chapter share: their widgets and the order of their start. The kind of
// progress that it keeps is the module table's to say (ModuleTable::ProgressOf).
class StoryChapter : public Chapter {
 public:
  StoryChapter(World& world, std::string start_room) : Chapter(world), start_room_(std::move(start_room)) {}

  void Start(const std::optional<std::string>& param) final;

 private:
  std::vector<WalkthroughRow> Walkthrough() const override = 0;
  virtual ItemModule& MakeItems() = 0;

  std::string start_room_;
};

}  // namespace curio
