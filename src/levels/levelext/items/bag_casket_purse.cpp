#include "levels/levelext/items/items.h"

namespace curio::levelext {

// The travelling bag, the glassy casket and the purse are still to come, each in a file of its own that takes the
// place of this one. Until then their icons open empty views.
void Items::DeclareTravelingbag() {}
void Items::DeclareGlassycasket() {}
void Items::DeclarePurse() {}

}  // namespace curio::levelext
