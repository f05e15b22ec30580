/*
 * Gives menu rooms their common behavior for buttons, taps and performance changes. BindButton
 * joins a press action to the two hover handlers, which set the cursor and fade a glow.
 * Performance reactions go through an event named after the room, so that subscribing and raising
 * meet.
 */
#include "levels/menu/menu_room.h"

#include "framework/core/dialogs.h"
#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/core/reactions.h"
#include "framework/rules/audio.h"
#include "framework/rules/control_feedback.h"
#include "framework/rules/touch.h"
#include "platform/display.h"

namespace curio::menu {
namespace {

constexpr double TAP_BLOCK_TIME = 0.5;

}  // namespace

void MenuRoom::PlayClick() { world.dialogs.button_click_sound(); }

void MenuRoom::BindButton(std::string_view button, std::string_view glow, Callback on_press, Hover hover) {
  // Both hover handlers own a copy of the glow's name, since they run long after the caller's view
  // may have ended.
  Object(button)
      .OnPress(std::move(on_press))
      .OnHover([this, glow = std::string(glow), hover] { ButtonMouseEnter(glow, hover); },
               [this, glow = std::string(glow)] { ButtonMouseLeave(glow); });
}

void MenuRoom::ButtonMouseEnter(std::string_view glow, Hover hover) {
  world.cursors.SetDirectly(hover.cursor);
  // The time shrinks with the alpha already reached: from 0.75 it takes a quarter of animtime. A
  // button without a glow object skips this.
  if (const ObjectRef focus = Object(glow)) focus.AnimateTo(Property::Alpha, hover.glow, animtime * (1 - focus->alpha));
  if (hover.chimes) world.audio.PlaySfx("common/audio/aud_guidance");
}

void MenuRoom::ButtonMouseLeave(std::string_view glow) {
  world.cursors.SetDirectly(CURSOR_DEFAULT);
  FadeFocusOut(Object(glow));
}

void MenuRoom::AfterTapBlock(Callback action) { world.port.TapDownTimer(TAP_BLOCK_TIME, std::move(action)); }

void MenuRoom::SubscribePerformance(Applies applies, std::vector<std::string> effects) {
  const auto apply = [this, effects = std::move(effects)] {
    for (const std::string& effect : effects) Object(effect).Active(IsFullPerformance());
  };
  // INSTANT takes the place of the room's name for a reaction that should not wait for the room.
  // With no effects listed, the reaction changes nothing.
  world.reactions.AddSubscriber(PerformanceEvent(), apply, applies == Applies::AtOnce ? INSTANT : name);
}

void MenuRoom::RaisePerformance() { world.reactions.CallEventHandler(PerformanceEvent()); }

bool MenuRoom::IsFullPerformance() const { return platform.display.Performance() == PerformanceMode::Full; }

void MenuRoom::SetZoneInput(bool input) {
  if (world.navigation.IsInSubRoom()) Object("subroom").Input(input);
}

std::string MenuRoom::PerformanceEvent() const { return "update_performance_mode_" + BareName(name); }

}  // namespace curio::menu
