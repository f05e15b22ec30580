#pragma once

#include "levels/kit/story_location.h"

namespace curio::level1 {

// Where the story begins. Repairing the switchboard brings on the attack that drives the player into the shop.
class Street : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

  void see_continue(bool use_elf) override;

 private:
  void Declare() override;
  void DeclareEntry();
  void DeclareCutscenes();
  void DeclareCompanionChoice();
  void DeclareBicycle();
  void DeclareSwitchboard();
  void DeclarePhoneBooth();

  static Action StreetAmbience();
  Action AskAboutCompanion();

  bool use_elf_ = false;  // the answer, until the video that follows it has ended
};

inline constexpr const char* ELF_AMBIENCE = "common/audio/level1/aud_elf_smal_env";

}  // namespace curio::level1
