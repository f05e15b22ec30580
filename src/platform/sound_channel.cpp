/*
 * Names each sound channel from a table that must keep the order of the enum.
 */
#include "platform/sound_channel.h"

namespace curio {

std::string_view SoundChannelName(SoundChannel channel) {
  constexpr std::array<std::string_view, SOUND_CHANNELS.size()> NAMES{"sfx", "env", "soundtrack", "voice"};
  return NAMES.at(static_cast<std::size_t>(channel));
}

}  // namespace curio
