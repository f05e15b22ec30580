#pragma once

#include <array>

#include "levels/kit/puzzle_format.h"

namespace curio::levelext {

// The dark gate's sign plate: twelve square tiles on three rows of four slots. A press picks a tile, a press on the
// picked tile gives it a quarter turn, and a press on another tile swaps the two and lets go of the pick. The plate is
// whole when every slot holds its own tile, unturned.
struct SignPlateBoard {
  static constexpr int TILES = 12;
  static constexpr int TURNS = 4;
  static constexpr int NONE = 0;

  // Entry i belongs to slot i for its tile, and to tile i for its turn (1 unturned, each quarter turn one more).
  struct Entry {
    int tile = 1;
    int turn = 1;
    bool operator==(const Entry&) const = default;
  };
  using Layout = std::array<Entry, TILES>;

  static constexpr Layout START{
      {{4, 1}, {8, 1}, {3, 4}, {9, 1}, {5, 1}, {11, 3}, {12, 1}, {1, 2}, {6, 3}, {2, 1}, {10, 4}, {7, 4}}};

  // The slot that holds the tile, NONE if none does.
  int SlotOf(int tile) const;
  int TurnOf(int tile) const { return Nth(array, tile).turn; }
  // The tile's turn after a quarter turn more: past the fourth it is unturned again.
  static int NextTurn(int turn) { return turn % TURNS + 1; }
  void Turn(int tile) { Nth(array, tile).turn = NextTurn(TurnOf(tile)); }
  // The two tiles trade slots.
  void Swap(int tile, int other);
  bool IsSolved() const;

  struct EntryFormat {
    Value Write(const Entry& entry) const { return Value::List{entry.tile, entry.turn}; }
    bool Read(const Value& value, Entry& out, format::ReadContext& context) const {
      std::array<int, 2> pair{};
      if (!format::ArrayOf<format::Whole>{{1, TILES}}.Read(value, pair, context) || pair[1] > TURNS) return false;
      out = {pair[0], pair[1]};
      return true;
    }
  };

  static void Describe(auto& io, auto& board) {
    using namespace format;
    io("state", board, Record{[](auto& field, auto& state) {
         field("first", state.first, Whole{NONE, TILES});
         field("array", state.array, ArrayOf<EntryFormat>{});
       }});
  }
  // Each tile lies in one slot.
  bool IsSound() const;

  int first = NONE;  // the picked tile
  Layout array = START;
};

}  // namespace curio::levelext
