#pragma once

#include <optional>

#include "levels/kit/story_location.h"

namespace curio::level2 {

// The glade beyond the barrier, where Marta hangs in a spider's net. A bank of snow, a helicopter wreck and a tree
// hollow give the tools that free her; tearing the net brings on the spider, and the fight against it is a mini-game.
class Grimglade : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

  void PreClose() override;

 private:
  void Declare() override;
  void DeclareEntry();
  void DeclareCutscenes();
  void DeclareTreeHollow();
  void DeclareBankOfSnow();
  void DeclareHelicopter();
  void DeclareHanging();

  // The hanging net is a tall picture seen in two views, one above the other.
  void HangingSetBack(std::optional<int> view = std::nullopt);
  void ClkHangingArrow();
  void HoverHangingArrow(int arrow, bool entered);
  Action ScrollHangingDown();

  void PlayAnimMonster();
  void StopMonster();
  void WideScreenUpdate();

  std::optional<int> current_back_;  // the view of the hanging net on screen
  double scroll_from_ = 0;
};

}  // namespace curio::level2
