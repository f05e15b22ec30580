/*
 * Runs a search in which finds fill picture strips, full strips free the amulet parts, and the
 * parts open a casket that holds the last object. A press goes through TaskComplete, Fly,
 * ShowPicture and SlideStrip, each stage starting when the animation before it ends, and FreeParts
 * follows once all strips are away. A part then goes from StartDrag to UseBoxAmulet and PlacePart,
 * until OpenCasket makes the book pressable. The scene's flags are saved as animations end, so
 * Restore rebuilds the view from the finds and those flags, and IsSound checks that the two agree.
 */
#include "levels/levelext/ho_underground/underground.h"

#include <algorithm>

#include "framework/core/events.h"
#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/core/profile_state.h"
#include "framework/core/reactions.h"
#include "framework/interface/interface.h"
#include "framework/rules/narration.h"
#include "framework/rules/searches.h"
#include "platform/mover.h"
#include "platform/pointer.h"

namespace curio::levelext {
namespace {

constexpr int STRIP_SIZE = 5;
constexpr int HIDDEN_TASKS = UNDERGROUND_STRIPS * STRIP_SIZE;
// Follows the hidden tasks, 1 to 15; the rows of the three parts then take 17, 18 and 19.
constexpr int BOOK_TASK = 16;
constexpr int FIRST_PART_TASK = 17;

// The tasks under covers, and the height that each cover rests at once it has been moved aside.
struct Covered {
  int task;
  // ClkTask slides a cover by COVER_SLIDE from wherever it lies, then Uncover sets this height
  // outright. The cover of task 4 has to start at 322 to end at 362 both ways; from another start
  // it would jump at the end of the slide.
  double open_y;
};
constexpr Covered COVERED[] = {{4, 362}, {6, 425}, {7, 559}, {8, 392}, {9, 593}};

constexpr double COVER_SLIDE = 40;
constexpr double SLIDE_TIME = 0.3;
// The height of a strip and its card once gone. SlideStrip animates to it and Restore sets it, so
// both must use the same value.
constexpr double STRIP_AWAY = 100;
constexpr double PICTURE_FADE = 0.3;
constexpr double CARRIED_Z = 15;
constexpr double FLASH_Z = 1001;
constexpr double OPEN_CAP_FRAME = 200;
constexpr Vec2 CASKET_CLOSE_BUTTON{165, -225};

std::string TaskName(int task) { return Cat("task_", task); }
// Tasks count from 1, hence the shift before dividing: task 5 gives 4 / 5 + 1 = 1 and task 6 gives
// 5 / 5 + 1 = 2, while FirstTaskOf(2) leads back to 6.
int StripOf(int task) { return (task - 1) / STRIP_SIZE + 1; }
int FirstTaskOf(int strip) { return (strip - 1) * STRIP_SIZE + 1; }
bool IsCovered(int task) { return std::ranges::count(COVERED, task, &Covered::task) > 0; }

}  // namespace

Underground::Underground(World& world, std::string_view name, Variant variant)
    : HiddenObjectSceneWith(
          world, name, {.room = "rm_hall_4", .ambience = {"common/audio/level1/aud_hall_env"}, .times_itself = true}),
      variant_(variant) {}

void Underground::SetUp() {
  for (int task = 1; task <= HIDDEN_TASKS; ++task) {
    Object(ObjectOf(TaskName(task))).OnPress([this, task] { TaskComplete(task); });
  }
  Piece("spr_underground_task_16").OnPress([this] { GetBook(); });
  Piece("obj_underground_casket_use_letter").OnPress([this] { ClkUseLetter(); });
  for (const Covered& covered : COVERED) {
    Piece("obj_underground_clk_task_", covered.task).OnPress([this, task = covered.task] { ClkTask(task); });
    // Uncover hangs on an event because two callers need it: ClkTask after the slide, and Restore
    // for a cover moved in an earlier visit.
    world.reactions.AddSubscriber(
        Cat("unmark_", TaskName(covered.task)), [this, covered] { Uncover(covered.task, covered.open_y); }, name);
  }
  for (int part = 1; part <= UNDERGROUND_STRIPS; ++part) {
    // Read before any drag can move the part, since BackToPanel relies on it. A part that does not
    // exist gets the zero point, as there is no position to read.
    Nth(part_home_, part) = Part(part) ? Part(part)->pos : Vec2{};
    Part(part).Bind(On::DragStart, [this, part] { StartDrag(part); }).Bind(On::Drop, [this, part] {
      UseBoxAmulet(part);
    });
  }
  DefineCasket();
}

void Underground::DefineCasket() {
  const std::string gate = Own("gzz_underground_casket");
  const std::string letter = Own("obj_underground_casket_use_letter");
  casket_.emplace(world, Own("zz_underground_casket"), gate,
                  ZoneTraits{.frame = FrameKind::NotFrame, .button = CASKET_CLOSE_BUTTON});
  // The letter and the gate take input in turn: the letter while the zone is open, the gate while
  // it is closed.
  casket_->OnPreOpen(InputOn(letter), InputOff(gate));
  casket_->OnClose(
      [this] {
        // Cleared so that the next part dropped on the gate can open the zone again.
        open_ = false;
        ReturnStrayParts();
      },
      InputOff(letter), InputOn(gate));
}

TaskRows Underground::Tasks() const {
  TaskRows tasks;
  for (int task = 1; task <= HIDDEN_TASKS; ++task) {
    if (!IsCovered(task)) {
      tasks.Add(Row(TaskName(task)));
      continue;
    }
    TaskRow row =
        Row(TaskName(task), {{.objects = {ObjectOf(TaskName(task)), Own("obj_underground_clk_task_", task)}}});
    // Begin sets the same mark in the searches; it lasts until ClkTask has moved the cover.
    row.marked = true;
    tasks.Add(std::move(row));
  }

  const std::string zone = Own("zz_underground_casket");
  const std::string letter = Own("obj_underground_casket_use_letter");
  // Two steps for each part, the gate and then the socket, followed by the fourth gate and the
  // book: eight steps in all.
  HintPath book;
  for (int part = 1; part <= UNDERGROUND_STRIPS; ++part) {
    const std::string piece = Own("spr_underground_taskpanel_2_taskpart", part);
    book.push_back({.objects = {Own("gzz_underground_casket", part), piece}});
    book.push_back({.objects = {piece, letter}, .subroom = zone, .whole = true});
  }
  book.push_back({.objects = {Own("gzz_underground_casket4")}});
  book.push_back({.objects = {ObjectOf(TaskName(BOOK_TASK))}, .subroom = zone});
  tasks.Add(Row(TaskName(BOOK_TASK), std::move(book)));

  // Never found: they only lead the hint to the parts.
  for (int part = 1; part <= UNDERGROUND_STRIPS; ++part) {
    const std::string piece = Own("spr_underground_taskpanel_2_taskpart", part);
    const int task = FIRST_PART_TASK + part - 1;
    tasks.Add(Row(TaskName(task), {{.objects = {piece, Own("gzz_underground_casket", part)}},
                                   {.objects = {piece, letter}, .subroom = zone, .whole = true},
                                   {.objects = {ObjectOf(TaskName(task))}, .subroom = zone}}));
  }
  return tasks;
}

Action Underground::Reward() const { return Give("inv_greenbook", "spr_underground_win"); }

void Underground::Begin() {
  HiddenObjectSceneWith::Begin();
  // Restore later asks which of these marks have been lifted, and so learns which covers were
  // moved.
  for (const Covered& covered : COVERED) world.searches.SetMarkedTask(hoName, TaskName(covered.task));
}

// At the first entry after a load, once the objects found so far are gone. A strip counts as complete when its five
// pictures show, even if the game was closed before it had slid away.
void Underground::Restore() {
  for (int task = 1; task <= HIDDEN_TASKS; ++task) {
    if (IsFound(TaskName(task))) Piece("spr_underground_taskpanel_", TaskName(task)).Alpha(1);
  }
  // Relies on the loop above having set the alphas, because a strip is judged by the children that
  // show. The count must be exactly five, so a strip may hold no other child at alpha 1. Flags are
  // only set here, not cleared.
  saved.Edit([this](State& state) {
    for (int strip = 1; strip <= UNDERGROUND_STRIPS; ++strip) {
      const std::vector<ObjectRef> pictures = Strip(strip).Children();
      if (std::ranges::count_if(pictures, [](const ObjectRef& picture) { return picture->alpha == 1; }) == STRIP_SIZE) {
        Nth(state.part_done, strip) = true;
      }
    }
  });

  // Loaded after the edit, so that a strip completed just now is already treated as gone.
  const State state = saved.Load();
  for (int strip = 1; strip <= UNDERGROUND_STRIPS; ++strip) {
    if (Nth(state.part_done, strip)) {
      Strip(strip).Y(STRIP_AWAY);
      Piece("spr_underground_taskpanel_task", strip, "_card").Y(STRIP_AWAY);
    }
    if (Nth(state.used_taskpart, strip)) {
      Piece("spr_underground_casket_", strip).Alpha(1);
      Delete(Own("spr_underground_taskpanel_2_taskpart", strip), Own("gzz_underground_casket", strip));
    }
  }
  if (std::ranges::all_of(state.used_taskpart, std::identity{})) ShowOpenCasket();
  if (std::ranges::all_of(state.part_done, std::identity{})) FreeParts();
  for (const Covered& covered : COVERED) {
    // Sends the same event as ClkTask, which puts the cover at its final height without the slide.
    if (world.searches.IsUnmarkedTask(hoName, TaskName(covered.task))) {
      world.reactions.CallEventHandler(Cat("unmark_", TaskName(covered.task)), name);
    }
  }
}

// Hangs the scene's own panel in the interface; Close has to undo this.
void Underground::Present(const TaskRows&) { Piece("obj_underground_taskpanel_2").AttachTo("spr_int_taskpanel"); }

// The scene's fields must fit its finds: a strip slides only once its five are found, and a part can be placed only
// once every strip has slid away.
bool Underground::IsSound() const {
  // With no state to read, or the book already found, the scene is not sound. A strip that is
  // found but not flagged passes, because Restore can still set its flag.
  const std::optional<State> state = saved.Read();
  if (!state || IsFound(TaskName(BOOK_TASK))) return false;
  for (int strip = 1; strip <= UNDERGROUND_STRIPS; ++strip) {
    if (Nth(state->part_done, strip) && !IsStripFound(strip)) return false;
  }
  const bool any_placed = std::ranges::any_of(state->used_taskpart, std::identity{});
  return !any_placed || std::ranges::all_of(state->part_done, std::identity{});
}

void Underground::PreClose() {
  // Comes before the base class closes the scene, while a part may still hang in INT_TOP. If the
  // casket's OnClose makes the same call afterwards, it finds nothing left to return.
  ReturnStrayParts();
  world.navigation.CloseSubRoom();
  HiddenObjectSceneWith::PreClose();
}

void Underground::Close() {
  // Undoes Present first, so that the panel belongs to the scene again when the base class closes
  // it.
  Piece("obj_underground_taskpanel_2").AttachTo(name);
  HiddenObjectSceneWith::Close();
}

void Underground::TaskComplete(int task) {
  // The find counts at once, while the picture and its part_use entry wait for the flight to land.
  Find(TaskName(task));
  Fly(task, [this, task] {
    saved.Edit([task](State& state) { state.part_use[TaskName(task)] = true; });
    ShowPicture(task);
  });
}

// The found object has gone up to the top layer by now; its flight starts where it shows.
void Underground::Fly(int task, Callback arrived) {
  // The counter goes into the names of the carrier and the target, so that flights under way
  // together do not share a name.
  ++count_fly_;
  const ObjectRef object = Object(ObjectOf(TaskName(task)));
  const ObjectRef picture = Piece("spr_underground_taskpanel_", TaskName(task));
  // The mover gets two groups made for this flight, placed where the object and its picture are,
  // and not the pair themselves. Both can therefore be deleted on landing, and the particles hang
  // on the carrier.
  const ObjectRef carrier = scene.Create(Kind::Group, Cat(object->name, "_fly", count_fly_))
                                .AttachTo(object.Parent())
                                .Pos(object->pos)
                                .Input(false);
  const ObjectRef target =
      scene.Create(Kind::Group, Cat(picture->name, "_target", count_fly_)).AttachTo(picture.Parent()).Pos(picture->pos);
  const auto add_trail = [&](std::string_view layer) {
    return scene.Create(Kind::Particles, Cat("fx_", BareName(carrier->name), layer)).AttachTo(carrier);
  };
  add_trail("_top").Z(FLASH_Z).Resource("assets/levels/common/fx/inv/fx_flash");
  add_trail("_bot").Resource("assets/levels/common/fx/inv/fx_smoke");

  platform.mover.SceneToInventory(carrier, target, false, [carrier, target, arrived = std::move(arrived)] {
    carrier.Delete();
    target.Delete();
    arrived();
  });
}

void Underground::ShowPicture(int task) {
  Play(Animate(Own("spr_underground_taskpanel_", TaskName(task)), Property::Alpha, {{0, 0}, {PICTURE_FADE, 1}}),
       [this, task] {
         // Checked only after the fade, so that this picture shows in full before it can set the
         // strip moving.
         const int strip = StripOf(task);
         if (IsStripFound(strip)) SlideStrip(strip);
       });
}

// Two pictures of a strip may finish fading together; the strip goes once.
void Underground::SlideStrip(int strip) {
  // The exchange sets the flag and returns its old value: the first call gets false and goes on, a
  // second gets true and leaves. The flag is not part of the saved state, where part_done takes
  // its place.
  if (std::exchange(Nth(strip_sliding_, strip), true)) return;
  const Keys away{{0, 0}, {SLIDE_TIME, STRIP_AWAY}};
  Play(Locked(Sfx("common/audio/levelext/aud_slide_panel_inv"),
              Meanwhile(Animate(Own("spr_underground_taskpanel_task", strip, "_card"), Property::Y, away)),
              Animate(Own("spr_underground_taskpanel_task", strip), Property::Y, away)),
       [this, strip] {
         // Must come before the load below, or the last strip would not count itself and the parts
         // would stay locked.
         saved.Edit([strip](State& state) { Nth(state.part_done, strip) = true; });
         if (std::ranges::all_of(saved.Load().part_done, std::identity{})) FreeParts();
       });
}

bool Underground::IsStripFound(int strip) const {
  // For strip 2 the loop runs from task 6 to 10 and stops at 11, which belongs to strip 3.
  for (int task = FirstTaskOf(strip); StripOf(task) == strip; ++task) {
    if (!IsFound(TaskName(task))) return false;
  }
  return true;
}

void Underground::FreeParts() const {
  for (int part = 1; part <= UNDERGROUND_STRIPS; ++part) {
    Part(part).Input(true);
    Piece("gzz_underground_casket", part).Input(true);
  }
}

void Underground::ClkTask(int task) {
  const std::string cover = Own("spr_underground_task_", task, "_over");
  const double from = Object(cover) ? Object(cover)->pos.y : 0;
  Play(Locked(Sfx("common/audio/levelext/aud_ho_slide_show"),
              Animate(cover, Property::Y, {{0, from}, {SLIDE_TIME, from + COVER_SLIDE}})),
       [this, task] {
         // The lifted mark is what Restore looks for at a later entry; the event then runs
         // Uncover, which makes the object itself pressable.
         world.searches.UnmarkTask(hoName, TaskName(task));
         world.reactions.CallEventHandler(Cat("unmark_", TaskName(task)), name);
       });
}

void Underground::Uncover(int task, double cover_y) const {
  // With its click area gone, a cover cannot be moved a second time.
  Piece("obj_underground_clk_task_", task).Delete();
  Piece("spr_underground_task_", task, "_over").Y(cover_y);
  Object(ObjectOf(TaskName(task))).Input(true);
}

void Underground::StartDrag(int part) const {
  Part(part).Z(CARRIED_Z);
  Play(Sfx("common/audio/aud_get"));
  // This parent also tells ReturnStrayParts that the part is off the panel.
  Part(part).AttachTo(INT_TOP);
}

// The first test that holds decides: into the open casket, onto its gate to open it, or nowhere.
void Underground::UseBoxAmulet(int part) {
  const ObjectRef piece = Part(part);
  if (world.navigation.ApplyObj(Own("spr_underground_taskpanel_2_taskpart", part), casket_->name, DropPlace::InZone)) {
    return PlacePart(part);
  }

  // Over the gate while the zone is already open, the part has missed the casket.
  if (!open_ && !world.navigation.IsInSubRoom() && piece.Overlaps(Object(casket_->gate))) {
    // The part stays in INT_TOP while the zone opens. Another drop on the gate before open_ is
    // cleared does not open it again, but falls through to the refusal below.
    open_ = true;
    if (variant_.stops_drag_at_gate) platform.pointer.StopDrag();
    Play(OpenZone(*casket_));
    return;
  }

  open_ = false;
  world.narration.WrongApply();
  BackToPanel(part);
}

void Underground::PlacePart(int part) {
  const std::string clip = Own("anm_underground_amulet_", part, "_use");
  // Hidden and without input, the part cannot be picked up during the clip, and ReturnStrayParts
  // passes over it if the casket is closed meanwhile.
  Part(part).Visible(false).Input(false);
  Play(Locked(Sfx("common/audio/levelext/aud_ins_metal_smal"), Clip(clip, Cat("amulet_", part, "_use"))),
       [this, part, clip] {
         Delete(clip, Own("spr_underground_taskpanel_2_taskpart", part), Own("gzz_underground_casket", part));
         Piece("spr_underground_casket_", part).Alpha(1);
         // Saved only after the clip, so a part whose clip was cut short still counts as unplaced.
         // The check that follows needs this flag to see the third part.
         saved.Edit([part](State& state) { Nth(state.used_taskpart, part) = true; });
         if (std::ranges::all_of(saved.Load().used_taskpart, std::identity{})) OpenCasket();
       });
}

void Underground::BackToPanel(int part) const {
  // Undoes StartDrag: the parent, the place recorded by SetUp and the raised Z all go back.
  Part(part).AttachTo(Own("obj_underground_taskpanel_2")).Pos(Nth(part_home_, part)).Z(0);
}

// A part let go on the casket's gate waits above everything for the player to pick it up again; once the casket is
// closed or the scene is left, it goes back to the panel.
void Underground::ReturnStrayParts() const {
  for (int part = 1; part <= UNDERGROUND_STRIPS; ++part) {
    const ObjectRef piece = Part(part);
    if (piece && piece->visible && piece.Parent() == Object(INT_TOP)) BackToPanel(part);
  }
}

void Underground::OpenCasket() {
  const std::string cap = Own("anm_underground_open_cap");
  Piece("anm_underground_xx_cap").Delete();
  Object(cap).Alpha(1);
  // The book and the fourth gate take input only when the clip is over, so the book cannot be
  // taken from a casket still opening.
  Play(Locked(Sfx("common/audio/levelext/aud_box_open1"), Clip(cap, "open_cap")), [this] {
    Piece("obj_underground_casket_use_letter").Delete();
    Piece("gzz_underground_casket4").Input(true);
    Object(ObjectOf(TaskName(BOOK_TASK))).Input(true);
  });
}

// Sets the end state of OpenCasket without its clip, for Restore. Whatever one of the two removes
// or enables, the other must too.
void Underground::ShowOpenCasket() const {
  Delete(Own("obj_underground_casket_use_letter"), Own("anm_underground_xx_cap"));
  Piece("anm_underground_open_cap").Alpha(1).Frame(OPEN_CAP_FRAME);
  Object(ObjectOf(TaskName(BOOK_TASK))).Input(true);
  Piece("gzz_underground_casket4").Input(true);
}

void Underground::ClkUseLetter() {
  Play(Locked(Sfx("common/audio/level2/aud_xx_box2"), Clip(Own("anm_underground_xx_cap"), "xx_cap")),
       [this] { world.narration.ShowBbt("bbt_underground_use_letter"); });
}

// The book lies in the open zone, so the rules show the completion dialog over it; the task panel's own count would
// never end the scene, since the rows of the parts are never found.
void Underground::GetBook() {
  // Once this find is recorded, IsSound no longer accepts the scene's saved state.
  Find(TaskName(BOOK_TASK));
  Send(msg::Event_DialogHo_Show{});
  HoComplete();
}

}  // namespace curio::levelext
