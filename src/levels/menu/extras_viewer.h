#pragma once

#include <array>
#include <optional>
#include <string>

#include "framework/core/module.h"

namespace curio::menu {

// The viewer of the extras room. Each screen remembers its item for as long as the menu chapter runs.
class ExtrasViewer : public Module {
 public:
  // No button leads to the bonus chapter's screen.
  enum class Screen { Wallpapers, ConceptArt, Music, Screensaver, BonusChapter };
  static constexpr int TRACK_COUNT = 4;

  using Module::Module;

  void Init();

  Screen CurrentScreen() const { return current_screen_; }
  void ChangeScreen(Screen new_screen);
  // -1 shows the previous item and 1 the next, wrapping around.
  void ArrowClick(int direction);

  // Starts a track, or stops it if it is the one playing.
  void BtnMusicPlay(int track_number);
  // On the music screen, starts the selected track.
  void ResumeMusic();
  void StopMusic();

  // Copies the file of what is shown into the player's documents.
  void CopyItem();

 private:
  int& CurrentNumber();
  void ShowPicture(int number);
  void ShowCounter(int number);
  void ShowTrackState(int track_number, bool playing);
  void SetTrackGlow(int track_number, bool playing);

  Screen current_screen_ = Screen::Wallpapers;
  std::array<int, 5> current_numbers_{1, 1, 1, 1, 1};
  std::optional<int> is_playing_;
};

}  // namespace curio::menu
