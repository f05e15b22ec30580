// Words that show for a few seconds only, while no script can rest: the caption above the bar that names where an
// exit leads while the pointer rests on it, and the cards of the scenes that play as a place is first seen. The words
// on the screen are read while they show.

#include <gtest/gtest.h>

#include "platform/format.h"
#include "runner/lettering.h"
#include "runner/test_game.h"

namespace curio {
namespace {

constexpr std::string_view TO_THE_EXTRAS = R"(
story won
start menu game
settle
if shown dialog_common_button_center then click dialog_common_button_center
settle
click menu_but_extra
until room rm_extra
settle
)";

void ExpectReadable(TestGame& game) {
  for (const LetteringFinding& finding : CheckLettering(game.platform())) ADD_FAILURE() << finding.Describe();
}

TEST(PassingWords, TheLaboratorysCaptionLeavesTheOfficesLabelsClear) {
  TestGame game;
  game.Play(TO_THE_EXTRAS);
  game.Play(R"(
    walk levelext/chapter until clk_irondoor_4
    settle
    expect room rm_orderstaffoffice
    move 900 100
    wait 0.5
    hover grm_orderstaffoffice_laboratoty_4
    wait 0.6
    expect prop txt_int_popup shown The Laboratory
    expect prop obj_int_popup_impl alpha 1
  )");
  ExpectReadable(game);
}

TEST(PassingWords, TheSmokesCardKeepsOffTheCableWayCabin) {
  TestGame game;
  game.Play(R"(
    start levelext
    until pressable obj_cablewaystop_4_clk_see_smokehill
    click obj_cablewaystop_4_clk_see_smokehill
    wait 1
    expect prop anm_cablewaystop_4_smokehill alpha 1
  )");
  ExpectReadable(game);
}

TEST(PassingWords, TheBurningHousesCardKeepsOffSophieAndTheHandBell) {
  TestGame game;
  game.Play(R"(
    start levelext
    walk levelext/rm_cablewaystop_4
    until pressable obj_mansion_4_clk_see_trouble
    click obj_mansion_4_clk_see_trouble
    wait 1
    expect prop anm_mansion_4_trouble alpha 1
  )");
  ExpectReadable(game);
}

}  // namespace
}  // namespace curio
