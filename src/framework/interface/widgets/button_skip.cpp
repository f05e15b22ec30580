/*
 * Supplies what sets the skip button apart from the shared recharge button: its object names, its
 * source of recharge periods and what follows when a recharge timer ends. A press is broadcast
 * with a flag telling whether the charge is complete, so the receiver decides what a press during
 * charging means.
 */
#include "framework/interface/widgets/button_skip.h"

#include "framework/core/events.h"
#include "framework/core/profile_state.h"
#include "framework/interface/interface.h"
#include "platform/configuration.h"

namespace curio {
namespace {

// Designated initialisers must keep the order in which RechargeLayout declares its members, so a
// new entry goes at the matching place.
constexpr RechargeLayout LAYOUT{
    .skin = "int_button_skip_impl",
    .panel = "obj_int_button_skip_impl",
    .button = "obj_int_button_skip_button",
    .ready_look = "obj_int_button_skip_static",
    .ready_animation = "anm_int_button_skip_static",
    .reload_look = "obj_int_button_skip_reload",
    .fills = {"anm_int_button_skip_reload", "anm_int_button_skip_reload_1"},
    .normal_frame = "obj_int_button_skip_active",
    .hardcore_look = "obj_int_button_skip_hardcore",
    .spent_animation = "anm_int_button_skip_reload_start",
    .glow = "spr_int_button_skip_button_focus",
    .animated_glow = "anm_int_button_skip_button_focus",
    .videos = {"vid_int_button_skip_reload_pers_voc", "vid_int_button_skip_pers_static_voc"},
    .timer = "tmr_int_button_skip_reload",
    .tick_timer = "tmr_int_button_skip_reload_anim",
};

}  // namespace

ButtonSkip::ButtonSkip(World& world) : RechargeButton(world, "int_button_skip", LAYOUT, 'S') {}

// Only a skip that the rules accept marks the puzzle's win as skipped; a refused press leaves the next honest win
// alone.
void ButtonSkip::MouseDown() { Send(msg::Event_ButtonSkip_Click{.skip_ready = !IsCharging()}); }

// Gathers the terms afresh from the current game mode and profile on each call, so nothing here
// goes stale when either changes.
RechargeButton::Terms ButtonSkip::CurrentTerms() const {
  const CustomMode& custom = world.profile_state.gamemode_custom;
  return {.configured_period = platform.configuration.SkipTime(world.interface.GetGameModeDesc(), DEFAULT_PERIOD),
          .custom_enabled = custom.skip,
          .custom_period = custom.skip_value};
}

// The end of the timer is what finishes the recharge, so the handler is attached to the timer
// passed in for this one.
void ButtonSkip::RechargeBegan(const ObjectRef& timer) {
  timer.OnEnd([this] { EndRecharge(); });
}

}  // namespace curio
