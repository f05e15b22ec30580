#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/module.h"
#include "framework/core/module_table.h"

namespace curio {

// A finger cannot hover, so the open exits of a location pulse instead. Each chapter lists its exits in its entry of
// the module table; whether each is lit lasts as long as the world.
class GateGlow : public Module {
 public:
  explicit GateGlow(World& world);

  // On entering a location: restarts the glow of its lit exits.
  void GrmLightOn(std::string_view room);
  // When a step opens or closes an exit. One that is not listed for the chapter in play is left alone.
  void GrmEventLightOn(std::string_view gate);
  void GrmEventLightOff(std::string_view gate);

  std::vector<GlowingExit>& GetCurListGates();

 private:
  void StartGlow(const ObjectRef& glow);

  std::map<std::string, std::vector<GlowingExit>, std::less<>> exits_;  // by chapter
  std::vector<GlowingExit> none_;
};

}  // namespace curio
