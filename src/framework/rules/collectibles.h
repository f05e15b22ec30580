#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/module.h"

namespace curio {

// Collectible items, coins and morphing objects. Each is a step of its chapter, but the profile remembers it apart
// from the progress, so that it stays taken in a new game. The location's reaction to the step removes the object.
class Collectibles : public Module {
 public:
  using Module::Module;

  void Init();

  // Takes "spr_<location>_collect_item" as the step "get_collect_item_<chapter>_<n>".
  void GetCollectItem(std::string_view step);
  // Takes a coin. Without a sprite there is no sound, effect or toast.
  void GetCollect2(int number, std::string_view sprite = {}, int count = 1);
  // True without a number, so that a zone without a coin waits for none.
  bool IsGetCollect2(std::optional<int> number = {}) const;
  // Takes "spr_<location>_collect_morph_item" as the step "get_collect_morph_item_<chapter>_<n>".
  void GetMorphItem(std::string_view step);
  // Starts the change cycle of the location's morphing object, if it still has one.
  void MorphItemMorphing();

  // A chapter calls these after its load, in this order: they complete and raise what the profile took in it before.
  void Collectibles2Load();
  void SetCollectEventDone();
  void SetMorphEventDone();

 private:
  ObjectRef LocationObject(std::string_view prefix, std::string_view tail) const;
  void MorphItemActive(const ObjectRef& object, const ObjectRef& look_alike);
  void ReplayTaken(std::string_view step_prefix, std::vector<std::string> suffixes);
  void Replay(const std::string& step);
  Callback Raising(std::string_view step);
};

}  // namespace curio
