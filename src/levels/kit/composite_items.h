#pragma once

#include <deque>

#include "framework/core/item_module.h"
#include "levels/kit/item_view.h"

namespace curio {

// The item module of a story chapter: its composite items, each with a close-up view.
class CompositeItems : public ItemModule {
 public:
  CompositeItems(World& world, std::string chapter) : ItemModule(world), chapter_(std::move(chapter)) {}

  void Init() final;

 protected:
  virtual void Declare() = 0;

  // The icons lie in the item's own folder unless another is named.
  ItemView& AddView(const std::string& item, std::string icon_folder = {});

 private:
  void UpdateGameMode();

  std::string chapter_;
  std::deque<ItemView> views_;
  Names badges_;
};

}  // namespace curio
