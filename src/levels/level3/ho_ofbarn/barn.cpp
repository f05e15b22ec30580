/*
 * Runs a hidden-object scene where things are found by pressing them, and three must first be put
 * together by dragging a loose part onto its place. A drag goes from StartDrag to UseObjects,
 * which on a hit plays the assembly, clears the task's mark and raises an unmark event. Assembled
 * answers that event and leaves the whole object ready to press. Restore raises the same event
 * after a load, so SetUp must have subscribed before either path runs.
 */
#include "levels/level3/ho_ofbarn/barn.h"

#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/core/reactions.h"
#include "framework/rules/audio.h"
#include "framework/rules/cursors.h"
#include "framework/rules/narration.h"
#include "framework/rules/searches.h"

namespace curio::level3 {
namespace {

// In the task panel's order.
constexpr const char* TASKS[] = {"butterfly", "fieldglass", "glasses", "harpoon", "lantern", "handprint",
                                 "gasmask",   "axe",        "gloves",  "compass", "pliers",  "pump"};
// In the order in which they are marked, and put together again after a load.
constexpr const char* IN_PIECES[] = {"axe", "gloves", "gasmask"};

constexpr double CARRIED_Z = 20;
constexpr double DROPPED_Z = -4;
constexpr double ASSEMBLY_TIME = 0.3;

bool IsInPieces(std::string_view task) { return std::ranges::count(IN_PIECES, task) > 0; }

}  // namespace

Barn::Barn(World& world, std::string_view name, Variant variant)
    : HiddenObjectScene(world, name,
                        {.room = "rm_backyard_3",
                         .gate = "gho_backyard_3_ofbarn",
                         .ambience = {Cat("common/audio/level3/aud_ho_", BareName(name), "_env")},
                         .own_panel = false,
                         .times_itself = true}),
      variant_(variant) {}

void Barn::SetUp() {
  for (const char* task : TASKS) Object(ObjectOf(task)).OnPress([this, task] { Find(task); });
  for (const char* task : IN_PIECES) {
    Piece("spr_ofbarn_", task, "_1")
        .Draggable(true)
        .Bind(On::DragStart, [this, task] { StartDrag(task); })
        .OnHover([this] { world.cursors.SetCursor(CURSOR_GET); }, [this] { world.cursors.SetCursor(CURSOR_DEFAULT); })
        .Bind(On::Drop, [this, task] { UseObjects(task); });
    // The events keep the story's names in the replay.
    world.reactions.AddSubscriber(
        Cat("unmark_", task), [this, task] { Assembled(task); }, name);
  }
}

TaskRows Barn::Tasks() const {
  TaskRows tasks;
  for (const char* task : TASKS) {
    if (!IsInPieces(task)) {
      tasks.Add(Row(task));
      continue;
    }
    // Two stages: first the loose part and the place it goes to, then the whole object. For the
    // axe these are spr_ofbarn_axe_1 with obj_ofbarn_use_axe, then the axe itself.
    TaskRow row = Row(task, {{.objects = {Own("spr_ofbarn_", task, "_1"), Own("obj_ofbarn_use_", task)}},
                             {.objects = {ObjectOf(task)}}});
    row.marked = true;
    tasks.Add(std::move(row));
  }
  return tasks;
}

Action Barn::Reward() const { return Give("inv_pump", "spr_ofbarn_win"); }

void Barn::Begin() {
  for (const char* task : IN_PIECES) world.searches.SetMarkedTask(hoName, task);
}

void Barn::Restore() {
  if (IsWon()) return;
  // The searches keep which marks were cleared, so the pieces are rebuilt from that alone, without
  // sound or fade.
  for (const char* task : IN_PIECES) {
    if (world.searches.IsUnmarkedTask(hoName, task)) world.reactions.CallEventHandler(Cat("unmark_", task));
  }
}

void Barn::HoComplete() {
  HiddenObjectScene::HoComplete();
  if (variant_.win_music) world.audio.PlayMusEnv(variant_.win_music, false);
}

// Leaves the pile's parent for the scene itself, so the carried part is drawn by its own Z and not
// the pile's.
void Barn::StartDrag(const std::string& task) { Piece("spr_ofbarn_", task, "_1").Z(CARRIED_Z).AttachTo(name); }

void Barn::UseObjects(const std::string& task) {
  world.cursors.SetCursor(CURSOR_DEFAULT);
  const std::string part = Own("spr_ofbarn_", task, "_1");
  if (!world.navigation.ApplyObj(part, Own("obj_ofbarn_use_", task))) {
    // Back among the others, where it springs back to its place.
    Object(part).Z(DROPPED_Z).AttachTo(Own("obj_ofbarn_objects"));
    return world.narration.WrongApply();
  }
  // Only hidden here; Assembled deletes it once the animation has ended.
  Object(part).Alpha(0);
  Play(Locked(Sfx(Cat("common/audio/level3/aud_use_", task, "_", hoName)),
              Animate(Own("spr_ofbarn_", task, "_2"), Property::Alpha, {{0, 0}, {ASSEMBLY_TIME, 1}})),
       [this, task] {
         // The mark goes first, so the task already counts as assembled when the event's
         // subscribers run.
         world.searches.UnmarkTask(hoName, task);
         world.reactions.CallEventHandler(Cat("unmark_", task));
       });
}

// Reached from play and from a load, so it sets the end state outright and can't count on the fade
// having run.
void Barn::Assembled(const std::string& task) {
  Piece("obj_ofbarn_use_", task).Delete();
  Piece("spr_ofbarn_", task, "_1").Delete();
  const ObjectRef whole = Object(ObjectOf(task)).Input(true);
  if (task == "gloves") {
    Piece("spr_ofbarn_gloves_2").Delete();
  } else {
    // After a load the fade from 0 to 1 never played, hence the explicit alpha.
    Piece("spr_ofbarn_", task, "_2").Alpha(1).Input(true);
  }
  // The gas mask keeps the look that the scene gives it.
  if (task != "gasmask") whole.Alpha(1);
}

}  // namespace curio::level3
