/*
 * Chains actions onto the handlers of a zoom zone and opens the zone as its traits say.
 */
#include "levels/kit/zone.h"

#include "framework/core/navigation.h"
#include "framework/core/zone_presenter.h"
#include "levels/kit/actions.h"

namespace curio {

Zone::Zone(World& world, std::string name, std::string gate, ZoneTraits traits)
    : name(std::move(name)),
      gate(std::move(gate)),
      traits(traits),
      world_(world),
      handlers_(world.subroom.Define(this->name)) {
  world.platform.scene.Find(this->name).AttachTo("room_hub");
}

Zone& Zone::Append(Callback ZoomZone::*moment, Action more) {
  // The earlier handler is captured by value and called first, so the actions added for one moment
  // start in the order they were added; plain assignment would drop the earlier ones.
  handlers_.*moment = [this, earlier = handlers_.*moment, more] {
    Call(earlier);
    more.Run(world_);
  };
  return *this;
}

Zone& Zone::Loops(std::string path, double fade) { return OnPreOpen(Loop(path, fade)).OnClose(StopLoop(path, fade)); }

Condition Zone::IsOpen() const {
  return Condition([name = name](World& world) { return world.navigation.GetCurrentSubRoom() == name; });
}

Action OpenZone(const Zone& zone) {
  // The zone is held by reference, so it must outlive the action.
  return Action::Instant([&zone](World& world) {
    world.navigation.GotoSubRoom(zone.name, {.frame = zone.traits.frame,
                                             .from = zone.traits.from,
                                             .place = zone.traits.place,
                                             .position_button = zone.traits.button});
  });
}

}  // namespace curio
