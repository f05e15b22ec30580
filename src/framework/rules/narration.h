#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "framework/core/module.h"

namespace curio {

enum class VariantOrder { InTurn, Random };

// Decides what the narration bar says about the player's doings, and whether the game mode lets it speak at all.
class Narration : public Module {
 public:
  using Module::Module;

  void Init();

  // With several variants it shows one of the texts `text_id` + "_1", "_2", ..., never the same twice in a row.
  void ShowBbt(std::string_view text_id, int variants = 1, VariantOrder order = VariantOrder::InTurn);
  // The stock answer to an object dropped in the wrong place: a remark and a sound.
  void WrongApply();
  void WrongApplyAudio();

  // Tries one use after another until one answers true.
  static void UseItem(const std::vector<std::function<bool()>>& uses);

  // Second sight: a loop of its own stands in for the ambience.
  void StartProvidence();
  void StopProvidence();
};

}  // namespace curio
