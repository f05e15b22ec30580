#pragma once

#include "levels/kit/composite_items.h"

namespace curio::level1 {

// The eight composite items of the chapter.
class Items : public CompositeItems {
 public:
  explicit Items(World& world) : CompositeItems(world, "level1") {}

 private:
  void Declare() override;
  void DeclareRepairKit();
  void DeclareBackpack();
  void DeclarePetards();
  void DeclareCutter();
  void DeclareScientistMascot();
  void DeclareLantern();
  void DeclareSmallWire();
};

}  // namespace curio::level1
