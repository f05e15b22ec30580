#include "framework/interface/task_rows.h"

#include "platform/scene.h"

namespace curio {

std::vector<HoHintTarget> HintTargets(Scene& scene, const HintPath& path, std::string_view zone) {
  std::vector<HoHintTarget> targets;
  for (const HintGroup& group : path) {
    if (group.subroom != zone) continue;
    for (const std::string& name : group.objects) {
      if (const ObjectRef object = scene.Find(name); object && object->input)
        targets.push_back({name, object.GamePos()});
    }
    if (!targets.empty()) break;
  }
  return targets;
}

}  // namespace curio
