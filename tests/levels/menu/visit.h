#pragma once

#include <string>

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/rules/bonus_rooms.h"
#include "runner/test_game.h"

namespace curio {

// A game in the middle of a chapter that borrows one of the menu's rooms.
class Visitor : public TestGame {
 public:
  explicit Visitor(std::string room, std::vector<ChapterEntry> own_chapters = {},
                   std::vector<std::string> left_out = {})
      : room_(std::move(room)) {
    chapters = std::move(own_chapters);
    without = std::move(left_out);
    Play("start attic\n settle");
    Act([this] { world().chapter.InitLevelModules(MENU_CHAPTER, {room_}); });
  }

  ProfileState& state() { return game().profile_state; }

  // Returns once the room has opened.
  void Enter() {
    Act([this] { world().bonus_rooms.EnterBonusRm(room_); });
    WaitOut([this] {
      return Object(room_).IsOnScreen() && Object(room_)->active && Object(room_)->input ? "" : "the room is not open";
    });
  }

 private:
  std::string room_;
};

}  // namespace curio
