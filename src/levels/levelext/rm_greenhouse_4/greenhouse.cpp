/*
 * Sets up the greenhouse: its sounds, four zones to look into and an object that morphs. Declare
 * calls one method for each zone, which adds the zone with a list of its pick-ups and uses and
 * then describes them, so a new one goes in both places. A use shows the act in Plays and sets the
 * lasting picture in InLocation and InZone; where it uncovers an item, InZone enables the sprite
 * that the pick-up takes. STEPS and BUTTONS are shared descriptions, so that parts from different
 * places add up in one item.
 */
#include "levels/levelext/rm_greenhouse_4/greenhouse.h"

namespace curio::levelext {
namespace {

constexpr const char* AMBIENCE = "common/audio/level1/aud_greenhouse_env";
// Shared by the cart and the lamp, the two zones here with FrameKind::NotFrame.
constexpr Vec2 FRAMELESS_CLOSE_BUTTON{165, -225};
// Where AtFrame puts the opened lid, stone and figurine, so that the zone shows them open without
// playing the clip.
constexpr double OPENED = 300;
// Used the same way for the mitten's clip at the lamp, once the bulb is out.
constexpr double EMPTIED = 750;

// Both steps of the stairs lie here, one in the flowerbed and one at the figurine.
const CountedItem STEPS{.item = "inv_step_4_1",
                        .counter = "txt_inv_step_4_1_count",
                        .parts = {"get_step_4_1", "get_step_4_2"},
                        .flight = "assets/levels/levelext/rm_greenhouse_4/zz_flowerbed_4/inv/inv_step_4_1"};
// One compartment button lies under the flowerbed's stone, the other in the hall.
const CountedItem BUTTONS{.item = "inv_compartmentbutton_4_1",
                          .counter = "txt_inv_compartmentbutton_4_1_count",
                          .parts = {"get_compartmentbutton_4_1", "get_compartmentbutton_4_2"}};

}  // namespace

void Greenhouse::Declare() {
  // The first entry brings a short piece of music; every entry brings the greenhouse's own sound.
  BeforeVisit(If(NotDone("opn_greenhouse_4"), Music("common/audio/aud_danger_moment1_mus")));
  AfterVisit(Ambience({AMBIENCE}));

  DeclareCart();
  DeclareFlowerbed();
  DeclareFigurine();
  DeclareLamp();
  // Lies in the location itself, so no zone's list names it.
  MorphingObject("get_collect_morph_item_4_3", "spr_greenhouse_4_collect_morph_item", "obj_greenhouse_4_morph");
}

// Nothing here holds the stairs back, while the turning amulet waits under the lid for the garden
// sign. The plus on the stairs is not set here but by the two steps, in the flowerbed and at the
// figurine.
void Greenhouse::DeclareCart() {
  const Zone& cart =
      AddZone("zz_cart_4", "gzz_greenhouse_4_cart_4", {"get_stairs", "get_turningamulet", "use_gardensign_4"},
              {.frame = FrameKind::NotFrame, .button = FRAMELESS_CLOSE_BUTTON});

  // The stairs are opened in the bar, not dragged.
  PickUp("get_stairs", cart,
         {.item = "inv_stairs",
          .from = "spr_cart_4_stairs",
          .picture = "assets/levels/levelext/rm_greenhouse_4/zz_cart_4/inv/inv_stairs"})
      .InLocation(Remove("spr_greenhouse_4_cart_4_stairs"))
      .InZone(Remove("gfx_cart_4_stairs"));

  // The sprite is enabled by use_gardensign_4 below; the order of the declarations is not the
  // order of play.
  PickUp("get_turningamulet", cart, {.item = "inv_turningamulet", .from = "spr_cart_4_turningamulet"})
      .InLocation(Remove("spr_greenhouse_4_cart_4_obj"))
      .InZone(Remove("gfx_cart_4_turningamulet"));

  // The garden sign fits the lid's slot like a key, and the lid comes up.
  Use("use_gardensign_4", cart, {.item = "inv_gardensign_4", .place = "obj_cart_4_use_gardensign_4"})
      .Refuses("bbt_cart_4_use_gardensign_4", Sfx("common/audio/levelext/aud_xx_chest"),
               Clip("anm_cart_4_xx", "xx_cap"))
      .Plays(Sfx("common/audio/levelext/aud_use_gardensign_4_greenhouse_4"), Visible("anm_cart_4_use_amulet"),
             Clip("anm_cart_4_use_amulet", "amulet_f"), Visible("anm_cart_4_open_cap"),
             Invisible("anm_cart_4_xx", "anm_cart_4_use_amulet"), Clip("anm_cart_4_open_cap", "open_cap"))
      .InLocation(Visible("spr_greenhouse_4_cart_4_slot_part"), Remove("spr_greenhouse_4_cart_4_close"),
                  Visible("spr_greenhouse_4_cart_4_open"))
      .InZone(Enable("spr_cart_4_turningamulet"), Remove("obj_cart_4_use_gardensign_4", "anm_cart_4_use_amulet"),
              Visible("anm_cart_4_open_cap"), AtFrame("anm_cart_4_open_cap", OPENED), Remove("anm_cart_4_xx"));
}

// Three finds with separate conditions: the elf brings out the welder symbol, the whole pattern
// opens the stone over the compartment button, and the step waits for neither.
void Greenhouse::DeclareFlowerbed() {
  const Zone& bed = AddZone(
      "zz_flowerbed_4", "gzz_greenhouse_4_flowerbed_4",
      {"get_weldersymbol_4_3", "get_step_4_1", "get_compartmentbutton_4_2", "use_elf_4_2", "use_patternpiece_4_1"});

  PickUp("get_weldersymbol_4_3", bed, {.item = "inv_weldersymbol_4_3", .from = "spr_flowerbed_4_weldersymbol_4_3"})
      .InLocation(Remove("spr_greenhouse_4_flowerbed_4_obj"))
      .InZone(Remove("gfx_flowerbed_4_weldersymbol_4_3"));

  // The steps may be taken in either order, so this check stands at both. After the first one
  // AllTaken fails and the stairs stay without their plus; after the second, here or at the
  // figurine, it comes on.
  PickUpPart("get_step_4_1", bed, STEPS, "spr_flowerbed_4_step_4_1")
      .Instantly(If(STEPS.AllTaken(), PlusOn("inv_stairs_plus")))
      .InLocation(Remove("spr_greenhouse_4_flowerbed_4_board"))
      .InZone(Remove("gfx_flowerbed_4_step_4_1"));

  // Adds to the same item as get_compartmentbutton_4_1, whichever of the two is taken first. The
  // sprite is enabled by use_patternpiece_4_1.
  PickUpPart("get_compartmentbutton_4_2", bed, BUTTONS, "spr_flowerbed_4_compartmentbutton_4_2")
      .InLocation(Remove("spr_greenhouse_4_flowerbed_4_obj_1"))
      .InZone(Remove("gfx_flowerbed_4_compartmentbutton_4_2"));

  // The elf creeps under the overgrowth for the welder symbol and comes back to the bar, without a flight; he has
  // more to do in the chapter.
  Use("use_elf_4_2", bed, {.item = "inv_elf_4", .place = "obj_flowerbed_4_use_elf_4", .kept = true})
      .Plays(TakeAway("inv_elf_4"), Sfx("common/audio/levelext/aud_use_elf_4_greenhouse_4"),
             Visible("vid_flowerbed_4_use_elf"), Video("vid_flowerbed_4_use_elf"))
      .InLocation(Remove("spr_greenhouse_4_flowerbed_4_over"))
      .InZone(Enable("spr_flowerbed_4_weldersymbol_4_3"),
              Remove("obj_flowerbed_4_use_elf_4", "vid_flowerbed_4_use_elf"))
      .Then(Give("inv_elf_4"));

  // The stone takes the pattern only whole: with one half the item would be spent and the other half left over for
  // good. The gate opens the flowerbed for either.
  Use("use_patternpiece_4_1", bed, {.item = "inv_patternpiece_4_1", .place = "obj_flowerbed_4_use_patternpiece"})
      .NeedsAtPlace(Done("get_patternpiece_4_1", "get_patternpiece_4_2"))
      .Refuses("bbt_flowerbed_4_use_patternpiece", Sfx("common/audio/levelext/aud_xx_rock"),
               Clip("anm_flowerbed_4_xx", "stone_xx"))
      .Plays(Sfx("common/audio/levelext/aud_use_patternpiece_4_1_greenhouse_4"),
             Meanwhile(FadeIn("spr_flowerbed_4_flower_2")), FadeIn("spr_flowerbed_4_flower_1"),
             Sfx("common/audio/levelext/aud_remove_rock"), Visible("anm_flowerbed_4_open"),
             Invisible("anm_flowerbed_4_xx"), Clip("anm_flowerbed_4_open", "stone_open"))
      .InLocation(Visible("spr_greenhouse_4_flowerbed_4_amulet_1"), Remove("spr_greenhouse_4_flowerbed_4_slot"))
      .InZone(Opaque("spr_flowerbed_4_flower_1", "spr_flowerbed_4_flower_2"),
              Remove("spr_flowerbed_4_stone", "obj_flowerbed_4_use_patternpiece"),
              Enable("spr_flowerbed_4_compartmentbutton_4_2"), Remove("anm_flowerbed_4_xx"),
              Visible("anm_flowerbed_4_open"), AtFrame("anm_flowerbed_4_open", OPENED));
}

void Greenhouse::DeclareFigurine() {
  // This zone gives its own button and place, where the flowerbed passes no options and takes the
  // defaults.
  const Zone& figurine = AddZone("zz_decorativefigurine", "gzz_greenhouse_4_decorativefigurine",
                                 {"get_step_4_2", "get_queen", "use_mechanismpart"},
                                 {.frame = FrameKind::UnderFrame, .button = Vec2{240, -180}, .place = Vec2{512, 450}});

  // Passing the same STEPS as the flowerbed makes this part count into the same item and fly in as
  // the same picture.
  PickUpPart("get_step_4_2", figurine, STEPS, "spr_decorativefigurine_step_4_2")
      .Instantly(If(STEPS.AllTaken(), PlusOn("inv_stairs_plus")))
      .InLocation(Remove("spr_greenhouse_4_decorativefigurine_board"))
      .InZone(Remove("gfx_decorativefigurine_step_4_2"));

  // The queen is taken from the figurine's mouth, which lies over her; the hint shows the mouth, where it is pressed.
  PickUp("get_queen", figurine,
         {.item = "inv_queen", .from = "spr_decorativefigurine_queen", .pressed = "obj_decorativefigurine_get"})
      .InZone(Remove("gfx_decorativefigurine_queen", "obj_decorativefigurine_get"));

  // InZone does two things for the queen: it enables her sprite for the pick-up, and it gives
  // input to the mouth over her, because that is what is pressed. Without the second the enabled
  // queen could not be reached. Taking her removes the mouth's press area again.
  Use("use_mechanismpart", figurine, {.item = "inv_mechanismpart", .place = "obj_decorativefigurine_use_mechanismpart"})
      .Refuses("bbt_decorativefigurine_use_mechanismpart", Sfx("common/audio/levelext/aud_xx_mechan"),
               Clip("anm_decorativefigurine_xx", "xx"))
      .Plays(Sfx("common/audio/levelext/aud_use_mechanismpart_greenhouse_4"), Invisible("anm_decorativefigurine_xx"),
             Visible("anm_decorativefigurine_use_gear"), Clip("anm_decorativefigurine_use_gear", "pinion"))
      .InLocation(Remove("spr_greenhouse_4_decorativefigurine_giraffe"),
                  Visible("spr_greenhouse_4_decorativefigurine_giraffe_1", "spr_greenhouse_4_decorativefigurine_gear"))
      .InZone(Visible("anm_decorativefigurine_use_gear"), AtFrame("anm_decorativefigurine_use_gear", OPENED),
              Remove("anm_decorativefigurine_xx"), Enable("spr_decorativefigurine_queen"),
              InputOn("obj_decorativefigurine_get"), Remove("obj_decorativefigurine_use_mechanismpart"));
}

// The bulb comes at the end of a chain: use_lasercutter opens the cage and turns on the mitten's
// place, use_mitten_4_2 brings the bulb out, and its Then starts get_bulb. The welder symbol and
// the coin stand outside the chain.
void Greenhouse::DeclareLamp() {
  const Zone& lamp =
      AddZone("zz_lamp_4", "gzz_greenhouse_4_lamp_4",
              {"get_weldersymbol_4_2", "get_bulb", "use_mitten_4_2", "use_lasercutter", "get_collect2_obj_28"},
              {.frame = FrameKind::NotFrame, .button = FRAMELESS_CLOSE_BUTTON});
  Coin(28, lamp, "spr_lamp_4_collect_2_4");

  PickUp("get_weldersymbol_4_2", lamp, {.item = "inv_weldersymbol_4_2", .from = "spr_lamp_4_weldersymbol_4_2"})
      .InLocation(Remove("spr_greenhouse_4_lamp_4_obj"))
      .InZone(Remove("gfx_lamp_4_weldersymbol_4_2"));

  // Started by use_mitten_4_2, so the player need not press the bulb. The light leaves the
  // location only here, together with the bulb, and not already with the mitten's step.
  PickUp("get_bulb", lamp, {.item = "inv_bulb", .from = "spr_lamp_4_bulb"})
      .InLocation(Remove("spr_greenhouse_4_lamp_4_bulb", "spr_greenhouse_4_lamp_4_light"))
      .InZone(Remove("gfx_lamp_4_bulb"));

  // The laser cuts the lamp's cage open; the bulb inside is too hot to hold without the mitten.
  Use("use_lasercutter", lamp, {.item = "inv_lasercutter", .place = "obj_lamp_4_use_lasercutter"})
      .Plays(Sfx("common/audio/levelext/aud_use_lasercutter_greenhouse_4"), Transparent("anm_lamp_4_flies"))
      .Opens({.text_id = "bbt_lamp_4_use_lasercutter",
              .sound = "common/audio/levelext/aud_xx_lantern",
              .shakes = {"anm_lamp_4_xx", "xx"},
              .opens = {"anm_lamp_4_laser", "laser"}})
      .InLocation(Remove("spr_greenhouse_4_lamp_4_frame"))
      .InZone(InputOn("obj_lamp_4_use_mitten_4"), Remove("anm_lamp_4_laser", "anm_lamp_4_flies"),
              Opaque("anm_lamp_4_use_glove"));

  // Needs states as a rule what the zone also shows, since the mitten's place gets its input from
  // use_lasercutter. That step also leaves anm_lamp_4_use_glove drawn, ready for the clip played
  // here, and AtFrame then holds it at EMPTIED. The bulb's sprite is enabled in InZone because
  // get_bulb takes the bulb from it.
  Use("use_mitten_4_2", lamp, {.item = "inv_mitten_4", .place = "obj_lamp_4_use_mitten_4"})
      .Needs(Done("use_lasercutter"))
      .Plays(Sfx("common/audio/levelext/aud_use_mitten_4_greenhouse_4"), Clip("anm_lamp_4_use_glove", "glove"))
      .InZone(Enable("spr_lamp_4_bulb"), Remove("obj_lamp_4_use_mitten_4", "spr_lamp_4_lamp_add"),
              Opaque("anm_lamp_4_use_glove"), AtFrame("anm_lamp_4_use_glove", EMPTIED))
      .Then(Start("get_bulb"));
}

}  // namespace curio::levelext
