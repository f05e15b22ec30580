#pragma once

namespace curio {

// A piece that the player drags between the slots of a board, such as a chip of the stash or a part of the force
// field's lock: the one in hand is carried above the others, and once let go it flies (Fly) into the slot that takes
// it, or, where none does, back into its own.
struct DraggedPiece {
  static constexpr double CARRIED_Z = 5;
  static constexpr double LANDING_SECONDS = 0.3;
  static constexpr double RETURN_SECONDS = 0.4;
};

}  // namespace curio
