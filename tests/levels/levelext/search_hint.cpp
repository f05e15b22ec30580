/*
 * Collects what a hint points at by listening on the platform's bus: Watch subscribes to both
 * answers, and Press clicks the button and returns the names that the handlers gathered, so Watch
 * must come first.
 */
#include "levels/levelext/search_hint.h"

#include "framework/core/events.h"
#include "framework/core/game.h"
#include "framework/interface/hud.h"
#include "framework/rules/hints.h"
#include "platform/platform.h"
#include "runner/test_game.h"

namespace curio {

void SearchHint::Watch() {
  game_.platform().bus.Subscribe<msg::Command_Effect_ShowHoHint>(this,
                                                                 [this](const msg::Command_Effect_ShowHoHint& hint) {
                                                                   for (const HoHintTarget& target : hint.hint)
                                                                     pointed_.push_back(target.obj_name);
                                                                 });
  game_.platform().bus.Subscribe<msg::Event_HoHint_NoObjects>(
      this, [this](const msg::Event_HoHint_NoObjects&) { pointed_.push_back("nothing"); });
}

std::vector<std::string> SearchHint::Press() {
  // Without this, names from the last press would mix with the new ones, as both handlers only
  // append.
  pointed_.clear();
  game_.Act([this] {
    game_.world().hud.ButtonHintReload(0);
    game_.world().hints.ButtonHint_Click(true);
  });
  return pointed_;
}

}  // namespace curio
