/*
 * Runs the handler registered for a step and passes its answer on; a configured "clicker." text
 * replaces the action handler.
 */
#include "devtools/bot/bot_handlers.h"

#include "devtools/bot/bot_log.h"
#include "devtools/bot/bot_settings.h"

namespace curio {

bool BotHandlers::ExecuteActionHandler(std::string_view step) {
  const std::optional<std::string> clicker = BotGetConfigParam(platform_.configuration, Cat("clicker.", step));
  if (!clicker) return Execute(action_, step);
  // The set remembers the steps already logged, so a step waited on for many passes writes these
  // lines once.
  if (logged_clickers_.emplace(step).second) {
    BotLog(platform_, "ExecuteActionHandler from config >> ", step);
    BotLog(platform_, *clicker);
  }
  return true;
}

bool BotHandlers::Execute(const Registry& registry, std::string_view step) {
  const auto found = registry.find(step);
  if (found == registry.end()) return false;
  const Handler handler = found->second;  // it may replace itself
  return handler && handler();
}

}  // namespace curio
