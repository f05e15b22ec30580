/*
 * Moves a token into the empty place beside it, and checks that a row holds each value from 0 to
 * PLACES - 1 once.
 */
#include "levels/level2/rm_settlement/camper_board.h"

#include <algorithm>

namespace curio::level2 {

int CamperBoard::FreeNeighbour(int place) const {
  if (place < 1 || place > PLACES || TokenOn(place) == EMPTY) return NONE;
  for (const int neighbour : camping_routes.at(place - 1)) {
    if (neighbour != NONE && TokenOn(neighbour) == EMPTY) return neighbour;
  }
  return NONE;
}

int CamperBoard::Slide(int place) {
  const int to = FreeNeighbour(place);
  if (to == NONE) return NONE;
  // FreeNeighbour has made sure that `to` is empty, so no token is overwritten.
  value.at(to - 1) = TokenOn(place);
  value.at(place - 1) = EMPTY;
  return to;
}

bool CamperBoard::IsSound() const {
  Row sorted = value;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < PLACES; ++i) {
    if (sorted.at(i) != i) return false;
  }
  return true;
}

}  // namespace curio::level2
