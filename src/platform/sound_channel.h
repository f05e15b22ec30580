#pragma once

#include <array>
#include <string_view>

namespace curio {

// Every sound plays on one of four channels, each with a volume of its own.
enum class SoundChannel { Effects, Ambience, Music, Voice };

inline constexpr std::array SOUND_CHANNELS{SoundChannel::Effects, SoundChannel::Ambience, SoundChannel::Music,
                                           SoundChannel::Voice};

// "sfx", "env", "soundtrack" or "voice".
std::string_view SoundChannelName(SoundChannel channel);

}  // namespace curio
