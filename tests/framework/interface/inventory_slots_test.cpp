/*
 * Checks which items a three-slot inventory shows as items are added, revealed, removed and
 * scrolled. Holding builds the slots from a string, and View turns them back into one by asking
 * each item's position, so a case compares two short texts.
 */
#include "framework/interface/widgets/inventory_slots.h"

#include <gtest/gtest.h>

namespace curio {
namespace {

// Three slots; every letter is an item.
InventorySlots Holding(std::string_view items) {
  InventorySlots slots(3);
  for (const char item : items) slots.Add(std::string(1, item));
  return slots;
}

// "a[bcd]e": the items in order, with those in view between brackets.
std::string View(const InventorySlots& slots) {
  std::string left, shown, right;
  for (const std::string& item : slots.Items()) {
    // An item off to the left answers LEFT_OF_VIEW and one off to the right answers the slot
    // count, here 3; other positions count as in view.
    const int position = slots.InvGetObjPos(item);
    (position == InventorySlots::LEFT_OF_VIEW ? left : position == slots.SlotCount() ? right : shown) += item;
  }
  return left + "[" + shown + "]" + right;
}

TEST(InventorySlots, AnAddedItemComesIntoViewByTheShortestScroll) {
  EXPECT_EQ(View(Holding("ab")), "[ab]");
  EXPECT_EQ(View(Holding("abcde")), "ab[cde]");
  EXPECT_EQ(View(Holding("abcdeb")), "a[bcd]e");
  // The second a pulls the view back to [abc]de, and d then needs one step right.
  EXPECT_EQ(View(Holding("abcdead")), "a[bcd]e");
  EXPECT_EQ(View(Holding("abcded")), "ab[cde]");
}

TEST(InventorySlots, RemovingKeepsTheViewFull) {
  const struct {
    const char* added;
    const char* removed;
    const char* view;
  } cases[] = {
      {"abcde", "a", "b[cde]"},  {"abcde", "d", "a[bce]"},  {"abcdeb", "e", "a[bcd]"},
      {"abcdea", "b", "[acd]e"}, {"abcde", "x", "ab[cde]"},
  };
  for (const auto& [added, removed, view] : cases) {
    InventorySlots slots = Holding(added);
    // Taking d from ab[cde] leaves four items, so the view moves back by one to a[bce].
    slots.Remove(removed);
    EXPECT_EQ(View(slots), view) << added << " without " << removed;
  }
}

TEST(InventorySlots, ScrollsOnlyTowardsHiddenItems) {
  InventorySlots slots = Holding("abcd");
  EXPECT_FALSE(slots.ScrollRight());
  EXPECT_FALSE(slots.Reveal("b"));
  EXPECT_FALSE(slots.Reveal("x"));
  EXPECT_TRUE(slots.ScrollLeft());
  EXPECT_FALSE(slots.ScrollLeft());
  EXPECT_EQ(View(slots), "[abc]d");
}

}  // namespace
}  // namespace curio
