/*
 * Plays a hidden-object scene in two phases that share one record of finds. The strip's finds
 * alone decide the phase. An entry in mid-game lands in the right one through Present, and the
 * last strip find moves on through TaskComplete.
 */
#include "levels/kit/strip_and_morph_scene.h"

namespace curio {

StripAndMorphScene::StripAndMorphScene(World& world, std::string_view name, SceneSetting setting,
                                       std::vector<std::string> strip_tasks)
    : HiddenObjectScene(world, name, std::move(setting)),
      strip_tasks_(std::move(strip_tasks)),
      strip_(world),
      morphs_(world, hoName) {}

void StripAndMorphScene::SetUp() {
  strip_.AddChildrenOf(Cat("obj_", hoName, "_taskpanel"), hoName);
  for (const std::string& task : strip_tasks_) Object(ObjectOf(task)).OnPress([this, task] { TaskComplete(task); });
  for (const std::string& task : MorphTasks::Tasks()) {
    Object(ObjectOf(task)).OnPress([this, task] { morphs_.Find(task); });
  }
}

TaskRows StripAndMorphScene::Tasks() const {
  TaskRows tasks;
  for (const std::string& task : strip_tasks_) tasks.Add(Row(task));
  for (const std::string& task : MorphTasks::Tasks()) tasks.Add(Row(task));
  return tasks;
}

void StripAndMorphScene::Restore() {
  strip_.Restore(Finds());
  morphs_.Restore();
}

void StripAndMorphScene::Present(const TaskRows&) { IsStripDone() ? morphs_.StartMorphTask() : ShowStrip(); }

// The find counts only once the picture has shrunk away, so the last one starts the last phase then.
void StripAndMorphScene::TaskComplete(const std::string& task) {
  Play(strip_.Complete(task), [this, task] {
    // Find must come before the test, which would otherwise miss the task just completed.
    Find(task);
    if (IsStripDone()) morphs_.StartMorphTask();
  });
}

bool StripAndMorphScene::IsStripDone() const {
  // An empty list of strip tasks counts as done, so such a scene starts with the morphing objects.
  return std::ranges::all_of(strip_tasks_, [this](const std::string& task) { return IsFound(task); });
}

}  // namespace curio
