// On a phone the back key can close a close-up view or a zone while the use that brings its puzzle up plays, at any
// moment of it. The use counts, and the puzzle's buttons wait for the next opening instead of standing over the
// location in place of the hint button and the bar.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner/test_game.h"

namespace curio {
namespace {

struct LastUse {
  const char* place;
  const char* arrive;  // up to the moment before the last use
  const char* use;
  const char* step;
  std::vector<double> moments;  // seconds after the drop or press
};

const char* const LEVEL3 = R"(start level3
  settle
  call common_impl.TutorialShow('tutorial_page_1')
  click obj_int_tutorial_buttons_right
)";

const std::vector<LastUse> LAST_USES = {
    {"toolbox",
     "start levelext\n walk levelext/rm_cablewaystop_4 until use_locksmithbadge_4_1\n"
     "if not shown int_deploy_inv_exit then click inv_toolbox_4",
     "drag inv_locksmithbadge_4_2 obj_toolbox_4_use_locksmithbadge",
     "use_locksmithbadge_4_2",
     {0.1, 1.2, 1.6}},
    {"cryptex",
     "story won\n start menu game\n settle\n if shown dialog_common_button_center then click "
     "dialog_common_button_center\n settle\n click menu_but_extra\n until room rm_extra\n settle\n"
     "walk levelext/chapter until use_cryptexpart_4_2\n if not shown int_deploy_inv_exit then click inv_cryptex_4",
     "drag inv_cryptexpart_4_3 obj_cryptex_4_use_cryptexpart_4_1",
     "use_cryptexpart_4_3",
     {0.2, 0.29}},
    {"toy",
     "walk level1\n walk level2/chapter until use_toypart_2_2\n if not shown int_deploy_inv_exit then click inv_toy_2",
     "drag inv_toypart_2_3 obj_toy_2_use_toypart_2_1",
     "use_toypart_2_3",
     {0.1, 0.55}},
    {"key case",
     "start level1\n walk level1/chapter until use_burningpetards\n walk level1/notice\n"
     "repeat 4 walk level1/next_line\n walk level1/notice\n click inv_keycase",
     "click obj_keycase_clk_case",
     "clk_case",
     {0.05, 0.35}},
    {"hatch",
     "walk level3/chapter until clk_trolley\n if not zone zz_hatch_3 then click gzz_backyard_3_hatch_3",
     "drag inv_hatchpiece obj_hatch_3_use_hatchpiece",
     "use_hatchpiece",
     {0.05, 0.6}},
    {"sign",
     "walk level3/chapter until get_barsymbol\n settle\n drag inv_barsymbol gzz_carparkbybar_sign_3",
     "drag inv_barsymbol obj_sign_3_use_barsymbol",
     "use_barsymbol",
     {0.05, 0.6}},
};

TEST(BackKeyDuringLastUse, TheUseCountsAndThePuzzleWaitsForTheNextOpening) {
  for (const LastUse& last : LAST_USES) {
    for (const double moment : last.moments) {
      const std::string arrive = std::string(last.arrive).starts_with("walk level3") ? LEVEL3 + std::string(last.arrive)
                                                                                     : std::string(last.arrive);
      TestGame game;
      EXPECT_NO_THROW(game.Play("platform android\n" + arrive + "\n settle\n" + last.use + "\n wait " +
                                std::to_string(moment) + "\n key back\n settle\n expect done " + last.step +
                                R"(
                   expect not shown int_deploy_inv_exit
                   expect not zone
                   expect not shown obj_int_button_skip_button
                   expect pressable obj_int_button_hint_button
                   expect pressable spr_int_inventory)"))
          << last.place << ", the key at " << moment << " s";
    }
  }
}

}  // namespace
}  // namespace curio
