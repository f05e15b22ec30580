#pragma once

#include <optional>
#include <string>

#include "levels/menu/collection_room.h"

namespace curio::menu {

// The cabinet of the twelve collectible items. One that has been found can be looked at in a big view.
class CollectiblesRoom : public CollectionRoom {
 public:
  using CollectionRoom::CollectionRoom;

  void Init() override;
  void PreOpen() override;
  void Close() override;

 private:
  void InfoShow(std::string_view id);
  void InfoHide();
  void ShowItem(std::string_view id, Vec2 place);
  void HideItem();

  std::optional<std::string> current_item_;  // between the ends of the big view's two fades
};

}  // namespace curio::menu
