/*
 * Shows one of two texts about the screen mode in a frame fitted to that text. Closing it in the
 * menu resumes the start checks with the sound device, unless that check has been made.
 */
#include "framework/core/dialogs/screen_mode_notice.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/start_checks.h"
#include "framework/interface/frames.h"

namespace curio {
namespace {

constexpr FrameCells GRID_CELLS{.corner = {88, 88}, .mid = {8, 8}};
constexpr FrameLimits GRID_LIMITS{.w = {.fixed = 400}, .h = {.border = 70, .min = 150, .max = 500}};

}  // namespace

void ScreenModeNotice::Open(std::string_view msg_type, Vec2) {
  const ObjectRef text = Object("txt_dialog_togglescreen");
  text.Text(msg_type == "wide" ? "str_dialog_widescreen" : "str_dialog_fullscreen");
  // The text is set first, so that the size read here is that of the new message.
  FrameGridSet(scene, "dialog_togglescreen", GetParamsForGrid(GRID_LIMITS, text->size), GRID_CELLS);
}

void ScreenModeNotice::ButtonMouseDown(std::string_view button, std::string_view) {
  if (button == "center") Close();
}

void ScreenModeNotice::Close() {
  // The notice closes before the check starts, so anything the check does comes after this window.
  Dialog::Close();
  if (world.chapter.is_inmenunow && !world.start_checks.IsSoundDeviceChecked()) world.start_checks.SoundDeviceCheck();
}

}  // namespace curio
