#include "levels/level3/ho_pickuptruck/pickup_truck.h"

#include "framework/core/profile_state.h"
#include "framework/core/trace.h"
#include "framework/rules/audio.h"

namespace curio::level3 {
namespace {

constexpr const char* STRIP_TASKS[] = {"rose",    "chocolate", "biscuit",  "ball", "pen",  "tow",
                                       "pancake", "brush",     "lollipop", "bank", "bung", "fruit"};
constexpr int STRIP_SIZE = 12;

}  // namespace

PickupTruck::PickupTruck(World& world, std::string_view name, Variant variant)
    : HiddenObjectScene(world, name, {.room = "rm_home", .gate = "gho_home_pickuptruck", .times_itself = true}),
      variant_(variant),
      strip_(world),
      morphs_(world, hoName) {}

void PickupTruck::SetUp() {
  strip_.AddChildrenOf(Own("obj_pickuptruck_taskpanel"), hoName);
  for (const char* task : STRIP_TASKS) Object(ObjectOf(task)).OnPress([this, task] { TaskComplete(task); });
  for (const std::string& task : MorphTasks::Tasks()) {
    Object(ObjectOf(task)).OnPress([this, task] { morphs_.Find(task); });
  }
}

TaskRows PickupTruck::Tasks() const {
  TaskRows tasks;
  for (const char* task : STRIP_TASKS) tasks.Add(Row(task));
  for (const std::string& task : MorphTasks::Tasks()) tasks.Add(Row(task));
  return tasks;
}

Action PickupTruck::Reward() const { return Give("inv_chemicalsymbol_3_2", "spr_pickuptruck_win"); }

void PickupTruck::Restore() {
  strip_.Restore(Finds());
  morphs_.Restore();
}

void PickupTruck::Present(const TaskRows&) { IsPhaseTwo() ? morphs_.StartMorphTask() : SetTaskPanel(); }

void PickupTruck::Open() {
  HiddenObjectScene::Open();
  if (variant_.tutorial && world.profile_state.see_tutorial) Play(Tutor("tutorial_page_23"));
}

void PickupTruck::HoComplete() {
  HiddenObjectScene::HoComplete();
  if (variant_.win_music) world.audio.PlayMusEnv(variant_.win_music, false);
}

void PickupTruck::TaskComplete(const std::string& task) {
  Play(strip_.Complete(task), [this, task] {
    Find(task);
    if (IsPhaseTwo()) morphs_.StartMorphTask();
  });
}

bool PickupTruck::IsPhaseTwo() const { return FindCount() >= STRIP_SIZE; }

void PickupTruck::SetTaskPanel() {
  strip_.SetTaskPanel();
  if (!variant_.logs_layout) return;
  for (const char* task : STRIP_TASKS) {
    if (!IsFound(task)) world.trace.Debug(Own("spr_pickuptruck_taskpanel_", task));
  }
}

void PickupTruck::ShowLastTask() {
  Piece("spr_pickuptruck_lasttask").Input(true);
  Piece("obj_pickuptruck_objects").Visible(false).Input(false);
  Piece("txt_pickuptruck_taskpanel_task").AttachTo(Own("obj_pickuptruck_taskpanel")).Visible(true);
}

}  // namespace curio::level3
