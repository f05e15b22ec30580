/*
 * Extends the shared tap panel with lists of test actions and placements, a highlight button and a
 * frame-rate readout. The readout's object changes parent as the buttons come and go, so that it
 * can outlast them while show_fps_ is on.
 */
#include "devtools/touch/port_touch_panel.h"

#include "platform/keyboard.h"
#include "platform/messages.h"

namespace curio {
namespace {

constexpr double READOUT_AMONG_BUTTONS = 275;
constexpr double READOUT_ALONE = 30;

}  // namespace

void PortTouchPanel::Init() {
  TouchPanel::Init();
  Object("wnd_dialog_cheater_button_highlight").OnPress([this] { hightlight(); });
  Expose("cheater_ios.CheIOS_fpsChange", [this] { CheIOS_fpsChange(); });
  Expose("cheater_ios.CheIOS_Placement", [this] { list.CheIOS_list_update(actions_.Placements(), "placement"); });
}

void PortTouchPanel::RunExample() { list.CheIOS_list_update(actions_.Examples(), "example"); }

void PortTouchPanel::ShowButtons() {
  hightlightUpdateState();
  if (show_fps_) PlaceReadout(TOUCH_BUTTONS, READOUT_AMONG_BUTTONS);
  TouchPanel::ShowButtons();
}

void PortTouchPanel::HideButtons() {
  // Moved out before the buttons are hidden, since a readout left among them would be hidden too.
  if (show_fps_) PlaceReadout(TOUCH_PANEL, READOUT_ALONE);
  TouchPanel::HideButtons();
}

void PortTouchPanel::CheIOS_fpsChange() {
  show_fps_ = !show_fps_;
  // With the buttons shown, or when switching on, nothing has to move yet. Switching off while
  // they are hidden must stop the readout and return it to the buttons here.
  if (show_fps_ || AreButtonsShown()) return;
  StopReadout();
  PlaceReadout(TOUCH_BUTTONS, READOUT_AMONG_BUTTONS);
}

void PortTouchPanel::PlaceReadout(std::string_view parent, double y) const {
  Object("obj_cheater_fps_object").AttachTo(parent);
  Object("spr_dialog_cheater_back_check_fps").Y(y);
  Object("txt_dialog_cheater_fps_check").Y(y);
}

void PortTouchPanel::hightlight() {
  platform.log.Write("сheater_ios.hightlight");
  Send(msg::DeveloperKey{KEY_TAB});
  // The flag counts the presses made with this button and does not ask for the real state.
  hightlight_ = !hightlight_;
  hightlightUpdateState();
}

void PortTouchPanel::hightlightUpdateState() const {
  Object("txt_dialog_cheater_button_highlight").RawText(hightlight_ ? "h on" : "h off");
}

}  // namespace curio
