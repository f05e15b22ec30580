#pragma once

#include "framework/core/chapter.h"
#include "framework/core/profile_state.h"

namespace curio {

class ItemModule;

// Every widget of a story chapter, on its usual layer.
void AddStoryWidgets(World& world);

// The menu's rooms that a story chapter loads beside its own.
std::vector<std::string> StoryMenuRooms();

// What the chapters of the story and the bonus chapter share: their widgets and the order of their start.
class StoryChapter : public Chapter {
 public:
  StoryChapter(World& world, ProgressType type, std::string start_room)
      : Chapter(world), type_(type), start_room_(std::move(start_room)) {}

  void Start(const std::optional<std::string>& param) final;

 private:
  virtual std::vector<WalkthroughRow> Walkthrough() const = 0;
  virtual ItemModule& MakeItems() = 0;

  ProgressType type_;
  std::string start_room_;
};

}  // namespace curio
