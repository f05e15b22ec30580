/*
 * Sets the hall up as a pass-through with ambience on opening.
 */
#include "levels/level2/rm_hall_2/hall_2.h"

namespace curio::level2 {

void Hall2::Declare() {
  PassThrough();
  OnOpen(Ambience({"common/audio/level1/aud_hall_env"}));
}

}  // namespace curio::level2
