/*
 * Provides the skip button, the fades and the closing report for dialogs that the player can skip.
 * SetUp clears the shared skip_click flag as the dialog is prepared, and ReportClosed reads it at
 * the end, so a skip has to be noted there in between.
 */
#include "framework/interface/widgets/story_dialog.h"

#include <utility>

#include "framework/interface/interface.h"
#include "framework/rules/touch.h"
#include "platform/device_bridge.h"
#include "platform/display.h"

namespace curio {
namespace {

constexpr double LABEL_MARGIN = 10;
constexpr int SCENE_CLOSED_EVENT = 12;

}  // namespace

StoryDialogSkin::StoryDialogSkin(World& world, const Layout& layout, Callback skip)
    : WidgetSkin(world, layout.skin), layout_(layout), skip_(std::move(skip)) {}

void StoryDialogSkin::Init() { BindButton(layout_.skip_button, skip_, {.glow = std::string(layout_.skip_glow)}); }

void StoryDialogSkin::WideScreenUpdate() {
  // Half of the extra width is added: with a field 1024 wide and an app width of 1366, the button
  // moves right by 171.
  Object(layout_.skip_button).X(layout_.skip_pos_x + (platform.display.AppWidth() - FIELD_SIZE.x) / 2);
}

void StoryDialogSkin::ShowAnim(Callback on_end) const {
  world.interface.AddIntToList(layout_.widget);
  Object(layout_.widget)
      .Alpha(0)
      .AnimateTo(Property::Alpha, 1, layout_.show_anim_time, Curve::EaseInOut, std::move(on_end));
}

void StoryDialogSkin::HideAnim(Callback on_end) const {
  world.interface.RemoveIntFromList();
  Object(layout_.widget)
      .Alpha(1)
      .AnimateTo(Property::Alpha, 0, layout_.show_anim_time, Curve::EaseInOut, std::move(on_end));
}

void StoryDialog::SetUp(StoryDialogSkin& skin, double z) {
  LoadImplementation(skin);
  FollowLayout(skin);
  Attach(z);
  world.port.skip_click = false;
}

void StoryDialog::FitToLabel(std::string_view control, std::string_view label) const {
  const Vec2 size = Object(label)->size + Vec2{LABEL_MARGIN, LABEL_MARGIN};
  // A label of 200 by 30 grows to 210 by 40, and the area runs from -210 to 10 across and from -20
  // to 20 down, which leaves a margin past the origin too.
  Object(control).InputRect(Rect{-size.x, -size.y / 2, size.x + LABEL_MARGIN, size.y});
}

void StoryDialog::ReportClosed(std::string_view scene_name) const {
  // Reading the flag also clears it, so one skip is not reported again for the next scene.
  const bool skipped = std::exchange(world.port.skip_click, false);
  platform.bridge.ReportEvent(SCENE_CLOSED_EVENT, std::string(scene_name), skipped ? "yes" : "no");
}

}  // namespace curio
