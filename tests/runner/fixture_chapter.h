#pragma once

// What the small chapters under tests/fixtures are made of. tests/fixtures/attic is an example.

#include <functional>

#include "framework/core/chapter.h"
#include "framework/core/item_module.h"
#include "framework/core/location.h"
#include "framework/core/module_table.h"
#include "framework/core/profile_state.h"
#include "levels/kit/story_chapter.h"

namespace curio {

class FixtureChapter : public Chapter {
 public:
  struct Plan {
    std::string start_room;
    std::vector<WalkthroughRow> walkthrough;
    Factory<ItemModule> items;  // may be empty; its scene file is mod_NAME_inv.xml
    std::function<void(World&)> add_widgets = AddStoryWidgets;
    std::function<void(World&)> after_load;
    ProgressType type = ProgressType::Std;
    std::vector<std::string> menu_rooms;
  };

  FixtureChapter(World& world, Plan plan) : Chapter(world), plan_(std::move(plan)) {}

  void Start(const std::optional<std::string>& param) override;

 private:
  Plan plan_;
};

// A location or an item module that is its scene file and no more.
class PlainLocation : public Location {
 public:
  using Location::Location;

  void Init() override {}
};

class PlainItems : public ItemModule {
 public:
  using ItemModule::ItemModule;

  void Init() override {}
};

}  // namespace curio
