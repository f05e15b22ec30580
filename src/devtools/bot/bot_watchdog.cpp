/*
 * Keeps two running counts between passes: the tests in a row that found the game locked, and the
 * passes for which the same step stayed next. Both are measured against
 * BOT_GAME_PRG_REPIATS_COUNT. The lock test also acts on the game, so calling it more than once a
 * pass hurries dialogs faster.
 */
#include "devtools/bot/bot_watchdog.h"

#include <algorithm>

#include "devtools/bot/bot_mouse.h"
#include "devtools/bot/bot_senses.h"
#include "devtools/bot/bot_settings.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/dialog_character.h"
#include "framework/interface/widgets/dialog_video.h"

namespace curio {

BotWatchdog::Verdict BotWatchdog::BotIsGameLocked() {
  // A location that is changing through black opens only after it, and its puzzle starts only then.
  const bool locked = IsOverlayUp() || world.room.IsSwitching() || HurryVideo() || HurryConversation();
  // The Hurry functions above ran with the count from the previous tests; it changes only here.
  locked_tests_ = locked ? locked_tests_ + 1 : 0;
  return {locked, locked_tests_};
}

BotWatchdog::Verdict BotWatchdog::BotIsStepChainLocked(const std::string& prg) {
  if (prg.empty()) return {};
  if (prg != repeated_step_) {
    is_first_step_ = repeated_step_.empty();
    repeated_step_ = prg;
    repeats_ = 0;
  }
  ++repeats_;
  // With a limit of 5, the very first step is reported on its seventh count, and a later step on
  // its sixth.
  const int grace = is_first_step_ ? 1 : 0;
  return {repeats_ > settings_.BOT_GAME_PRG_REPIATS_COUNT + grace, repeats_};
}

// The next pass counts the step again, so the total stays level.
void BotWatchdog::PassMadeProgress() { repeats_ = std::max(repeats_ - 1, 0); }

bool BotWatchdog::IsOverlayUp() const { return std::ranges::any_of(Object("int_lock").Children(), HasInputOn); }

bool BotWatchdog::HurryVideo() const {
  auto* video = world.interface.Find<DialogVideo>();
  if (!video || !HasInputOn(Object("int_dialog_video"))) return false;
  if (HasInputOn(Object("obj_int_dialog_video_skip"))) video->SkipClick();
  return true;
}

bool BotWatchdog::HurryConversation() const {
  auto* conversation = world.interface.Find<DialogCharacter>();
  if (!conversation || !HasInputOn(Object("int_dialog_character"))) return false;
  // With a limit of 10, counts 0 to 4 click and from 5 on the conversation is skipped.
  if (locked_tests_ < settings_.BOT_GAME_PRG_REPIATS_COUNT / 2) {
    mouse_.BotMouseClick(FIELD_CENTER);
  } else {
    conversation->SkipClick();
  }
  return true;
}

}  // namespace curio
