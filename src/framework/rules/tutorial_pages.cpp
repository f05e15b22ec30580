/*
 * Builds the table that Tutorial keeps and searches by name, so the order of the rows has no
 * effect on which page shows. A name without a row, such as "tutorial_page_13", is never shown,
 * whatever the profile's flags say.
 */
#include "framework/rules/tutorial_pages.h"

namespace curio {
namespace {

// These two name the noskip field in the rows. A player who declined the tutorial misses the SKIP
// pages, except those that Tutorial lists as essential.
constexpr bool NOSKIP = true;
constexpr bool SKIP = false;

// The side from which an arrow points at its target.
constexpr double FROM_ABOVE = 3.14;
// The angles are in radians: about a quarter turn here, the opposite quarter for the left, and
// half a turn for above. A row's offset should suit its side: {150, 0} goes with the right, {-80,
// 0} with the left and {0, -100} with above, as y grows downwards.
constexpr double FROM_RIGHT = 1.57;
constexpr double FROM_LEFT = -1.57;

}  // namespace

// The names are views of string literals, so they stay valid in any copy of the table.
std::vector<TutorialPage> TutorialPages() {
  return {
      {"tutorial_page_1", {512, 300}, NOSKIP, {}},
      {"tutorial_page_2", {512, 300}, NOSKIP, {}},
      {"tutorial_page_3", {512, 300}, SKIP, {{"gzz_street_switchboard", {-80, 0}, FROM_LEFT}}},
      {"tutorial_page_4", {512, 450}, SKIP, {{"spr_switchboard_wirepiece", {0, -100}, FROM_ABOVE}}},
      {"tutorial_page_5", {512, 450}, SKIP, {{"obj_int_frame_subroom_button_zz_switchboard", {0, -70}, FROM_ABOVE}}},
      {"tutorial_page_6", {512, 300}, SKIP, {{"inv_smallwire", {0, -70}, FROM_ABOVE}}},
      {"tutorial_page_7", {512, 300}, SKIP, {{"", {0, -70}, FROM_ABOVE}}},
      {"tutorial_page_8", {512, 300}, SKIP, {{"gzz_frontroom_wardrobe", {-80, 0}, FROM_LEFT}}},
      {"tutorial_page_9", {512, 300}, NOSKIP, {{"inv_wirepiece", {0, -70}, FROM_ABOVE}}},
      {"tutorial_page_10", {512, 300}, SKIP, {{"gho_shop_pantry", {-80, 0}, FROM_LEFT}}},
      {"tutorial_page_11", {512, 300}, SKIP, {}},
      {"tutorial_page_12", {512, 300}, SKIP, {{"obj_int_taskpanel_impl", {0, -100}, FROM_ABOVE}}},
      {"tutorial_page_14", {512, 300}, NOSKIP, {{"spr_int_button_collectibles_back", {200, 0}, FROM_RIGHT}}},
      {"tutorial_page_15", {512, 300}, NOSKIP, {{"spr_int_button_collectibles2_back", {200, 0}, FROM_RIGHT}}},
      {"tutorial_page_16", {512, 300}, SKIP, {{"obj_int_button_info_impl", {512, 200}, FROM_ABOVE}}},
      {"tutorial_page_17",
       {512, 300},
       SKIP,
       {{"obj_int_button_skip_impl", {0, -100}, FROM_ABOVE}, {"obj_int_button_reset_impl", {150, 0}, FROM_RIGHT}}},
      {"tutorial_page_18", {512, 150}, NOSKIP, {{"obj_frontroom_clk_collect", {0, -80}, FROM_ABOVE}}},
      {"tutorial_page_19", {750, 150}, SKIP, {{"obj_smallwire_clk_wire_1", {150, 0}, FROM_RIGHT}}},
      {"tutorial_page_20", {512, 250}, NOSKIP, {{"obj_int_taskpanel_impl", {0, -100}, FROM_ABOVE}}},
      {"tutorial_page_21", {512, 250}, NOSKIP, {{"obj_int_taskpanel_impl", {0, -100}, FROM_ABOVE}}},
      {"tutorial_page_22",
       {512, 250},
       NOSKIP,
       {{"spr_oftrailer_boat_1_cover", {0, -80}, FROM_ABOVE}, {"spr_oftrailer_boat_2_cover", {0, -50}, FROM_ABOVE}}},
      {"tutorial_page_23", {512, 250}, NOSKIP, {}},
  };
}

}  // namespace curio
