#include "levels/level3/rm_backyard_3/backyard.h"

namespace curio::level3 {
namespace {

constexpr const char* AMBIENCE = "common/audio/level3/aud_backyard_3_env";
constexpr const char* BARN_GATE = "gho_backyard_3_ofbarn";
constexpr const char* BARN_DOOR = "anm_backyard_3_open_door";
constexpr const char* MONSTER = "anm_backyard_3_monster";
constexpr Vec2 LATCH_CLOSE_BUTTON{162, -235};

}  // namespace

void Backyard::Declare() {
  DeclareEntry();
  DeclareLatch();
  DeclareHatch();
  DeclareSnowCar();
  DeclarePieceOfIce();
  DeclareLadder();
  MorphingObject("get_collect_morph_item_3_2", "spr_backyard_3_collect_morph_item", "obj_backyard_3_morph");
}

void Backyard::DeclareEntry() {
  open_count_ = 0;
  BeforeVisit(If(NotDone("opn_backyard_3"), Music("common/audio/aud_tention1_mus")));
  AfterVisit(Ambience({AMBIENCE}));
  OnOpen([this] { opn_backyard_3(); });

  // The barn's door opens onto its search once the latch is lifted; the scene won, the way in is gone.
  PuzzleBehind("win_ofbarn", "ho_ofbarn", BARN_GATE);
}

// The monster peers round the barn at the second visit after each load, and at no other.
void Backyard::opn_backyard_3() {
  if (++open_count_ == 2) Object(MONSTER).Alpha(1).Play("monster");
}

// The latch of the barn's door: a lock in the shape of a lightning bolt. Once it is lifted, the door swings open each
// time the zone closes.
void Backyard::DeclareLatch() {
  Zone& latch =
      AddZone("zz_latch_3", "gzz_backyard_3_latch_3", {"get_drawersymbol_3_1", "use_lightning", "clk_latch_3"},
              {.frame = FrameKind::NotFrame, .button = LATCH_CLOSE_BUTTON});
  latch.OnClose(If(Done("clk_latch_3"),
                   Locked(Sfx("common/audio/level3/aud_open_door_latch"), Clip(BARN_DOOR, "open_door")),
                   Raise("clk_latch_3_loc_end")));

  PickUp("get_drawersymbol_3_1", latch, {.item = "inv_drawersymbol_3_1", .from = "spr_latch_3_drawersymbol_3_1"})
      .InZone(Remove("gfx_latch_3_drawersymbol_3_1"));

  Use("use_lightning", latch, {.item = "inv_lightning", .place = "obj_latch_3_use_lightning"})
      .Plays(Sfx("common/audio/level3/aud_use_lightning_backyard_3"))
      .Opens({.text_id = "bbt_latch_3_use_lightning",
              .sound = "common/audio/level3/aud_xx_lock",
              .shakes = {"anm_latch_3_lock_xx", "lock_hh"},
              .opens = {"anm_latch_3_lock_open", "lock_open1"}})
      .InLocation(Remove("spr_backyard_3_latch_3_vave", "spr_backyard_3_latch_3_lock"))
      .InZone(Remove("anm_latch_3_lock_open"), Enable("obj_latch_3_clk_latch_3"));

  Click("clk_latch_3", latch, "obj_latch_3_clk_latch_3")
      .Plays(Sfx("common/audio/level3/aud_clk_lightning_backyard_3"), Clip("anm_latch_3_door_open", "door_open"))
      .RaisesInstead(Raise("clk_latch_3_loc"), Raise("clk_latch_3_zz", latch.name))
      .InZone(Remove("obj_latch_3_clk_latch_3"), Opaque("anm_latch_3_door_open"), AtFrame("anm_latch_3_door_open", 350))
      .When("clk_latch_3_loc_end")
      .InLocation(Enable(BARN_GATE), Opaque(BARN_DOOR), AtFrame(BARN_DOOR, 350));
}

// The fanny bag hangs out of reach on the ladder; the umbrella's handle hooks it down.
void Backyard::DeclareLadder() {
  const Zone& ladder = AddZone("zz_ladder_3", "gzz_backyard_3_ladder_3", {"get_fannybag", "use_umbrella"},
                               {.frame = FrameKind::UnderFrame});

  PickUp("get_fannybag", ladder,
         {.item = "inv_fannybag",
          .from = "spr_ladder_3_fannybag",
          .picture = "assets/levels/level3/rm_backyard_3/zz_ladder_3/inv/inv_fannybag"})
      .InLocation(Remove("spr_backyard_3_ladder_3_bag"))
      .InZone(Remove("gfx_ladder_3_fannybag"));

  Use("use_umbrella", ladder, {.item = "inv_umbrella", .place = "obj_ladder_3_use_umbrella"})
      .Plays(Sfx("common/audio/level3/aud_use_umbrella_backyard_3"))
      .Opens({.text_id = "bbt_ladder_3_use_umbrella",
              .sound = "common/audio/level3/aud_xx_metal_slide_squeak",
              .shakes = {"anm_ladder_3_xx", "xx"},
              .opens = {"anm_ladder_3_umbrella", "umbrella"},
              .open_frame = 450})
      .InLocation(Opaque("spr_backyard_3_ladder_3_open"), Remove("spr_backyard_3_ladder_3_closed"))
      .InZone(Enable("spr_ladder_3_fannybag"),
              Change({"inv_fannybag"}, [](const ObjectRef& bag) { bag.Draggable(false); }),
              InputOn("anm_ladder_3_umbrella"));
}

}  // namespace curio::level3
