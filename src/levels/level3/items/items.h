#pragma once

#include "levels/kit/composite_items.h"

namespace curio::level3 {

// The electropruner hums while it runs, only while its view is open.
inline constexpr const char* ELECTROPRUNER_HUM = "common/audio/level3/aud_electropruners_zz_env";

// The seven composite items of the chapter: the tube, the fanny bag with its small search, the symbol base, the box
// for screwdrivers, the electropruner, the wallet and the bottle.
class Items : public CompositeItems {
 public:
  explicit Items(World& world) : CompositeItems(world, "level3") {}

 private:
  void Declare() override;
  void DeclareTube();
  void DeclareFannybag();
  void DeclareSymbolbase();
  void DeclareBoxforscrewdrivers();
  void DeclareElectropruner();
  void DeclareWallet();
  void DeclareBottle();

  // This chapter's views follow the switch of the sparkles in its places.
  bool ShowsSparkles() const override;
  // The plus mark of the tube and of the symbol base stays lit while a part is held or all three are in.
  bool PartsLeft(const std::string& taken, const std::string& used) const;
};

}  // namespace curio::level3
