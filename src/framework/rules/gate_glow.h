#pragma once

#include <string_view>
#include <vector>

#include "framework/core/module.h"

namespace curio {

// A finger cannot hover, so the open exits of a location pulse instead. An exit is named by its glow object: the name
// of the gate followed by "_focus".
class GateGlow : public Module {
 public:
  struct Row {
    std::string_view room;
    std::string_view glow;
    bool lit = true;
  };

  explicit GateGlow(World& world);

  // On entering a location: restarts the glow of its lit exits.
  void GrmLightOn(std::string_view room);
  // When a step opens or closes an exit. One that is not listed for the chapter in play is left alone.
  void GrmEventLightOn(std::string_view gate);
  void GrmEventLightOff(std::string_view gate);

  std::vector<Row>& GetCurListGates();

 private:
  void StartGlow(const ObjectRef& glow);

  std::vector<Row> list_gates_1_;
  std::vector<Row> list_gates_2_;
  std::vector<Row> list_gates_3_;
  std::vector<Row> list_gates_4_;
};

}  // namespace curio
