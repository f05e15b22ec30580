#pragma once

// What the small chapters under tests/fixtures are made of. tests/fixtures/attic is an example.

#include <functional>
#include <span>
#include <string>

#include "framework/core/chapter.h"
#include "framework/core/item_module.h"
#include "framework/core/location.h"
#include "framework/core/module_table.h"
#include "framework/core/profile_state.h"
#include "framework/core/world.h"
#include "levels/kit/plain_items.h"
#include "levels/kit/story_chapter.h"
#include "platform/platform.h"
#include "platform/scene.h"

namespace curio {

class FixtureChapter : public Chapter {
 public:
  struct Plan {
    std::string start_room;
    std::vector<WalkthroughRow> walkthrough;
    Factory<ItemModule> items;  // may be empty; its scene file is mod_NAME_inv.xml
    std::function<void(World&)> add_widgets = AddStoryWidgets;
    std::function<void(World&)> after_load;
    std::optional<ProgressType> type = {};  // when the module table does not tell it, as for one that follows
    std::vector<std::string> menu_rooms;
  };

  FixtureChapter(World& world, Plan plan) : Chapter(world), plan_(std::move(plan)) {}

  void Start(const std::optional<std::string>& param) override;
  std::vector<WalkthroughRow> Walkthrough() const override { return plan_.walkthrough; }

 private:
  Plan plan_;
};

// A location that is its scene file and no more. An item module of that kind is the kit's PlainItems.
class PlainLocation : public Location {
 public:
  using Location::Location;

  void Init() override {}
};

// A chapter's own item module, with its own scene file: assets/levels/LEVEL/mod_LEVEL_inv.
template <class Items>
Factory<ItemModule> ChapterItems(std::string level) {
  return [level](World& world) -> ItemModule& {
    world.platform.scene.Load("assets/levels/" + level + "/mod_" + level + "_inv");
    return world.Add<Items>();
  };
}

// What a stand-in gives when a step of a place elsewhere is done, also at a load: an item, which may be a composite
// one that opens in a close-up, and the plus mark that it lights on the item that it belongs to.
struct FixtureGift {
  const char* step;
  const char* item;
  const char* plus = nullptr;
  bool composite = false;
};
void GiveOnSteps(World& world, std::span<const FixtureGift> gifts);

// Defines `NAME.Give(step)`, which marks a step of a place elsewhere done and raises it.
void DefineGive(World& world, const std::string& name);

// Defines what the chapter's items call of places elsewhere as operations that take nothing.
void DefineElsewhere(World& world, std::span<const char* const> operations);

}  // namespace curio
