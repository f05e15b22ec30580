/*
 * Turns the walkthrough's room names into rows of the list, one row a room, and marks the row
 * under the pointer by its tint.
 */
#include "devtools/panel/room_list.h"

#include "devtools/walkthrough.h"
#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/rules/cursors.h"

namespace curio {
namespace {

Color TintOf(std::string_view room) {
  if (HasPrefix(room, "ho")) return {1, 1, 0.85};
  if (HasPrefix(room, "mg")) return {1, 0.85, 1};
  if (HasPrefix(room, "rm")) return {1, 0.85, 0.85};
  return WHITE;
}

}  // namespace

std::vector<RecordList::Record> RoomList::Records() {
  std::vector<Record> records;
  for (const std::string& room : Walkthrough(world).GetRoomNames()) {
    // The action holds its own copy of the name, since it runs after this loop has ended.
    records.push_back(
        {.text = room, .back = TintOf(room), .action = [this, room] { world.navigation.GotoRoom(room); }});
  }
  return records;
}

void RoomList::Hover(int row, bool over) {
  world.cursors.SetDirectly(over ? CURSOR_HAND : CURSOR_DEFAULT);
  // The tints above have red at 1, so putting 1 back restores the row's colour.
  TintChannel(Back(row), &Color::r, over ? 0 : 1);
}

}  // namespace curio
