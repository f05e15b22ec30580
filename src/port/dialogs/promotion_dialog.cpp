/*
 * Shows a promotion, opens its configured page when pressed, then closes and runs the stored
 * follow-up callback.
 */
#include "port/dialogs/promotion_dialog.h"

#include "framework/core/dialogs.h"
#include "platform/configuration.h"
#include "platform/shell.h"

namespace curio::port {

void PromotionDialog::Init() {
  Expose("common.dialog.promodwy.ButtonMouseDown", [this] { ButtonMouseDown({}, {}); });
  Expose("common.dialog.promodwy.Close", [this] { Close(); });
}

void PromotionDialog::Open(std::string_view, Vec2) {
  if (linktype == "endgame") Object("spr_dialog_promodwy_frame_endgame").Visible(true).Input(true);
}

void PromotionDialog::ButtonMouseDown(std::string_view, std::string_view) {
  world.dialogs.button_click_sound();
  // A link type without a configured text becomes "empty", which opens no page; the window still
  // closes.
  const std::string link = platform.configuration.Get("dwy_crosspromo")[linktype].AsString().value_or("empty");
  if (link != "empty") platform.shell.OpenWebPage(link);
  Close();
}

void PromotionDialog::Close() {
  // func_after is emptied before the call, so a second Close can't run it again.
  Call(std::exchange(func_after, {}));
  Dialog::Close();
}

}  // namespace curio::port
