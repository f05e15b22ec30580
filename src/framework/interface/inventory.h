#pragma once

#include <string_view>

#include "framework/core/module.h"

namespace curio {

class InventoryBar;

// What everybody may ask of the inventory bar. In a chapter without the bar nothing happens.
class Inventory : public Module {
 public:
  using Module::Module;

  void Init();

  // Puts the item ("inv_knife") into the bar. A scene object flies in, turning into the item's icon or the picture
  // `resource`, and is deleted when it lands; `on_end` runs then, or at once when nothing flies.
  void InventoryItemAdd(std::string_view item, std::string_view object = "", std::string_view resource = "",
                        Callback on_end = {});
  // Takes the item out whatever its count. Its object is parked, so it can be added again.
  void InventoryItemRemove(std::string_view item);
  void InventoryShowObject(std::string_view item);
  bool Holds(std::string_view item) const;
  // Sends the item in the player's hand back to its slot, with no drop: something now covers where it was carried.
  void InventoryReturnItemInHand();

  // Acts as a tap on the bar.
  void InventoryOpen();
  void InventoryClose();
  // Slides the bar up without its counting as open, so that it stays up until it is tapped.
  void InventoryPeek();

  void InventoryAutoHideSet(bool autohide, bool force = false);
  // True without a bar.
  bool InventoryAutoHideGet() const;
  void InventoryAutoHideLoad();

  void ObjDoNotDrop() {}

 private:
  InventoryBar* Bar() const;
};

}  // namespace curio
