/*
 * Registers the chapter's seven composite items and holds two answers used with them.
 */
#include "levels/level3/items/items.h"

#include "framework/core/profile_state.h"
#include "framework/rules/steps.h"
#include "platform/format.h"

namespace curio::level3 {

void Items::Declare() {
  DeclareTube();
  DeclareFannybag();
  DeclareSymbolbase();
  DeclareBoxforscrewdrivers();
  DeclareElectropruner();
  DeclareWallet();
  DeclareBottle();
}

bool Items::ShowsSparkles() const { return !world.profile_state.CustomOff(&CustomMode::sparkle_area); }

// Held counts every part ever taken, the fitted ones too. Two taken and two fitted give false,
// three taken and two fitted give true, and three fitted give true by the first test.
bool Items::PartsLeft(const std::string& taken, const std::string& used) const {
  int held = 0;
  int fitted = 0;
  for (int part = 1; part <= 3; ++part) {
    held += world.steps.IsEventDone(Cat(taken, part)) ? 1 : 0;
    fitted += world.steps.IsEventDone(Cat(used, part)) ? 1 : 0;
  }
  return fitted == 3 || held > fitted;
}

}  // namespace curio::level3
