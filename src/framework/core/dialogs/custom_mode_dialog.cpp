/*
 * Edits the custom mode's options straight in the profile state, so there is nothing to confirm or
 * undo. Buttons flip the switches through one table, and the sliders write their times through a
 * callback. Closing by a button then announces the stored game mode.
 */
#include "framework/core/dialogs/custom_mode_dialog.h"

#include "framework/core/dialogs.h"
#include "framework/core/game_modes.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr double SECONDS_RANGE = CustomMode::MAX_SECONDS - CustomMode::MIN_SECONDS;

// Each key is both the parameter of a "check" button and part of a sprite's name, as in
// spr_dialog_gamemode_custom_hint_check_light. A new switch needs a row here and that sprite.
constexpr std::pair<std::string_view, bool CustomMode::*> SWITCHES[] = {
    {"skip", &CustomMode::skip},
    {"hint", &CustomMode::hint},
    {"cursor", &CustomMode::cursor},
    {"plus_inv", &CustomMode::plus_inv},
    {"sparkle_area", &CustomMode::sparkle_area},
    {"tutorial", &CustomMode::tutorial},
    {"tasks", &CustomMode::tasks},
    {"text", &CustomMode::text},
};

}  // namespace

// A slider value of 0 stores MIN_SECONDS, 1 stores MAX_SECONDS and 0.5 the middle. Open uses the
// inverse to place the sliders, so the two formulas must change together.
CustomModeDialog::CustomModeDialog(World& world)
    : Dialog(world, NAME), sliders_(world, NAME, [this](std::string_view scroll_name, double value) {
        Seconds(scroll_name) = CustomMode::MIN_SECONDS + value * SECONDS_RANGE;
      }) {}

void CustomModeDialog::Init() {
  Expose("common.dialog.gamemode_custom.ScrollDown",
         [this](const std::string& slider) { sliders_.ScrollDown(slider); });
  Expose("common.dialog.gamemode_custom.ScrollDrag",
         [this](const std::string& slider) { sliders_.ScrollDrag(slider); });
  Expose("common.dialog.gamemode_custom.ScrollDrop",
         [this](const std::string& slider) { sliders_.ScrollDrop(slider); });
}

void CustomModeDialog::Open(std::string_view, Vec2) {
  world.dialogs.ButtonsSet(name, {.center = true});
  ShowSwitches();
  for (const char* slider : {"hint", "skip"}) {
    sliders_.Place(slider, (Seconds(slider) - CustomMode::MIN_SECONDS) / SECONDS_RANGE);
  }
}

void CustomModeDialog::ButtonMouseDown(std::string_view button, std::string_view param) {
  button == "check" ? CheckDown(param) : Close();
}

void CustomModeDialog::Close() {
  Dialog::Close();
  world.game_modes.UpdateGameMode(world.profile_state.gamemode);
}

// A name that isn't in the table flips nothing.
void CustomModeDialog::CheckDown(std::string_view custom_name) {
  CustomMode& mode = world.profile_state.gamemode_custom;
  for (const auto& [key, option] : SWITCHES) {
    if (key == custom_name) mode.*option = !(mode.*option);
  }
  ShowSwitches();
}

void CustomModeDialog::ShowSwitches() {
  for (const auto& [key, option] : SWITCHES) {
    Object(Cat("spr_dialog_gamemode_custom_", key, "_check_light"))
        .Visible(world.profile_state.gamemode_custom.*option);
  }
}

// Returns a reference into the profile state, through which the slider callback stores its time.
// Any name but "hint" means the skip time.
double& CustomModeDialog::Seconds(std::string_view scroll_name) {
  CustomMode& mode = world.profile_state.gamemode_custom;
  return scroll_name == "hint" ? mode.hint_value : mode.skip_value;
}

}  // namespace curio
