/*
 * Turns a hint path into the objects it can point at now, trying its groups in order.
 */
#include "framework/interface/task_rows.h"

#include <algorithm>

#include "platform/scene.h"

namespace curio {

std::vector<HoHintTarget> HintTargets(Scene& scene, const HintPath& path, std::string_view zone) {
  std::vector<HoHintTarget> targets;
  for (const HintGroup& group : path) {
    if (group.subroom != zone) continue;
    // One missing object rules out a `whole` group; other groups offer whichever of their objects
    // remain.
    if (group.whole && !std::ranges::all_of(
                           group.objects, [&](const std::string& name) { return static_cast<bool>(scene.Find(name)); }))
      continue;
    for (const std::string& name : group.objects) {
      if (const ObjectRef object = scene.Find(name); object && object->input)
        targets.push_back({name, object.GamePos()});
    }
    // A group without a usable object lets the next one have its turn.
    if (!targets.empty()) break;
  }
  return targets;
}

}  // namespace curio
