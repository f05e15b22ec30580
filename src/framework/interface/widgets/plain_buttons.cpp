/*
 * A shared Init wires each button's press areas to its own MouseDown, which sends that button's
 * click message.
 */
#include "framework/interface/widgets/plain_buttons.h"

#include "framework/core/events.h"
#include "framework/rules/touch.h"
#include "platform/device_bridge.h"

namespace curio {
namespace {

constexpr int GUIDE_PRESSED_EVENT = 17;

}  // namespace

PlainButton::PlainButton(World& world, std::string_view name, std::string_view skin)
    : Widget(world, name), skin_(world, skin) {}

void PlainButton::Init(double z) {
  LoadImplementation(skin_);
  // BindAreas and MouseDown are virtual, which is why the wiring is done here and not in the
  // constructor, where the subclass's overrides are not yet in effect.
  BindAreas([this] { MouseDown(); });
  Attach(z);
}

void ButtonGuide::BindAreas(const Callback& press) {
  BindButton("obj_int_button_guide", press, {.glow = "spr_int_button_guide_focus", .linear = true});
}

void ButtonGuide::MouseDown() {
  // The bridge hears of the press just on devices, while the message below is sent everywhere.
  if (world.port.inDevices()) platform.bridge.ReportEvent(GUIDE_PRESSED_EVENT);
  Send(msg::Event_ButtonGuide_Click{});
}

void ButtonMap::BindAreas(const Callback& press) {
  for (const std::string_view area : {"obj_int_button_map_button", "spr_int_button_map_button"}) {
    BindButton(area, press, {.glow = "spr_int_button_map_button_focus", .linear = true});
  }
}

void ButtonMap::MouseDown() { Send(msg::Event_ButtonMap_Click{}); }

void ButtonMenu::BindAreas(const Callback& press) { BindDialogButton("obj_int_button_menu", press, "int_button_menu"); }

void ButtonMenu::MouseDown() { Send(msg::Event_ButtonMenu_Click{}); }

}  // namespace curio
