/*
 * Keeps the current objective in the profile and shows notices about it one at a time. KeyTaskAdd
 * and KeyTaskDone set the profile value, which KeyUpdate copies to the task button, and queue a
 * notice through DialogTaskShow. ShowNextNotice takes the front of the queue only while the dialog
 * is closed, and each notice's end callback calls it again, which keeps the queue moving.
 */
#include "framework/interface/objectives.h"

#include "framework/core/profile_state.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/button_task.h"
#include "framework/interface/widgets/dialog_task.h"
#include "framework/rules/audio.h"

namespace curio {
namespace {

constexpr std::string_view NO_TASK = "none";

}  // namespace

void Objectives::Init() {
  Expose("interface.KeyTaskAdd", [this](const std::string& task) { KeyTaskAdd(task); });
  Expose("interface.KeyTaskDone", [this](const std::string& task, bool runtime) { KeyTaskDone(task, runtime); });
  Expose("interface.DialogTaskHide", [this] { DialogTaskHide(); });
}

void Objectives::ButtonTaskAdd(double depth) {
  world.interface.CustomWidgetAdd<ButtonTask>(InterfaceWidget::ButtonTask, depth);
}

void Objectives::DialogTaskAdd(double depth) {
  world.interface.CustomWidgetAdd<DialogTask>(InterfaceWidget::DialogTask, depth);
}

void Objectives::KeyTaskAdd(std::string_view task, Callback on_end) {
  SetCurrent(task);
  DialogTaskShow(task, NoticeKind::NewTask, std::move(on_end));
}

void Objectives::KeyTaskDone(std::string_view task, bool runtime, Callback on_end) {
  if (runtime) DialogTaskShow(task, NoticeKind::DoneTask, std::move(on_end));
  // The objective is cleared without waiting for the player to close the notice. A KeyTaskAdd in
  // `on_end` runs after that closing, so the new objective is not wiped by this line.
  SetCurrent(NO_TASK);
}

void Objectives::KeyUpdate() {
  const std::string task = world.profile_state.task_current.value_or(std::string(NO_TASK));
  if (auto* button = world.interface.Find<ButtonTask>()) button->Update(task != NO_TASK, task);
}

void Objectives::DialogTaskShow(std::string_view task, NoticeKind state, Callback on_end) {
  const auto* dialog = world.interface.Find<DialogTask>();
  if (!dialog) return;

  // A reminder is a notice of the current task without a callback. Asked for while the dialog is
  // open it is not queued, so the request only closes the dialog, as a second press of a toggle
  // would.
  const bool is_reminder = state == NoticeKind::CurrentTask && !on_end;
  if (!is_reminder || dialog->GetState() == DialogTask::State::Closed) {
    waiting_.push_back({std::string(task), state, [this, on_end = std::move(on_end)] {
                          Call(on_end);
                          // The caller's callback runs first and may queue or show a notice
                          // itself; this call then finds the dialog in use or the queue empty, and
                          // returns.
                          ShowNextNotice();
                        }});
  }
  DialogTaskHide();
  // If the dialog is not yet closed after the hide, this does nothing, and the end callback of the
  // notice that was up shows the next one.
  ShowNextNotice();
}

void Objectives::DialogTaskHide() {
  if (auto* dialog = world.interface.Find<DialogTask>()) dialog->Hide();
}

void Objectives::SetCurrent(std::string_view task) {
  world.profile_state.task_current = std::string(task);
  KeyUpdate();
}

void Objectives::ShowNextNotice() {
  auto* dialog = world.interface.Find<DialogTask>();
  if (!dialog || waiting_.empty() || dialog->GetState() != DialogTask::State::Closed) return;

  // The notice is moved out before the pop, which destroys the front element.
  TaskNotice notice = std::move(waiting_.front());
  waiting_.pop_front();
  world.audio.PlaySfx("common/audio/aud_current_task");
  dialog->Show(std::move(notice));
}

}  // namespace curio
