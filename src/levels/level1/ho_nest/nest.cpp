#include "levels/level1/ho_nest/nest.h"

namespace curio::level1 {
namespace {

constexpr const char* ITEMS[] = {"clover", "barrette", "arrow",  "tube",   "holder",
                                 "pin",    "sheet",    "button", "flower", "coffee"};
constexpr double LIZARD_PAUSE = 15;

}  // namespace

Nest::Nest(World& world, std::string_view name, Variant variant)
    : HiddenObjectScene(world, name,
                        {.room = "rm_roof",
                         .gate = "gho_roof_nest",
                         .ambience = {"common/audio/level1/aud_roof_env", "common/audio/level1/aud_insect_env"},
                         .times_itself = variant.times_itself}),
      strip_(world),
      morphs_(world, hoName) {}

void Nest::SetUp() {
  strip_.AddChildrenOf(Own("obj_nest_taskpanel"), hoName);
  for (const char* item : ITEMS) Object(ObjectOf(item)).OnPress([this, item] { TaskComplete(item); });
  for (const std::string& task : MorphTasks::Tasks())
    Object(ObjectOf(task)).OnPress([this, task] { morphs_.Find(task); });
}

TaskRows Nest::Tasks() const {
  TaskRows tasks;
  for (const char* item : ITEMS) tasks.Add(Row(item));
  for (const std::string& task : MorphTasks::Tasks()) tasks.Add(Row(task));
  return tasks;
}

Action Nest::Reward() const { return Sequence(Give("inv_shiningbutton", "spr_nest_win"), PlusOn("inv_cutter_plus")); }

void Nest::Restore() {
  strip_.Restore(Finds());
  morphs_.Restore();
}

void Nest::Present(const TaskRows&) { HasAllItems() ? morphs_.StartMorphTask() : strip_.SetTaskPanel(); }

void Nest::Open() {
  HiddenObjectScene::Open();
  LizardAnm();
}

void Nest::TaskComplete(const std::string& item) {
  Play(strip_.Complete(item), [this, item] {
    Find(item);
    if (HasAllItems()) morphs_.StartMorphTask();
  });
}

bool Nest::HasAllItems() const {
  return std::ranges::all_of(ITEMS, [this](const char* item) { return IsFound(item); });
}

void Nest::LizardAnm() {
  Piece("anm_nest_lizard_", anmnumber_).Alpha(1).Frame(0).Play("lizard", [this] { LizardPlay(); });
}

void Nest::LizardPlay() {
  anmnumber_ = anmnumber_ == 1 ? 2 : 1;
  Piece("tmr_nest_lizard").StartTimer(LIZARD_PAUSE, [this] { LizardAnm(); });
}

}  // namespace curio::level1
