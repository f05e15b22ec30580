#include "levels/kit/action.h"
#include "levels/level3/level3.h"

namespace curio::level3 {

// Step, where it is done ("" inside an item), and what must be done first. The order is the order of the story: among
// equally near steps the hint shows the first, and a load replays them from the top, so a give comes before its use.
// A step that has a hint waits for what really lets the player do it, or it would be offered at once; one without a
// hint (an entry, a film that plays by itself, a scene's first opening) waits for nothing.
std::vector<WalkthroughRow> Walkthrough() {
  return {
      // Xiao's room: the entry, Sophie and the tablet
      {"beg_level3"},
      {"opn_xiaosroom"},
      {"see_enterroom"},
      {"see_sophie"},
      {"opn_reasonofinvasion"},
      {"win_reasonofinvasion", "rm_xiaosroom", Names{"see_sophie"}},
      {"see_request"},

      // The tube, from the parts in three of the room's corners
      {"get_tubepart_3_1", "rm_xiaosroom", Names{"see_request"}},
      {"get_glue_3", "rm_xiaosroom", Names{"see_request"}},
      {"get_forceps", "rm_xiaosroom", Names{"see_request"}},
      {"use_ruler_3", "rm_xiaosroom", Names{"see_request"}},
      {"get_drawerhandle", "rm_xiaosroom", Names{"use_ruler_3"}},
      {"get_handkerchief", "rm_xiaosroom", Names{"use_ruler_3"}},
      {"use_glue_3", "rm_xiaosroom", Names{"get_glue_3"}},
      {"use_drawerhandle", "rm_xiaosroom", Names{"get_drawerhandle", "use_glue_3"}},
      {"get_tubepart_3_2", "rm_xiaosroom", Names{"use_drawerhandle"}},
      {"use_forceps", "rm_xiaosroom", Names{"get_forceps"}},
      {"get_tubepart_3_3", "rm_xiaosroom", Names{"use_forceps"}},
      {"use_tubepart_3_1", "", Names{"get_tubepart_3_1", "see_request"}},
      {"use_tubepart_3_2", "", Names{"get_tubepart_3_2", "see_request"}},
      {"use_tubepart_3_3", "", Names{"get_tubepart_3_3", "see_request"}},
      {"clk_tube", "", Names{"use_tubepart_3_1", "use_tubepart_3_2", "use_tubepart_3_3"}},
      {"get_lockdiagram", "", Names{"clk_tube"}},

      // The force field, and the way into the backyard
      {"use_lockdiagram", "rm_xiaosroom", Names{"get_lockdiagram"}},
      {"win_fieldremoval", "rm_xiaosroom", Names{"use_lockdiagram"}},
      {"see_openyard"},
      {"opn_backyard_3", "rm_backyard_3", Names{"see_openyard"}},

      // The drawer symbols open the wardrobe; its pendant opens the snow car, whose emblem opens the tile's stash
      {"get_drawersymbol_3_1", "rm_backyard_3", Names{"opn_backyard_3"}},
      {"get_drawersymbol_3_2", "rm_backyard_3", Names{"opn_backyard_3"}},
      {"get_drawersymbol_3_3", "rm_backyard_3", Names{"opn_backyard_3"}},
      {"use_drawersymbol_3_1", "rm_xiaosroom", Names{"get_drawersymbol_3_1"}},
      {"use_drawersymbol_3_2", "rm_xiaosroom", Names{"get_drawersymbol_3_2"}},
      {"use_drawersymbol_3_3", "rm_xiaosroom", Names{"get_drawersymbol_3_3"}},
      {"get_snowcarpendant", "rm_xiaosroom",
       Names{"use_drawersymbol_3_1", "use_drawersymbol_3_2", "use_drawersymbol_3_3"}},
      {"use_snowcarpendant", "rm_backyard_3", Names{"get_snowcarpendant"}},
      {"get_stashemblem", "rm_backyard_3", Names{"use_snowcarpendant"}},
      {"use_stashemblem", "rm_xiaosroom", Names{"get_stashemblem"}},
      {"get_lightning", "rm_xiaosroom", Names{"use_stashemblem"}},

      // The lightning opens the latch of the barn; the barn's scene gives the pump, which moves the trolley
      {"use_lightning", "rm_backyard_3", Names{"get_lightning"}},
      {"clk_latch_3", "rm_backyard_3", Names{"use_lightning"}},
      {"opn_ofbarn"},
      {"win_ofbarn", "rm_backyard_3", Names{"clk_latch_3"}},
      {"use_pump", "rm_backyard_3", Names{"win_ofbarn"}},
      {"clk_trolley", "rm_backyard_3", Names{"use_pump"}},

      // Snow from the hatch, boiled on the gas; the hot water melts the ice over the box
      {"get_pot", "rm_backyard_3", Names{"opn_backyard_3"}},
      {"use_pot", "rm_backyard_3", Names{"get_pot"}},
      {"get_potwithsnow", "rm_backyard_3", Names{"use_pot"}},
      {"clk_gas", "rm_xiaosroom", Names{"see_request"}},
      {"get_gaslighter", "rm_xiaosroom", Names{"use_drawersymbol_3_1", "use_drawersymbol_3_2", "use_drawersymbol_3_3"}},
      {"use_gaslighter", "rm_xiaosroom", Names{"get_gaslighter", "clk_gas"}},
      {"use_potwithsnow", "rm_xiaosroom", Names{"get_potwithsnow"}},
      {"get_potwithboilingwater", "rm_xiaosroom", Names{"use_potwithsnow", "use_gaslighter"}},
      {"use_potwithboilingwater", "rm_backyard_3", Names{"get_potwithboilingwater"}},
      {"clk_pieceofice", "rm_backyard_3", Names{"use_potwithboilingwater"}},
      {"get_umbrella", "rm_backyard_3", Names{"clk_pieceofice"}},
      {"get_hatchpiece", "rm_backyard_3", Names{"clk_pieceofice"}},

      // The umbrella reaches the fanny bag on the ladder; its search gives the clock hands. The search's win gives
      // them, never the pick-up, so the pick-up waits for itself and is never offered.
      {"use_umbrella", "rm_backyard_3", Names{"get_umbrella"}},
      {"get_fannybag", "rm_backyard_3", Names{"use_umbrella"}},
      {"clk_fannybag", "", Names{"get_fannybag"}},
      {"win_mini_ho_fannybag", "", Names{"clk_fannybag"}},
      {"get_clockhands", "", Names{"get_clockhands"}},

      // The clock: its hands and its bell open it over the microchip
      {"use_clockhands", "rm_xiaosroom", Names{"win_mini_ho_fannybag"}},
      {"get_bell", "rm_xiaosroom", Names{"use_drawersymbol_3_1", "use_drawersymbol_3_2", "use_drawersymbol_3_3"}},
      {"use_bell", "rm_xiaosroom", Names{"get_bell"}},
      {"get_microchip_3", "rm_xiaosroom", Names{"use_clockhands", "use_bell"}},
      {"use_microchip_3", "rm_xiaosroom", Names{"get_microchip_3"}},

      // The hatch's cage gives the battery; with the microchip it starts the device, and Sophie sends the player on
      {"use_hatchpiece", "rm_backyard_3", Names{"get_hatchpiece", "clk_trolley"}},
      {"win_hatch_3", "rm_backyard_3", Names{"use_hatchpiece"}},
      {"get_battery_3", "rm_backyard_3", Names{"win_hatch_3"}},
      {"use_battery_3", "rm_xiaosroom", Names{"get_battery_3"}},
      {"see_instructions"},
      {"clk_opncarparkbybar", "rm_xiaosroom", Names{"see_instructions"}},

      // The car park: the arrival, and the scene whose press area lies over every gate until it has played
      {"opn_carparkbybar", "rm_carparkbybar", Names{"clk_opncarparkbybar"}},
      {"see_spacetime_movement", "rm_carparkbybar", Names{"opn_carparkbybar"}},
      {"see_suitable_transport", "rm_carparkbybar", Names{"see_spacetime_movement"}},

      // The symbol base and its pieces
      {"get_note_3", "rm_carparkbybar", Names{"see_suitable_transport"}},
      {"use_note_3", "rm_carparkbybar", Names{"get_note_3"}},
      {"get_symbolpiece_3_3", "rm_carparkbybar", Names{"use_note_3"}},
      {"get_boxforscrewdrivers", "rm_carparkbybar", Names{"see_suitable_transport"}},
      {"use_elf_3_1", "rm_carparkbybar", Names{"get_boxforscrewdrivers"}},
      {"get_symbolpiece_3_2", "rm_carparkbybar", Names{"use_elf_3_1"}},
      {"get_symbolpiece_3_1", "rm_carparkbybar", Names{"see_suitable_transport"}},
      {"get_symbolbase", "rm_carparkbybar", Names{"see_suitable_transport"}},
      {"use_glue_3_2", "", Names{"get_symbolbase", "use_glue_3"}},
      {"use_symbolpiece_3_1", "", Names{"use_glue_3_2", "get_symbolpiece_3_1"}},
      {"use_symbolpiece_3_2", "", Names{"use_glue_3_2", "get_symbolpiece_3_2"}},
      {"use_symbolpiece_3_3", "", Names{"use_glue_3_2", "get_symbolpiece_3_3"}},
      {"get_barsymbol", "", Names{"use_symbolpiece_3_1", "use_symbolpiece_3_2", "use_symbolpiece_3_3"}},

      // The bar symbol starts the sign's picture, which frees the caduceus and the box key
      {"use_barsymbol", "rm_carparkbybar", Names{"get_barsymbol"}},
      {"win_picture", "rm_carparkbybar", Names{"use_barsymbol"}},
      {"get_caduceus", "rm_carparkbybar", Names{"win_picture"}},
      {"use_caduceus", "rm_carparkbybar", Names{"get_caduceus"}},
      {"get_patch_3", "rm_carparkbybar", Names{"use_caduceus"}},
      {"get_boxkey_3", "rm_carparkbybar", Names{"win_picture"}},
      {"use_boxkey_3", "", Names{"get_boxforscrewdrivers", "get_boxkey_3"}},
      {"clk_box", "", Names{"use_boxkey_3"}},
      {"get_flatscrewdriver", "", Names{"clk_box"}},

      // The cabriolet: its coordinates, the navigator and the patch; the drive, and the trip to the house
      {"use_flatscrewdriver", "rm_carparkbybar", Names{"get_flatscrewdriver"}},
      {"clk_coord", "rm_carparkbybar", Names{"use_flatscrewdriver"}},
      {"use_navigator", "rm_carparkbybar", Names{"see_instructions", "see_suitable_transport"}},
      {"use_patch_3", "rm_carparkbybar", Names{"get_patch_3", "use_navigator"}},
      {"win_navigation", "rm_carparkbybar", Names{"use_navigator", "use_patch_3", "clk_coord"}},
      {"see_triptohouse"},

      // The house: the garage gate, the shard and the pond's scene
      {"opn_home", "rm_home", Names{"see_triptohouse"}},
      {"get_gatepart_3_1", "rm_home", Names{"opn_home"}},
      {"get_gatepart_3_2", "rm_home", Names{"opn_home"}},
      {"use_gatepart_3_1", "rm_home", Names{"get_gatepart_3_1", "get_gatepart_3_2"}},
      {"clk_gatepart", "rm_home", Names{"use_gatepart_3_1"}},
      {"use_handkerchief", "rm_home", Names{"get_handkerchief", "clk_gatepart"}},
      {"get_shard", "rm_home", Names{"use_handkerchief"}},
      {"use_shard", "rm_home", Names{"get_shard"}},
      {"opn_wonderpond"},
      {"win_wonderpond", "rm_home", Names{"use_shard"}},

      // The electropruner clears the upper door; the fence's fish frees the symbol behind which lies the card key
      {"get_electropruner", "rm_home", Names{"clk_gatepart"}},
      {"use_sliderbutton", "", Names{"get_electropruner", "win_wonderpond"}},
      {"clk_electropruner_1", "", Names{"use_sliderbutton"}},
      {"clk_electropruner_2", "", Names{"clk_electropruner_1"}},
      {"get_workingelectropruner", "", Names{"clk_electropruner_2"}},
      {"use_workingelectropruner", "rm_home", Names{"get_workingelectropruner"}},
      {"get_fishpiece", "rm_home", Names{"opn_home"}},
      {"use_fishpiece", "rm_home", Names{"get_fishpiece"}},
      {"get_tembrolsymbol", "rm_home", Names{"use_fishpiece"}},
      {"get_walletpart_3_1", "rm_home", Names{"use_fishpiece"}},
      {"use_tembrolsymbol", "rm_home", Names{"get_tembrolsymbol", "use_workingelectropruner"}},
      {"get_cardkey_3", "rm_home", Names{"use_tembrolsymbol"}},
      {"use_cardkey_3", "rm_home", Names{"get_cardkey_3"}},
      {"win_entrancedoor", "rm_home", Names{"use_cardkey_3"}},
      {"get_wallet_3", "rm_home", Names{"opn_home"}},
      {"get_halfrounddecoration", "rm_home", Names{"opn_home"}},

      // The entrance hall: what it shows of the workshop, and the characters for the house's lower door
      {"opn_entrancehall", "rm_entrancehall", Names{"win_entrancedoor"}},
      {"see_workshop", "rm_entrancehall", Names{"opn_entrancehall"}},
      {"get_character_3_1", "rm_entrancehall", Names{"see_workshop"}},
      {"get_character_3_2", "rm_entrancehall", Names{"see_workshop"}},
      {"use_character_3_1", "rm_home", Names{"get_character_3_1"}},
      {"use_character_3_2", "rm_home", Names{"get_character_3_2"}},
      {"get_cloackroomkey", "rm_home", Names{"use_character_3_1", "use_character_3_2"}},

      // The cloakroom's key gives the car emblem, which opens the pickup truck's scene
      {"use_cloackroomkey", "rm_entrancehall", Names{"get_cloackroomkey"}},
      {"clk_cloackroomkey", "rm_entrancehall", Names{"use_cloackroomkey"}},
      {"get_caremblem", "rm_entrancehall", Names{"clk_cloackroomkey"}},
      {"use_caremblem", "rm_home", Names{"get_caremblem", "clk_gatepart"}},
      {"opn_pickuptruck"},
      {"win_pickuptruck", "rm_home", Names{"use_caremblem"}},

      // The wallet's three parts and its note give the triangle; with the half-round it opens the ceiling
      {"get_walletpart_3_2", "rm_entrancehall", Names{"see_workshop"}},
      {"get_walletpart_3_3", "rm_entrancehall", Names{"see_workshop"}},
      {"use_walletpart_3_1", "", Names{"get_wallet_3", "get_walletpart_3_1"}},
      {"use_walletpart_3_2", "", Names{"get_wallet_3", "get_walletpart_3_2"}},
      {"use_walletpart_3_3", "", Names{"get_wallet_3", "get_walletpart_3_3"}},
      {"clk_wallet_3_note_1", "", Names{"use_walletpart_3_1", "use_walletpart_3_2", "use_walletpart_3_3"}},
      {"clk_wallet_3_note_2", "", Names{"clk_wallet_3_note_1"}},
      {"get_triangledecoration", "", Names{"clk_wallet_3_note_2"}},
      {"use_halfrounddecoration", "rm_entrancehall", Names{"get_halfrounddecoration", "see_workshop"}},
      {"use_triangledecoration", "rm_entrancehall", Names{"get_triangledecoration", "see_workshop"}},
      {"get_birdpart", "rm_entrancehall", Names{"use_halfrounddecoration", "use_triangledecoration"}},
      {"use_birdpart", "rm_home", Names{"get_birdpart"}},
      {"get_chemicalsymbol_3_1", "rm_home", Names{"use_birdpart"}},

      // The cloakroom's bottle, opened, puts out the fire over the third chemical symbol
      {"clk_cloackroom_1", "rm_entrancehall", Names{"get_walletpart_3_2"}},
      {"use_elf_3_2", "rm_entrancehall", Names{"clk_cloackroom_1"}},
      {"get_bottle_3", "rm_entrancehall", Names{"use_elf_3_2"}},
      {"use_corcscrew", "", Names{"get_bottle_3"}},
      {"get_openedbottle", "", Names{"use_corcscrew"}},
      {"clk_firebutton", "rm_entrancehall", Names{"see_workshop"}},
      {"use_openedbottle", "rm_entrancehall", Names{"get_openedbottle", "clk_firebutton"}},
      {"get_chemicalsymbol_3_3", "rm_entrancehall", Names{"use_openedbottle"}},

      // The chest's three symbols give the acid, which opens the sliding door to the workshop
      {"use_chemicalsymbol_3_1", "rm_entrancehall", Names{"get_chemicalsymbol_3_1"}},
      {"use_chemicalsymbol_3_2", "rm_entrancehall", Names{"win_pickuptruck"}},
      {"use_chemicalsymbol_3_3", "rm_entrancehall", Names{"get_chemicalsymbol_3_3"}},
      {"get_acid_3", "rm_entrancehall",
       Names{"use_chemicalsymbol_3_1", "use_chemicalsymbol_3_2", "use_chemicalsymbol_3_3"}},
      {"use_acid_3", "rm_entrancehall", Names{"get_acid_3"}},
      {"clk_slidingdoor", "rm_entrancehall", Names{"use_acid_3"}},

      // The workshop, the fight and the end of the story
      {"opn_workshop_3", "rm_workshop_3", Names{"clk_slidingdoor"}},
      {"see_meeting_3", "rm_workshop_3", Names{"opn_workshop_3"}},
      {"win_fightwithvillain", "rm_workshop_3", Names{"see_meeting_3"}},
      {"opn_xiaosnewroom", "rm_xiaosnewroom", Names{"win_fightwithvillain"}},
      {"see_thanks", "rm_xiaosnewroom", Names{"opn_xiaosnewroom"}},
      {"see_conversation", "rm_xiaosnewroom", Names{"see_thanks"}},
      {"see_outro_3", "rm_xiaosnewroom", Names{"see_conversation"}},

      // Collectibles
      {"get_collect2_obj_17", "rm_xiaosroom"},
      {"get_collect2_obj_18", "rm_xiaosroom"},
      {"get_collect2_obj_19", "rm_backyard_3"},
      {"get_collect2_obj_20", "rm_carparkbybar"},
      {"get_collect2_obj_21", "rm_home"},
      {"get_collect2_obj_22", "rm_home"},
      {"get_collect2_obj_23", "rm_entrancehall"},
      {"get_collect2_obj_24", "rm_entrancehall"},
      {"get_collect_morph_item_3_1", "rm_xiaosroom"},
      {"get_collect_morph_item_3_2", "rm_backyard_3"},
      {"get_collect_morph_item_3_3", "rm_carparkbybar"},
      {"get_collect_morph_item_3_4", "rm_home"},
      {"get_collect_morph_item_3_5", "rm_entrancehall"},
      {"get_collect_item_3_1", "rm_xiaosroom"},
      {"get_collect_item_3_2", "rm_carparkbybar"},
      {"get_collect_item_3_3", "rm_entrancehall"},
  };
}

}  // namespace curio::level3
