#pragma once

#include <string>
#include <string_view>

#include "devtools/touch/log_window.h"
#include "devtools/touch/step_filter.h"
#include "devtools/touch/touch_list.h"
#include "devtools/walkthrough.h"

namespace curio {

inline constexpr std::string_view TOUCH_PANEL = "wnd_dialog_cheater";
inline constexpr std::string_view TOUCH_BUTTONS = "wnd_dialog_cheater_button";

// The cheat panel for phones and tablets, worked by taps: all that its two variants share. Its scene file binds the
// controls to "cheater_ios.*".
class TouchPanel : public Module {
 public:
  virtual void Init();

 protected:
  // `home` holds the variant's folders "cheater_ios" and "keyboard".
  TouchPanel(World& world, std::string_view home);

  virtual void RunExample() = 0;
  virtual void ShowButtons();
  virtual void HideButtons();
  virtual bool KeepsReadout() const { return false; }

  bool AreButtonsShown() const { return Object(TOUCH_BUTTONS)->alpha == 1; }
  void StopReadout() const;

  TouchList list;

 private:
  void CheIOS_Cheater(std::string_view dir);
  void Toggle();
  void RefillHint() const;
  void JumpByKey(int code) const;
  void CheIOS_ProgressExecute(int firstevent_number, int lastevent_number) const;
  void CheIOS_room_update();
  void CheIOS_progress_update();

  void CheIOS_fps() const;
  void CheIOS_checkFps() const;
  std::string ShownLocation() const;
  std::string ZoneOrItem() const;

  const std::string folder_;
  const Walkthrough walkthrough_;
  StepFilter filter_;
  LogWindow log_;
};

}  // namespace curio
