/*
 * Runs a search from the chapter's load to its reward. Its progress lives in two step records: the
 * opening step tells whether the scene was ever entered, and the win step holds the finds. Load
 * checks the two against each other before anything is rebuilt, PreOpen begins a fresh search or
 * shows the one under way, and Open catches up on what happened while the scene was out of view.
 */
#include "levels/kit/hidden_object_scene.h"

#include <algorithm>
#include <utility>

#include "framework/core/chapter_loader.h"
#include "framework/core/events.h"
#include "framework/core/object_names.h"
#include "framework/core/reactions.h"
#include "framework/core/room_switcher.h"
#include "framework/core/trace.h"
#include "framework/interface/task_list.h"
#include "framework/rules/achievements.h"
#include "framework/rules/audio.h"
#include "framework/rules/hints.h"
#include "framework/rules/searches.h"
#include "framework/rules/steps.h"

namespace curio {

HiddenObjectScene::HiddenObjectScene(World& world, std::string_view name, SceneSetting setting)
    : Puzzle(world, name), hoName(BareName(name)), open_step_("opn_" + hoName), setting_(std::move(setting)) {}

void HiddenObjectScene::Init() {
  world.chapter.SetExitRoom(name, IsReplay() ? "rm_vantrelroom" : setting_.room);
  SetUp();

  if (!IsReplay()) {
    if (!setting_.gate.empty()) {
      world.hints.Set(win_step, {.type = HintType::Win, .room = setting_.room, .zz = name, .zz_gate = setting_.gate});
    }
    world.reactions.AddSubscriber(win_step, [this] { Play(If(Done(win_step), Reward())); });
  }
  const auto rebuild = [this] {
    // A search that has not started has no finds to delete, and Restore would lay out fields that
    // Begin has not saved yet.
    if (!world.steps.IsEventStart(win_step)) return;
    for (const FindRecord& find : Finds()) Delete(find.object);
    Restore();
  };
  world.reactions.AddSubscriber(win_step, rebuild, name);
}

void HiddenObjectScene::Load() {
  StepRecord& opening = world.steps.Record(open_step_);
  StepRecord& record = world.steps.Record(win_step);
  const bool untouched = !opening.done && !record.start;
  // Three states pass: never entered, won, and under way with finds that fit. An opening that is
  // done beside a win step that never started, or the reverse, is reset below.
  if (untouched || record.done || (opening.done && record.start && CanGoOn())) return;

  world.trace.Debug(Cat("The saved state of ", win_step, " is damaged, so the search starts afresh"));
  // Both records go back together: with the opening undone, PreOpen fills the search and calls
  // Begin again, and the emptied win record drops the old finds and the fields kept beside them.
  opening.done = false;
  record = {};
}

// Every find must be of an object of its task, and something must be left to find.
bool HiddenObjectScene::CanGoOn() const {
  int sought = 0;
  int found = 0;
  for (const TaskRow& row : Tasks()) {
    const auto is_of_row = [&row](const FindRecord& find) {
      return find.task == row.name && std::ranges::any_of(row.hint, [&find](const HintGroup& group) {
               return std::ranges::count(group.objects, find.object) > 0;
             });
    };
    sought += row.count;
    // The cap at the row's count exposes surplus finds: for a row of 1 with two finds, this adds 1
    // while FindCount() says 2, so the state is refused. A find of a foreign object adds nothing
    // and fails the same way.
    found += std::min(row.count, static_cast<int>(std::ranges::count_if(Finds(), is_of_row)));
  }
  return found == FindCount() && found < sought && IsSound();
}

void HiddenObjectScene::PreOpen() {
  if (!world.steps.IsEventDone(open_step_)) {
    world.searches.InitHo(hoName);
    world.steps.SetEventDone(open_step_);
    Begin();
  }
  const TaskRows rows = Tasks();
  world.task_list.TaskPanelShow(rows);
  if (setting_.own_panel) world.task_list.TaskPanelHideTextPanel(hoName);
  world.audio.PlayMusEnv("common/audio/aud_ho_mus", true);
  if (!setting_.ambience.empty()) Play(Ambience(setting_.ambience));
  Present(rows);
}

// The last find wins the scene at once, and its completion follows the row's animation on the task panel. The back key
// frees the input meanwhile: a player who leaves then (for the credits, say) comes back to a scene that is won but was
// never ended, and it ends now.
void HiddenObjectScene::Open() {
  if (setting_.times_itself) world.achievements.PassingHoStart();
  // Read before the waiting callbacks run: one of them may bring the last find and win the scene
  // now, and that win must not be taken for one left over from an earlier visit.
  const bool won_unseen = IsWon();
  // The list is emptied before the loop, so a callback runs once, and one that queues another does
  // not change the list being walked.
  for (const Callback& then : std::exchange(on_return_, {})) Call(then);
  if (won_unseen) Send(msg::Event_DialogHo_Show{});
}

void HiddenObjectScene::PreClose() { world.task_list.TaskPanelHide(); }

void HiddenObjectScene::Close() {
  if (setting_.times_itself) world.achievements.PassingHoStop();
  if (setting_.own_panel) world.task_list.TaskPanelShowTextPanel(hoName);
  world.audio.PlayMusEnv();
}

void HiddenObjectScene::HoComplete() {
  if (!IsReplay()) world.achievements.PassingHoWin();
}

std::string HiddenObjectScene::ObjectOf(std::string_view task) const { return Cat("spr_", hoName, "_", task); }

TaskRow HiddenObjectScene::Row(std::string_view task, HintPath hint) const {
  // CanGoOn matches the saved finds against these groups, so a path given instead has to name the
  // found object too, or a load would start the search afresh.
  if (hint.empty()) hint.push_back({.objects = {ObjectOf(task)}});
  return {.name = std::string(task), .hint = std::move(hint)};
}

void HiddenObjectScene::Find(std::string_view task) { world.searches.HoTaskFind(ObjectOf(task), task); }

void HiddenObjectScene::WhenShown(Callback then) {
  if (world.room.GetCurrent() == name) return Call(then);
  on_return_.push_back(std::move(then));
}

bool HiddenObjectScene::IsFound(std::string_view task) const { return world.searches.IsFound(hoName, task); }

const std::vector<FindRecord>& HiddenObjectScene::Finds() const { return world.steps.Record(win_step).found; }

int HiddenObjectScene::FindCount() const { return static_cast<int>(Finds().size()); }

}  // namespace curio
