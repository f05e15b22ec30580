// The ceiling cabinet: half of the compartment's button lies on top, and the study's dragon opens its doors on a
// small search, six things among the clutter whose pictures come three at a time, for the techno-sign.

#include "levels/kit/small_search.h"
#include "levels/levelext/rm_hall_4/hall.h"

namespace curio::levelext {

void Hall::DeclareCeilingCabinet() {
  Zone& cabinet = AddZone("zz_ceilingcabinet", "gzz_hall_4_ceilingcabinet",
                          {"get_compartmentbutton_4_1", "use_chinesedragon", "win_ceilingcabinet"});
  SearchInZone& search = world.Add<SearchInZone>(
      cabinet, SearchInZoneOf{.search = "ceilingcabinet",
                              .objects = 6,
                              .slots = {.axis = Property::Y, .first = -110, .pitch = 110, .shown = 3},
                              .panel = {-350, -20}});

  PickUpPart("get_compartmentbutton_4_1", cabinet, COMPARTMENT_BUTTON, "spr_ceilingcabinet_compartmentbutton_4_1")
      .InZone(Remove("gfx_ceilingcabinet_compartmentbutton_4_1"));

  // The search objects wait behind the doors, and take no press until these have opened.
  Use("use_chinesedragon", cabinet, {.item = "inv_chinesedragon", .place = "obj_ceilingcabinet_use_chinesedragon"})
      .Plays(Sfx("common/audio/levelext/aud_use_chinesedragon_hall"))
      .Opens({.text_id = "bbt_ceilingcabinet_use_chinesedragon",
              .sound = "common/audio/levelext/aud_xx_cabinet_door3",
              .shakes = {"anm_ceilingcabinet_doors_hh", "doors_hh"},
              .opens = {"anm_ceilingcabinet_doors_open", "doors_open"},
              .open_frame = 450})
      .InLocation(Opaque("obj_hall_4_ceilingcabinet_open"), Remove("spr_hall_4_ceilingcabinet_door_close"))
      .InZone(InputOn("obj_ceilingcabinet_ho"))
      .Then(search.Begin());

  // The rules mark the search won at its sixth find; the prize comes as its dialog closes, and the cabinet closes then
  // only once the button has been taken too.
  Event("win_ceilingcabinet", cabinet)
      .HintAt("obj_ceilingcabinet_clk_win")
      .Instantly(
          If(Done("win_ceilingcabinet"), Give("inv_technosign", "spr_ceilingcabinet_win",
                                              "assets/levels/levelext/rm_hall_4/zz_ceilingcabinet/inv/inv_technosign")))
      .When("win_ceilingcabinet_loc")
      .InLocation(If(Done("win_ceilingcabinet"), CheckZone(cabinet)));
}

}  // namespace curio::levelext
