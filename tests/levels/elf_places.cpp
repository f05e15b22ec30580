/*
 * Compares hints in the running game's world with a chapter's places, and marks the elf's step
 * directly in the profile, without playing chapter 1.
 */
#include "levels/elf_places.h"

#include <gtest/gtest.h>

#include "framework/core/game.h"
#include "framework/core/profiles.h"
#include "framework/rules/hints.h"
#include "runner/test_game.h"

namespace curio {

void ExpectElfHints(TestGame& game, std::span<const ElfPlace> places, HintType type) {
  for (const ElfPlace& it : places) {
    const HintRecord* hint = game.world().hints.Find(it.step);
    // A missing hint ends the check here, leaving later places unchecked, because the lines below
    // dereference it.
    ASSERT_NE(hint, nullptr) << it.step;
    EXPECT_EQ(hint->type, type) << it.step;
    EXPECT_EQ(hint->use_place, it.place) << it.step;
  }
}

void GiveTheElfOfChapter1(TestGame& game) {
  game.Act([&] {
    game.game().profile_state.Progress().steps["get_elf_1"].use = true;
    game.world().profiles.Save();
  });
}

}  // namespace curio
