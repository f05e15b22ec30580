// The elf of chapter 1 comes along into chapter 3 as an item, or his two places of the chapter are pressed instead.

#include <gtest/gtest.h>

#include "framework/core/game.h"
#include "framework/core/profiles.h"
#include "framework/rules/hints.h"
#include "levels/kit/story_location.h"
#include "levels/level3/level3.h"
#include "platform/assets.h"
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
    PassThrough();
    Event(step_).Hint({.type = HintType::Use, .inv_obj = "inv_elf_3", .use_place = place_, .room = name});
  }

  std::string step_;
  std::string place_;
};

struct Place {
  const char* location;
  const char* step;
  const char* place;
};
constexpr Place PLACES[] = {{"rm_carparkbybar", "use_elf_3_1", "obj_sign_3_use_elf_3"},
                            {"rm_entrancehall", "use_elf_3_2", "obj_cloackroom_use_elf_3"}};

class Level3ElfPlaces : public testing::Test {
 protected:
  Level3ElfPlaces() {
    ChapterEntry chapter = level3::Entry();
    for (const Place& it : PLACES) {
      if (chapter.FindLocation(it.location)) continue;
      chapter.locations.push_back(LocationOf<ElfPlace>(it.location, std::string(it.step), std::string(it.place)));
      game.setup.push_back([location = std::string(it.location)](Platform& platform) {
        platform.assets.Mount("assets/levels/level3/" + location, "tests/levels/level3/elf_places/" + location);
      });
    }
    game.chapters.push_back(std::move(chapter));
    game.Play("start level3\n settle");
  }

  void ExpectHints(HintType type) {
    for (const Place& it : PLACES) {
      const HintRecord* hint = game.world().hints.Find(it.step);
      ASSERT_NE(hint, nullptr) << it.step;
      EXPECT_EQ(hint->type, type) << it.step;
      EXPECT_EQ(hint->use_place, it.place) << it.step;
    }
  }

  TestGame game;
};

// Also on a profile that never loaded chapter 1 and so has no record of the choice; again after every load.
TEST_F(Level3ElfPlaces, WithoutTheElfHisPlacesAreHintedAsPressesAndShowWhatHeWouldHaveDone) {
  game.Play(R"(expect not holds inv_elf_3
               expect saved progress.std.get_elf_1 nil
               expect not prop vid_sign_3_elf visible on
               expect prop anm_sign_3_click_elf visible on
               expect prop spr_cloackroom_bottle_3 visible on
               expect not prop vid_cloackroom_use_elf_1 visible on)");
  ExpectHints(HintType::Click);
  game.Play("restart");
  ExpectHints(HintType::Click);
  game.Play("expect prop anm_sign_3_click_elf visible on");
}

TEST_F(Level3ElfPlaces, WithTheElfTheBarHoldsHimAndHisPlacesTakeHimAsAnItem) {
  game.Act([&] {
    game.game().profile_state.Progress().steps["get_elf_1"].use = true;
    game.world().profiles.Save();
  });
  game.Play(R"(restart
               expect holds inv_elf_3
               expect prop vid_cloackroom_use_elf_1 visible on
               expect not prop anm_sign_3_click_elf visible on)");
  ExpectHints(HintType::Use);
}

}  // namespace
}  // namespace curio
