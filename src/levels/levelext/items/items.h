#pragma once

#include "levels/kit/composite_items.h"
#include "levels/levelext/items/cryptex_panel.h"
#include "levels/levelext/items/toolbox_panel.h"

namespace curio::levelext {

// The seven composite items of the bonus chapter, each in a file of its own: the toolbox with its tiles, the
// jackknife, the travelling bag, the stairs, the glassy casket, the purse and the cryptex with its rings.
class Items : public CompositeItems {
 public:
  explicit Items(World& world) : CompositeItems(world, "levelext") {}

 private:
  // The views in the order of the item table that the rules read when a view closes.
  void Declare() override;
  void DeclareToolbox();
  void DeclareJackknife();
  void DeclareTravelingbag();
  void DeclareStairs();
  void DeclareGlassycasket();
  void DeclarePurse();
  void DeclareCryptex();

  ToolboxPanel toolbox_panel_{world};
  PlacedPuzzle toolbox_;
  CryptexPanel cryptex_panel_{world};
  PlacedPuzzle cryptex_;
};

}  // namespace curio::levelext
