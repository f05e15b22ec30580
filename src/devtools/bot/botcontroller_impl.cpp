/*
 * Registers bot handlers for four steps: two skip a puzzle's location, and two mark the step done
 * and run its event handler.
 */
#include "devtools/bot/botcontroller_impl.h"

#include "devtools/bot/bot_handlers.h"
#include "framework/core/chapter_loader.h"
#include "framework/core/location.h"
#include "framework/core/reactions.h"
#include "framework/rules/steps.h"

namespace curio::botcontroller_impl {

void Init(World& world, BotHandlers& handlers) {
  const auto skip = [&](const char* step, const char* mini_game) {
    // The handler outlives this call: it copies the two pointers, which is enough for string
    // literals, and refers to the world.
    handlers.AddActionHandler(step, [&world, step, mini_game] {
      // A location that is not found still answers true.
      if (Location* puzzle = world.chapter.FindLocation(mini_game)) puzzle->Skip(step);
      return true;
    });
  };
  const auto complete = [&](const char* step) {
    handlers.AddActionHandler(step, [&world, step] {
      world.steps.SetEventDone(step);
      world.reactions.CallEventHandler(step);
      return true;
    });
  };

  skip("win_finalmg", "mg_finalmg");
  skip("win_doorroom", "mg_doorroom");
  complete("use_deskpart_1");
  complete("use_deskpart_2");
}

}  // namespace curio::botcontroller_impl
