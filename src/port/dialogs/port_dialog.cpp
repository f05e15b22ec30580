/*
 * Gives port dialogs their shared button path: the scene calls the exposed function, the click
 * sounds, then the subclass's Press decides.
 */
#include "port/dialogs/port_dialog.h"

#include "framework/core/dialogs.h"
#include "platform/log.h"

namespace curio::port {

void PortDialog::Init() {
  // For the name "signin" this exposes common.dialog.signin.ButtonMouseDown.
  Expose(Cat("common.dialog.", name, ".ButtonMouseDown"),
         [this](const std::string& button) { ButtonMouseDown(button, {}); });
}

void PortDialog::ButtonMouseDown(std::string_view button, std::string_view) {
  world.dialogs.button_click_sound();
  Press(button);
}

void PortDialog::Close() {
  Object(Cat("spr_dialog_", name, "_back")).Alpha(0);
  Dialog::Close();
}

void PortDialog::Note(std::string_view line) const { platform.log.Write("port_dialog -> ", line); }

}  // namespace curio::port
