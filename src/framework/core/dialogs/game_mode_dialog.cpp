/*
 * Lets the player mark a game mode and stores it only as the window closes. Until then the choice
 * lives in marked_, which Open sets from the profile and the "right" button clears to discard it.
 * Storing also updates the running game and, on devices, reports the mode.
 */
#include "framework/core/dialogs/game_mode_dialog.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/dialogs.h"
#include "framework/core/dialogs/custom_mode_dialog.h"
#include "framework/core/dialogs/options_dialog.h"
#include "framework/core/game_modes.h"
#include "framework/rules/cursors.h"
#include "framework/rules/touch.h"
#include "platform/device_bridge.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr int EVENT_MODE_APPLIED = 7;

}  // namespace

// A new game offers only the center button, which starts play; any other sender gets left and
// right.
void GameModeDialog::Open(std::string_view sender_name, Vec2) {
  const bool new_game = sender_name == "newgame";
  world.dialogs.ButtonsSet(name, {.left = !new_game, .center = new_game, .right = !new_game});
  CheckDown(world.profile_state.gamemode);
}

void GameModeDialog::CheckDown(GameMode mode) {
  marked_ = mode;
  for (const std::string_view each : GAMEMODE_TYPES) {
    const double alpha = each == NameOf(mode) ? 1 : 0;
    Object(Cat("spr_dialog_gamemode_", each, "_check_light")).Alpha(alpha);
    Object(Cat("anm_dialog_gamemode_", each, "_current")).Alpha(alpha);
  }
}

void GameModeDialog::ButtonMouseDown(std::string_view button, std::string_view param) {
  if (button == "check") {
    CheckDown(ParseGameMode(param).value());
    if (marked_ == GameMode::Custom) world.dialogs.DialogWindowShow(CustomModeDialog::NAME, name, ShowFrom::Pointer);
    return;
  }
  if (button == "right") marked_.reset();
  // Closing comes first, so the marked mode is in the profile before Play starts the chapter.
  Close();
  if (button == "left") world.dialogs.Get<OptionsDialog>().Open(name, FIELD_CENTER);
  if (button == "center") {
    world.cursors.SetDirectly(CURSOR_NULL);
    world.chapter.Play(world.profile_state.currentprogress);
  }
}

void GameModeDialog::Close() {
  Dialog::Close();
  // An empty mark means the choice was dropped: the window is hidden and the profile keeps its
  // mode.
  if (!marked_) return;
  world.profile_state.gamemode = *marked_;
  world.game_modes.UpdateGameMode(*marked_);
  if (world.port.inDevices()) platform.bridge.ReportEvent(EVENT_MODE_APPLIED, NameOf(*marked_));
}

}  // namespace curio
