/*
 * Registers a location's reactions under its bare name, and on each opening starts the ambience
 * and then raises the opn_ event, whose handler moves the map's marker.
 */
#include "levels/level2/passage.h"

#include "framework/core/object_names.h"
#include "framework/core/reactions.h"
#include "framework/rules/map_rules.h"

namespace curio::level2 {

void Passage::Init() {
  const std::string bare = BareName(name);
  world.reactions.AddSubscriber(
      "update_performance_mode_" + bare, [] {}, name);
  world.reactions.AddSubscriber("opn_" + bare, [this, bare] { world.map.VisitMapRoom(bare); });
}

void Passage::Open() {
  Ambience().Run(world);
  world.reactions.CallEventHandler("opn_" + BareName(name));
}

}  // namespace curio::level2
