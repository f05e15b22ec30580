#pragma once

#include <string>
#include <string_view>

#include "platform/value.h"

namespace curio {

class Assets;

// What the game's maker can tune without a rebuild, read from "assets/config.json". A key such as "server.host" steps
// through nested tables.
class Configuration {
 public:
  // Throws LoadError for a missing or malformed file.
  void Load(const Assets& assets);
  void Set(std::string_view key, Value value);

  // A value or a table; null when there is none.
  Value Get(std::string_view key) const;
  // Any value as text, and "" when there is none.
  std::string Text(std::string_view key) const;

  std::string ProjectVersion() const;
  // The version of "engine", "game", "server" or "content".
  std::string ComponentVersion(std::string_view component) const;
  // Recharge seconds for the mode description "casual" or "adv".
  double HintTime(std::string_view mode, double fallback) const;
  double SkipTime(std::string_view mode, double fallback) const;
  // How many slots the inventory bar shows.
  int InventorySize() const;

 private:
  Value root_;
};

}  // namespace curio
