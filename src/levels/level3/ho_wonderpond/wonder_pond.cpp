/*
 * Plays thirteen finds, of which the tenth, twelfth and thirteenth start as marked tasks that must
 * be uncovered first. Dropping a tool or the key in its place unmarks the task and calls its
 * "unmark_" event, whose subscriber puts the scene into the uncovered state. Restore calls the
 * same events for tasks already unmarked, so a load and a live drop share that code. The strip
 * serves the first twelve finds, and the twelfth hands over to the key through GetLastTask.
 */
#include "levels/level3/ho_wonderpond/wonder_pond.h"

#include "framework/core/navigation.h"
#include "framework/core/reactions.h"
#include "framework/rules/cursors.h"
#include "framework/rules/searches.h"

namespace curio::level3 {
namespace {

constexpr int OBJECT_COUNT = 13;
// The number of finds that ends the strip and brings up the key; the thirteenth object is never in
// the strip.
constexpr int IN_STRIP = 12;
constexpr const char* LAST_TASK = "object_13";
constexpr double CARRIED_Z = 15;
constexpr double PLACE_TIME = 0.3;
constexpr double OPEN_FRAME = 300;

std::string TaskName(int n) { return Cat("object_", n); }

}  // namespace

// The cap covers the tenth object and the fish the twelfth.
struct WonderPond::Tool {
  // Part of the sprite and sound names: "cap" leads to spr_wonderpond_cap_1.
  std::string kind;
  std::string task;
  bool is_carried_above = false;  // lifted above the scene while it is dragged
};

WonderPond::WonderPond(World& world, std::string_view name, Variant variant)
    : HiddenObjectScene(world, name, {.room = "rm_home", .gate = "gho_home_wonderpond", .times_itself = true}),
      variant_(variant),
      strip_(world) {}

std::vector<WonderPond::Tool> WonderPond::Tools() const {
  return {{.kind = "cap", .task = "object_10"}, {.kind = "fish", .task = "object_12", .is_carried_above = true}};
}

void WonderPond::SetUp() {
  strip_.AddChildrenOf(Own("obj_wonderpond_taskpanelitem"), hoName);
  for (int n = 1; n <= OBJECT_COUNT; ++n) {
    Object(ObjectOf(TaskName(n))).OnPress([this, task = TaskName(n)] { TaskComplete(task); });
  }
  for (const Tool& tool : Tools()) {
    // Given as a condition because the task is unmarked only later, by a drop or in an earlier
    // session.
    strip_.EntryOf(tool.task).uncovered = [this, task = tool.task] {
      return world.searches.IsUnmarkedTask(hoName, task);
    };
    const ObjectRef object = Piece("spr_wonderpond_", tool.kind, "_1");
    object.OnPress([this, tool] { GetObj(tool); });
    // The home position is read now, before any drag can move the piece; UnMarkObj needs it to put
    // the fish back after a miss.
    object.Bind(On::Drop, [this, tool, home = object->pos] { UnMarkObj(tool, home); });
    // The events keep the story's names in the replay.
    world.reactions.AddSubscriber(
        Cat("unmark_", tool.task), [this, tool] { ToolPlaced(tool); }, name);
  }
  const ObjectRef key = Piece("spr_wonderpond_key");
  key.Bind(On::DragStart, [this] {
    Play(Sfx("common/audio/aud_get"));
    Piece("spr_wonderpond_key").Z(CARRIED_Z);
  });
  key.Bind(On::Drop, [this] { DropKey(); });
  if (variant_.refuses_cap_press) Piece("obj_wonderpond_use_key").OnPress([this] { ClkUseKey(); });
  world.reactions.AddSubscriber(
      Cat("unmark_", LAST_TASK), [this] { CapOpened(); }, name);
}

TaskRows WonderPond::Tasks() const {
  TaskRows tasks;
  for (int n = 1; n <= OBJECT_COUNT; ++n) {
    const std::string task = TaskName(n);
    // Stays empty for the ten objects that lie open. For the other three it holds the tool or key
    // and its place, which become the first stage of the row, with the object itself as the
    // second.
    Names first;
    if (task == "object_10") first = {Own("obj_wonderpond_use_object_10"), Own("spr_wonderpond_cap_1")};
    if (task == "object_12") first = {Own("obj_wonderpond_use_object_12"), Own("spr_wonderpond_fish_1")};
    if (task == LAST_TASK) first = {Own("spr_wonderpond_key"), Own("obj_wonderpond_use_key")};
    if (first.empty()) {
      tasks.Add(Row(task));
      continue;
    }
    TaskRow row = Row(task, {{.objects = first}, {.objects = {ObjectOf(task)}}});
    row.marked = true;
    tasks.Add(std::move(row));
  }
  return tasks;
}

Action WonderPond::Reward() const {
  if (!variant_.gives_reward) return {};
  return Sequence(Give("inv_sliderbutton", "spr_wonderpond_win"), PlusOn("inv_electropruner_plus"));
}

// Marks the three covered tasks at the start; Restore does not repeat this, but reads which of
// them have been unmarked since.
void WonderPond::Begin() {
  for (const char* task : {"object_10", "object_12", LAST_TASK}) world.searches.SetMarkedTask(hoName, task);
}

void WonderPond::Restore() {
  if (IsWon()) return;
  strip_.Restore(Finds());
  for (const char* task : {"object_10", "object_12", LAST_TASK}) {
    if (world.searches.IsUnmarkedTask(hoName, task)) world.reactions.CallEventHandler(Cat("unmark_", task));
  }
  // With exactly twelve finds the key's turn has come and the strip has nothing left to show; with
  // fewer the panel is laid out again.
  FindCount() == IN_STRIP ? GetLastTask() : strip_.SetTaskPanel();
}

void WonderPond::Present(const TaskRows&) {
  if (FindCount() < IN_STRIP) strip_.SetTaskPanel();
}

// Input goes off first, so that a second press during the strip's animation cannot complete the
// task twice. The last task has no strip picture and is found at once. For the others Find runs
// before the count is read, so the twelfth find itself brings up the key.
void WonderPond::TaskComplete(const std::string& task) {
  Object(ObjectOf(task)).Input(false);
  if (task == LAST_TASK) return Find(task);
  Play(strip_.Complete(task), [this, task] {
    Find(task);
    if (FindCount() == IN_STRIP) GetLastTask();
  });
}

// Only the fish changes its parent here, so only the fish needs its parent and position restored
// after a miss.
void WonderPond::GetObj(const Tool& tool) {
  Play(Sfx("common/audio/aud_get"));
  const ObjectRef object = Piece("spr_wonderpond_", tool.kind, "_1");
  if (tool.is_carried_above) object.AttachTo(Own("obj_get_top"));
  object.Z(CARRIED_Z);
}

// On a hit the place and the tool stop taking input before the fade starts, so the drop cannot be
// repeated. In the callback the task is unmarked before the panel is set, because the strip's
// uncovered condition reads that mark.
void WonderPond::UnMarkObj(const Tool& tool, Vec2 home) {
  const ObjectRef object = Piece("spr_wonderpond_", tool.kind, "_1");
  const std::string place = Own("obj_wonderpond_use_", tool.task);
  if (!world.navigation.ApplyObj(object->name, place, DropPlace::OnLocation)) {
    object.Z(0);
    // Lifted out of its group at the press, it cannot spring back into it.
    if (tool.is_carried_above) object.AttachTo(Own("anm_wonderpond_back")).Pos(home);
    return;
  }
  Object(place).Input(false);
  object.Alpha(0).Input(false);
  Play(Locked(Sfx(Cat("common/audio/level3/aud_use_", tool.kind, "_", hoName)),
              Animate(Own("spr_wonderpond_", tool.task, "_used"), Property::Alpha, {{0, 0}, {PLACE_TIME, 1}})),
       [this, tool] {
         world.searches.UnmarkTask(hoName, tool.task);
         world.reactions.CallEventHandler(Cat("unmark_", tool.task));
         strip_.SetTaskPanel();
       });
}

// Runs after a live drop and on a load. The full alpha is set outright because on a load no fade
// has brought the placed picture up.
void WonderPond::ToolPlaced(const Tool& tool) {
  Piece("obj_wonderpond_use_", tool.task).Delete();
  Piece("spr_wonderpond_", tool.kind, "_1").Delete();
  Piece("spr_wonderpond_", tool.task, "_used").Alpha(1);
}

void WonderPond::GetLastTask() {
  Piece("txt_wonderpond_taskpanel_last").Visible(true);
  Piece("spr_wonderpond_key").Input(true);
  Piece("obj_wonderpond_use_key").Input(true);
}

// On a miss the key only drops back to its old depth and can be tried again. On a hit it is hidden
// at once, while the task is unmarked after the whole opening has played.
void WonderPond::DropKey() {
  world.cursors.SetCursor(CURSOR_DEFAULT);
  const ObjectRef key = Piece("spr_wonderpond_key");
  if (!world.navigation.ApplyObj(key->name, Own("obj_wonderpond_use_key"))) {
    key.Z(0);
    return;
  }
  key.Alpha(0);
  const std::string opening = Own("anm_wonderpond_open");
  // The story shows the opening cap and hides the closed one before the clip, so the two do not
  // overlap. The replay runs the clip alone and leaves it to CapOpened to show the result.
  const Action open = variant_.shows_opening
                          ? Sequence(Visible(opening), Invisible(Own("anm_wonderpond_xx")), Clip(opening, "open_cap"))
                          : Clip(opening, "open_cap");
  Play(Locked(Sfx("common/audio/level3/aud_ins_key_bag_open"), Visible(Own("anm_wonderpond_key")),
              Clip(Own("anm_wonderpond_key"), "key"), Invisible(Own("anm_wonderpond_key")), open),
       [this] {
         world.searches.UnmarkTask(hoName, LAST_TASK);
         world.reactions.CallEventHandler(Cat("unmark_", LAST_TASK));
       });
}

void WonderPond::ClkUseKey() { Play(Locked(Clip(Own("anm_wonderpond_xx"), "xx_cap"))); }

// Sets the opened state outright, with the cap at frame 300, so it holds on a load where no clip
// has played. Only from here on does the thirteenth object take a press.
void WonderPond::CapOpened() {
  Delete(Own("obj_wonderpond_use_key"), Own("anm_wonderpond_key"), Own("spr_wonderpond_key"));
  if (variant_.refuses_cap_press) Piece("anm_wonderpond_xx").Delete();
  Piece("anm_wonderpond_open").Frame(OPEN_FRAME).Visible(true);
  Object(ObjectOf(LAST_TASK)).Input(true);
  Piece("txt_wonderpond_taskpanel_last").Tint({1, 1, 1});
}

}  // namespace curio::level3
