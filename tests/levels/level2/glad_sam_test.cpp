// Sam's gladness at the settlement gate lifts the grim glade's block on the bank of snow, there and then or at a load
// that resumes in the glade.

#include <gtest/gtest.h>

#include "levels/kit/saved_field.h"
#include "levels/kit/story_location.h"
#include "levels/level2/level2.h"
#include "platform/assets.h"
#include "platform/platform.h"
#include "runner/test_game.h"

namespace curio {
namespace {

// True means that the bank is shut. The value is saved with the step, under
// progress.std.clk_marta_2.flag, which is the path the scripts check.
const SavedField<bool> BANK_OF_SNOW_SHUT{"clk_marta_2", "flag"};

// Stands in for the grim glade, with nothing but Marta's rescue, which shuts the bank of snow, and the elf's place.
class GladeStandIn : public StoryLocation {
 public:
  using StoryLocation::StoryLocation;

 private:
  void Declare() override {
    // Pressing the object completes the step and sets the flag in one go, so a single click in the
    // constructor shuts the bank.
    Event("clk_marta_2").StartedBy("obj_grimglade_clk_marta_2").InLocation(BANK_OF_SNOW_SHUT.Set(true));
    Event("use_elf_2_2")
        .Hint({.type = HintType::Use, .inv_obj = "inv_elf_2", .use_place = "obj_bankofsnow_use_elf_2", .room = name});
  }
};

class Level2GladSam : public testing::Test {
 protected:
  Level2GladSam() {
    ChapterEntry chapter = level2::Entry();
    chapter.locations.push_back(LocationOf<GladeStandIn>("rm_grimglade"));
    game.setup.push_back([](Platform& platform) {
      platform.assets.Mount("assets/levels/level2/rm_grimglade", "tests/levels/level2/glad_sam/rm_grimglade");
    });
    game.chapters.push_back(std::move(chapter));
    game.Play(R"(mode advanced
                 start level2
                 settle
                 call cmn.SetEventDone('opn_settlementgate'); cmn.SetEventDone('see_sam'); common.LevelSwitch('level2')
                 settle
                 call cmn.GotoRoom('rm_grimglade')
                 settle
                 click obj_grimglade_clk_marta_2
                 settle
                 expect saved progress.std.clk_marta_2.flag true)");
  }

  TestGame game;
};

TEST_F(Level2GladSam, TheGladeIsFreedWhenItIsNextShown) {
  // Sam's scene at the gate does not touch the flag: it is still true once see_glad_sam is done,
  // and turns false when the glade is entered. The restart then shows that the freed state was
  // saved and that the two objects of the block do not come back.
  game.Play(R"(call cmn.GotoRoom('rm_settlementgate')
               until done see_glad_sam
               settle
               expect pressable grm_settlementgate_settlement
               expect saved progress.std.clk_marta_2.flag true
               call cmn.GotoRoom('rm_grimglade')
               settle
               expect saved progress.std.clk_marta_2.flag false
               expect not exists anm_grimglade_transfer
               expect not exists obj_grimglade_transport_busy
               restart
               expect room rm_grimglade
               expect saved progress.std.clk_marta_2.flag false
               expect not exists anm_grimglade_transfer
               expect not exists obj_grimglade_transport_busy)");
}

TEST_F(Level2GladSam, ALoadThatResumesInTheGladeFreesItWithoutAVisitToTheGate) {
  // The step is marked done while the player stands in the glade, so no entry from another room
  // can lift the block. Only the load that follows is left to do it.
  game.Play(R"(call cmn.SetEventDone('see_glad_sam')
               restart
               expect room rm_grimglade
               expect saved progress.std.clk_marta_2.flag false
               expect not exists anm_grimglade_transfer
               expect not exists obj_grimglade_transport_busy)");
}

}  // namespace
}  // namespace curio
