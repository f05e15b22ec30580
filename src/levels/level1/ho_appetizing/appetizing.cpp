/*
 * Runs a hidden-object scene of thirteen finds, twelve in groups of four and the last one in a
 * box. In each group, a bottle used on a plate frees the four objects, and finding them slides a
 * second plate off a part that fits a slot of the box. Each stage is saved as a flag per group,
 * and SetCurrentState brings the scene in line with the flags at entry and after each stage. Once
 * twelve finds are made and every part is in, it opens the box for the last find.
 */
#include "levels/level1/ho_appetizing/appetizing.h"

#include "framework/core/profile_state.h"
#include "framework/core/trace.h"
#include "framework/interface/interface.h"
#include "platform/strings.h"

namespace curio::level1 {
namespace {

constexpr int GROUP_SIZE = 4;
constexpr int LAST_TASK = 13;

constexpr std::array<double, 3> BOTTLE_Z{3, -1, 1};
constexpr std::array<double, 3> PLATE_X{-180, 0, 180};
constexpr double CARRIED_Z = 15;
constexpr double PLATE_SLIDE = 200;
constexpr double BOX_OPEN_FRAME = 350;
constexpr Color ROW_COLOR{0.85882, 0.94901, 1};

constexpr const char* METAL_SLIDES = "common/audio/level1/aud_slide_metal_med";

std::string TaskName(int task) { return Cat("task_", task); }
// Tasks 1 to 4 give group 1, and task 9 gives (9 - 1) / 4 + 1 = 3. The last task, 13, gives 4,
// which ends the loops over group 3.
int GroupOf(int task) { return (task - 1) / GROUP_SIZE + 1; }
int FirstTaskOf(int group) { return (group - 1) * GROUP_SIZE + 1; }

}  // namespace

Appetizing::Appetizing(World& world, std::string_view name, Variant variant)
    : HiddenObjectSceneWith(world, name,
                            {.room = "rm_cablewaystop",
                             .gate = "gho_cablewaystop_appetizing",
                             .ambience = {"common/audio/level1/aud_cablewaystop_env"},
                             .times_itself = variant.times_itself}),
      variant_(variant) {}

void Appetizing::SetUp() {
  for (int task = 1; task <= LAST_TASK; ++task) {
    Piece("spr_appetizing_task_", task).OnPress([this, task] { TaskComplete(task); });
  }
  for (int group = 1; group <= GROUP_COUNT; ++group) {
    const ObjectRef bottle = Piece("spr_appetizing_bottle", group);
    bottle.Bind(On::DragStart, [this, bottle] { StartDrag(bottle.AttachTo(INT_TOP)); });
    // The home position is read once, before a drag can move the bottle, and is kept for every
    // later drop.
    bottle.Bind(On::Drop, [this, group, home = bottle->pos] { TryUseCoericon(group, home); });
    Piece("obj_appetizing_taskpanel_hint", group).X(Nth(PLATE_X, group));

    const ObjectRef part = Piece("spr_appetizing_taskpanel_2_taskpart", group);
    part.Bind(On::DragStart, [this, part] { StartDrag(part); });
    part.Bind(On::Drop, [this, group] { UseBoxAmulet(group); });
  }
}

TaskRows Appetizing::Tasks() const {
  TaskRows tasks;
  for (int task = 1; task < LAST_TASK; ++task) {
    const int group = GroupOf(task);
    tasks.Add(Row(TaskName(task),
                  {{.objects = {Own("spr_appetizing_bottle", group), Own("obj_appetizing_taskpanel_hint", group)}},
                   {.objects = {Own("spr_appetizing_task_", task)}}}));
  }
  // The last object's path leads through every group's part and slot first, since the box stays
  // shut until all parts are in.
  HintPath into_box;
  for (int group = 1; group <= GROUP_COUNT; ++group) {
    into_box.push_back(
        {.objects = {Own("spr_appetizing_taskpanel_2_taskpart", group), Own("obj_appetizing_use_object_", group)}});
  }
  into_box.push_back({.objects = {Own("spr_appetizing_task_13")}});
  tasks.Add(Row(TaskName(LAST_TASK), into_box));
  return tasks;
}

Action Appetizing::Reward() const { return Give("inv_cookingtongs", "spr_appetizing_win"); }

void Appetizing::Restore() {
  for (const FindRecord& find : Finds()) Piece("obj_appetizing_taskpanel_", find.task).Delete();
  // The game may have been closed while a plate was still sliding off its part.
  saved.Edit([this](State& state) {
    // Worked out from the finds, which are made before the slide starts, whereas TaskComplete sets
    // this flag after it.
    for (int group = 1; group <= GROUP_COUNT; ++group) Nth(state.opened_taskpart, group) = IsComplete(group);
  });
}

void Appetizing::PreOpen() {
  if (variant_.logs_entry) world.trace.Debug("preopen");
  HiddenObjectScene::PreOpen();
}

void Appetizing::Present(const TaskRows& rows) {
  for (int row = 1; row <= LAST_TASK; ++row) SetTask(row, Nth(rows, row));
  Piece("obj_appetizing_taskpanel").AttachTo("obj_int_taskpanel_impl");
  Piece("obj_appetizing_taskpanel_2").AttachTo("spr_int_taskpanel");
  SetCurrentState();
}

void Appetizing::Open() {
  HiddenObjectScene::Open();
  if (variant_.tutorial) Play(Tutor("tutorial_page_20"));
}

void Appetizing::Close() {
  // Takes the layer back from the interface's panel, where Present hung it, before the base class
  // closes the scene.
  Piece("obj_appetizing_taskpanel_2").AttachTo(name);
  HiddenObjectScene::Close();
}

void Appetizing::SetTask(int row, const TaskRow& task) {
  const ObjectRef text = Piece("txt_appetizing_taskpanel_task_", row);
  // A row whose text does not exist is passed over.
  if (!text) return;
  TextStyle style = text->text.style;
  style.color = ROW_COLOR;
  style.outline = 2;
  style.outline_color = {0, 0, 0};
  text.Style(style).Text("str_int_taskpanel_pattern", {Cat(ROW_COLOR.r), Cat(ROW_COLOR.g), Cat(ROW_COLOR.b),
                                                       platform.strings.Get(task.name), Cat(task.count)});
}

void Appetizing::TaskComplete(int task) {
  Find(TaskName(task));
  // The last task belongs to no group: GroupOf(13) is 4, one past the real groups.
  if (task == LAST_TASK) return;
  Play(FadeOut(Own("txt_appetizing_taskpanel_task_", task), 0.5));

  const int group = GroupOf(task);
  if (!IsComplete(group)) return SetCurrentState();
  Play(Locked(Sfx(METAL_SLIDES), Animate(Own("spr_appetizing_taskpanel_2_plate", group), Property::Y,
                                         {{0, 0}, {0.5, PLATE_SLIDE}}, {.relative = true})),
       Reach(&State::opened_taskpart, group));
}

bool Appetizing::IsComplete(int group) const {
  for (int task = FirstTaskOf(group); GroupOf(task) == group; ++task) {
    if (!IsFound(TaskName(task))) return false;
  }
  return true;
}

void Appetizing::StartDrag(const ObjectRef& object) {
  object.Z(CARRIED_Z);
  Play(Sfx("common/audio/aud_get"));
}

void Appetizing::TryUseCoericon(int group, Vec2 home) {
  const ObjectRef bottle = Piece("spr_appetizing_bottle", group);
  const ObjectRef plate = Piece("spr_appetizing_taskpanel_plate", group);
  // Measured where the bottle was let go, before the lines below send it home.
  const bool on_plate = Piece("obj_appetizing_object", group).Overlaps(plate);
  // Left where it fell, the bottle could lie under the task panel, out of reach.
  bottle.AttachTo(name).Z(Nth(BOTTLE_Z, group)).Pos(home);
  if (!on_plate) return;

  bottle.Visible(false).Input(false);
  // The plate's keys at 0, 0.4 and 1 hold it still while the bottle's picture fades in over 0.4,
  // then move it by 200 in the remaining 0.6.
  Play(Locked(Sfx("common/audio/level1/aud_insert_slot_slide"),
              Meanwhile(FadeIn(Own("spr_appetizing_taskpanel_gbottle", group), 0.4)),
              Animate(std::string(plate->name), Property::Y, {{0, 0}, {0.4, 0}, {1, PLATE_SLIDE}}, {.relative = true})),
       [this, group] {
         // Nothing is saved until the plate has gone, so quitting midway leaves the bottle to be
         // used again.
         saved.Edit([group](State& state) { Nth(state.used_obj, group) = Nth(state.opened, group) = true; });
         SetCurrentState();
       });
}

void Appetizing::UseBoxAmulet(int group) {
  const ObjectRef part = Piece("spr_appetizing_taskpanel_2_taskpart", group);
  if (!part.Overlaps(Piece("obj_appetizing_use_object_", group))) return;

  part.Visible(false).Input(false);
  Play(Locked(Sfx("common/audio/level1/aud_insert_amu"), FadeIn(Own("spr_appetizing_use_taskpart_", group))),
       Reach(&State::used_taskpart, group));
}

Action Appetizing::Reach(State::ByGroup State::*stage, int group) {
  return [=, this] {
    // Saved first, because SetCurrentState reads the flags back from `saved`.
    saved.Edit([=](State& state) { Nth(state.*stage, group) = true; });
    SetCurrentState();
  };
}

void Appetizing::SetCurrentState() {
  // This runs again after each stage and meets pieces that an earlier call has already deleted, so
  // anything added here must bear repeating.
  const State state = saved.Load();
  for (int group = 1; group <= GROUP_COUNT; ++group) {
    const ObjectRef part = Piece("spr_appetizing_taskpanel_2_taskpart", group);
    const ObjectRef slot = Piece("obj_appetizing_use_object_", group);
    if (Nth(state.used_obj, group)) {
      Delete(Own("spr_appetizing_bottle", group), Own("obj_appetizing_taskpanel_hint", group));
    }
    if (Nth(state.opened, group)) {
      Piece("spr_appetizing_taskpanel_plate", group).Delete();
      CheckTasksInputByPlate(group);
    }
    if (Nth(state.opened_taskpart, group)) {
      Piece("spr_appetizing_taskpanel_2_plate", group).Delete();
      part.Input(true);
      slot.Input(true);
    }
    if (Nth(state.used_taskpart, group)) {
      part.Delete();
      slot.Delete();
      Piece("spr_appetizing_use_taskpart_", group).Alpha(1);
    }
  }
  // Holds at exactly 12 finds with every part in its slot; once the 13th is found the count no
  // longer matches and the box is left alone.
  if (FindCount() == LAST_TASK - 1 && std::ranges::all_of(state.used_taskpart, std::identity{})) OpenBox(state.anim);
}

void Appetizing::CheckTasksInputByPlate(int group) {
  for (int task = FirstTaskOf(group); GroupOf(task) == group; ++task) {
    // A piece already found stays off, so it cannot be pressed twice.
    Piece("spr_appetizing_task_", task).Input(!IsFound(TaskName(task)));
  }
}

void Appetizing::OpenBox(bool opened_before) {
  const std::string box = Own("anm_appetizing_open");
  const std::string amulet_layer = Own("obj_appetizing_taskpanel_2");
  const Action opening = Sequence(Locked(Sfx(METAL_SLIDES), Clip(box, "open")),
                                  [this] { saved.Edit([](State& state) { state.anim = true; }); });

  // A box opened before jumps to its open frame; otherwise the clip plays and is recorded after it
  // ends, so quitting midway plays it again. Either way the panel layer stops taking input and the
  // last object starts to.
  Play(opened_before ? Sequence(Opaque(box), AtFrame(box, BOX_OPEN_FRAME)) : opening, Transparent(amulet_layer),
       InputOff(amulet_layer), InputOn(Own("spr_appetizing_task_13")),
       Opaque(Own("txt_appetizing_taskpanel_final_obj")));
}

}  // namespace curio::level1
