#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "framework/core/module.h"
#include "framework/core/profile_state.h"

namespace curio {

// Chooses, loads, resets and saves the player's profile.
class Profiles : public Module {
 public:
  using Module::Module;

  void Init();

  // Replaces profile_state by the current profile's. A failed load changes nothing.
  bool Load();
  // Writes profile_state, whole, as the current profile's. A run of saves that fail is told once; a save that writes
  // after that ends the run.
  void Save();
  // Save, then the settings, whose failed saves are told in the same run as the profiles'.
  void SaveWithSettings();
  // Tells of a run of failed saves, as Save does, for a change that the profile store saved by itself.
  void TellOfFailedSave();
  // Whether the game in play holds what no save could write yet, so that a load of its player would lose it.
  bool WaitsToBeSaved() const;
  // Before a load takes the place of the game in play, whether another player's or the same one's again: saves what
  // waits to be saved, and where that fails still, asks the player whether to lose it. `go_on` runs at once, or on a
  // yes.
  void BeforeAnotherGame(Callback go_on);
  // A chance that is no save point of its own, as the close and the game going into the background on a phone are:
  // saves the game in play where a chapter runs or the menu holds one that waits, and writes all else that waits.
  void SaveAllThatWaits();
  // Before the game closes at the player's wish: saves all that waits, and where anything still waits, asks whether to
  // quit all the same. `quit` runs at once, or on a yes.
  void BeforeClosing(Callback quit);
  // No sequence, film, conversation, window or lock is under way, nor an item in hand.
  bool IsWaitingOnPlayer() const;

  // Replaces profile_state by the defaults.
  void ProfileInit();
  // With a previous record the type stays won if it was.
  void ProgressReset(ProgressType type, const std::optional<CommonRecord>& previous = {});

  // Makes a profile current, loads it unless `skip_check`, and saves.
  void ProfileSet(std::string_view name, bool skip_check = false);
  // The same for whichever profile the store calls current, if any.
  void SetCurrentProfile(bool skip_check = false);
  // For the current profile, found damaged and put back to the defaults unchecked: its next check says so, once.
  void TellOfDamageAtNextCheck();

 private:
  void ProfileCheck();
  void SaveState();

  std::string damage_untold_;  // of that profile
  // The profiles whose damaged file could not be set aside, and which were told of: met again at each choice, it is
  // not told again.
  std::set<std::string, std::less<>> damage_kept_told_;
};

// Without the spaces around it; other white space stays.
std::string ProfileNameTrim(std::string_view text);

}  // namespace curio
