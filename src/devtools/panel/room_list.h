#pragma once

#include "devtools/panel/record_list.h"

namespace curio {

// Every location, hidden-object scene and mini-game of the chapter. A press goes there.
class RoomList : public RecordList {
 public:
  explicit RoomList(World& world) : RecordList(world, "room", 1) {}

 private:
  std::vector<Record> Records() override;
  void Hover(int row, bool over) override;
};

}  // namespace curio
