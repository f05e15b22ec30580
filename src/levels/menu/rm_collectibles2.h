#pragma once

#include "levels/menu/collection_room.h"

namespace curio::menu {

// The coin album, a page to a chapter. The player drags each coin found onto its slot, where it stays for good.
class CoinAlbum : public CollectionRoom {
 public:
  using CollectionRoom::CollectionRoom;

  void Init() override;
  void PreOpen() override;
  void PreClose() override;
  void Close() override;

  // The hover of a numbered button, for an album whose art has any.
  void ButtonEnter(int button);
  void ButtonLeave(int button);

 private:
  ObjectRef Coin(int number) const;
  ObjectRef Slot(int number) const;
  ObjectRef Page(int page) const;
  int CurrentPage();

  void BindAlbumButton(std::string_view button, Callback on_press);
  void loadstate();
  void ArrowMouseDown(int step);
  void PuzzleStartDrag(int number);
  void PuzzleDragDrop(int number);

  double old_ang_ = 0;  // of the coin being dragged
};

}  // namespace curio::menu
