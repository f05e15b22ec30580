/*
 * Makes and selects a profile when the store has none, and does nothing in any other state.
 */
#include "devtools/cheater_profile.h"

#include "framework/core/dialogs.h"
#include "framework/core/dialogs/profile_dialog.h"
#include "framework/core/profiles.h"
#include "platform/profile_store.h"

namespace curio {

void EnsureCheaterProfile(World& world) {
  ProfileStore& store = world.platform.profiles;
  if (store.Current().status != ProfileStatus::NoProfiles) return;
  store.Add("Cheater");
  const std::vector<std::string> names = store.List();
  // The list is read back after adding, and an empty one is taken as failure.
  if (names.empty()) throw ScriptError("cannot add the profile 'Cheater'");
  // Counts from 1: a single name gives 1.
  world.dialogs.Get<ProfileDialog>().current = static_cast<int>(names.size());
  world.profiles.ProfileSet(names.back(), true);
}

}  // namespace curio
