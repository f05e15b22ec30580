#pragma once

#include <array>

#include "platform/failed_saves.h"
#include "platform/performance_mode.h"
#include "platform/sound_channel.h"
#include "platform/value.h"

namespace curio {

class ProfileDatabase;

// The choices that hold for every profile on this machine, kept in the saves' database with the profiles. The game
// changes them through Sound, Display and DeviceBridge, which also put them into effect; they last once they are
// saved.
class Options {
 public:
  static constexpr double MIN_GAMMA = 0.5;
  static constexpr double MAX_GAMMA = 1.5;

  // With what the store holds of them, or their defaults.
  explicit Options(ProfileDatabase& store);

  // False where they could not be written now, a failed save that the player is told of: they wait with all else
  // that the store has to write, and go with it at its next chance.
  bool Save();
  // Saves consent and rating alone: volumes that a conversation has lowered for the moment must not last.
  bool SaveAnswers();
  // Counted with the profiles', so that the player is told of both as of one.
  FailedSaves& Failures();

  double& Volume(SoundChannel channel) { return volumes_.at(static_cast<std::size_t>(channel)); }

  double gamma = 1;
  bool full_screen = false;
  bool wide_screen = false;
  bool system_cursor = false;
  PerformanceMode performance_mode = PerformanceMode::Full;
  bool consent_given = false;
  bool rated = false;

 private:
  // The choices as they stand, but for consent and rating.
  Value Chosen();

  ProfileDatabase& store_;
  Value saved_;
  std::array<double, SOUND_CHANNELS.size()> volumes_{0.5, 0.5, 0.5, 0.5};
};

}  // namespace curio
