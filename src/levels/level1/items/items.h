/*
 * Gives each composite item of the chapter its own declaring method, and keeps the key case's lock
 * and puzzle as members because the actions declared for them hold on to this object.
 */
#pragma once

#include "levels/kit/composite_items.h"
#include "levels/level1/items/keycase_lock.h"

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
  void DeclareKeycase();
  void DeclareCutter();
  void DeclareScientistMascot();
  void DeclareLantern();
  void DeclareSmallWire();

  KeycaseLock keycase_lock_{world};
  PlacedPuzzle keycase_;
};

}  // namespace curio::level1
