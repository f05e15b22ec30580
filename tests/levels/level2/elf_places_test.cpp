// Without the elf of chapter 1, his three places of chapter 2 are pressed instead of taking him as an item.

#include <gtest/gtest.h>

#include "framework/core/game.h"
#include "framework/core/profiles.h"
#include "framework/rules/hints.h"
#include "framework/rules/steps.h"
#include "levels/kit/story_location.h"
#include "levels/level2/level2.h"
#include "platform/assets.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "runner/test_game.h"

namespace curio {
namespace {

// Stands in for a location that the chapter does not hold yet, with nothing but its elf step.
class ElfPlace : public StoryLocation {
 public:
  ElfPlace(World& world, std::string_view name, std::string step, std::string place)
      : StoryLocation(world, name), step_(std::move(step)), place_(std::move(place)) {}

 private:
  void Declare() override {
    Event(step_).Hint({.type = HintType::Use, .inv_obj = "inv_elf_2", .use_place = place_, .room = name});
  }

  std::string step_;
  std::string place_;
};

class Level2ElfPlaces : public testing::Test {
 protected:
  Level2ElfPlaces() {
    ChapterEntry chapter = level2::Entry();
    for (const Place& it : PLACES) {
      if (chapter.FindLocation(it.location)) continue;
      chapter.locations.push_back(LocationOf<ElfPlace>(it.location, std::string(it.step), std::string(it.place)));
      game.setup.push_back([location = std::string(it.location)](Platform& platform) {
        platform.assets.Mount("assets/levels/level2/" + location, "tests/levels/level2/elf_places/" + location);
      });
    }
    game.chapters.push_back(std::move(chapter));
    game.Play("start level2\n settle");
  }

  struct Place {
    const char* location;
    const char* step;
    const char* place;
  };
  static constexpr Place PLACES[] = {{"rm_settlementgate", "use_elf_2_1", "obj_statue_2_use_elf_2"},
                                     {"rm_grimglade", "use_elf_2_2", "obj_bankofsnow_use_elf_2"},
                                     {"rm_hidingplace", "use_elf_2_3", "obj_irondoor_use_elf_2"}};
  TestGame game;
};

TEST_F(Level2ElfPlaces, APlayerWhoNeverMadeTheChoicePressesThePlaces) {
  game.Play("expect not holds inv_elf_2");
  for (const Place& it : PLACES) {
    const HintRecord* hint = game.world().hints.Find(it.step);
    ASSERT_NE(hint, nullptr) << it.step;
    EXPECT_EQ(hint->type, HintType::Click) << it.step;
    EXPECT_EQ(hint->use_place, it.place) << it.step;
  }
  game.Play(R"(call cmn.GotoRoom('rm_grimglade')
               settle
               expect shown spr_grimglade_bankofsnow_shovel
               click gzz_grimglade_bankofsnow
               settle
               expect not shown vid_bankofsnow_use_elf
               click spr_bankofsnow_plank_2_2
               click obj_bankofsnow_use_elf_2
               settle
               expect done use_elf_2_2
               call cmn.GotoRoom('rm_hidingplace')
               settle
               click gzz_hidingplace_irondoor
               expect prop spr_irondoor_portrait_2 alpha 1
               expect prop spr_irondoor_portrait_2 x 190
               expect not shown vid_irondoor_use_elf
               click obj_irondoor_use_elf_2
               settle
               expect done use_elf_2_3)");

  // The bindings are made again at every load.
  game.Play(R"(restart
               call cmn.SetEventDone('see_sam'); common.LevelSwitch('level2')
               settle
               call cmn.GotoRoom('rm_settlementgate')
               settle
               click gzz_settlementgate_statue_2
               settle
               click obj_statue_2_use_elf_2
               settle
               expect done use_elf_2_1)");
}

TEST_F(Level2ElfPlaces, WithTheElfThePlacesKeepTheirOwnPresses) {
  game.Act([&] {
    game.game().profile_state.Progress().steps["get_elf_1"].use = true;
    game.world().profiles.Save();
  });
  game.Play(R"(restart
               expect holds inv_elf_2
               call cmn.SetEventDone('see_sam'); common.LevelSwitch('level2')
               settle
               call cmn.GotoRoom('rm_settlementgate')
               settle
               click gzz_settlementgate_statue_2
               settle
               click obj_statue_2_use_elf_2
               settle
               expect not done use_elf_2_1)");
  EXPECT_EQ(game.world().hints.Find("use_elf_2_1")->type, HintType::Use);
}

}  // namespace
}  // namespace curio
