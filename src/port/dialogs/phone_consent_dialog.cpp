/*
 * Binds the consent window's buttons, adapts its text to the platform, and on acceptance passes
 * the answer to the device and the intro location.
 */
#include "port/dialogs/phone_consent_dialog.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/location.h"
#include "framework/rules/touch.h"
#include "platform/device.h"
#include "platform/device_bridge.h"
#include "platform/format.h"
#include "platform/strings.h"
#include "port/layout.h"

namespace curio::port {
namespace {

constexpr int EVENT_CONSENT_FUNNEL = 33;

}  // namespace

// The scene binds the buttons to the dispatcher, which would play a second click.
void PhoneConsentDialog::Init() {
  for (const std::string_view button : {"privacypolicy", "termsofuse", "accept"}) {
    // The view is captured by value and points at a string literal, so it stays valid after the
    // loop ends.
    Object(Cat("dialog_gdpr_button_", button)).OnPress([this, button] { ButtonMouseDown(button, {}); });
  }
}

void PhoneConsentDialog::Open(std::string_view, Vec2) {
  if (platform.device.IsIos() && world.port.ios_lang() == "en") {
    Object("txt_dialog_gdpr").RawText(platform.strings.Format("str_gdpr_text_info_ios"));
  }
  SetObjectsCentered(scene, {"spr_dialog_gdpr_kq_icon", "txt_dialog_gdpr_title"});
}

void PhoneConsentDialog::Accept() {
  platform.bridge.SetConsent(true);
  // A chapter without rm_intro gives null here, and acceptance goes on without the intro step.
  if (Location* intro = world.chapter.FindLocation("rm_intro")) intro->gdprAcceptNextStep();
  Close();
  // Both funnel steps are reported on acceptance, so a window that is shown but not accepted
  // reports neither here.
  platform.bridge.ReportEvent(EVENT_CONSENT_FUNNEL, "loader_gdpr_show", 1);
  platform.bridge.ReportEvent(EVENT_CONSENT_FUNNEL, "loader_gdpr_ok", 2);
}

}  // namespace curio::port
