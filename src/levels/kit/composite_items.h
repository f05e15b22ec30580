#pragma once

#include <deque>

#include "framework/core/item_module.h"
#include "levels/kit/item_view.h"
#include "levels/kit/placed_puzzle.h"

namespace curio {

// The item module of a story chapter: its composite items, each with a close-up view.
class CompositeItems : public ItemModule {
 public:
  CompositeItems(World& world, std::string chapter) : ItemModule(world), chapter_(std::move(chapter)) {}

  void Init() final;

  // The rules' skip and reset buttons, for the puzzles in the close-up views.
  void Skip(std::string_view step) override { puzzles_.Skip(world, step); }
  void Reset(std::string_view step) override { puzzles_.Reset(world, step); }

 protected:
  virtual void Declare() = 0;

  // The icons lie in the item's own folder unless another is named.
  ItemView& AddView(const std::string& item, std::string icon_folder = {});
  // A puzzle played in a view: its board restored at a load, at once and again in the view, and the skip and reset
  // buttons sent to it. The view's opener shows its buttons with `puzzle.Enter`; closing the view hides them. It tells
  // `puzzle` where it is played, so its Enter comes after.
  void PuzzleIn(const ItemView& view, PlacedPuzzle& puzzle);
  // Whether the sparkles in the views show. The custom mode has no switch of their own, so by default they are off
  // there; a chapter may follow the switch of the sparkles in its places instead.
  virtual bool ShowsSparkles() const;

 private:
  void UpdateGameMode();

  std::string chapter_;
  std::deque<ItemView> views_;
  PuzzleRoutes puzzles_;
  Names badges_;
};

}  // namespace curio
