#pragma once

#include "levels/kit/composite_items.h"
#include "levels/level2/items/toy_panel.h"

namespace curio::level2 {

// The six composite items of the chapter: the travel bag, the toy with its board, the lamp, the hacksaw, the amulet
// base and the glass cutter.
class Items : public CompositeItems {
 public:
  explicit Items(World& world) : CompositeItems(world, "level2") {}

 private:
  void Declare() override;
  void DeclareTravelbag();
  void DeclareToy();
  void DeclareToyPart(const ItemView& toy, int part);
  void DeclareBettylamp();
  void DeclareHacksaw();
  void DeclareAmuletbase();
  void DeclareGlasscutter();
  void Init_Anim();

  // The board opens over the toy and closes again until the three parts are in.
  Action OpenBoard();
  Action CloseBoard();
  bool Toy_2_PlusCheck() const;

  ToyPanel toy_panel_{world};
  PlacedPuzzle toy_;
};

}  // namespace curio::level2
