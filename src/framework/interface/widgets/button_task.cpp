/*
 * Replays the current objective on request. Update stores the task name and enables or disables
 * the button; a press then either opens the task dialog with that name or, if the dialog is in any
 * state but Closed, advances it.
 */
#include "framework/interface/widgets/button_task.h"

#include "framework/interface/interface.h"
#include "framework/interface/objectives.h"
#include "framework/interface/widgets/dialog_task.h"
#include "framework/rules/touch.h"
#include "platform/device_bridge.h"

namespace curio {
namespace {

constexpr int TASK_BUTTON_EVENT = 18;

}  // namespace

void ButtonTask::Init(double z) {
  Attach(z, "obj_int_button_menu_task");
  BindButton("obj_int_button_task", [this] { MouseDown(); }, {.glow = "spr_int_button_task_focus"});
}

void ButtonTask::Update(bool enabled, std::string_view task) {
  task_ = task;
  Object("obj_int_button_task").Input(enabled);
  Object("spr_int_button_task").Resource("assets/interface/resources/button_minigame/button_info");
}

void ButtonTask::MouseDown() {
  if (world.port.inDevices()) platform.bridge.ReportEvent(TASK_BUTTON_EVENT);
  // Without a task dialog the press ends here, though on devices the event has already been
  // reported.
  auto* dialog = world.interface.Find<DialogTask>();
  if (!dialog) return;

  if (dialog->GetState() == DialogTask::State::Closed) {
    PlaySfx("common/audio/aud_global_task");
    world.objectives.DialogTaskShow(task_, NoticeKind::CurrentTask);
  } else {
    dialog->Advance();
  }
}

}  // namespace curio
