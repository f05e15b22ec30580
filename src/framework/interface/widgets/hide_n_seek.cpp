/*
 * Shows the current task of a search in a line that slides up from below, and offers a hint for
 * the object of that task. Show stores the search name, the task number and the table of objects;
 * CompleteTask moves on by one. SetTask and GetHint both ask HidingObject for the current object,
 * so an empty reference from it blanks the line and stops the hint.
 */
#include "framework/interface/widgets/hide_n_seek.h"

#include <utility>

#include "framework/core/object_names.h"
#include "framework/core/room_switcher.h"
#include "framework/rules/steps.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr double HIDDEN_Y = 888;
constexpr double SHOWN_Y = 692;
constexpr double MOVE_ANIM_TIME = 0.45;
constexpr double TASK_FONT_SIZE = 20;
constexpr std::string_view TASK_TEXT = "txt_int_hidenseek_task";

}  // namespace

void HideNSeek::Init(double z) {
  Attach(z);
  Root().Y(HIDDEN_Y);
  Object(TASK_TEXT).Resource("assets/fonts/times").FontSize(TASK_FONT_SIZE).RawText("");
}

void HideNSeek::Show(std::string_view hide_name, int current_task_number, std::vector<std::string> hint_table) {
  search_ = hide_name;
  task_ = current_task_number;
  hint_table_ = std::move(hint_table);
  SetTask();
  // The panel takes input only once it has fully risen, and Hide takes it away only after the way
  // down.
  Root().Animate(Property::Y, Eased(Curve::EaseOut, {{0, HIDDEN_Y}, {MOVE_ANIM_TIME, SHOWN_Y}}),
                 [this] { Object("obj_int_hidenseek").Input(true); });
}

void HideNSeek::Hide() {
  Root().Animate(Property::Y, Eased(Curve::EaseIn, {{0, SHOWN_Y}, {MOVE_ANIM_TIME, HIDDEN_Y}}),
                 [this] { Object("obj_int_hidenseek").Input(false); });
}

void HideNSeek::CompleteTask() {
  ++task_;
  SetTask();
}

void HideNSeek::SetTask() const {
  const ObjectRef text = Object(TASK_TEXT);
  if (const ObjectRef object = HidingObject()) {
    text.Text(Cat("tsk_hidenseek_", search_, "_", task_));
    // The object gets its input when its task comes up; GetHint gives nothing for an object
    // without it.
    object.Input(true);
  } else {
    text.RawText("");
  }
}

ObjectRef HideNSeek::HidingObject() const {
  // With 3 entries, task 3 reads index 2 and task 4 gives an empty reference. cmp_greater compares
  // the signed number with the unsigned size without converting either.
  if (task_ < 1 || std::cmp_greater(task_, hint_table_.size())) return {};
  return Object(hint_table_.at(static_cast<size_t>(task_ - 1)));
}

std::optional<std::vector<HoHintTarget>> HideNSeek::GetHint() const {
  const std::string name = BareName(world.room.GetCurrent());
  // The search counts as running between the start and the end of the room's "win_" event, and it
  // must be the search of the room the player is in.
  const bool running = world.steps.IsEventStart("win_" + name) && !world.steps.IsEventDone("win_" + name);
  const ObjectRef object = HidingObject();
  if (!running || name != search_ || !object || !object->input) return std::nullopt;
  return std::vector<HoHintTarget>{{std::string(object->name), object.GamePos()}};
}

}  // namespace curio
