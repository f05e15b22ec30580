/*
 * Runs the seven item declarations in one fixed sequence, from toolbox to cryptex.
 */
#include "levels/levelext/items/items.h"

namespace curio::levelext {

void Items::Declare() {
  DeclareToolbox();
  DeclareJackknife();
  DeclareTravelingbag();
  DeclareStairs();
  DeclareGlassycasket();
  DeclarePurse();
  DeclareCryptex();
}

}  // namespace curio::levelext
