#include "levels/levelext/ho_ofvan_4/van.h"

#include "platform/format.h"

namespace curio::levelext {
namespace {

constexpr const char* STRIP_TASKS[] = {"obj1", "obj2", "obj3", "obj4", "obj5", "obj6", "obj7", "obj8", "obj9", "obj10"};
constexpr int STRIP_SIZE = 10;

}  // namespace

Van::Van(World& world, std::string_view name)
    : HiddenObjectScene(world, name,
                        {.room = "rm_cablewaystop_4",
                         .gate = "gho_cablewaystop_4_ofvan_4",
                         .ambience = {Cat("common/audio/levelext/aud_", name, "_env")},
                         .times_itself = true}),
      strip_(world),
      morphs_(world, hoName) {}

void Van::SetUp() {
  strip_.AddChildrenOf(Own("obj_ofvan_4_taskpanel"), hoName);
  for (const char* task : STRIP_TASKS) Object(ObjectOf(task)).OnPress([this, task] { TaskComplete(task); });
  for (const std::string& task : MorphTasks::Tasks()) {
    Object(ObjectOf(task)).OnPress([this, task] { morphs_.Find(task); });
  }
}

TaskRows Van::Tasks() const {
  TaskRows tasks;
  for (const char* task : STRIP_TASKS) tasks.Add(Row(task));
  for (const std::string& task : MorphTasks::Tasks()) tasks.Add(Row(task));
  return tasks;
}

Action Van::Reward() const { return Give("inv_plank_4", "spr_ofvan_4_win"); }

void Van::Restore() {
  strip_.Restore(Finds());
  morphs_.Restore();
}

void Van::Present(const TaskRows&) { IsPhaseTwo() ? morphs_.StartMorphTask() : strip_.SetTaskPanel(); }

// The find counts only once the picture has shrunk away, so the tenth one starts the last phase then.
void Van::TaskComplete(const std::string& task) {
  Play(strip_.Complete(task), [this, task] {
    Find(task);
    if (IsPhaseTwo()) morphs_.StartMorphTask();
  });
}

bool Van::IsPhaseTwo() const { return FindCount() >= STRIP_SIZE; }

}  // namespace curio::levelext
