/*
 * Sets up a pass-through location that starts its ambience and a fountain loop on opening.
 */
#include "levels/level2/rm_mansion_2/mansion_2.h"

namespace curio::level2 {

void Mansion2::Declare() {
  PassThrough();
  OnOpen(Ambience({"common/audio/level1/aud_mansion_env"}), Loop("common/audio/level1/aud_fountain_rm_env", 0.2));
}

}  // namespace curio::level2
