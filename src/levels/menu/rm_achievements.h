#pragma once

#include "levels/menu/collection_room.h"

namespace curio::menu {

// The wall of medals. Pointing at an earned one tells what it was for.
class AchievementsRoom : public CollectionRoom {
 public:
  using CollectionRoom::CollectionRoom;

  void Init() override;
  void PreOpen() override;
  void PreClose() override;
  void Close() override;

 private:
  ObjectRef Medal(int position) const;
  void InitAnimation();
  void BindExit();
  void Update();
  void InfoShow(int position);
  void InfoHide();
};

}  // namespace curio::menu
