/*
 * Fits the consent window to its text, passes the two document buttons to the options dialog, and
 * on acceptance lets the intro go on.
 */
#include "framework/core/dialogs/consent_dialog.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/dialogs.h"
#include "framework/core/dialogs/options_dialog.h"
#include "framework/core/location.h"
#include "framework/interface/frames.h"
#include "platform/device.h"
#include "platform/device_bridge.h"

namespace curio {
namespace {

constexpr FrameCells GRID_CELLS{.corner = {85, 85}, .mid = {85, 85}};
constexpr FrameLimits GRID_LIMITS{.w = {.fixed = 890}, .h = {.border = 150, .min = 540, .max = 768}};
constexpr double BUTTON_DROP = 20;

}  // namespace

void ConsentDialog::Open(std::string_view, Vec2) {
  const Vec2 size = GetParamsForGrid(GRID_LIMITS, Object("txt_dialog_gdpr")->size);
  FrameGridSet(scene, "dialog_gdpr", size, GRID_CELLS);
  // Follows the frame's height: 540 gives 540 / 2 + 20 = 290.
  Object("pnt_dialog_gdpr_bot").Y(size.y / 2 + BUTTON_DROP);
}

void ConsentDialog::ButtonMouseDown(std::string_view button, std::string_view) {
  world.dialogs.button_click_sound();
  if (button == "privacypolicy") world.dialogs.Get<OptionsDialog>().PolicyDown();
  if (button == "termsofuse") world.dialogs.Get<OptionsDialog>().TermsDown();
  if (button == "accept") Accept();
}

// On a mobile device the consent is recorded before the intro takes its next step. A chapter
// without the room rm_intro skips that step, and the window still closes.
void ConsentDialog::Accept() {
  if (platform.device.IsMobile()) platform.bridge.SetConsent(true);
  if (Location* intro = world.chapter.FindLocation("rm_intro")) intro->gdprAcceptNextStep();
  Close();
}

void ConsentDialog::Close() {
  Object("spr_dialog_gdpr_back").Alpha(0);
  Dialog::Close();
}

}  // namespace curio
