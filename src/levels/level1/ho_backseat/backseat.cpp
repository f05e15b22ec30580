/*
 * Runs a search in which one item is asked for at a time. The saved task_count picks the item: a
 * press raises it, records the find, changes the text, plays the next request and then lets the
 * next item be pressed. The dictaphone, which comes first, has a path of its own, and the twelfth
 * item is shown without a spoken request. Restoring works from task_count and the finds, so the
 * two have to advance together.
 */
#include "levels/level1/ho_backseat/backseat.h"

#include "framework/interface/interface.h"
#include "framework/rules/cursors.h"
#include "framework/rules/searches.h"

namespace curio::level1 {
namespace {

// In the order in which they are asked for.
constexpr std::array<std::string_view, 12> TASKS{"dictaphone", "professor", "car",  "angel", "dolls", "books",
                                                 "cap",        "drawing",   "star", "inch",  "house", "lasttask"};
constexpr int LAST_TASK = TASKS.size();

Action HintButton(bool input) {
  return Action::Instant([=](World& world) { world.interface.WidgetSetInput(InterfaceWidget::BtnHint, input); });
}

}  // namespace

Backseat::Backseat(World& world, std::string_view name)
    : HiddenObjectSceneWith(
          world, name,
          {.room = "rm_mansion", .gate = "gho_mansion_backseat", .ambience = {"common/audio/level1/aud_mansion_env"}}) {
}

void Backseat::SetUp() {
  for (const std::string_view task : TASKS) {
    const bool is_dictaphone = task == TASKS.front();
    Object(is_dictaphone ? Own("obj_backseat_clk_dictaphone") : ObjectOf(task)).OnPress([=, this] {
      TaskComplete(task);
    });
  }
  world.cursors.HintOver(Piece("obj_backseat_clk_dictaphone"), CURSOR_HAND);
  Pulse(Piece("spr_backseat_light_add"), {.period = 2});
}

TaskRows Backseat::Tasks() const {
  TaskRows tasks;
  for (const char* item :
       {"lasttask", "professor", "car", "angel", "star", "house", "dolls", "books", "inch", "cap", "drawing"}) {
    tasks.Add(Row(item));
  }
  // The dictaphone's row names its object outright, because that object is a click area and not
  // the one that ObjectOf is used for with the other items.
  tasks.Add(Row("dictaphone", {{.objects = {Own("obj_backseat_clk_dictaphone")}}}));
  return tasks;
}

Action Backseat::Reward() const { return Give("inv_keycard", "spr_backseat_win"); }

// The count must be one ahead of the finds, and those finds must be the first ones in TASKS: a
// count of 4 needs dictaphone, professor and car. The counts are compared first, so FindCount is
// known to fit the array before it bounds the range.
bool Backseat::IsSound() const {
  const std::optional<BackseatState> state = saved.Read();
  return state && state->task_count == FindCount() + 1 &&
         std::all_of(TASKS.begin(), TASKS.begin() + FindCount(), [this](auto task) { return IsFound(task); });
}

void Backseat::Restore() {
  if (IsFound("dictaphone")) Piece("anm_backseat_dic").Alpha(1);
  if (IsWon()) return;
  // At a count of 12 this does nothing, and Present brings up the last item instead.
  SetTask();
  Display(Nth(TASKS, TaskCount()));
}

void Backseat::Present(const TaskRows&) {
  if (TaskCount() == LAST_TASK) ShowLastTask();
}

void Backseat::Close() {
  HiddenObjectScene::Close();
  Play(StopVoices());
}

void Backseat::TaskComplete(std::string_view task) {
  // The count goes up first, since the text, the voice and the next item are looked up from it.
  // From 11 it becomes 12 and ShowLastTask runs; from 12 it becomes 13 and neither branch below
  // does.
  saved.Edit([](BackseatState& state) { ++state.task_count; });
  if (task == TASKS.front()) return ClkDictaphone();

  Find(task);
  if (TaskCount() < LAST_TASK) ShowTask();
  if (TaskCount() == LAST_TASK) ShowLastTask();
}

void Backseat::ClkDictaphone() {
  const std::string button = Own("obj_backseat_clk_dictaphone");
  Play(Sfx("common/audio/level1/aud_clk_button2"));
  world.searches.HoTaskFind(button, "dictaphone", /*no_animation=*/true);

  const auto announce = [this] {
    saved.Edit([](BackseatState& state) { state.clk_dictaphone = true; });
    ShowTask();
  };
  Play(Locked(Sfx("common/audio/level1/aud_clk_button_dictophone"), FadeIn(Own("anm_backseat_dic"))), Remove(button),
       announce, Tutor("tutorial_page_21"));
}

void Backseat::ShowTask() {
  Display(Nth(TASKS, TaskCount()));
  // The voices are numbered one behind the tasks: at a count of 2 the text is for professor and
  // the voice is number 1. The item and the hint button come on only after the voice has played.
  Play(
      StopVoices(),
      Locked(Voice(Cat("common/audio/level1/aud_xiao_ho_", TaskCount() - 1, "_voc")), HintButton(false),
             FadeIn(Own("txt_backseat_task"))),
      [this] { SetTask(); }, HintButton(true));
}

void Backseat::ShowLastTask() {
  Play(StopVoices());
  Display(TASKS.back());
  Piece("spr_backseat_lasttask").Visible(true).Input(true);
}

void Backseat::SetTask() {
  if (TaskCount() < LAST_TASK) Object(ObjectOf(Nth(TASKS, TaskCount()))).Input(true);
}

void Backseat::Display(std::string_view task) { Piece("txt_backseat_task").Text(Cat("str_backseat_", task)); }

}  // namespace curio::level1
