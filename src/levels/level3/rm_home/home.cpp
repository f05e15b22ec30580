/*
 * Sets up the grounds of the house: the entry, the pond and the fence directly, the other zones
 * through their own calls. The zones feed one another: the pond gives one of the two handles that
 * the garage gate waits for, and the garage gives the shard that the pond waits for. The ring can
 * be solved because the pond's handle asks for nothing beforehand.
 */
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
  // The opn_home test keeps a later visit from closing see_suitable and announcing the new
  // objective again once opn_home is done.
  BeforeVisit(If(NotDone("opn_home"), ObjectiveDone("see_suitable"), NewObjective("opn_home")));
  OnOpen(Ambience({"common/audio/level3/aud_home_env"}));
}

void Home::DeclarePond() {
  const Zone& pond = AddZone("zz_decorativepond", "gzz_home_decorativepond", {"get_gatepart_3_2", "use_shard"});

  // This counts toward GATE_PARTS, so it shares an item and a counter with the other handle;
  // use_gatepart_3_1 tests AllTaken on the same constant.
  PickUpPart("get_gatepart_3_2", pond, GATE_PARTS, "spr_decorativepond_gatepart_3_2")
      .InZone(Remove("gfx_decorativepond_gatepart_3_2"));

  // The shard cuts the cords that hold the cover down over the pond.
  Use("use_shard", pond, {.item = "inv_shard", .place = "obj_decorativepond_use_shard"})
      .Plays(Sfx("common/audio/level3/aud_use_shard_home"))
      .Opens({.text_id = "bbt_decorativepond_use_shard",
              .sound = "common/audio/level3/aud_xx_tent1",
              .shakes = {"anm_decorativepond_verves_xx", "click"},
              .opens = {"anm_decorativepond_verves_off", "verves_off"},
              .open_frame = 350})
      .InLocation(Enable("gho_home_wonderpond"), Remove("spr_home_entrancedoor_3_decorativepond_cover_1"),
                  Opaque("spr_home_entrancedoor_3_decorativepond_cover_2"));

  // This is the object that use_shard enables, and the two names must stay equal for the lifted
  // cover to lead into the puzzle.
  PuzzleBehind("win_wonderpond", "ho_wonderpond", "gho_home_wonderpond");
}

void Home::DeclareFence() {
  const Zone& fence =
      AddZone("zz_fence_3", "gzz_home_fence_3",
              {"get_tembrolsymbol", "get_walletpart_3_1", "get_chemicalsymbol_3_1", "use_fishpiece", "use_birdpart"},
              {.coin = 22});

  // The picture numbers run against the order of play: the fish's slot uses set 2 (close_2,
  // open_2, xx_2) and the bird's slot below uses set 1. The InZone list enables the symbol and the
  // wallet part, which the next two pickups take from those sprites.
  Use("use_fishpiece", fence, {.item = "inv_fishpiece", .place = "obj_fence_3_use_fishpiece"})
      .Plays(Sfx("common/audio/level3/aud_use_fishpiece_home"))
      .Opens({.text_id = "bbt_fence_3_use_fishpiece",
              .sound = "common/audio/level3/aud_xx_brick",
              .shakes = {"anm_fence_3_close_2", "xx_2"},
              .opens = {"anm_fence_3_open_2", "open2"},
              .open_frame = 350})
      .InLocation(Remove("spr_home_entrancedoor_3_fence_3_slot_f"))
      .InZone(Enable("spr_fence_3_tembrolsymbol", "spr_fence_3_walletpart_3_1"));

  PickUp("get_tembrolsymbol", fence, {.item = "inv_tembrolsymbol", .from = "spr_fence_3_tembrolsymbol"})
      .InLocation(Remove("spr_home_entrancedoor_3_fence_3_tembrolsymbol"))
      .InZone(Remove("gfx_fence_3_tembrolsymbol"));
  PickUp("get_walletpart_3_1", fence, {.item = "inv_walletpart_3_1", .from = "spr_fence_3_walletpart_3_1"})
      .Instantly(PlusOn("inv_wallet_3_plus"))
      .InLocation(Remove("spr_home_entrancedoor_3_fence_3_walletpart"))
      .InZone(Remove("gfx_fence_3_walletpart_3_1"));

  Use("use_birdpart", fence, {.item = "inv_birdpart", .place = "obj_fence_3_use_birdpart"})
      .Plays(Sfx("common/audio/level3/aud_use_birdpart_home"))
      .Opens({.text_id = "bbt_fence_3_use_birdpart",
              .sound = "common/audio/level3/aud_xx_brick",
              .shakes = {"anm_fence_3_close_1", "xx_1"},
              .opens = {"anm_fence_3_open_1", "open1"},
              .open_frame = 350})
      .InLocation(Remove("spr_home_entrancedoor_3_fence_3_slot_b"))
      .InZone(Enable("spr_fence_3_chemicalsymbol_3_1"));

  // The sprite is enabled by use_birdpart alone. The two slots open independently: neither use
  // tests whether the other is done.
  PickUp("get_chemicalsymbol_3_1", fence, {.item = "inv_chemicalsymbol_3_1", .from = "spr_fence_3_chemicalsymbol_3_1"})
      .InLocation(Remove("spr_home_entrancedoor_3_fence_3_chemicalsymbol"))
      .InZone(Remove("gfx_fence_3_chemicalsymbol_3_1"));

  // The number matches .coin in the fence's AddZone call; the two must change together.
  Coin(22, fence, "spr_fence_3_collect");
}

}  // namespace curio::level3
