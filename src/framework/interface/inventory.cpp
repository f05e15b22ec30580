/*
 * Passes requests about the inventory on to the bar widget and exposes some of them under
 * "interface." names. The bar is looked up anew for each call and never stored, so a bar that is
 * added or removed later needs no notice here. The auto-hide setting goes to two widgets, the bar
 * and the lock button, which are kept in step by InventoryAutoHideSet.
 */
#include "framework/interface/inventory.h"

#include "framework/core/profile_state.h"
#include "framework/interface/cheater_hook.h"
#include "framework/interface/hud.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/button_lock.h"
#include "framework/interface/widgets/inventory_bar.h"

namespace curio {

void Inventory::Init() {
  Expose("interface.InventoryItemAdd", [this](const std::string& item, const std::optional<std::string>& object,
                                              const std::optional<std::string>& resource) {
    InventoryItemAdd(item, object.value_or(""), resource.value_or(""));
  });
  Expose("interface.InventoryItemRemove", [this](const std::string& item) { InventoryItemRemove(item); });
  Expose("interface.InventoryShowObject", [this](const std::string& item) { InventoryShowObject(item); });
  Expose("interface.InventoryOpen", [this] { InventoryOpen(); });
  Expose("interface.InventoryClose", [this] { InventoryClose(); });
  Expose("interface.InventoryAutoHideSet",
         [this](bool autohide, std::optional<bool> force) { InventoryAutoHideSet(autohide, force.value_or(false)); });
}

InventoryBar* Inventory::Bar() const { return world.interface.Find<InventoryBar>(); }

// Without a bar the call ends at once: the scene object stays where it is and `on_end` does not
// run.
void Inventory::InventoryItemAdd(std::string_view item, std::string_view object, std::string_view resource,
                                 Callback on_end) {
  if (!Bar()) return;
  const CheaterHook* cheater = world.hud.cheater;
  // While the cheater is executing progress nothing should fly: the scene object is deleted right
  // away. The exchange hands its old name to Delete and leaves `object` empty, so AddObject below
  // is given no name of a deleted object.
  if (cheater && cheater->IsProgressExecutingNow() && !object.empty()) Delete(std::exchange(object, ""));
  Bar()->AddObject(item, object, std::move(on_end), resource);
}

void Inventory::InventoryItemRemove(std::string_view item) {
  if (InventoryBar* bar = Bar()) bar->DeleteObject(item);
}

void Inventory::InventoryShowObject(std::string_view item) {
  if (InventoryBar* bar = Bar()) bar->ShowObject(item);
}

bool Inventory::Holds(std::string_view item) const { return Bar() && Bar()->Holds(item); }

void Inventory::InventoryReturnItemInHand() {
  if (InventoryBar* bar = Bar()) bar->ReturnItemInHand();
}

void Inventory::InventoryOpen() {
  if (InventoryBar* bar = Bar()) bar->Show(true);
}

void Inventory::InventoryClose() {
  if (InventoryBar* bar = Bar()) bar->Hide(false);
}

void Inventory::InventoryPeek() {
  if (InventoryBar* bar = Bar()) bar->Peek();
}

void Inventory::InventoryAutoHideSet(bool autohide, bool force) {
  if (InventoryBar* bar = Bar()) bar->SetAutohide(autohide, force);
  // The lock button is looked up on its own, so it follows the setting even in a chapter without a
  // bar.
  if (auto* lock = world.interface.Find<ButtonLock>()) lock->SetLock(autohide);
}

bool Inventory::InventoryAutoHideGet() const { return !Bar() || Bar()->GetAutohide(); }

// Goes through the setter, so the lock button is brought in line with the profile as well as the
// bar.
void Inventory::InventoryAutoHideLoad() { InventoryAutoHideSet(world.profile_state.inventory_autohide, true); }

}  // namespace curio
