/*
 * Runs a search for ten objects shown as silhouettes in a strip, followed by a lighter that is
 * left until all ten are found. A find is recorded first; then its silhouette fades while a trail
 * of smoke flies to it from the object. Two objects lie under a paper and a box, whose clearing is
 * saved apart from the finds and put back by Present.
 */
#include "levels/level1/ho_pantry/pantry.h"

#include "framework/core/object_names.h"
#include "platform/mover.h"

namespace curio::level1 {
namespace {

constexpr int OBJECT_COUNT = 10;

// Six places from -190 in steps of 80 end at 210.
constexpr double TASKPANEL_LEFT = -190;
constexpr double TASKPANEL_DIFF = 80;
constexpr int TASKPANEL_COUNT = 6;
constexpr double SILHOUETTE_SCALE = 0.8;
constexpr double SILHOUETTE_LINGERS = 0.8;

constexpr Vec2 PAPER_ASIDE{338, 328};
constexpr double CLEAR_TIME = 0.3;
constexpr double FLASH_Z = 1001;

}  // namespace

Pantry::Pantry(World& world, std::string_view name, Variant variant)
    : HiddenObjectSceneWith(world, name,
                            {.room = "rm_shop", .gate = "gho_shop_pantry", .ambience = {variant.ambience}}),
      variant_(variant),
      strip_(world, {.first = TASKPANEL_LEFT, .pitch = TASKPANEL_DIFF, .shown = TASKPANEL_COUNT}) {}

void Pantry::SetUp() {
  Piece("spr_pantry_lighter").OnPress([this] { Find("lighter"); });
  Piece("obj_pantry_obj_10_clk").OnPress([this] { PaperOff(); });
  Piece("obj_pantry_obj_8_clk").OnPress([this] { BoxOff(); });

  for (int n = 1; n <= OBJECT_COUNT; ++n) {
    // The entry carries the same obj_ name as the row in Tasks, so TaskComplete can hand one name
    // to both Find and the strip.
    const PictureStrip::Entry entry{Cat("obj_", n), Own("spr_pantry_obj_", n), Own("spr_pantry_taskpanel_obj_", n)};
    Object(entry.object).OnPress([this, task = entry.task] { TaskComplete(task); });
    Object(entry.picture).Scale(SILHOUETTE_SCALE);
    strip_.Add(entry);
  }
  strip_.SetTaskPanel();
}

TaskRows Pantry::Tasks() const {
  TaskRows tasks;
  for (int n = 1; n <= OBJECT_COUNT; ++n) tasks.Add(Row(Cat("obj_", n)));
  tasks.Add(Row("lighter"));
  return tasks;
}

Action Pantry::Reward() const { return Sequence(Give("inv_lighter", "spr_pantry_win"), PlusOn("inv_petards_plus")); }

void Pantry::Restore() {
  strip_.Restore(Finds());
  // Ten finds mean that only the lighter is left; with fewer, the strip carries on from what it
  // has just restored.
  if (FindCount() != OBJECT_COUNT) return;
  ShowLastTask();
  Piece("obj_pantry_taskpanel_objects").Delete();
}

void Pantry::Present(const TaskRows&) {
  const PantryBlockers cleared = saved.Load();
  // The paper stays in the scene, so it is put where PaperOff's slide ends. The box has faded from
  // sight, so it is deleted with its click area.
  if (cleared.paper) {
    Piece("obj_pantry_obj_10_clk").Delete();
    Piece("spr_pantry_obj_10_paper").Pos(PAPER_ASIDE);
  }
  if (cleared.box) Delete(Own("obj_pantry_obj_8_clk"), Own("spr_pantry_obj_8_box"));
}

void Pantry::Open() { Play(Tutor("tutorial_page_12")); }

void Pantry::TaskComplete(const std::string& task) {
  Find(task);
  // The count is tested after the fade, so the tenth silhouette has gone before the panel gives
  // way to the text for the lighter.
  Play(strip_.Fade(task, SILHOUETTE_LINGERS), If([this] { return FindCount() == OBJECT_COUNT; },
                                                 Sfx("common/audio/aud_hide_open3"), [this] { ShowLastTask(); }));
  if (variant_.flashy_finds) Piece("anm_pantry_taskpanel_", task).Playing(true);
  Fly(Object(ObjectOf(task)), Object(strip_.EntryOf(task).picture));
}

void Pantry::ShowLastTask() {
  Piece("spr_pantry_lighter").Input(true);
  Piece("obj_pantry_taskpanel_objects").Input(false).Visible(false);
  Piece("txt_pantry_lasttask").Visible(true);
}

// An end of the flight: a group of its own, since the object and its silhouette may be gone before the smoke arrives.
ObjectRef Pantry::PrepareFly(const ObjectRef& model, std::string_view suffix) {
  return scene.Create(Kind::Group, Cat(model->name, suffix, count_fly_)).AttachTo(model.Parent()).Pos(model->pos);
}

void Pantry::Fly(const ObjectRef& object, const ObjectRef& silhouette) {
  // Raised before the names are built, so both ends of one flight share a number, while a flight
  // that has not landed yet keeps different names.
  ++count_fly_;
  const ObjectRef carrier = PrepareFly(object, "_fly").Input(false);
  const ObjectRef target = PrepareFly(silhouette, "_target");
  const auto add_trail = [&](std::string_view layer) {
    return scene.Create(Kind::Particles, Cat("fx_", BareName(carrier->name), layer)).AttachTo(carrier);
  };
  if (variant_.flashy_finds) add_trail("_top").Z(FLASH_Z).Resource("assets/levels/common/fx/inv/fx_flash");
  add_trail("_bot").Resource("assets/levels/common/fx/inv/fx_smoke");

  // The callback holds its own copies of the two references, since Fly's locals may be gone when
  // the flight ends, and it is what removes the two groups.
  platform.mover.SceneToInventory(carrier, target, false, [carrier, target] {
    carrier.Delete();
    target.Delete();
  });
}

void Pantry::PaperOff() {
  const ObjectRef paper = Piece("spr_pantry_obj_10_paper");
  // The slide starts from wherever the paper lies now and takes 0.3 seconds. The flag is saved
  // only after it, and the click area is switched off last.
  const Keys slide = Eased(Curve::EaseInOut, {{0, paper->pos}, {CLEAR_TIME, PAPER_ASIDE}});
  Play(
      Locked(Sfx("common/audio/level1/aud_ho_slide_show"), Animate(std::string(paper->name), Property::Pos, slide)),
      [this] { saved.Edit([](PantryBlockers& cleared) { cleared.paper = true; }); },
      InputOff(Own("obj_pantry_obj_10_clk")));
}

void Pantry::BoxOff() {
  // Fading leaves the box in the scene at alpha 0 and does not touch its click area, which
  // therefore has to be switched off separately.
  const Keys fade = Eased(Curve::EaseInOut, {{0, 1}, {CLEAR_TIME, 0}});
  Play(
      Locked(Animate(Own("spr_pantry_obj_8_box"), Property::Alpha, fade)),
      [this] { saved.Edit([](PantryBlockers& cleared) { cleared.box = true; }); },
      InputOff(Own("obj_pantry_obj_8_clk")));
}

}  // namespace curio::level1
