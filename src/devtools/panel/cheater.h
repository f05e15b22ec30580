#pragma once

#include <optional>

#include "devtools/panel/checkbox_cheats.h"
#include "devtools/panel/console.h"
#include "devtools/panel/designer_keys.h"
#include "devtools/panel/panel_buttons.h"
#include "devtools/panel/review.h"
#include "devtools/panel/sound_helper.h"
#include "devtools/panel/status_lines.h"
#include "devtools/panel/step_executor.h"
#include "framework/interface/cheater_hook.h"

namespace curio {

class Bot;

// The cheat panel, hidden until Alt+F1, and the hot keys, which work whether it is shown or not.
class Cheater final : public Module, public CheaterHook {
 public:
  explicit Cheater(World& world);

  void Init();
  void Destroy();

  // In editor mode the width of the scene's marker object says who is at work: a level designer or a sound designer.
  bool IsLdCheater();
  bool IsSoundCheater();

  void SetLock(bool locked) override { status_.SetLock(locked); }
  void UpdateRoom(std::string_view room) override;
  void StartUpdateSubroom(std::string_view zone) override { status_.StartUpdateSubroom(zone); }
  void Step() override { executor_.ProgressStep(); }
  bool IsProgressExecutingNow() const override { return executor_.IsExecuting(); }

 private:
  void ExposeOperations();
  bool IsEditorWithMarker(double width);
  void HandleAltF1();
  void HotKey(int code);
  bool GeneralKey(int code);
  void ReviewKey(int code);
  void SkipVideoOnce();
  void LeaveIntro();

  StepExecutor executor_;
  StatusLines status_;
  Console console_;
  PanelButtons buttons_;
  Review review_;
  CheckboxCheats cheats_;
  SoundHelper sound_helper_;
  DesignerKeys designer_keys_;
  Bot& bot_;

  std::optional<double> marker_width_;
  bool on_screen_ = false;
  bool skip_video_now_ = false;
};

}  // namespace curio
