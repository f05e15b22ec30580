// The places where the companion is dropped, and what becomes of them when he stayed behind.

#include <gtest/gtest.h>

#include "framework/core/profiles.h"
#include "framework/rules/hints.h"
#include "runner/test_game.h"

namespace curio {
namespace {

class KitCompanion : public testing::Test {
 protected:
  const HintRecord& HintOf(std::string_view step) {
    const HintRecord* hint = game.world().hints.Find(step);
    if (!hint) throw PlayFailure(std::string(step) + " has no hint");
    return *hint;
  }

  // The choice as chapter 1 stores it; the fixture's own walkthrough has no record of it.
  void Choose(bool with_companion) {
    game.world().profile_state.Progress(ProgressType::Std).steps["get_elf_1"].use = with_companion;
    game.world().profiles.Save();
    game.Play("restart\n settle");
  }

  TestGame game;
};

// Also what a developer's jump into a later chapter finds: no record of the choice at all.
TEST_F(KitCompanion, WithoutARecordOfTheChoiceThePlacesArePressed) {
  game.Play("start trail\n settle\n expect not holds inv_elf");
  for (const auto& [step, place] : {std::pair{"use_elf_1", "obj_camp_use_elf"}, {"use_elf_2", "obj_ridge_use_elf"}}) {
    EXPECT_EQ(HintOf(step).type, HintType::Click) << step;
    EXPECT_EQ(HintOf(step).use_place, place) << step;
    EXPECT_EQ(HintOf(step).room, step == std::string_view("use_elf_1") ? "rm_camp" : "rm_ridge");
  }
  game.Play(R"(where obj_camp_use_elf
               expect cursor contains cursor_hand
               click obj_camp_use_elf
               settle
               expect done use_elf_1
               expect not exists obj_camp_use_elf
               expect not prop txt_int_blackbartext text bbt_camp_use_elf)");

  // A load binds them again, wherever the player resumes.
  game.Play("click grm_camp_ridge\n settle\n restart\n settle\n expect room rm_ridge");
  game.Play(R"(where obj_ridge_use_elf
               expect cursor contains cursor_get
               click obj_ridge_use_elf
               settle
               expect done use_elf_2)");
}

TEST_F(KitCompanion, ADeclinedChoiceIsTheSameAsNone) {
  game.Play("start trail\n settle");
  Choose(false);
  EXPECT_EQ(HintOf("use_elf_2").type, HintType::Click);
  game.Play("click obj_camp_use_elf\n settle\n expect done use_elf_1");
}

TEST_F(KitCompanion, WithTheCompanionThePlacesKeepTheirOwnPressAndTakeHimAsAnItem) {
  game.Play("start trail\n settle");
  Choose(true);
  EXPECT_EQ(HintOf("use_elf_2").type, HintType::Use);
  game.Play(R"(expect holds inv_elf
               click obj_camp_use_elf
               settle
               expect prop txt_int_blackbartext text bbt_camp_use_elf
               expect not done use_elf_1
               drag inv_elf obj_camp_use_elf
               settle
               expect done use_elf_1
               expect holds inv_elf)");
}

// The chapter that asks keeps the choice for every chapter, also in a build that lacks it.
TEST_F(KitCompanion, TheChoiceHoldsInABuildWithoutTheChapterThatAsks) {
  game.without = {"level1"};
  game.Play("start trail\n settle");
  Choose(true);
  game.Play("expect holds inv_elf");
}

}  // namespace
}  // namespace curio
