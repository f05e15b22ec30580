/*
 * Runs a hidden object scene in which twelve objects, in groups of four, lead to a thirteenth
 * inside a case. A logo dropped on a closed plate opens it and lets that group's objects be
 * pressed; a complete group opens a plate on a second panel and frees a part for its own socket;
 * with the parts seated, the case opens. These steps save their flags when their animation ends
 * and then call SetCurrentState, which brings the scene into line with the save. Present uses the
 * same method on later entries, so progress is applied in one place.
 */
#include "levels/levelext/ho_ofminibus/minibus.h"

#include "framework/core/profile_state.h"
#include "framework/interface/task_list.h"
#include "framework/rules/narration.h"
#include "framework/rules/searches.h"
#include "platform/platform.h"
#include "platform/strings.h"

namespace curio::levelext {
namespace {

constexpr int TASK_COUNT = 13;
constexpr int LAST_TASK = 13;
constexpr int GROUP_SIZE = 4;
// Indexed by plate number minus one.
constexpr double PLATE_X[] = {-180, 0, 180};
constexpr double SLIDE = 200;  // how far a plate or a cover moves down as it opens
constexpr double CARRIED_Z = 15;
constexpr double LOGO_Z = 3;
constexpr double OPEN_FRAME = 350;
constexpr Color TASK_COLOR{0.85882, 0.94901, 1};
constexpr const char* CLOSED_CASE = "anm_ofminibus_xx";

std::string TaskName(int n) { return Cat("task_", n); }
// Tasks 1 to 4 give group 1, 5 to 8 group 2 and 9 to 12 group 3. The last task gives 0, which
// tells TaskComplete that no group is involved.
int GroupOf(int n) { return n == LAST_TASK ? 0 : (n - 1) / GROUP_SIZE + 1; }

}  // namespace

Minibus::Minibus(World& world, std::string_view name)
    : HiddenObjectSceneWith(
          world, name,
          {.room = "rm_darkgate", .ambience = {"common/audio/levelext/aud_cablewaystop_env"}, .times_itself = true}) {}

void Minibus::SetUp() {
  for (int n = 1; n <= TASK_COUNT; ++n) {
    Object(ObjectOf(TaskName(n))).OnPress([this, n] { TaskComplete(TaskName(n), GroupOf(n)); });
  }
  for (int k = 1; k <= MINIBUS_GROUPS; ++k) {
    const std::string logo = Own("spr_ofminibus_logo", k);
    Object(logo).Bind(On::DragStart, [this, logo] { StartDrag(logo); }).Bind(On::Drop, [this, k] {
      TryUseCoericon(k);
    });
    const std::string part = Own("spr_ofminibus_taskpanel_2_taskpart", k);
    Object(part).Bind(On::DragStart, [this, part] { StartDrag(part); }).Bind(On::Drop, [this, k] { UseBoxAmulet(k); });
    Piece("obj_ofminibus_use_object_", k).OnPress([this] { BoxClick(); });
  }
}

TaskRows Minibus::Tasks() const {
  TaskRows tasks;
  for (int n = 1; n <= TASK_COUNT; ++n) {
    const std::string task = TaskName(n);
    HintPath hint;
    if (n == LAST_TASK) {
      // The last object is reached only through the parts, so each part with its socket comes
      // before it.
      for (int k = 1; k <= MINIBUS_GROUPS; ++k) {
        hint.push_back(
            {.objects = {Own("spr_ofminibus_taskpanel_2_taskpart", k), Own("obj_ofminibus_use_object_", k)}});
      }
      hint.push_back({.objects = {ObjectOf(task)}});
    } else {
      // The object takes input once its plate is open. Until then any logo left opens a plate: the first of them,
      // with the mark that shows it the first plate still closed.
      hint.push_back({.objects = {ObjectOf(task)}});
      for (int k = 1; k <= MINIBUS_GROUPS; ++k) {
        hint.push_back({.objects = {Own("spr_ofminibus_logo", k), Own("obj_ofminibus_taskpanel_hint", k)}});
      }
    }
    tasks.Add(Row(task, std::move(hint)));
  }
  return tasks;
}

Action Minibus::Reward() const {
  return Sequence(Give("inv_purse", "spr_ofminibus_win", "assets/levels/levelext/ho_ofminibus/inv/inv_purse"),
                  Action([this] { Object("inv_purse").Draggable(false); }));
}

void Minibus::Begin() {
  HiddenObjectSceneWith::Begin();
  // Makes the next Present skip SetCurrentState; Present clears it again.
  first_entry_ = true;
}

// At the first entry after a load, once the objects found so far are gone.
void Minibus::Restore() {
  // Lets SetCurrentState go straight to the open case when the opening has been played before.
  is_done_anim_ = saved.Load().anim;
  for (const FindRecord& find : Finds()) Piece("obj_ofminibus_taskpanel_", find.task).Delete();
}

// The first entry keeps the scene as its file lays it out.
void Minibus::Present(const TaskRows&) {
  if (!first_entry_) SetCurrentState();
  first_entry_ = false;
  ShowTask();
  Piece("obj_ofminibus_taskpanel").AttachTo("obj_int_taskpanel_impl");
  Piece("obj_ofminibus_taskpanel_2").AttachTo("spr_int_taskpanel");
}

void Minibus::Close() {
  // Present hung this panel on the interface's own task panel, so it is brought back under the
  // scene before the base class closes.
  Piece("obj_ofminibus_taskpanel_2").AttachTo(name);
  HiddenObjectSceneWith::Close();
}

void Minibus::ShowTask() {
  // Maps the panel's text id to the row number, which TaskComplete uses to fade the right line.
  // Text ids must differ between tasks, or the later one would overwrite the earlier.
  task_id_.clear();
  for (int n = 1; n <= TASK_COUNT; ++n) {
    const std::string text_id = world.task_list.TaskPanelGetTaskId(hoName, TaskName(n));
    task_id_[text_id] = n;
    SetTask(n, text_id, IsFound(TaskName(n)) ? 0 : 1);
  }
}

void Minibus::SetTask(int index, const std::string& text_id, int count) {
  const ObjectRef text = Piece("txt_ofminibus_taskpanel_task_", index);
  text.Text("str_int_taskpanel_pattern",
            {Cat(TASK_COLOR.r), Cat(TASK_COLOR.g), Cat(TASK_COLOR.b), platform.strings.Get(text_id), Cat(count)});
  if (!text) return;
  // The style is copied, changed and set whole, so its other settings are kept.
  TextStyle style = text->text.style;
  style.outline = 2;
  style.outline_color = {0, 0, 0};
  text.Style(style);
}

void Minibus::SetCurrentState() {
  // May run many times with the same flags set, so each branch must bear being repeated on pieces
  // that are already gone.
  const MinibusState state = saved.Load();
  int placed = 0;
  for (int i = 1; i <= MINIBUS_GROUPS; ++i) {
    // A logo and the plate it opened need not share a number: logo 1 dropped on plate 3 sets
    // used_obj[0] and opened[2], so the two are handled apart.
    if (state.used_obj[i - 1]) {
      Piece("spr_ofminibus_logo", i).Delete();
      Piece("obj_ofminibus_taskpanel_hint", i).Delete();
    }
    if (state.opened[i - 1]) {
      Piece("spr_ofminibus_taskpanel_plate", i).Delete();
      CheckTasksInputByPlate(i);
    }
    if (state.used_taskpart[i - 1]) {
      Piece("spr_ofminibus_taskpanel_2_taskpart", i).Delete();
      Piece("spr_ofminibus_use_taskpart_", i).Alpha(1);
      Piece("obj_ofminibus_use_object_", i).Delete();
      // Counted afresh on each call, so the amulet step is done only when the parts of all the
      // groups are saved as seated.
      if (++placed == MINIBUS_GROUPS) is_done_amulet_ = true;
    }
    if (state.opened_taskpart[i - 1]) {
      Piece("spr_ofminibus_taskpanel_2_plate", i).Delete();
      CheckObjInputByPlate();
    }
  }
  UpdateHintLogos();
  // Every task but the last is found. Once that one is found too, the count no longer matches and
  // the case is left alone.
  if (FindCount() == TASK_COUNT - 1 && is_done_amulet_) {
    if (is_done_anim_) return ShowOpenCase();
    Play(Locked(Sfx("common/audio/levelext/aud_case_open"), Set(Own(CLOSED_CASE), Property::Alpha, 0),
                Set(Own("anm_ofminibus_open"), Property::Alpha, 1), Clip(Own("anm_ofminibus_open"), "open_case")),
         [this] {
           // Saved only after the clip, so until it has run to its end the opening still counts as
           // not played.
           saved.Edit([](MinibusState& fields) { fields.anim = true; });
           is_done_anim_ = true;
           ShowOpenCase();
         });
  }
}

void Minibus::ShowOpenCase() {
  Piece(CLOSED_CASE).Alpha(0);
  // The frame is set outright because on a later entry the opening clip has not run.
  Piece("anm_ofminibus_open").Alpha(1).Input(true).Frame(OPEN_FRAME);
  Piece("obj_ofminibus_taskpanel_2").Alpha(0).Input(false);
  Object(ObjectOf(TaskName(LAST_TASK))).Input(true).Visible(true);
  Piece("txt_ofminibus_taskpanel_final_obj").Alpha(1);
}

// The n-th logo still to use points at the n-th plate still closed.
void Minibus::UpdateHintLogos() {
  const MinibusState state = saved.Load();
  std::vector<int> logos;
  std::vector<int> plates;
  for (int i = 1; i <= MINIBUS_GROUPS; ++i) {
    if (!state.used_obj[i - 1]) logos.push_back(i);
    if (!state.opened[i - 1]) plates.push_back(i);
  }
  // With logo 1 used on plate 3, logos 2 and 3 and plates 1 and 2 are left, so the mark of logo 2
  // goes to X -180 and that of logo 3 to 0.
  for (size_t n = 0; n < logos.size() && n < plates.size(); ++n) {
    Piece("obj_ofminibus_taskpanel_hint", logos[n]).X(PLATE_X[plates[n] - 1]);
  }
}

void Minibus::CheckTasksInputByPlate(int plate) {
  // Plate 2 covers tasks 5 to 8. The reverse of GroupOf, so the two must change together.
  for (int n = GROUP_SIZE * (plate - 1) + 1; n <= GROUP_SIZE * plate; ++n) {
    Object(ObjectOf(TaskName(n))).Input(!IsFound(TaskName(n)));
  }
}

void Minibus::CheckObjInputByPlate() {
  for (int group = 1; group <= MINIBUS_GROUPS; ++group) {
    // Goes by the finds rather than by the plate that has just opened; a part and its socket take
    // input together.
    if (!IsGroupFound(group)) continue;
    Piece("spr_ofminibus_taskpanel_2_taskpart", group).Input(true);
    Piece("obj_ofminibus_use_object_", group).Input(true);
  }
}

bool Minibus::IsGroupFound(int group) const {
  for (int n = GROUP_SIZE * (group - 1) + 1; n <= GROUP_SIZE * group; ++n) {
    if (!IsFound(TaskName(n))) return false;
  }
  return true;
}

void Minibus::TaskComplete(const std::string& task, int group) {
  // Comes first so that the group check below counts this object.
  Find(task);
  if (group == 0) return;
  const auto index = task_id_.find(world.task_list.TaskPanelGetTaskId(hoName, task));
  if (index != task_id_.end()) CompleteTask(index->second);
  // An unfinished group only needs a refresh. The fourth find slides the plate away first, and the
  // refresh that deletes it waits for the slide.
  if (!IsGroupFound(group)) return SetCurrentState();
  Play(Locked(Sfx("common/audio/levelext/aud_slide_panel_inv"),
              Animate(Own("spr_ofminibus_taskpanel_2_plate", group), Property::Y, {{0, 0}, {0.5, SLIDE}},
                      Playback{.relative = true})),
       [this, group] {
         saved.Edit([group](MinibusState& fields) { fields.opened_taskpart[group - 1] = true; });
         SetCurrentState();
       });
}

void Minibus::CompleteTask(int index) {
  Piece("txt_ofminibus_taskpanel_task_", index).Animate(Property::Alpha, {{0, 1}, {0.5, 0}});
}

void Minibus::StartDrag(const std::string& piece) {
  Play(Sfx("common/audio/aud_get"));
  Object(piece).Z(CARRIED_Z);
  // Logos are told from parts by name, so a renamed logo would stay under its parent.
  // TryUseCoericon undoes this move.
  if (piece.find("logo") != std::string::npos) Object(piece).AttachTo("int_top");
}

// The logo is still where it was let go, so the plates are tested there before it goes back into the scene.
void Minibus::TryUseCoericon(int logo) {
  const ObjectRef probe = Piece("obj_ofminibus_object", logo);
  int plate = 0;
  // The lowest-numbered closed plate that overlaps wins. Opened plates have been deleted by
  // SetCurrentState, so they cannot take a second logo.
  for (int p = 1; p <= MINIBUS_GROUPS && plate == 0; ++p) {
    const ObjectRef closed = Piece("spr_ofminibus_taskpanel_plate", p);
    if (closed && probe.Overlaps(closed)) plate = p;
  }
  Piece("spr_ofminibus_logo", logo).AttachTo(name).Z(LOGO_Z);
  if (plate == 0) return;

  // Only hidden for now; SetCurrentState deletes it once the flags are saved.
  Piece("spr_ofminibus_logo", logo).Visible(false).Input(false);
  Play(Locked(Sfx("common/audio/levelext/aud_ins_amulet"),
              Meanwhile(Animate(Own("spr_ofminibus_taskpanel_glogo", plate), Property::Alpha, {{0, 0}, {0.4, 1}})),
              Animate(Own("spr_ofminibus_taskpanel_plate", plate), Property::Y, {{0, 0}, {0.4, 0}, {1.0, SLIDE}},
                      Playback{.relative = true})),
       [this, logo, plate] {
         // Both flags go into one edit, which keeps the logos left and the plates left equal in
         // number, as UpdateHintLogos pairs them.
         saved.Edit([logo, plate](MinibusState& fields) {
           fields.used_obj[logo - 1] = true;
           fields.opened[plate - 1] = true;
         });
         SetCurrentState();
       });
}

void Minibus::UseBoxAmulet(int part) {
  const ObjectRef piece = Piece("spr_ofminibus_taskpanel_2_taskpart", part);
  // Unlike a logo, which opens whichever closed plate it lands on, a part fits only the socket of
  // its own number.
  if (!piece.Overlaps(Piece("obj_ofminibus_use_object_", part))) return;
  piece.Visible(false).Input(false);
  Play(Locked(Sfx("common/audio/levelext/aud_ins_amulet1"),
              Animate(Own("spr_ofminibus_use_taskpart_", part), Property::Alpha, {{0, 0}, {0.3, 1}})),
       [this, part] {
         saved.Edit([part](MinibusState& fields) { fields.used_taskpart[part - 1] = true; });
         SetCurrentState();
       });
}

void Minibus::BoxClick() {
  // The remark waits until the closed case has played its clip.
  Play(Locked(Clip(Own(CLOSED_CASE), "xx")), [this] { world.narration.ShowBbt("bbt_ofminibus_use_object"); });
}

}  // namespace curio::levelext
