// The bank of snow: the elf (or a shovel) clears it, and the three repair signs open the case in it.

#include "levels/kit/saved_field.h"
#include "levels/level2/marta_away.h"
#include "levels/level2/planks.h"
#include "levels/level2/rm_grimglade/grimglade.h"
#include "platform/format.h"
#include "platform/log.h"

namespace curio::level2 {
namespace {

constexpr const char* SIGN_PLACE = "obj_bankofsnow_use_repairsign";
constexpr const char* PLANK_PICTURE = "assets/levels/level2/rm_settlementgate/zz_carriage/inv/inv_plank_2_1";

struct RepairSign {
  const char* step;
  const char* item;
  const char* track;     // the tracks do not follow the numbers
  const char* in_glade;  // nor do the glade's pictures
  const char* amulet;    // the sign's picture and animation in the zone
  const char* others[2];
};

constexpr RepairSign SIGNS[] = {
    {"use_repairsign_2_1",
     "inv_repairsign_2_1",
     "amulet2",
     "spr_grimglade_bankofsnow_amulet_1",
     "amulet_1",
     {"use_repairsign_2_2", "use_repairsign_2_3"}},
    {"use_repairsign_2_2",
     "inv_repairsign_2_2",
     "amulet1",
     "spr_grimglade_bankofsnow_amulet_3",
     "amulet_2",
     {"use_repairsign_2_1", "use_repairsign_2_3"}},
    {"use_repairsign_2_3",
     "inv_repairsign_2_3",
     "amulet",
     "spr_grimglade_bankofsnow_amulet_2",
     "amulet_3",
     {"use_repairsign_2_1", "use_repairsign_2_2"}},
};

}  // namespace

void Grimglade::DeclareBankOfSnow() {
  const Zone& bank = AddZone("zz_bankofsnow", "gzz_grimglade_bankofsnow",
                             {"get_plank_2_2", "get_wick", "get_doorknob_2", "get_crowbar_2", "use_repairsign_2_1",
                              "use_elf_2_2", "use_repairsign_2_2", "use_repairsign_2_3"},
                             {.frame = FrameKind::UnderFrame});

  // The plank flies into the bar as the planks' own picture, and the counter on them goes up.
  PickUp("get_plank_2_2", bank, {.from = "spr_bankofsnow_plank_2_2"})
      .Instantly(Give(PLANKS.item, "spr_bankofsnow_plank_2_2", PLANK_PICTURE), Opaque(PLANKS.item),
                 CountParts(PLANKS.counter, PLANKS.parts))
      .InLocation(Remove("spr_grimglade_bankofsnow_board"))
      .InZone(Remove("gfx_bankofsnow_plank_2_2"), InputOn("obj_bankofsnow_use_elf_2"));

  PickUp("get_wick", bank, {.item = "inv_wick", .from = "spr_bankofsnow_wick"})
      .Instantly(PlusOn("inv_bettylamp_2_plus"))
      .InLocation(Remove("spr_grimglade_bankofsnow_wick"))
      .InZone(Remove("gfx_bankofsnow_wick"));

  PickUp("get_doorknob_2", bank, {.item = "inv_doorknob_2", .from = "spr_bankofsnow_doorknob_2"})
      .InLocation(Remove("spr_grimglade_bankofsnow_pen"))
      .InZone(Remove("gfx_bankofsnow_doorknob_2"));

  PickUp("get_crowbar_2", bank, {.item = "inv_crowbar_2", .from = "spr_bankofsnow_crowbar_2"})
      .InLocation(Remove("spr_grimglade_bankofsnow_scrap"))
      .InZone(Remove("gfx_bankofsnow_crowbar_2"));

  // With the elf the snow melts in his video and he comes back to the bar; without him a press on the place digs it
  // away with the shovel. He may be dropped on the gate before the plank is taken, only not on the snow itself.
  CompanionUse("use_elf_2_2", bank, {.item = "inv_elf_2", .place = "obj_bankofsnow_use_elf_2"})
      .Needs(!WithCompanion() || !InAnyZone() || Done("get_plank_2_2"))
      .Refuses("bbt_bankofsnow_use_elf_2", Sfx("common/audio/level2/aud_xx_case"),
               Clip("anm_bankofsnow_cap_xx_snow", "cap_xx_snow"))
      .Plays(IfElse(WithCompanion(),
                    Sequence([this] { platform.log.Write("USE ELF VidFunc"); }, TakeAway("inv_elf_2"),
                             Transparent("anm_bankofsnow_cap_xx_snow"), Opaque("vid_bankofsnow_use_elf"),
                             Sfx("common/audio/level2/aud_use_elf_2_grimglade"), Video("vid_bankofsnow_use_elf")),
                    Sequence([this] { platform.log.Write("USE ELF AnimFunc"); }, Transparent("obj_bankofsnow_shovel"),
                             Clip("anm_bankofsnow_use_elf", "shovel"))))
      .InLocation(Remove("spr_grimglade_bankofsnow_ice", "spr_grimglade_bankofsnow_shovel"))
      .InZone(InputOn(SIGN_PLACE), Enable("spr_bankofsnow_wick", "spr_bankofsnow_doorknob_2"),
              Remove("obj_bankofsnow_anm_elf", "obj_bankofsnow_use_elf_2", "obj_bankofsnow_shovel",
                     "anm_bankofsnow_cap_xx_snow"))
      .Then(If(WithCompanion(), Give("inv_elf_2")));

  // Any sign goes first; the third opens the case's lock.
  for (const RepairSign& sign : SIGNS) {
    const std::string zone_amulet = Cat("spr_bankofsnow_", sign.amulet, "_xx");
    const std::string animation = Cat("anm_bankofsnow_", sign.amulet);
    Use(sign.step, bank, {.item = sign.item, .place = SIGN_PLACE})
        .Needs(Done("use_elf_2_2") && (InAnyZone() || !MARTA_AWAY.Is(true)))
        .Plays(Sfx("common/audio/level2/aud_use_repairsign_2_1_grimglade"), Opaque(animation),
               Clip(animation, sign.track))
        .InLocation(Opaque(sign.in_glade))
        .InZone(Opaque(zone_amulet), Remove(animation),
                If(Done(sign.others[0], sign.others[1]), InputOn("obj_bankofsnow_clk_bankofsnow"), Remove(SIGN_PLACE)));
  }
  Remark(SIGN_PLACE, "bbt_bankofsnow_use_repairsign_2_1", Sfx("common/audio/level2/aud_xx_case"),
         Clip("anm_bankofsnow_cap_xx", "cap_xx"));

  Click("clk_bankofsnow", bank, "obj_bankofsnow_clk_bankofsnow")
      .Plays(Sfx("common/audio/level2/aud_open_case"), Transparent("anm_bankofsnow_cap_xx"),
             Opaque("anm_bankofsnow_cap_open"), Clip("anm_bankofsnow_cap_open", "cap_open"))
      .RaisesInstead(Raise("clk_bankofsnow_end"), Raise("clk_bankofsnow_loc"))
      .InLocation(Opaque("spr_grimglade_bankofsnow_cap_open"), Remove("spr_grimglade_bankofsnow_cap"))
      .When("clk_bankofsnow_end")
      .InLocation(Opaque("anm_bankofsnow_cap_open"), AtFrame("anm_bankofsnow_cap_open", 350),
                  Remove("anm_bankofsnow_cap_xx", "obj_bankofsnow_clk_bankofsnow"), Enable("spr_bankofsnow_crowbar_2"));
}

}  // namespace curio::level2
