#pragma once

#include <array>
#include <set>
#include <string>

#include "platform/failed_saves.h"
#include "platform/performance_mode.h"
#include "platform/sound_channel.h"
#include "platform/user_files.h"

namespace curio {

// The choices that hold for every profile on this machine. The game changes them through Sound, Display and
// DeviceBridge, which also put them into effect; they last once they are saved.
class Settings {
 public:
  static constexpr double MIN_GAMMA = 0.5;
  static constexpr double MAX_GAMMA = 1.5;

  // Reads what was saved in `folder`. Without a folder nothing touches the disk, and a shared one is only read. The
  // saves are counted in `failures` where it is given, as the game counts them with the profiles', so that the player
  // is told of both as of one.
  Settings(Folder folder, const Log& log, FolderUse use = FolderUse::Own, FailedSaves* failures = nullptr);

  // False when the file could not be written, a failed save that the player is told of: the settings last until the
  // game closes, and the next save that succeeds writes them. A file that could not be read is read again first: once
  // it reads, what it holds is saved with what this run changed laid over it; until then the save fails, as nothing is
  // written in its place.
  bool Save();
  // Saves consent and rating alone: volumes that a conversation has lowered for the moment must not last.
  bool SaveAnswers();
  // Whether the last save could not write what it was given, which then waits: a save turned away by a file that could
  // not be read, with nothing changed in this run, loses nothing and leaves nothing waiting.
  bool Waits() const { return waits_; }
  // Writes again what the saves so far were given, where it waits; false where it still does.
  bool WriteWaiting() { return !waits_ || Write(); }
  // Of both.
  FailedSaves& Failures() { return counted_with_ ? *counted_with_ : failures_; }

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
  void NoteChanges(const Value& chosen);
  void LayChangesOverReadLater();
  bool Write();

  UserFiles files_;
  Value saved_;
  Value launched_;                 // the choices as the launch read them, or their defaults
  std::set<std::string> changed_;  // since the launch: a field's key, or "volumes.CHANNEL"
  Value read_later_;               // the file, where it could not be read at the launch but could later
  FailedSaves failures_;
  FailedSaves* counted_with_;
  std::array<double, SOUND_CHANNELS.size()> volumes_{0.5, 0.5, 0.5, 0.5};
  bool waits_ = false;
};

}  // namespace curio
