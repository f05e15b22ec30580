/*
 * Fits the general recharge button to hints: the layout names its objects, `CurrentTerms` supplies
 * the periods, and a press is announced on the message bus. The hint itself is not chosen here;
 * the press only tells its listeners whether the button was charged.
 */
#include "framework/interface/widgets/button_hint.h"

#include "framework/core/events.h"
#include "framework/core/profile_state.h"
#include "framework/interface/interface.h"
#include "framework/rules/touch.h"
#include "platform/configuration.h"
#include "platform/device_bridge.h"
#include "platform/messages.h"

namespace curio {
namespace {

constexpr int HINT_PRESSED_EVENT = 19;

constexpr RechargeLayout LAYOUT{
    .skin = "int_button_hint_impl",
    .panel = "obj_int_button_hint_impl",
    .button = "obj_int_button_hint_button",
    .ready_look = "obj_int_button_hint_static",
    .ready_animation = "anm_int_button_hint_static",
    .reload_look = "obj_int_button_hint_reload",
    .fills = {"anm_int_button_hint_reload", "anm_int_button_hint_reload_1"},
    .normal_frame = "obj_int_button_hint_active",
    .hardcore_look = "obj_int_button_hint_hardcore",
    .spent_animation = "anm_int_button_hint_reload_start",
    .glow = "spr_int_button_hint_button_focus",
    .animated_glow = "anm_int_button_hint_button_focus",
    .videos = {"vid_int_button_hint_reload_pers_voc", "vid_int_button_hint_pers_static_voc"},
    .timer = "tmr_int_button_hint_reload",
    .tick_timer = "tmr_int_button_hint_reload_anim",
    .hovers_on_desktop_only = true,
    .glows_only_when_ready = true,
    .hardcore_refuses_presses = true,
};

}  // namespace

ButtonHint::ButtonHint(World& world) : RechargeButton(world, "int_button_hint", LAYOUT, 'H') {}

void ButtonHint::MouseDown() {
  // Reported on devices only, and for presses during a recharge as well.
  if (world.port.inDevices()) platform.bridge.ReportEvent(HINT_PRESSED_EVENT);
  // The zoom reset goes out ahead of the click.
  Send(msg::ResetSceneZoom{});
  // A press while charging is still sent, with `hint_state` false, so listeners must check it.
  Send(msg::Event_ButtonHint_Click{.hint_state = !IsCharging()});
}

RechargeButton::Terms ButtonHint::CurrentTerms() const {
  const CustomMode& custom = world.profile_state.gamemode_custom;
  // Hands over both the game mode's configured period and the custom mode's settings; the choice
  // between them is not made here. They are read afresh at each call.
  return {.configured_period = platform.configuration.HintTime(world.interface.GetGameModeDesc(), DEFAULT_PERIOD),
          .custom_enabled = custom.hint,
          .custom_period = custom.hint_value};
}

void ButtonHint::RechargeRanOut() { PlaySfx("common/audio/aud_hinton_sfx"); }

}  // namespace curio
