// While the pointer rests on an exit, the caption above the bar names where it leads; it lies clear of the place's
// labels. It stays up for only a moment, so no rest of a script ever sees it and the words are read while it shows.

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

void ExpectReadableWhileTheCaptionShows(TestGame& game, std::string_view exit, std::string_view caption) {
  game.Play(Cat("move 900 100\n wait 0.5\n hover ", exit, "\n wait 0.6\n expect prop txt_int_popup shown ", caption,
                "\n expect prop obj_int_popup_impl alpha 1"));
  for (const LetteringFinding& finding : CheckLettering(game.platform())) ADD_FAILURE() << finding.Describe();
}

TEST(ExitCaption, TheLaboratorysLeavesTheOfficesLabelsClear) {
  TestGame game;
  game.Play(TO_THE_EXTRAS);
  game.Play("walk levelext/chapter until clk_irondoor_4\n settle\n expect room rm_orderstaffoffice");
  ExpectReadableWhileTheCaptionShows(game, "grm_orderstaffoffice_laboratoty_4", "The Laboratory");
}

}  // namespace
}  // namespace curio
