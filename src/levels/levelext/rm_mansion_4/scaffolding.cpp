/*
 * Declares the scaffolding's zone with its two locked boxes and what lies around them. Three loose
 * things come first; with them gone the builder's symbol undoes the chain, which frees a number
 * key and turns on the places of both boxes. The welder's symbols then open the first box for the
 * welding machine, and the fireman's badge opens the second for the extinguisher. Steps are linked
 * by name: a condition asks for an earlier step, and that step's zone reaction turns on the next
 * place or thing.
 */
#include "levels/levelext/rm_mansion_4/mansion.h"
#include "platform/format.h"

namespace curio::levelext {
namespace {

const Names WELDS{"use_weldersymbol_4_1", "use_weldersymbol_4_2", "use_weldersymbol_4_3"};
// In the order of the symbols' numbers, because the loop below looks up symbol - 1: symbol 3 takes
// WELDING.at(2), which is anm_scaffolding_use_welding_3.
const Names WELDING{"anm_scaffolding_use_welding_1", "anm_scaffolding_use_welding_2", "anm_scaffolding_use_welding_3"};

}  // namespace

void Mansion::DeclareScaffolding() {
  // This list names the steps declared below, the three from the loop included, so a step that is
  // added or renamed has to change in both places.
  const Zone& scaffolding = AddZone("zz_scaffolding", "gzz_mansion_4_scaffolding",
                                    {"get_knifebutton", "get_fireextinguisher", "get_number_4_7", "get_eaglehead_4",
                                     "get_piece_4", "get_weldingmachine", "use_weldersymbol_4_1", "use_buildersymbol",
                                     "use_weldersymbol_4_2", "use_weldersymbol_4_3", "use_firemanbadge"});

  PickUp("get_knifebutton", scaffolding, {.item = "inv_knifebutton", .from = "spr_scaffolding_knifebutton"})
      .Instantly(PlusOn("inv_jackknife_plus"))
      .InZone(Remove("gfx_scaffolding_knifebutton"));
  PickUp("get_eaglehead_4", scaffolding, {.item = "inv_eaglehead_4", .from = "spr_scaffolding_eaglehead_4"})
      .Instantly(PlusOn("inv_travelingbag_plus"))
      .InZone(Remove("gfx_scaffolding_eaglehead_4"));
  PickUp("get_piece_4", scaffolding, {.item = "inv_piece_4", .from = "spr_scaffolding_piece_4"})
      .InZone(Remove("gfx_scaffolding_piece_4"));

  // The chain of the boxes has a builder's lock, under the three things that lie on it.
  Use("use_buildersymbol", scaffolding, {.item = "inv_buildersymbol", .place = "obj_scaffolding_use_buildersymbol"})
      .Needs(Done("get_knifebutton", "get_piece_4", "get_eaglehead_4"))
      .Plays(Sfx("common/audio/levelext/aud_use_buildersymbol_mansion_4"))
      .Opens({.text_id = "bbt_scaffolding_use_buildersymbol",
              .sound = "common/audio/levelext/aud_xx_package",
              .shakes = {"anm_scaffolding_amulet_xx", "amulet_xx"},
              .opens = {"anm_scaffolding_use_amulet", "use_amulet"},
              .open_frame = 750})
      .InLocation(Remove("spr_mansion_4_scaffolding_breezes"))
      .InZone(Enable("spr_scaffolding_number_4_7"),
              InputOn("obj_scaffolding_use_firemanbadge", "obj_scaffolding_use_weldersymbol"));

  // Enabled by use_buildersymbol. It is one of the two number keys that the electric lock's keypad
  // waits for.
  PickUp("get_number_4_7", scaffolding, {.item = "inv_number_4_7", .from = "spr_scaffolding_number_4_7"})
      .InZone(Remove("gfx_scaffolding_number_4_7"));

  // The first box takes three welder's symbols in any order, and the last of them opens it. Box 2 lay beneath it.
  const OpenedByLast box{
      .parts = WELDS,
      .plays = Sequence(Sfx("common/audio/levelext/aud_box_open"), Transparent(WELDING[0], WELDING[1], WELDING[2]),
                        Transparent("anm_scaffolding_box_1_xx"), Opaque("anm_scaffolding_box_1_open"),
                        Clip("anm_scaffolding_box_1_open", "box_1_open")),
      .in_location =
          Sequence(Remove("spr_mansion_4_scaffolding_box_close"), Opaque("spr_mansion_4_scaffolding_box_open")),
      .in_zone = Sequence(
          Remove("obj_scaffolding_use_weldersymbol", "anm_scaffolding_box_1_xx"), Change(WELDING, ObjectChange::Remove),
          Change({"anm_scaffolding_box_1_open"}, [](const ObjectRef& it) { it.Input(true).Alpha(1).Frame(750); }),
          Enable("spr_scaffolding_weldingmachine"), Attach("obj_scaffolding_box_2", "obj_scaffolding_boxes"))};

  // The remark sits on the place that the three symbols share, and the box's zone reaction removes
  // that place together with the rattling clip once the last symbol is in.
  Remark("obj_scaffolding_use_weldersymbol", "bbt_scaffolding_use_weldersymbol_4_1",
         Sfx("common/audio/levelext/aud_xx_box_cover"), Clip("anm_scaffolding_box_1_xx", "box_1_xx"));
  for (int symbol = 1; symbol <= 3; ++symbol) {
    const std::string step = Cat("use_weldersymbol_4_", symbol);
    const std::string& welding = WELDING.at(symbol - 1);
    // Each round makes one step with its own item, clip and box part; for symbol 2 these are
    // inv_weldersymbol_4_2, anm_scaffolding_use_welding_2 and spr_scaffolding_box_1_part_2. PartOf
    // ties it to the shared opening, so nothing here depends on which symbol is last.
    Use(step, scaffolding, {.item = Cat("inv_weldersymbol_4_", symbol), .place = "obj_scaffolding_use_weldersymbol"})
        .NeedsAtPlace(Done("use_buildersymbol"))
        .Plays(Sfx("common/audio/levelext/aud_use_weldersymbol_4_1_mansion_4"), Opaque(welding),
               Clip(welding, Cat("use_welding_", symbol)))
        .InZone(Opaque(Cat("spr_scaffolding_box_1_part_", symbol)), Remove(welding))
        .PartOf(box);
  }

  PickUp("get_weldingmachine", scaffolding, {.item = "inv_weldingmachine", .from = "spr_scaffolding_weldingmachine"})
      .Instantly(PlusOn("inv_stairs_plus"))
      .InZone(Remove("gfx_scaffolding_weldingmachine"));

  // Sophie's fireman's badge opens the second box, which holds the extinguisher.
  Use("use_firemanbadge", scaffolding, {.item = "inv_firemanbadge", .place = "obj_scaffolding_use_firemanbadge"})
      .NeedsAtPlace(Done("use_buildersymbol"))
      .Plays(Sfx("common/audio/levelext/aud_use_firemanbadge_mansion_4"))
      .Opens({.text_id = "bbt_scaffolding_use_firemanbadge",
              .sound = "common/audio/level2/aud_xx_cabinet_door",
              .shakes = {"anm_scaffolding_box_2_xx", "fire_xx"},
              .opens = {"anm_scaffolding_box_2_open", "fire_open"},
              .open_frame = 750})
      .InLocation(Remove("spr_mansion_4_scaffolding_fire_off"))
      .InZone(Enable("spr_scaffolding_fireextinguisher"));

  // This item puts out the fire at the front door. Its box needs the badge from Sophie's talk, so
  // the stairs have to be mended before the extinguisher can be reached.
  PickUp("get_fireextinguisher", scaffolding,
         {.item = "inv_fireextinguisher", .from = "spr_scaffolding_fireextinguisher"})
      .InLocation(Remove("spr_mansion_4_scaffolding_fire"))
      .InZone(Remove("gfx_scaffolding_fireextinguisher"));
}

}  // namespace curio::levelext
