#include "levels/level3/rm_carparkbybar/sign_picture.h"

#include <algorithm>
#include <utility>

namespace curio::level3 {

SignPicture SignPicture::Blank() { return {.state = {}, .clk = NONE, .backs = FIRST_FOUR}; }

bool SignPicture::IsSolved() const {
  for (int position = 1; position <= POSITIONS; ++position) {
    if (TileOn(position) != position) return false;
  }
  return true;
}

SignPicture::Press SignPicture::Pressed(int tile) const {
  if (clk == NONE) return Press::Select;
  return clk == tile ? Press::Deselect : Press::Swap;
}

bool SignPicture::Swap(int tile, int other) {
  const int position = PositionOf(tile);
  const int other_position = PositionOf(other);
  if (position == NONE || other_position == NONE || tile == other) return false;
  if (IsFaceDown(position) || IsFaceDown(other_position)) return false;
  std::swap(Nth(state, position), Nth(state, other_position));
  clk = NONE;
  return true;
}

void SignPicture::TurnOver() {
  backs = NextBacks();
  clk = NONE;
}

bool SignPicture::IsSound() const {
  if (backs != FIRST_FOUR && backs != LAST_FOUR) return false;
  if (std::all_of(state.begin(), state.end(), [](int tile) { return tile == NONE; })) return clk == NONE;
  for (int tile = 1; tile <= POSITIONS; ++tile) {
    if (PositionOf(tile) == NONE) return false;
  }
  if (clk != NONE && IsFaceDown(PositionOf(clk))) return false;
  return !IsSolved();
}

}  // namespace curio::level3
