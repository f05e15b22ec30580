/*
 * Keeps the held items in one ordered list and the view as a window of slots that starts at left_.
 * Scrolls move left_ one step within the list's ends, while Add and Reveal can jump it further.
 */
#include "framework/interface/widgets/inventory_slots.h"

#include <algorithm>
#include <utility>

namespace curio {

std::optional<int> InventorySlots::IndexOf(std::string_view item) const {
  const auto found = std::ranges::find(items_, item);
  if (found == items_.end()) return std::nullopt;
  return static_cast<int>(found - items_.begin());
}

int InventorySlots::InvGetObjPos(std::string_view item) const {
  return std::clamp(IndexOf(item).value() - left_, LEFT_OF_VIEW, slot_count_);
}

void InventorySlots::Add(std::string_view item) {
  if (!IndexOf(item)) items_.emplace_back(item);
  Reveal(item);
}

// An item removed left of or inside the view pulls the window back by one. With 6 items, 4 slots
// and left_ 2, removing index 5 gives left_ 1, so the 5 remaining still fill the slots.
void InventorySlots::Remove(std::string_view item) {
  const std::optional<int> index = IndexOf(item);
  if (!index) return;
  if (*index < left_ + slot_count_) ScrollLeft();
  items_.erase(items_.begin() + *index);
}

bool InventorySlots::Reveal(std::string_view item) {
  const std::optional<int> index = IndexOf(item);
  if (!index) return false;
  // The least move that shows the item: with 4 slots and left_ 0, index 5 gives clamp(0, 2, 5) =
  // 2.
  const int left = std::clamp(left_, *index - slot_count_ + 1, *index);
  return std::exchange(left_, left) != left;
}

bool InventorySlots::ScrollLeft() {
  if (!CanScrollLeft()) return false;
  --left_;
  return true;
}

bool InventorySlots::ScrollRight() {
  if (!CanScrollRight()) return false;
  ++left_;
  return true;
}

}  // namespace curio
