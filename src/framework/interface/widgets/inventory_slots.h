#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace curio {

// The order of the items held, and which of them the bar's slots show.
class InventorySlots {
 public:
  // The position of every item left of the view. Those right of it have SlotCount().
  static constexpr int LEFT_OF_VIEW = -1;

  explicit InventorySlots(int slot_count = 1) : slot_count_(slot_count) {}

  int SlotCount() const { return slot_count_; }
  int ItemCount() const { return static_cast<int>(items_.size()); }
  const std::vector<std::string>& Items() const { return items_; }
  // The slot of an item that is held, counted from 0.
  int InvGetObjPos(std::string_view item) const;
  bool CanScrollLeft() const { return left_ > 0; }
  bool CanScrollRight() const { return left_ + slot_count_ < ItemCount(); }

  // Appends the item unless it is held, and brings it into view.
  void Add(std::string_view item);
  // Keeps the view full where there are items enough.
  void Remove(std::string_view item);
  // These answer whether the view moved.
  bool Reveal(std::string_view item);
  bool ScrollLeft();
  bool ScrollRight();

 private:
  std::optional<int> IndexOf(std::string_view item) const;

  std::vector<std::string> items_;
  int slot_count_;
  int left_ = 0;  // the index of the item in the leftmost slot
};

}  // namespace curio
