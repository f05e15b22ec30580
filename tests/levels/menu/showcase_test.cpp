/*
 * Plays the rm_moregames room from inside another chapter and checks which pages its buttons open
 * and how its pictures enlarge and close. Enter must come before the clicks, because it returns
 * only once the room is on screen, active and taking input.
 */
#include <gtest/gtest.h>

#include "levels/menu/visit.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/shell.h"

namespace curio {
namespace {

TEST(Showcase, StoreButtonsOpenThePageForThisComputer) {
  Visitor game("rm_moregames");
  game.Enter();
  game.Play("click btn_moregames_button_vz13\n wait 0.5\n expect prop spr_moregames_button_vz13_focus alpha 0.8");
  // The platform changes between the two clicks, so the second address names mac only if it is
  // looked up at the click.
  game.platform().device.platform = PlatformKind::Mac;
  game.Play("click btn_moregames_button_vz2");
  EXPECT_EQ(game.platform().shell.OpenedPages(),
            (std::vector<std::string>{"https://example.com/games/13/windows/collectors",
                                      "https://example.com/games/2/mac/collectors"}));
}

TEST(Showcase, PicturesEnlargeAndCloseAgain) {
  Visitor game("rm_moregames");
  // Set before the room opens, since the light is expected to be off from the start.
  game.platform().display.SetPerformance(PerformanceMode::Reduced);
  game.Enter();
  game.Play(R"(
    expect prop spr_moregames_light active off
    click obj_moregames_game4
    settle
    expect zone zz_vz4
    expect prop zz_vz4 parent subroom)");
  EXPECT_GT(game.Object("subroom")->z, game.Object("rm_moregames")->z) << "the enlarged view is drawn under the room";
  game.Play(R"(
    click subroom_input
    click obj_moregames_game9
    settle
    expect zone zz_vz9
    expect not shown zz_vz4)");
}

}  // namespace
}  // namespace curio
