#include "framework/interface/game_widgets.h"
#include "framework/rules/steps.h"
#include "levels/levelext/items/items.h"

namespace curio::levelext {
namespace {

constexpr const char* VIEW = "deploy_inv_stairs";
constexpr const char* PLUS = "inv_stairs_plus";
constexpr const char* MASK_PLACE = "obj_stairs_use_filtermask";
constexpr const char* STEP_PART_1 = "anm_stairs_use_part1";
constexpr const char* STEP_PART_2 = "anm_stairs_use_part2";
constexpr const char* MASK = "anm_stairs_mask";

}  // namespace

// The broken stairs: the missing step goes in, then the filter mask, and the welding holds it; in that order.
void Items::DeclareStairs() {
  ItemView& stairs = AddView("stairs");

  // Both pieces of the step, or nothing happens at all.
  stairs.Use("use_step_4_2", {.item = "inv_step_4_1", .place = "obj_stairs_use_step_4_2"})
      .Needs(Done("get_step_4_1", "get_step_4_2"))
      .Plays(Sfx("common/audio/levelext/aud_use_step_4_2_stairs"), Opaque(STEP_PART_1, STEP_PART_2),
             Meanwhile(Clip(STEP_PART_1, "use_part1")), Clip(STEP_PART_2, "use_part2"))
      // Once welded, the step shows as the welding left it, whatever order a load replays the steps in.
      .InView(InputOn(MASK_PLACE), If(NotDone("use_weldingmachine"), Opaque(STEP_PART_1, STEP_PART_2),
                                      AtFrame(STEP_PART_1, 450), AtFrame(STEP_PART_2, 450)))
      .Instantly(stairs.Icon("inv_stairs_2"), If(NotDone("get_filtermask"), PlusOff(PLUS)));

  Step& mask = stairs.Use("use_filtermask", {.item = "inv_filtermask", .place = MASK_PLACE})
                   .Needs(Done("use_step_4_2"))
                   .Plays(Sfx("common/audio/levelext/aud_use_filtermask_stairs"), Opaque(MASK), Clip(MASK, "mask"))
                   .InView(Opaque(MASK), AtFrame(MASK, 550), InputOn("obj_stairs_use_weldingmachine"))
                   .Instantly(If(NotDone("get_weldingmachine"), PlusOff(PLUS)));
  // The mask on its place before the step says why it does not fit yet, and goes back to the bar.
  Expose("levelext_inv.use_filtermask", [this, &mask] {
    const bool on_place =
        world.game_widgets.GetCurrentInv() == VIEW && Object("inv_filtermask").Overlaps(Object(MASK_PLACE));
    if (on_place && !world.steps.IsEventDone("use_step_4_2")) return Say("bbt_stairs_not_use_step").Run(world);
    mask.Start();
  });

  // The welding holds the input from the machine's arrival to the mask coming off.
  stairs.Use("use_weldingmachine", {.item = "inv_weldingmachine", .place = "obj_stairs_use_weldingmachine"})
      .Needs(Done("use_filtermask"))
      .Plays(Sfx("common/audio/levelext/aud_use_weldingmachine_stairs"), Opaque("anm_stairs_welding_machine"),
             Clip("anm_stairs_welding_machine", "welding_machine"),
             Transparent(STEP_PART_1, STEP_PART_2, "anm_stairs_welding_machine"), Opaque("anm_stairs_welding"),
             Clip("anm_stairs_welding", "welding"), Opaque("spr_stairs_step_1", "spr_stairs_step_2"), Transparent(MASK),
             Opaque("anm_stairs_mask_over"), Clip("anm_stairs_mask_over", "mask_over"))
      .InView(Opaque("spr_stairs_step_1", "spr_stairs_step_2"), Transparent(STEP_PART_1, STEP_PART_2),
              Remove("anm_stairs_welding_machine", "anm_stairs_welding", MASK, "anm_stairs_mask_over"),
              Enable("obj_stairs_get_stairs"), Activate("gfx_stairs_fixedstairs"));

  stairs
      .Take("get_fixedstairs",
            {.item = "inv_fixedstairs", .from = "spr_stairs_fixedstairs", .pressed = "obj_stairs_get_stairs"},
            {"use_filtermask", "use_weldingmachine", "use_step_4_2"})
      .Instantly(Remove("obj_stairs_get_stairs", "gfx_stairs_fixedstairs", "gzz_greenhouse_4_stairs"));
}

}  // namespace curio::levelext
