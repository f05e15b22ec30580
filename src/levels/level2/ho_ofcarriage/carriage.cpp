/*
 * Plays a hidden object scene in which three objects must first be uncovered by dragging a tool
 * onto them, and the last one falls in by itself. Tools describes each tool as data, and DragTool,
 * DropTool, UseBegin and UseEnd carry any of them through the same path. A used tool is remembered
 * by its task being unmarked, which is what Restore reads to rebuild the scene without animation.
 * Both finds and restored scenes lead to ShowLastTask at twelve found. The variant switches
 * details on or off between the story and the replay.
 */
#include "levels/level2/ho_ofcarriage/carriage.h"

#include "framework/core/profile_state.h"
#include "framework/interface/task_list.h"
#include "framework/rules/audio.h"
#include "framework/rules/cursors.h"
#include "framework/rules/narration.h"
#include "framework/rules/searches.h"

namespace curio::level2 {
namespace {

// These nine, the three covered objects and the jaw make thirteen. The jaw is kept out of the list
// because Tasks adds it after the covered ones.
constexpr std::array<const char*, 9> PLAIN_TASKS{"bag",        "battery", "boot", "cap",    "fire_extinguisher",
                                                 "headphones", "nest",    "toy",  "imprint"};
// With 12 of the 13 found only the jaw is left. Adding or removing a task means changing this
// number too, or the jaw drops at the wrong time.
constexpr int LAST_BUT_ONE = 12;

constexpr double TOOL_Z = 20;
constexpr double PLACED_COLUMN_Z = 100;
constexpr double LAST_FRAME = 99999;
constexpr double COLUMN_FADE = 0.8;

}  // namespace

// A tool differs from the others only in these.
struct Carriage::Tool {
  std::string object;
  std::string zone;
  std::string task;
  std::string sound;
  Action on_drag;
  Action after_wrong_drop;
  Names used_up;  // besides the zone and the tool
  Action use;
  Action freed;       // while its object is still to be found
  Action after_find;  // once it has been found
};

Carriage::Carriage(World& world, std::string_view name, Variant variant)
    : HiddenObjectSceneWith(world, name,
                            {.room = "rm_settlementgate", .gate = "gho_settlementgate_ofcarriage", .own_panel = false}),
      variant_(variant) {}

std::vector<Carriage::Tool> Carriage::Tools() const {
  const std::string chalk = Own("spr_ofcarriage_chalk");
  const std::string shadow = Own("spr_ofcarriage_chalk_sh");
  const std::string column = Own("spr_ofcarriage_column");
  const std::string mirror = Own("anm_ofcarriage_mirror");
  return {
      {.object = chalk,
       .zone = Own("obj_ofcarriage_use_chalk"),
       .task = "game",
       .sound = "common/audio/level2/aud_use_chalk",
       .on_drag = Transparent(shadow),
       .after_wrong_drop = Opaque(chalk, shadow),
       .used_up = {shadow},
       .use = Clip(Own("anm_ofcarriage_chalk"), "chalk"),
       .freed = Sequence(AtFrame(Own("anm_ofcarriage_chalk"), LAST_FRAME), InputOn(Own("spr_ofcarriage_item_game")))},
      {.object = Own("spr_ofcarriage_column_1"),
       .zone = Own("obj_ofcarriage_use_column"),
       .task = "record",
       .sound = "common/audio/level2/aud_put_plastic",
       .on_drag = Set(column, Property::Z, PLACED_COLUMN_Z),
       .use = Animate(column, Property::Alpha, {{0, 0}, {COLUMN_FADE, 1}}),
       .freed = Sequence(Opaque(column), InputOn(Own("spr_ofcarriage_item_record")))},
      {.object = Own("spr_ofcarriage_rag"),
       .zone = Own("obj_ofcarriage_use_rag"),
       .task = "mirror",
       .sound = "common/audio/level2/aud_sweep",
       .use = Clip(mirror, "mirror"),
       .freed = Sequence(Remove(mirror), InputOn(Own("spr_ofcarriage_item_mirror")),
                         Opaque(Own("spr_ofcarriage_item_mirror"))),
       .after_find = variant_.tidies_mirror ? Remove(mirror) : Action{}},
  };
}

void Carriage::SetUp() {
  // Covered objects get their handler here as well; it is the tool's freed action that turns on
  // their input.
  for (const TaskRow& row : Tasks()) {
    Object(ItemOf(row.name)).OnPress([this, task = row.name] { TaskComplete(task); });
  }
  // The handlers hold a copy of the tool, because the list returned by Tools is gone when the loop
  // ends. The home position is read now, before any drag can move the object.
  for (const Tool& tool : Tools()) {
    const ObjectRef object = Object(tool.object);
    object.Bind(On::DragStart, [this, tool] { DragTool(tool); });
    object.Bind(On::Drop, [this, tool, home = object->pos] { DropTool(tool, home); });
  }
}

TaskRows Carriage::Tasks() const {
  TaskRows tasks;
  const auto plain = [&](const char* task) { tasks.Add(Row(task, {{.objects = {ItemOf(task)}}})); };
  for (const char* task : PLAIN_TASKS) plain(task);
  // A covered object has two hint stages, first the tool with its zone, then the object itself.
  // The row starts out marked, and using the tool unmarks it.
  const auto covered = [&](const char* task, const char* tool, const char* zone) {
    TaskRow row = Row(task, {{.objects = {Own(tool), Own(zone)}}, {.objects = {ItemOf(task)}}});
    row.marked = true;
    tasks.Add(std::move(row));
  };
  covered("game", "spr_ofcarriage_chalk", "obj_ofcarriage_use_chalk");
  covered("record", "spr_ofcarriage_column_1", "obj_ofcarriage_use_column");
  covered("mirror", "spr_ofcarriage_rag", "obj_ofcarriage_use_rag");
  plain("jaw");
  return tasks;
}

Action Carriage::Reward() const {
  return Sequence(Give("inv_bottomofskull", "spr_ofcarriage_win"), PlusOn("inv_amuletbase_plus"),
                  Remove("gho_settlementgate_ofcarriage"));
}

void Carriage::Begin() {
  HiddenObjectSceneWith::Begin();
  // These are the tasks of the three tools. DropTool unmarks them one by one, so the names must
  // match the task field in Tools.
  for (const char* task : {"record", "mirror", "game"}) world.searches.SetMarkedTask(hoName, task);
}

void Carriage::Restore() {
  if (variant_.has_headphones_over && IsFound("headphones")) Piece("spr_ofcarriage_item_headphones_over").Delete();
  // The mirror's rag first, as the story has always done.
  std::vector<Tool> tools = Tools();
  // Moves the last entry to the front: chalk, column, rag becomes rag, chalk, column.
  std::ranges::rotate(tools, tools.end() - 1);
  for (const Tool& tool : tools) {
    // A task still marked means its tool was never used, so tool and zone stay in place. For the
    // others the two halves of a use run back to back, without sound or animation.
    if (!world.searches.IsUnmarkedTask(hoName, tool.task)) continue;
    UseBegin(tool);
    UseEnd(tool);
  }
}

void Carriage::Present(const TaskRows&) {
  // Covers a scene shown again with twelve already found, where no find would set off the jaw.
  if (FindCount() == LAST_BUT_ONE) ShowLastTask();
}

void Carriage::Close() {
  HiddenObjectSceneWith::Close();
  // Undoes the hiding of the text panel in ShowLastTask, which would otherwise outlast the scene.
  world.task_list.TaskPanelShowTextPanel(hoName);
}

void Carriage::HoComplete() {
  HiddenObjectSceneWith::HoComplete();
  if (variant_.ends_in_danger) world.audio.PlayMusEnv("common/audio/aud_danger4_mus", false);
}

std::string Carriage::ItemOf(std::string_view task) const { return Own("spr_ofcarriage_item_", task); }

void Carriage::TaskComplete(const std::string& task) {
  world.searches.HoTaskFind(ItemOf(task), task);
  // The count is read after the find has been reported, so the twelfth find gives 12 and drops the
  // jaw, while the jaw itself gives 13 and does not.
  if (FindCount() == LAST_BUT_ONE) ShowLastTask();
  if (variant_.has_headphones_over && task == "headphones") Piece("spr_ofcarriage_item_headphones_over").Delete();
}

void Carriage::ShowLastTask() {
  const ObjectRef text = Piece("txt_ofcarriage_task");
  variant_.names_last_task_by_id ? text.Text("str_reasonofinvasion_task_win") : text.RawText("Bottom of skull");
  world.task_list.TaskPanelHideTextPanel(hoName);

  const std::string drop = Own("anm_ofcarriage_item_jaw");
  const std::string jaw = Own("spr_ofcarriage_item_jaw");
  // Sets the saved flag and swaps the falling animation for the jaw that can be pressed. It runs
  // after the fall, so a fall that was not played to its end is not recorded as done.
  const Action dropped = Sequence([this] { saved.Edit([](CarriageState& state) { state.anim = true; }); },
                                  Transparent(drop), InputOn(jaw), Opaque(jaw));
  if (variant_.tidies_mirror) Piece("anm_ofcarriage_mirror").Visible(false);
  // If the jaw has already fallen, only the end state is needed. Otherwise the fall plays with
  // input locked and the same end state follows.
  if (saved.Load().anim) return Play(dropped);
  Action fall = Clip(drop, "jaw");
  if (variant_.jaw_sounds) fall = Sequence(Sfx("common/audio/level2/aud_jaw_drop"), fall);
  Play(Locked(fall), dropped);
}

void Carriage::DragTool(const Tool& tool) {
  Play(Sfx("aud_take_inventory"));
  Object(tool.object).AttachTo(Own("obj_ofcarriage_attach_item"));
  Play(tool.on_drag);
}

void Carriage::DropTool(const Tool& tool, Vec2 home) {
  world.cursors.SetDirectly(CURSOR_DEFAULT);
  // The tool leaves the drag holder whichever way the drop goes, and is back under the scene's
  // items before its home position is set.
  const ObjectRef object = Object(tool.object).AttachTo(Own("obj_ofcarriage_items"));
  if (!object.Overlaps(Object(tool.zone))) {
    world.narration.WrongApply();
    // Wherever it was let go, it could be out of reach under the task panel.
    object.Z(TOOL_Z).Pos(home);
    return Play(tool.after_wrong_drop);
  }
  // The order matters: the zone and tool are gone before the animation, so they can't be used
  // twice, and the task is unmarked before it too. A scene left halfway through is then restored
  // as if the tool had been used to the end.
  UseBegin(tool);
  world.searches.UnmarkTask(hoName, tool.task);
  Play(Locked(Sfx(tool.sound), tool.use), [this, tool] { UseEnd(tool); });
}

void Carriage::UseBegin(const Tool& tool) {
  Delete(tool.zone, tool.object);
  for (const std::string& object : tool.used_up) Delete(object);
}

// After a drop the object is usually still to be found, so freed uncovers it. In Restore it may
// have been found already; freed would make it pressable again, so after_find is played instead,
// which does something only for the mirror in the story variant.
void Carriage::UseEnd(const Tool& tool) { Play(IsFound(tool.task) ? tool.after_find : tool.freed); }

}  // namespace curio::level2
