#pragma once

#include "levels/menu/menu_room.h"

namespace curio::menu {

// A room that shows what the player has gathered. It is visited from the extras room or from the middle of a chapter,
// and leads back to whichever it was.
class CollectionRoom : public MenuRoom {
 public:
  using MenuRoom::MenuRoom;

  // The exit button, and the back key.
  void Hide() override;

 protected:
  bool CameFromChapter() const;
  // In PreOpen and in Close.
  void BeginVisit();
  void EndVisit();

  void PlayMainTheme();
  void ResumeChapterMusic();

  // Name cards. The first keeps one of this size on screen, `left_gap` from the left edge if it has to move there.
  Vec2 KeepOnScreen(Vec2 center, Vec2 size, double left_gap = 0) const;
  void ShowCard(std::string_view card, Vec2 center);
  void HideCard(std::string_view card);
};

}  // namespace curio::menu
