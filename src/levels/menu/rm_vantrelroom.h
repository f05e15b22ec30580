#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/profile_state.h"
#include "levels/menu/menu_room.h"

namespace curio::menu {

// The secret room, where the player picks a mini-game or a hidden-object scene to play again. What it shows is kept in
// the profile and nowhere else.
class ReplaySelector : public MenuRoom {
 public:
  using MenuRoom::MenuRoom;

  void Init() override;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;

  void ExitRoom();

 private:
  using List = ReplaySelectorRecord::List;

  // The replays that the game's chapters declare, in the selector's order.
  const std::vector<std::string>& Replays(List list) const;
  int Length(List list) const;
  std::string_view ReplayAt(List list, int position) const;
  ReplaySelectorRecord& Record();
  int& Position(List list);
  void CheckForWinnings();
  void SetCurrentState(List list, int position);
  void ChangePicture(List list, int position);
  void ButtonDown(List list);
  void ButtonArrowDown(int step);
  void ButtonPlayDown();

  std::vector<std::string> mini_games_;
  std::vector<std::string> searches_;
};

}  // namespace curio::menu
