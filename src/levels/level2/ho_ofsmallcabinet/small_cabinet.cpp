/*
 * Runs a search over thirteen objects offered through a picture strip, with objects 3 and 4 marked
 * until their lids are opened. SetUp sends a press on an object to TaskComplete and a press on a
 * lid to ClkTask, which plays the opening, clears the mark and raises an event that ends in
 * ShowOpened. The marks kept by world.searches are what Restore reads to put the lids back as the
 * player left them.
 */
#include "levels/level2/ho_ofsmallcabinet/small_cabinet.h"

#include "framework/core/reactions.h"
#include "framework/rules/searches.h"

namespace curio::level2 {
namespace {

constexpr int OBJECT_COUNT = 13;
constexpr std::array<int, 2> CAPS{3, 4};
constexpr double OPEN_FRAME = 99999;

std::string TaskName(int n) { return Cat("object_", n); }
bool IsCapped(int n) { return std::ranges::count(CAPS, n) > 0; }

const char* CapTrack(int cap) { return cap == 3 ? "open_cap" : "open_cap_2"; }
const char* CapSound(int cap) {
  return cap == 3 ? "common/audio/level2/aud_open_can" : "common/audio/level2/aud_open_can1";
}

}  // namespace

SmallCabinet::SmallCabinet(World& world, std::string_view name)
    : HiddenObjectScene(world, name,
                        {.room = "rm_hidingplace",
                         .gate = "gho_hidingplace_ofsmallcabinet",
                         .ambience = {"common/audio/level2/aud_hidingplace_env"},
                         .times_itself = true}),
      strip_(world) {}

void SmallCabinet::SetUp() {
  strip_.AddChildrenOf(Own("obj_ofsmallcabinet_taskpanel"), hoName);
  for (int n = 1; n <= OBJECT_COUNT; ++n) {
    Object(ObjectOf(TaskName(n))).OnPress([this, task = TaskName(n)] { TaskComplete(task); });
  }
  for (const int cap : CAPS) {
    Piece("obj_ofsmallcabinet_clk_task_", cap).OnPress([this, cap] { ClkTask(cap); });
    world.reactions.AddSubscriber(
        Cat("unmark_object_", cap), [this, cap] { ShowOpened(cap); }, name);
  }
}

TaskRows SmallCabinet::Tasks() const {
  TaskRows tasks;
  for (int n = 1; n <= OBJECT_COUNT; ++n) {
    TaskRow row = Row(TaskName(n));
    // Rows 3 and 4 come out marked, the other eleven plain. Begin sets the same two marks in
    // world.searches, so both places must follow CAPS.
    row.marked = IsCapped(n);
    tasks.Add(std::move(row));
  }
  return tasks;
}

Action SmallCabinet::Reward() const { return Give("inv_jewelleryemblem", "spr_ofsmallcabinet_win"); }

void SmallCabinet::Begin() {
  for (const int cap : CAPS) world.searches.SetMarkedTask(hoName, TaskName(cap));
}

void SmallCabinet::Restore() {
  // After a win the strip is not rebuilt from the finds, but the lids and the panel are still
  // brought up to date.
  if (!IsWon()) strip_.Restore(Finds());
  for (const int cap : CAPS) {
    if (world.searches.IsUnmarkedTask(hoName, TaskName(cap))) ShowOpened(cap);
  }
  strip_.SetTaskPanel();
}

void SmallCabinet::Present(const TaskRows&) { strip_.SetTaskPanel(); }

void SmallCabinet::TaskComplete(const std::string& task) {
  Play(strip_.Complete(task), [this, task] { Find(task); });
}

void SmallCabinet::ClkTask(int cap) {
  Play(Locked(Sfx(CapSound(cap)), Clip(Own("anm_ofsmallcabinet_open_cap_", cap), CapTrack(cap))), [this, cap] {
    // This runs after the clip, so an opening cut short leaves the mark in place and the lid can
    // be clicked again. The mark goes before the event is raised, so a handler already sees the
    // task as unmarked.
    world.searches.UnmarkTask(hoName, TaskName(cap));
    world.reactions.CallEventHandler(Cat("unmark_object_", cap));
  });
}

void SmallCabinet::ShowOpened(int cap) {
  Piece("obj_ofsmallcabinet_clk_task_", cap).Delete();
  Piece("anm_ofsmallcabinet_open_cap_", cap).Frame(OPEN_FRAME);
}

}  // namespace curio::level2
