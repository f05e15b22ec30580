#include "levels/level3/rm_home/home.h"

#include "levels/level3/rm_home/gate_parts.h"

namespace curio::level3 {

void Home::Declare() {
  DeclareEntry();
  DeclareEntranceDoor();
  DeclareTembrol();
  DeclarePond();
  DeclareGarage();
  DeclareFence();

  MorphingObject("get_collect_morph_item_3_4", "spr_home_collect_morph_item", "obj_home_morph");
}

void Home::DeclareEntry() {
  // There is no way back to the car park, and the map shows the house's part of the story.
  Opening().Instantly(LockOnMap("carparkbybar"), MapTime("part2"));
  BeforeVisit(If(NotDone("opn_home"), ObjectiveDone("see_suitable"), NewObjective("opn_home")));
  OnOpen(Ambience({"common/audio/level3/aud_home_env"}));
}

void Home::DeclarePond() {
  const Zone& pond = AddZone("zz_decorativepond", "gzz_home_decorativepond", {"get_gatepart_3_2", "use_shard"});

  PickUpPart("get_gatepart_3_2", pond, GATE_PARTS, "spr_decorativepond_gatepart_3_2")
      .InZone(Remove("gfx_decorativepond_gatepart_3_2"));

  // The shard cuts the cords that hold the cover down over the pond.
  Use("use_shard", pond, {.item = "inv_shard", .place = "obj_decorativepond_use_shard"})
      .Refuses("bbt_decorativepond_use_shard", Sfx("common/audio/level3/aud_xx_tent1"),
               Clip("anm_decorativepond_verves_xx", "click"))
      .Plays(Sfx("common/audio/level3/aud_use_shard_home"), Transparent("anm_decorativepond_verves_xx"),
             Opaque("anm_decorativepond_verves_off"), Clip("anm_decorativepond_verves_off", "verves_off"))
      .InLocation(Enable("gho_home_wonderpond"), Remove("spr_home_entrancedoor_3_decorativepond_cover_1"),
                  Opaque("spr_home_entrancedoor_3_decorativepond_cover_2"))
      .InZone(Remove("obj_decorativepond_use_shard", "anm_decorativepond_verves_xx"),
              Opaque("anm_decorativepond_verves_off"), AtFrame("anm_decorativepond_verves_off", 350));

  PuzzleBehind("win_wonderpond", "ho_wonderpond", "gho_home_wonderpond");
}

void Home::DeclareFence() {
  const Zone& fence =
      AddZone("zz_fence_3", "gzz_home_fence_3",
              {"get_tembrolsymbol", "get_walletpart_3_1", "get_chemicalsymbol_3_1", "use_fishpiece", "use_birdpart"},
              {.coin = 22});

  Use("use_fishpiece", fence, {.item = "inv_fishpiece", .place = "obj_fence_3_use_fishpiece"})
      .Refuses("bbt_fence_3_use_fishpiece", Sfx("common/audio/level3/aud_xx_brick"),
               Clip("anm_fence_3_close_2", "xx_2"))
      .Plays(Sfx("common/audio/level3/aud_use_fishpiece_home"), Transparent("anm_fence_3_close_2"),
             Opaque("anm_fence_3_open_2"), Clip("anm_fence_3_open_2", "open2"))
      .InLocation(Remove("spr_home_entrancedoor_3_fence_3_slot_f"))
      .InZone(Enable("spr_fence_3_tembrolsymbol", "spr_fence_3_walletpart_3_1"),
              Remove("obj_fence_3_use_fishpiece", "anm_fence_3_close_2"), Opaque("anm_fence_3_open_2"),
              AtFrame("anm_fence_3_open_2", 350));

  PickUp("get_tembrolsymbol", fence, {.item = "inv_tembrolsymbol", .from = "spr_fence_3_tembrolsymbol"})
      .InLocation(Remove("spr_home_entrancedoor_3_fence_3_tembrolsymbol"))
      .InZone(Remove("gfx_fence_3_tembrolsymbol"));
  PickUp("get_walletpart_3_1", fence, {.item = "inv_walletpart_3_1", .from = "spr_fence_3_walletpart_3_1"})
      .Instantly(PlusOn("inv_wallet_3_plus"))
      .InLocation(Remove("spr_home_entrancedoor_3_fence_3_walletpart"))
      .InZone(Remove("gfx_fence_3_walletpart_3_1"));

  Use("use_birdpart", fence, {.item = "inv_birdpart", .place = "obj_fence_3_use_birdpart"})
      .Refuses("bbt_fence_3_use_birdpart", Sfx("common/audio/level3/aud_xx_brick"), Clip("anm_fence_3_close_1", "xx_1"))
      .Plays(Sfx("common/audio/level3/aud_use_birdpart_home"), Transparent("anm_fence_3_close_1"),
             Opaque("anm_fence_3_open_1"), Clip("anm_fence_3_open_1", "open1"))
      .InLocation(Remove("spr_home_entrancedoor_3_fence_3_slot_b"))
      .InZone(Enable("spr_fence_3_chemicalsymbol_3_1"), Remove("obj_fence_3_use_birdpart", "anm_fence_3_close_1"),
              Opaque("anm_fence_3_open_1"), AtFrame("anm_fence_3_open_1", 350));

  PickUp("get_chemicalsymbol_3_1", fence, {.item = "inv_chemicalsymbol_3_1", .from = "spr_fence_3_chemicalsymbol_3_1"})
      .InLocation(Remove("spr_home_entrancedoor_3_fence_3_chemicalsymbol"))
      .InZone(Remove("gfx_fence_3_chemicalsymbol_3_1"));

  Coin(22, fence, "spr_fence_3_collect");
}

}  // namespace curio::level3
