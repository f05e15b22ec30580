#pragma once

#include "platform/log.h"
#include "platform/platform.h"

namespace curio {

// One line of the bot's in the debug log, joined as Cat does.
template <class... Pieces>
void BotLog(const Platform& platform, const Pieces&... pieces) {
  platform.log.Write("BotLog: ", pieces...);
}

}  // namespace curio
