/*
 * Takes the objective panel through its states in a fixed round: Closed, Opening, Typing, Open,
 * Closing, Closed. The end callbacks of the fades and of the typing make the moves that no press
 * makes. The named lock is taken as each fade starts and released in that fade's callback, so a
 * fade that never reported its end would leave it held.
 */
#include "framework/interface/widgets/dialog_task.h"

#include <utility>

#include "framework/rules/close_ups.h"
#include "framework/rules/effects.h"
#include "framework/rules/locks.h"

namespace curio {
namespace {

constexpr double SHOW_ANIM_TIME = 0.5;
constexpr double TYPING_TIME = 3 * SHOW_ANIM_TIME;
constexpr std::string_view LOCK = "dialog_task";
constexpr std::string_view PANEL = "obj_int_dialog_task";
constexpr std::string_view DESCRIPTION = "txt_int_dialog_task_description";

std::string_view HeaderOf(NoticeKind kind) {
  if (kind == NoticeKind::NewTask) return "str_dialog_task_header_new_task";
  if (kind == NoticeKind::DoneTask) return "str_dialog_task_header_done_task";
  return "str_dialog_task_header_current_task";
}

Keys PanelFade(double from, double to) { return Eased(Curve::EaseInOut, {{0, from}, {SHOW_ANIM_TIME, to}}); }

}  // namespace

void DialogTask::Init(double z) {
  Attach(z);
  Object(PANEL).OnPress([this] { Advance(); });
}

void DialogTask::Show(TaskNotice notice) {
  state_ = State::Opening;
  notice_ = std::move(notice);
  world.close_ups.HideDeployInv();
  Object("txt_int_dialog_task_header").Text(HeaderOf(notice_.state));
  // Emptied now because typing starts only after the fade-in, which would otherwise show the
  // previous description.
  Object(DESCRIPTION).RawText("");
  world.locks.CustomLock(true, LOCK);
  Object(PANEL).Animate(Property::Alpha, PanelFade(0, 1), [this] { StartTyping(); });
}

void DialogTask::StartTyping() {
  state_ = State::Typing;
  world.locks.CustomLock(false, LOCK);
  Object(PANEL).Input(true);
  world.effects.PrintText(DESCRIPTION, "str_dialog_task_" + notice_.task, TYPING_TIME,
                          [this] { state_ = State::Open; });
}

void DialogTask::StopTypeAnim() {
  // The state is not set here: Open is set only in the callback given to PrintText.
  if (state_ == State::Typing) world.effects.ShowText(DESCRIPTION);
}

void DialogTask::Advance() {
  if (state_ == State::Typing) {
    StopTypeAnim();
  } else {
    Hide();
  }
}

void DialogTask::Hide() {
  // This also makes a press during Opening or Closing harmless, since Advance sends every state
  // but Typing here.
  if (state_ != State::Open) return;
  state_ = State::Closing;
  world.locks.CustomLock(true, LOCK);
  Object(PANEL).Animate(Property::Alpha, PanelFade(1, 0), [this] { Closed(); });
}

void DialogTask::Closed() {
  state_ = State::Closed;
  world.locks.CustomLock(false, LOCK);
  Object(PANEL).Input(false);
  // The state is Closed and func_end is emptied before the call, so the callback may show the next
  // notice at once without having it overwritten.
  Call(std::exchange(notice_.func_end, {}));
}

}  // namespace curio
