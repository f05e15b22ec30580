#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/module.h"

namespace curio {

// What a composite item still owes the player when its close-up view closes with all the inside steps done.
struct DeployInventoryRow {
  std::string item;  // without "inv_"
  std::vector<std::string> inside_steps;
  std::string reward_step;
  Callback give_reward;
};

// The inventory items of one chapter, with their close-up views and the puzzles inside those.
class ItemModule : public Module {
 public:
  using Module::Module;

  virtual void Init() = 0;
  virtual void Skip(std::string_view /*step*/) {}
  virtual void Reset(std::string_view /*step*/) {}

  std::vector<DeployInventoryRow> deploy_inventory;
};

}  // namespace curio
