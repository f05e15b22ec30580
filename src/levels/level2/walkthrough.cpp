#include "levels/kit/action.h"
#include "levels/level2/level2.h"

namespace curio::level2 {

// Step, where it is done ("" inside an item), and what must be done first. The order is the order of the story: among
// equally near steps the hint shows the first, and a load replays them from the top, so a give comes before its use.
// A step that has a hint but no zone (a film, a conversation) waits for what really starts it, or it would win every
// hint in its location.
std::vector<WalkthroughRow> Walkthrough() {
  return {
      // The greenhouse, after the crossing into the professor's world
      {"beg_level2"},
      {"opn_greenhouse_2"},
      {"see_intro_2"},
      {"see_wounded"},

      // The riverside: the travel bag
      {"opn_riverside"},
      {"see_flowing"},
      {"get_travelbag", "rm_riverside", Names{"see_flowing"}},
      {"get_mitten", "rm_riverside", Names{"see_flowing"}},
      {"get_bagpart_2_1", "rm_riverside", Names{"see_flowing"}},
      {"use_mitten", "rm_riverside", Names{"get_mitten"}},
      {"get_scoopnet", "rm_riverside", Names{"use_mitten"}},
      {"get_can_2", "rm_riverside", Names{"use_mitten"}},
      {"use_scoopnet", "rm_riverside", Names{"get_scoopnet"}},
      {"get_bagpart_2_2", "rm_riverside", Names{"use_scoopnet"}},
      {"use_bagpart_2_1", "", Names{"get_bagpart_2_1"}},
      {"use_bagpart_2_2", "", Names{"get_bagpart_2_2"}},
      {"clk_travelbag", "", Names{"use_bagpart_2_2", "use_bagpart_2_1"}},
      {"see_videodiary"},
      {"get_nippersforhose", "", Names{"clk_travelbag"}},
      {"get_trailerkey", "", Names{"clk_travelbag"}},
      {"use_nippersforhose", "rm_riverside", Names{"get_nippersforhose"}},

      // The riverside: fuel for the motor boat, and its screw from the trailer
      {"get_hosepart_2", "rm_riverside", Names{"use_nippersforhose"}},
      {"use_can_2", "rm_riverside", Names{"get_can_2"}},
      {"clk_can_2", "rm_riverside", Names{"use_can_2"}},
      {"clk_capbarrel", "rm_riverside", Names{"see_flowing"}},
      {"use_hosepart_2", "rm_riverside", Names{"get_hosepart_2", "clk_can_2", "clk_capbarrel"}},
      {"get_canwithgasoline", "rm_riverside", Names{"use_hosepart_2"}},
      {"clk_motorboatcap", "rm_riverside", Names{"see_flowing"}},
      {"use_canwithgasoline", "rm_riverside", Names{"get_canwithgasoline", "clk_motorboatcap"}},
      {"use_trailerkey", "rm_riverside", Names{"get_trailerkey"}},
      {"clk_trailerkey", "rm_riverside", Names{"use_trailerkey"}},
      {"opn_oftrailer", "rm_riverside", Names{"clk_trailerkey"}},
      {"win_oftrailer", "rm_riverside", Names{"clk_trailerkey"}},
      {"use_propellingscrew", "rm_riverside", Names{"win_oftrailer"}},
      {"clk_motorboat", "rm_riverside", Names{"use_canwithgasoline", "use_propellingscrew"}},
      {"see_swim", "rm_riverside", Names{"clk_motorboat"}},

      // The settlement gate. Sam stands in the way until he has had his say.
      {"opn_settlementgate", "rm_settlementgate", Names{"see_swim"}},
      {"see_sam", "rm_settlementgate", Names{"opn_settlementgate"}},
      {"get_toypart_2_1", "rm_settlementgate", Names{"see_sam"}},
      {"get_toypart_2_2", "rm_settlementgate", Names{"see_sam"}},
      {"use_elf_2_1", "rm_settlementgate", Names{"see_sam"}},
      {"get_toypart_2_3", "rm_settlementgate", Names{"use_elf_2_1"}},
      {"get_toy_2", "rm_settlementgate", Names{"see_sam"}},
      {"use_toypart_2_1", "", Names{"get_toy_2", "get_toypart_2_1"}},
      {"use_toypart_2_2", "", Names{"get_toy_2", "get_toypart_2_2"}},
      {"use_toypart_2_3", "", Names{"get_toy_2", "get_toypart_2_3"}},
      {"win_toy_2", "", Names{"use_toypart_2_1", "use_toypart_2_2", "use_toypart_2_3"}},
      {"get_scissors_2", "", Names{"win_toy_2"}},
      {"use_scissors_2", "rm_settlementgate", Names{"get_scissors_2"}},
      {"get_turningknob_2", "rm_settlementgate", Names{"use_scissors_2"}},
      {"get_campingsymbol_2_1", "rm_settlementgate", Names{"use_scissors_2"}},
      {"get_repairsign_2_1", "rm_settlementgate", Names{"see_sam"}},
      {"get_matches_2", "rm_settlementgate", Names{"see_sam"}},
      {"get_plank_2_1", "rm_settlementgate", Names{"see_sam"}},
      {"use_matches_2", "rm_settlementgate", Names{"get_matches_2"}},
      {"get_axe_2", "rm_settlementgate", Names{"use_matches_2"}},
      {"use_axe_2", "rm_settlementgate", Names{"get_axe_2", "use_elf_2_1"}},
      {"get_trianglekey_2", "rm_settlementgate", Names{"use_axe_2"}},
      {"use_turningknob_2", "rm_settlementgate", Names{"get_turningknob_2"}},
      {"use_trianglekey_2", "rm_settlementgate", Names{"get_trianglekey_2"}},
      {"win_ofbarrier", "rm_settlementgate", Names{"use_turningknob_2", "use_trianglekey_2"}},
      {"see_openbarrier", "rm_settlementgate", Names{"win_ofbarrier"}},

      // The grim glade: the bank of snow and the helicopter
      {"opn_grimglade", "rm_grimglade", Names{"see_openbarrier"}},
      {"see_marta", "rm_grimglade", Names{"opn_grimglade"}},
      {"get_plank_2_2", "rm_grimglade", Names{"opn_grimglade"}},
      {"use_elf_2_2", "rm_grimglade", Names{"get_plank_2_2"}},
      {"get_wick", "rm_grimglade", Names{"use_elf_2_2"}},
      {"get_doorknob_2", "rm_grimglade", Names{"use_elf_2_2"}},
      {"use_doorknob_2", "rm_grimglade", Names{"get_doorknob_2"}},
      {"clk_helicopter_handle", "rm_grimglade", Names{"use_doorknob_2"}},
      {"get_hammer_2", "rm_grimglade", Names{"opn_grimglade"}},
      {"use_hexagon_2", "rm_grimglade", Names{"clk_helicopter_handle"}},
      {"get_stunstick", "rm_grimglade", Names{"use_hexagon_2"}},
      {"get_nails_2", "rm_grimglade", Names{"use_hexagon_2"}},

      // The tent's wires, and the tree hollow
      {"get_sidecutter_2", "rm_grimglade", Names{"opn_grimglade"}},
      {"use_sidecutter_2", "rm_settlementgate", Names{"get_sidecutter_2", "use_scissors_2"}},
      {"get_plank_2_3", "rm_settlementgate", Names{"use_sidecutter_2"}},
      {"get_lifeguardbage_2_1", "rm_settlementgate", Names{"use_sidecutter_2"}},
      {"use_plank_2_3", "rm_grimglade", Names{"get_plank_2_1", "get_plank_2_2", "get_plank_2_3", "get_sidecutter_2"}},
      {"use_nails_2", "rm_grimglade", Names{"use_plank_2_3", "get_nails_2"}},
      {"use_hammer_2", "rm_grimglade", Names{"use_nails_2", "get_hammer_2"}},

      // The lamp, lit for the tree hollow
      {"get_bettylamp_2", "rm_grimglade", Names{"see_marta"}},
      {"clk_bettylamp_1", "", Names{"get_bettylamp_2"}},
      {"use_wick", "", Names{"clk_bettylamp_1", "get_wick"}},
      {"use_matches_2_1", "", Names{"use_wick", "use_matches_2"}},
      {"clk_bettylamp_2", "", Names{"use_matches_2_1"}},
      {"get_brightlamp", "", Names{"clk_bettylamp_2"}},
      {"use_brightlamp", "rm_grimglade", Names{"use_hammer_2", "get_brightlamp"}},
      {"opn_squirrel", "rm_grimglade", Names{"use_brightlamp"}},
      {"win_squirrel", "rm_grimglade", Names{"use_brightlamp"}},

      // Freeing Marta, and the fight
      {"use_lifeguardbage_2_1", "rm_grimglade", Names{"clk_helicopter_handle", "get_lifeguardbage_2_1"}},
      {"use_lifeguardbage_2_2", "rm_grimglade", Names{"clk_helicopter_handle", "win_squirrel"}},
      {"get_longpruners", "rm_grimglade", Names{"use_lifeguardbage_2_1", "use_lifeguardbage_2_2"}},
      {"use_longpruners", "rm_grimglade", Names{"get_longpruners", "see_marta"}},
      {"clk_marta_1", "rm_grimglade", Names{"use_longpruners"}},
      {"see_attack_arachnid", "rm_grimglade", Names{"clk_marta_1"}},
      {"use_stunstick", "mg_bossfight", Names{"see_attack_arachnid", "get_stunstick"}},
      {"win_bossfight", "rm_grimglade", Names{"see_attack_arachnid", "use_stunstick"}},
      {"see_turn_back", "rm_grimglade", Names{"win_bossfight"}},
      // Its reaction marks Marta's transport, which the next row's clears: at a load they must replay in this order.
      {"clk_marta_2", "rm_grimglade", Names{"win_bossfight", "see_turn_back"}},
      {"see_glad_sam", "rm_settlementgate", Names{"clk_marta_2", "see_sam"}},

      // The settlement: Sam's gift and the free pick-ups
      {"opn_settlement", "rm_settlement", Names{"see_glad_sam"}},
      {"see_pleased_sam", "rm_settlement", Names{"opn_settlement"}},
      {"see_sam_go", "rm_settlement", Names{"see_pleased_sam"}},
      {"get_repairsign_2_2", "rm_settlement", Names{"opn_settlement"}},
      {"get_repairsign_2_3", "rm_settlement", Names{"opn_settlement"}},

      // The repair signs open the case in the bank of snow; its crowbar opens the porch
      {"use_repairsign_2_1", "rm_grimglade", Names{"use_elf_2_2", "get_repairsign_2_1"}},
      {"use_repairsign_2_2", "rm_grimglade", Names{"use_elf_2_2", "get_repairsign_2_2"}},
      {"use_repairsign_2_3", "rm_grimglade", Names{"use_elf_2_2", "get_repairsign_2_3"}},
      {"clk_bankofsnow", "rm_grimglade", Names{"use_repairsign_2_1", "use_repairsign_2_2", "use_repairsign_2_3"}},
      {"get_crowbar_2", "rm_grimglade", Names{"clk_bankofsnow"}},
      {"use_crowbar_2", "rm_settlement", Names{"get_crowbar_2"}},
      {"win_porch", "rm_settlement", Names{"use_crowbar_2"}},

      // The signet opens the tent box; the dove and the plate
      {"use_signet_2", "rm_settlementgate", Names{"win_porch", "use_sidecutter_2"}},
      {"get_dove_2", "rm_settlementgate", Names{"use_signet_2"}},
      {"use_dove_2", "rm_settlement", Names{"get_dove_2"}},
      {"get_crossheadscrewdriver", "rm_settlement", Names{"opn_settlement"}},
      {"use_crossheadscrewdriver", "rm_settlementgate", Names{"get_crossheadscrewdriver", "use_elf_2_1"}},
      {"clk_plate", "rm_settlementgate", Names{"use_crossheadscrewdriver"}},
      {"get_campingsymbol_2_2", "rm_settlementgate", Names{"clk_plate"}},

      // The camper, the graveyard and the hacksaw
      {"use_campingsymbol_2_1", "rm_settlement", Names{"get_campingsymbol_2_1"}},
      {"use_campingsymbol_2_2", "rm_settlement", Names{"get_campingsymbol_2_2"}},
      {"win_camping", "rm_settlement", Names{"use_campingsymbol_2_1", "use_campingsymbol_2_2"}},
      {"get_angel_2", "rm_settlement", Names{"win_camping"}},
      {"get_sawweb", "rm_settlement", Names{"win_camping"}},
      {"use_angel_2", "rm_settlement", Names{"get_angel_2"}},
      {"get_topofskull", "rm_settlement", Names{"use_dove_2", "use_angel_2"}},
      {"use_topofskull", "", Names{"see_pleased_sam", "get_topofskull"}},
      {"get_hacksaw_2", "rm_settlement", Names{"opn_settlement"}},
      {"clk_bladeold", "", Names{"get_hacksaw_2"}},
      {"use_sawweb", "", Names{"clk_bladeold", "get_sawweb"}},
      {"get_workinghacksaw_2", "", Names{"use_sawweb"}},

      // The carriage gives the skull's other half; the amulet opens the way to the hiding place
      {"use_workinghacksaw_2", "rm_settlementgate", Names{"get_workinghacksaw_2"}},
      {"opn_ofcarriage", "rm_settlementgate", Names{"use_workinghacksaw_2"}},
      {"win_ofcarriage", "rm_settlementgate", Names{"use_workinghacksaw_2"}},
      {"use_bottomofskull", "", Names{"see_pleased_sam", "win_ofcarriage"}},
      {"get_amuletwithskull", "", Names{"use_topofskull", "use_bottomofskull"}},
      {"use_amuletwithskull", "rm_settlement", Names{"get_amuletwithskull"}},
      {"clk_frontpartofcar", "rm_settlement", Names{"use_amuletwithskull"}},

      // The hiding place: the iron door, the cabinet and the vice
      {"opn_hidingplace", "rm_hidingplace", Names{"use_amuletwithskull"}},
      {"see_movement_top", "rm_hidingplace", Names{"opn_hidingplace"}},
      {"use_elf_2_3", "rm_hidingplace", Names{"see_movement_top"}},
      {"get_portrait_2", "rm_hidingplace", Names{"use_elf_2_3"}},
      {"use_ruler_2", "rm_hidingplace", Names{"see_movement_top"}},
      {"clk_rules", "rm_hidingplace", Names{"use_ruler_2"}},
      {"get_signplatepart_2_2", "rm_hidingplace", Names{"clk_rules"}},
      {"get_glasscutter_2", "rm_hidingplace", Names{"clk_rules"}},
      {"get_vicehandle", "rm_hidingplace", Names{"see_movement_top"}},
      {"use_vicehandle", "rm_hidingplace", Names{"get_vicehandle"}},
      {"clk_vicehandle", "rm_hidingplace", Names{"use_vicehandle"}},
      {"get_centralelement", "rm_hidingplace", Names{"see_movement_top"}},
      {"get_gear", "rm_hidingplace", Names{"clk_vicehandle"}},

      // Back through the settlement and the gate with what the hiding place gave
      {"use_gear", "rm_settlement", Names{"get_gear", "win_camping"}},
      {"get_tinowl", "rm_settlement", Names{"use_gear"}},
      {"use_tinowl", "rm_hidingplace", Names{"get_tinowl"}},
      {"use_portrait_2", "rm_settlement", Names{"get_portrait_2"}},
      {"get_windrose", "rm_settlement", Names{"use_portrait_2"}},
      {"clk_statue", "rm_settlementgate", Names{"see_sam"}},
      {"use_windrose", "rm_settlementgate", Names{"get_windrose", "clk_statue"}},
      {"use_centralelement", "rm_settlementgate", Names{"use_windrose", "get_centralelement"}},
      {"get_signplatepart_2_3", "rm_settlementgate", Names{"use_centralelement"}},

      // The small cabinet's scene, the helicopter's last compartment and the glass cutter
      {"opn_ofsmallcabinet", "rm_hidingplace", Names{"use_tinowl"}},
      {"win_ofsmallcabinet", "rm_hidingplace", Names{"use_tinowl"}},
      {"use_jewelleryemblem", "rm_grimglade", Names{"clk_helicopter_handle", "win_ofsmallcabinet"}},
      {"get_artificialdiamond", "rm_grimglade", Names{"use_jewelleryemblem"}},
      {"use_artificialdiamond", "", Names{"get_glasscutter_2", "get_artificialdiamond"}},
      {"get_workingglasscutter", "", Names{"use_artificialdiamond"}},
      {"use_workingglasscutter", "rm_hidingplace", Names{"get_workingglasscutter"}},
      {"get_greenbutton", "rm_hidingplace", Names{"use_workingglasscutter"}},

      // The sign plate, the two buttons, the screen and the way on
      {"get_signplatepart_2_1", "rm_hidingplace", Names{"see_movement_top"}},
      {"use_signplatepart_2_1", "rm_hidingplace", Names{"get_signplatepart_2_1"}},
      {"use_signplatepart_2_2", "rm_hidingplace", Names{"get_signplatepart_2_2"}},
      {"use_signplatepart_2_3", "rm_hidingplace", Names{"get_signplatepart_2_3"}},
      {"win_signplate_2", "rm_hidingplace",
       Names{"use_signplatepart_2_1", "use_signplatepart_2_2", "use_signplatepart_2_3"}},
      {"get_bluebutton", "rm_hidingplace", Names{"win_signplate_2"}},
      {"use_bluebutton", "rm_hidingplace", Names{"get_bluebutton"}},
      {"use_greenbutton", "rm_hidingplace", Names{"get_greenbutton"}},
      {"win_screen", "rm_hidingplace", Names{"use_bluebutton", "use_greenbutton"}},
      {"clk_xiaosroom", "rm_hidingplace", Names{"win_screen"}},

      // Collectibles
      {"get_collect_item_2_1", "rm_riverside"},
      {"get_collect_item_2_2", "rm_grimglade"},
      {"get_collect_item_2_3", "rm_settlement"},
      {"get_collect2_obj_9", "rm_riverside"},
      {"get_collect2_obj_10", "rm_riverside"},
      {"get_collect2_obj_11", "rm_settlementgate"},
      {"get_collect2_obj_12", "rm_settlementgate"},
      {"get_collect2_obj_13", "rm_grimglade"},
      {"get_collect2_obj_14", "rm_settlement"},
      {"get_collect2_obj_15", "rm_settlement"},
      {"get_collect2_obj_16", "rm_hidingplace"},
      {"get_collect_morph_item_2_1", "rm_riverside"},
      {"get_collect_morph_item_2_2", "rm_settlementgate"},
      {"get_collect_morph_item_2_3", "rm_grimglade"},
      {"get_collect_morph_item_2_4", "rm_settlement"},
      {"get_collect_morph_item_2_5"},
  };
}

}  // namespace curio::level2
