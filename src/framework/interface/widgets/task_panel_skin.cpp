/*
 * Draws the task list, slides the panel in and out, and dissolves an object once it is found.
 * SetTask picks a row's pattern and colour and hands them to Paint, which stores them with the
 * name and count in the row's text object. That object is the only record of what a row shows:
 * marking and unmarking go through Recolor, which reads the wording back from it and paints it
 * again. A row therefore has to be set before it is marked or unmarked.
 */
#include "framework/interface/widgets/task_panel_skin.h"

#include "framework/interface/interface.h"
#include "framework/interface/widgets/task_header.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/strings.h"

namespace curio {
namespace {

constexpr int ROW_COUNT = 12;
constexpr std::string_view ROW_TEXT = "txt_int_taskpanel_task_";
constexpr std::string_view ROW_LINE = "spr_taskpanel_task_line_";

constexpr std::string_view TASK_FONT = "assets/fonts/times";
constexpr double FONTSIZE = 22;
constexpr Color TASK_COLOR{0.85882, 0.94901, 1};
constexpr Color TASK_MARKED_COLOR{0.27843, 0.51764, 1};
constexpr Color TASK_COMPLETED_COLOR{0.43529, 0.45098, 0.48235};

constexpr double MOVE_ANIM_TIME = 0.45;
// The panel rests at 692 when shown and at 888 when hidden, so ShowAnim and HideAnim cover the
// same 196 units in opposite directions.
constexpr double MOVE_ANIM_POS_Y_TOP = 692;
constexpr double MOVE_ANIM_POS_Y_BOT = 888;

constexpr int CLICK_SOUND_COUNT = 3;
constexpr double BURST_Z = 10;
constexpr int ADDITIVE_BLEND = 2;

// The row patterns take the colour as their first three parameters, then the task's name and its count.
void Paint(const ObjectRef& text, const std::string& pattern, Color color, const std::string& name,
           const std::string& count) {
  // Recolor reads the name and the count back by their places here, 3 and 4, so a change to this
  // order has to be made there as well.
  text.TextColor(color).Text(pattern, {Cat(color.r), Cat(color.g), Cat(color.b), name, count});
}

}  // namespace

void TaskPanelSkin::Init() {
  for (int row = 1; row <= ROW_COUNT; ++row) RowPart(ROW_TEXT, row).Resource(TASK_FONT).FontSize(FONTSIZE);
  ClearTasks();
}

ObjectRef TaskPanelSkin::RowPart(std::string_view prefix, int row) const { return Object(Cat(prefix, row)); }

void TaskPanelSkin::ShowAnim(Callback on_end) {
  // The jump to the bottom fixes where the slide starts, even if an earlier slide was cut off
  // halfway.
  Root().Y(MOVE_ANIM_POS_Y_BOT);
  Root().AnimateTo(Property::Y, MOVE_ANIM_POS_Y_TOP, MOVE_ANIM_TIME, Curve::EaseOut, std::move(on_end));
}

void TaskPanelSkin::HideAnim(Callback on_end) {
  Root().Y(MOVE_ANIM_POS_Y_TOP);
  Root().AnimateTo(Property::Y, MOVE_ANIM_POS_Y_BOT, MOVE_ANIM_TIME, Curve::EaseIn, std::move(on_end));
}

void TaskPanelSkin::TaskHeaderShowAnim(Callback on_end) {
  HideTitle();
  Root().Animate(Property::Y, HeaderSlide(MOVE_ANIM_POS_Y_TOP, {}, MOVE_ANIM_POS_Y_TOP), std::move(on_end));
}

void TaskPanelSkin::TaskHeaderHideAnim(Callback on_end) {
  // The slide is given the panel's present height, not the resting constant, so it can start from
  // wherever the panel stands.
  Root().Animate(Property::Y, HeaderSlide(MOVE_ANIM_POS_Y_TOP, Root()->pos.y, {}), std::move(on_end));
}

void TaskPanelSkin::ClearTasks() {
  for (int row = 1; row <= ROW_COUNT; ++row) {
    RowPart(ROW_TEXT, row).Text("");
    RowPart(ROW_LINE, row).Visible(false);
  }
}

void TaskPanelSkin::SetTask(int row, const TaskLook& task) {
  if (row > ROW_COUNT) return;
  // A count of 0 makes the row finished: grey text, line shown, depth -1. A count of 1 uses the
  // plain pattern and 3 the multiple one, both in the open colour with no line. A mark overrides
  // the open and the finished colour alike.
  const bool finished = task.count < 1;
  const Color unmarked = finished ? TASK_COMPLETED_COLOR : TASK_COLOR;
  const ObjectRef text = RowPart(ROW_TEXT, row);
  Paint(text, task.count > 1 ? "str_int_taskpanel_pattern_multiple" : "str_int_taskpanel_pattern",
        task.marked ? TASK_MARKED_COLOR : unmarked, platform.strings.Get(task.name), Cat(task.count));

  const ObjectRef line = RowPart(ROW_LINE, row);
  // This has to follow Paint, because the line takes its width from the text that was just set.
  // Its height stays its own.
  line.Visible(finished).Size({text->size.x, line->size.y});
  RowPart("obj_int_taskpanel_task_", row).Z(finished ? -1 : 0);
}

void TaskPanelSkin::MarkTaskAnim(int row) { Recolor(row, TASK_MARKED_COLOR); }

void TaskPanelSkin::UnmarkTaskAnim(int row) { Recolor(row, TASK_COLOR); }

void TaskPanelSkin::Recolor(int row, Color color) {
  if (row > ROW_COUNT) return;
  const ObjectRef text = RowPart(ROW_TEXT, row);
  // A copy is needed: Paint receives the pattern, name and count by reference while it rewrites
  // the very text object they come from.
  const TextState shown = text->text;
  Paint(text, shown.text, color, shown.params.at(3), shown.params.at(4));
}

void TaskPanelSkin::CompleteTaskAnim(const ObjectRef& object, int row, Callback on_end) {
  PlayFoundSounds();
  const std::string name(object->name);
  // The copy is never seen. It only lends its shape to the burst as a mask, and takes no input so
  // that it cannot catch presses. For an object called "cup" it is named "cup_pfx", which keeps
  // the names of several dissolving objects apart.
  const ObjectRef mask = object.CloneAs(name + "_pfx").AttachTo(INT_TOP).Input(false).Visible(false).Pos(0, 0);
  // The position is measured in INT_TOP so that the object stays where the player sees it after
  // the move. The burst lives in INT_TOP too and reads the object's position below, so the lift
  // has to come first.
  world.interface.LiftToTop(object, object.PosIn(Object(INT_TOP)));

  const ObjectRef burst = scene.Create(Kind::Particles, "pfx_int_taskpanel_collect_" + name, INT_TOP);
  burst.Resource("assets/interface/resources/effects_ho").Pos(object->pos + object->draw_offset).Z(BURST_Z);
  burst.Blend(ADDITIVE_BLEND).Mask(mask->name);

  // The burst reports the end, since the scene may delete its object meanwhile.
  const Keys dissolve{{0, 1}, {0.5, 1}, {1, 0}};
  object.Animate(Property::Alpha, dissolve);
  // Object and burst share the same keys: opaque until 0.5, gone at 1. The mask has to last as
  // long as the burst that uses it, so both are deleted here, and the caller hears of the end only
  // after that.
  burst.Animate(Property::Alpha, dissolve, [mask, burst, on_end = std::move(on_end)] {
    mask.Delete();
    burst.Delete();
    Call(on_end);
  });
  if (const ObjectRef flash = RowPart("spr_int_taskpanel_task_", row)) {
    flash.Animate(Property::Alpha, Eased(Curve::EaseOut, {{0, 0}, {0.7, 1}, {1, 0}}));
  }
}

void TaskPanelSkin::PlayFoundSounds() {
  // The number picks one of three files; 2 gives "common/audio/aud_hoclk2_sfx".
  const int click = platform.random.Int(1, CLICK_SOUND_COUNT);
  if (sound_clk_play) PlaySfx(Cat("common/audio/aud_hoclk", click, "_sfx"));
  if (sound_play) PlaySfx("common/audio/aud_hide_sfx");
}

void TaskPanelSkin::HideTextPanel(std::string_view ho_name) {
  Object("obj_int_taskpanel").Visible(false);
  // The puzzle's own panel takes the place of the common one until ShowTextPanel detaches it, so
  // both calls need the same name.
  Object(Cat("obj_", ho_name, "_taskpanel")).AttachTo("spr_int_taskpanel");
}

void TaskPanelSkin::ShowTextPanel(std::string_view ho_name) {
  Object("obj_int_taskpanel").Visible(true);
  if (const ObjectRef own_panel = Object(Cat("obj_", ho_name, "_taskpanel"))) own_panel.Detach();
}

void TaskPanelSkin::ShowTitle() { Object("spr_int_taskpanel_title").Visible(true); }

void TaskPanelSkin::HideTitle() { Object("spr_int_taskpanel_title").Visible(false); }

void TaskPanelSkin::SetFreeze(bool frozen) { Object("spr_int_taskpanel_freeze").Visible(frozen); }

}  // namespace curio
