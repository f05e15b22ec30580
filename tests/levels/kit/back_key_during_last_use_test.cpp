// On a phone the back key can close a close-up view or a zone while the use that brings its puzzle up plays, at any
// moment of it. The use counts, and the puzzle's buttons wait for the next opening instead of standing over the
// location in place of the hint button and the bar.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device_bridge.h"
#include "runner/test_game.h"

namespace curio {
namespace {

struct LastUse {
  const char* place;
  const char* closed;   // what the key closes, as a check
  const char* chapter;  // how the walk begins
  const char* arrive;   // up to the moment before the last use
  const char* use;
  const char* step;
  std::vector<double> moments;  // seconds after the drop or press
};

// Where a walk of each chapter can begin.
const char* const LEVEL1 = "start level1\n";
const char* const LEVEL2 = "walk level1\n";
const char* const LEVEL3 = R"(start level3
  settle
  call common_impl.TutorialShow('tutorial_page_1')
  click obj_int_tutorial_buttons_right
)";
const char* const LEVELEXT = R"(story won
  start menu game
  settle
  if shown dialog_common_button_center then click dialog_common_button_center
  settle
  click menu_but_extra
  until room rm_extra
  settle
)";

const std::vector<LastUse> LAST_USES = {
    {"toolbox",
     "shown deploy_inv_toolbox_4",
     "",
     "start levelext\n walk levelext/rm_cablewaystop_4 until use_locksmithbadge_4_1\n"
     "if not shown int_deploy_inv_exit then click inv_toolbox_4",
     "drag inv_locksmithbadge_4_2 obj_toolbox_4_use_locksmithbadge",
     "use_locksmithbadge_4_2",
     {0.1, 1.2, 1.6}},
    {"cryptex",
     "shown deploy_inv_cryptex_4",
     LEVELEXT,
     "walk levelext/chapter until use_cryptexpart_4_2\n if not shown int_deploy_inv_exit then click inv_cryptex_4",
     "drag inv_cryptexpart_4_3 obj_cryptex_4_use_cryptexpart_4_1",
     "use_cryptexpart_4_3",
     {0.2, 0.29}},
    {"toy",
     "shown deploy_inv_toy_2",
     LEVEL2,
     "walk level2/chapter until use_toypart_2_2\n if not shown int_deploy_inv_exit then click inv_toy_2",
     "drag inv_toypart_2_3 obj_toy_2_use_toypart_2_1",
     "use_toypart_2_3",
     {0.1, 0.55}},
    {"key case",
     "shown deploy_inv_keycase",
     LEVEL1,
     "walk level1/chapter until use_burningpetards\n walk level1/notice\n repeat 4 walk level1/next_line\n"
     "walk level1/notice\n click inv_keycase",
     "click obj_keycase_clk_case",
     "clk_case",
     {0.05, 0.35}},
    {"hatch",
     "zone zz_hatch_3",
     LEVEL3,
     "walk level3/chapter until clk_trolley\n if not zone zz_hatch_3 then click gzz_backyard_3_hatch_3",
     "drag inv_hatchpiece obj_hatch_3_use_hatchpiece",
     "use_hatchpiece",
     {0.05, 0.6}},
    {"sign",
     "zone zz_sign_3",
     LEVEL3,
     "walk level3/chapter until get_barsymbol\n settle\n drag inv_barsymbol gzz_carparkbybar_sign_3",
     "drag inv_barsymbol obj_sign_3_use_barsymbol",
     "use_barsymbol",
     {0.05, 0.6}},
    {"wall of honour",
     "zone zz_wallofhonor",
     LEVEL1,
     "walk level1/chapter until use_medal\n if not zone zz_wallofhonor then click gzz_hall_wallofhonor",
     "drag inv_statuette obj_wallofhonor_use_symbol",
     "use_statuette",
     {0.05, 0.6}},
    {"casket",
     "zone zz_window_mmg",
     LEVEL1,
     "walk level1/chapter until get_repairsign\n if not zone zz_window then click gzz_roof_window\n settle\n"
     "click gzz_window_gotommg",
     "drag inv_boxelement_1_1 obj_window_use_boxelement_1_1",
     "use_boxelement_1_1",
     {0.05, 0.2}},
    {"camper",
     "zone zz_camper",
     LEVEL2,
     "walk level2/chapter until use_campingsymbol_2_1\n if not zone zz_camper then click gzz_settlement_camper",
     "drag inv_campingsymbol_2_2 obj_camper_use_campingsymbol",
     "use_campingsymbol_2_2",
     {0.05, 0.6}},
    {"hiding place's sign plate",
     "zone zz_signplate_2",
     LEVEL2,
     "walk level2/chapter until get_greenbutton\n if not zone zz_signplate_2 then click gzz_hidingplace_signplate_2",
     "drag inv_signplatepart_2_3 obj_signplate_2_use_signplatepart_2_3",
     "use_signplatepart_2_3",
     {0.05, 0.25}},
    {"entrance door",
     "zone zz_entrancedoor_3",
     LEVEL3,
     "walk level3/chapter until get_cardkey_3\n if zone then click obj_int_frame_subroom_button_zz_tembrol_3\n"
     "settle\n click gzz_home_entrancedoor_3",
     "drag inv_cardkey_3 obj_entrancedoor_3_use_cardkey_3",
     "use_cardkey_3",
     {0.05, 0.6}},
    {"dark gate's sign plate",
     "zone zz_signplate",
     LEVELEXT,
     "walk levelext/chapter until use_signplatepart_4_2\n if not zone zz_signplate then click gzz_darkgate_signplate",
     "drag inv_signplatepart_4_3 obj_signplate_use_signplatepart_4_1",
     "use_signplatepart_4_3",
     {0.05, 0.4}},
};

TEST(BackKeyDuringLastUse, TheUseCountsAndThePuzzleWaitsForTheNextOpening) {
  for (const LastUse& last : LAST_USES) {
    for (const double moment : last.moments) {
      const std::string arrive = std::string(last.chapter) + last.arrive;
      TestGame game;
      EXPECT_NO_THROW(game.Play("platform android\n" + arrive + "\n settle\n" + last.use + "\n wait " +
                                std::to_string(moment) + "\n key back\n settle\n expect done " + last.step +
                                "\n expect not " + last.closed +
                                R"(
                   expect not shown int_deploy_inv_exit
                   expect not shown obj_int_button_skip_button
                   expect pressable obj_int_button_hint_button
                   expect pressable spr_int_inventory)"))
          << last.place << ", the key at " << moment << " s";
      // Nor is a touch screen's own drag gesture left off for a puzzle that is not shown.
      const std::vector<Value::List> gesture = game.platform().bridge.CallsOf("SetDragGesture");
      EXPECT_TRUE(gesture.empty() || gesture.back() == Value::List{true})
          << last.place << ", the key at " << moment << " s";
    }
  }
}

}  // namespace
}  // namespace curio
