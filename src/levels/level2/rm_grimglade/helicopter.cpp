// The helicopter wreck: a door knob and the handle open its door, and three compartments open with what fits them.
// Its reactions are bound to the glade, which lies beneath the open zone, so that they run at once.

#include "levels/level2/rm_grimglade/grimglade.h"
#include "platform/format.h"

namespace curio::level2 {
namespace {

// Declares the wreck's zone as a chain of unlocking steps. The knob makes the handle pressable,
// the handle turns on the places for the hexagon, the badges and the emblem, and those uncover the
// things to pick up. The knob, handle and compartment steps play their animation first and then
// raise an event ending in _end, whose reaction sets the finished picture and enables what comes
// next. The two badges share one loop over a table, and whichever is used second opens their
// common door.
struct Badge {
  const char* step;
  const char* other;
  const char* item;
  int top_door_frame;  // where the second badge leaves the top door
};

// The rows mirror each other, each naming the other as its partner. The frame counts only for the
// badge used last: 350 if that is use_lifeguardbage_2_1, 300 if it is use_lifeguardbage_2_2.
constexpr Badge BADGES[] = {
    {"use_lifeguardbage_2_1", "use_lifeguardbage_2_2", "inv_lifeguardbage_2_1", 350},
    {"use_lifeguardbage_2_2", "use_lifeguardbage_2_1", "inv_lifeguardbage_2_2", 300},
};

// Each compartment answers drops only once the door is open: the drop test looks at no input flag.
const Condition DOOR_OPEN = Done("use_doorknob_2") && (!InAnyZone() || Done("clk_helicopter_handle"));

}  // namespace

void Grimglade::DeclareHelicopter() {
  const Zone& helicopter = AddZone(
      "zz_helicopter", "gzz_grimglade_helicopter",
      {"get_stunstick", "get_nails_2", "get_hammer_2", "get_longpruners", "get_artificialdiamond",
       "use_lifeguardbage_2_1", "use_doorknob_2", "use_hexagon_2", "use_lifeguardbage_2_2", "use_jewelleryemblem"},
      {.coin = 13});

  // A refused drop nudges the door by 3 and back within 0.4 seconds; the offsets are relative, so
  // it ends where it stood. The closed door is only made invisible here, and the handle's step
  // removes it for good. The handle takes input from use_doorknob_2_end on, when the knob's
  // animation is over.
  Use("use_doorknob_2", helicopter, {.item = "inv_doorknob_2", .place = "obj_helicopter_use_doorknob_2"})
      .Refuses("bbt_helicopter_use_doorknob_2", Sfx("common/audio/level2/aud_xx_metal_door_large"),
               Animate("spr_helicopter_door_closed", Property::X, {{0, 0}, {0.2, 3}, {0.4, 0}}, {.relative = true}))
      .Plays(Sfx("common/audio/level2/aud_use_doorknob_2_grimglade"), Invisible("spr_helicopter_door_closed"),
             Clip("anm_helicopter_handle", "DoAnim"))
      .RaisesInstead(Raise("use_doorknob_2_loc"), Raise("use_doorknob_2_end"))
      .Instantly(Opaque("anm_helicopter_handle"), Remove("spr_helicopter_door_closed_patch"))
      .InLocation(Opaque("spr_grimglade_helicopter_door_pen"))
      // The door with its knob stands in for the bare one, also after a load.
      .When("use_doorknob_2_end")
      .InLocation(InputOn("obj_helicopter_clk_handle"), AtFrame("anm_helicopter_handle", 99999),
                  Remove("obj_helicopter_use_doorknob_2"), Invisible("spr_helicopter_door_closed"));

  // The _beg event comes before the clip, so that the old door and handle are gone and the opening
  // door shows while it plays. The _end event follows the clip and turns on the four places. Its
  // reaction repeats the door's opacity and removal, so it gives the full open state by itself.
  Click("clk_helicopter_handle", helicopter, "obj_helicopter_clk_handle")
      .Plays(Raise("clk_helicopter_handle_beg"), Sfx("common/audio/level2/aud_open_metal_door_slide"),
             Clip("anm_helicopter_door_open", "DoAnim"))
      .RaisesInstead(Raise("clk_helicopter_handle_end"))
      .When("clk_helicopter_handle_end")
      .InLocation(InputOn("obj_helicopter_use_hexagon_2", "obj_helicopter_use_lifeguardbage_2_1",
                          "obj_helicopter_use_lifeguardbage_2_2", "obj_helicopter_use_jewelleryemblem"),
                  Opaque("anm_helicopter_door_open"), AtFrame("anm_helicopter_door_open", 99999),
                  Remove("obj_helicopter_clk_handle", "spr_helicopter_door_closed", "spr_grimglade_helicopter_door"),
                  Opaque("spr_grimglade_helicopter_door_open"))
      .When("clk_helicopter_handle_beg")
      .InLocation(Opaque("anm_helicopter_door_open"), Remove("anm_helicopter_handle", "spr_helicopter_door_closed"));

  // DOOR_OPEN asks for less outside a zone: with the knob in but the handle not yet pulled, a drop
  // on the glade qualifies and a drop inside the zone does not. The _xx object plays only the
  // refusal and must go before the real door opens in its place. Both the nails and the stun stick
  // are enabled at the end.
  Use("use_hexagon_2", helicopter, {.item = "inv_hexagon_2", .place = "obj_helicopter_use_hexagon_2"})
      .Needs(DOOR_OPEN)
      .Refuses("bbt_helicopter_use_hexagon_2", Sfx("common/audio/level2/aud_xx_metal_plate_med"),
               Clip("anm_helicopter_right_door_xx", "xx_cap_2"))
      .Plays(Sfx("common/audio/level2/aud_use_hexagon_2_grimglade"), Remove("anm_helicopter_right_door_xx"),
             Opaque("anm_helicopter_right_door"), Video("vid_helicopter_hex"),
             Clip("anm_helicopter_right_door", "open_cap_2"))
      .RaisesInstead(Raise("use_hexagon_2_loc"), Raise("use_hexagon_2_end"))
      .InLocation(Remove("spr_grimglade_helicopter_cap_2"))
      .When("use_hexagon_2_end")
      .InLocation(Enable("spr_helicopter_nails_2", "spr_helicopter_stunstick"), Opaque("anm_helicopter_right_door"),
                  AtFrame("anm_helicopter_right_door", 300),
                  Remove("obj_helicopter_use_hexagon_2", "anm_helicopter_right_door_xx", "vid_helicopter_hex"));

  // Either badge may come first; the second one opens the top door as well.
  for (const Badge& badge : BADGES) {
    // Cuts the common prefix off the step's name, so use_lifeguardbage_2_1 leaves 1, which gives
    // the place obj_helicopter_use_lifeguardbage_2_1 and the sprite spr_helicopter_amulet_1. Steps
    // in the table must keep that prefix.
    const std::string number = std::string(badge.step).substr(std::string("use_lifeguardbage_2_").size());
    const std::string place = Cat("obj_helicopter_use_lifeguardbage_2_", number);
    const std::string amulet = Cat("spr_helicopter_amulet_", number);
    // The partner is checked when the step runs, not when it is declared. The first badge just
    // fades in over 0.3 seconds, holds until 0.6 and loses its place. The second finds its partner
    // done, so it also plays the top door open, takes the cap off on the glade and enables the
    // pruners.
    Use(badge.step, helicopter, {.item = badge.item, .place = place})
        .Needs(DOOR_OPEN)
        .Refuses(Cat("bbt_helicopter_use_lifeguardbage_2_", number), Sfx("common/audio/level2/aud_xx_metal_box"),
                 Clip("anm_helicopter_top_door_xx", "xx_cap_1"))
        .Plays(Sfx("common/audio/level2/aud_use_lifeguardbage_2_1_grimglade"),
               Animate(amulet, Property::Alpha, {{0, 0}, {0.3, 1}, {0.6, 1}}),
               If(Done(badge.other), Remove("anm_helicopter_top_door_xx"), Opaque("anm_helicopter_top_door"),
                  Sfx("common/audio/level2/aud_open_metal_shield"), Clip("anm_helicopter_top_door", "open_cap_1")))
        .RaisesInstead(Raise(Cat(badge.step, "_loc")), Raise(Cat(badge.step, "_end")))
        .InLocation(Opaque(Cat("spr_grimglade_helicopter_amulet_", number)),
                    If(Done(badge.other), Remove("spr_grimglade_helicopter_cap_1"),
                       Opaque("spr_grimglade_helicopter_cap_open")))
        .When(Cat(badge.step, "_end"))
        .InLocation(Remove(place), Opaque(amulet),
                    If(Done(badge.other), Enable("spr_helicopter_longpruners"), Opaque("anm_helicopter_top_door"),
                       AtFrame("anm_helicopter_top_door", badge.top_door_frame), Remove("anm_helicopter_top_door_xx")));
  }

  // Independent of the hexagon and the badges: past DOOR_OPEN, the emblem can be used at any
  // point, and its _end event enables the diamond.
  Use("use_jewelleryemblem", helicopter, {.item = "inv_jewelleryemblem", .place = "obj_helicopter_use_jewelleryemblem"})
      .Needs(DOOR_OPEN)
      .Refuses("bbt_helicopter_use_jewelleryemblem", Sfx("common/audio/level2/aud_xx_metal_plate_med"),
               Clip("anm_helicopter_left_door_xx", "xx_cap_3"))
      .Plays(Sfx("common/audio/level2/aud_use_jewelleryemblem_grimglade"), Remove("anm_helicopter_left_door_xx"),
             Opaque("anm_helicopter_left_door"), Clip("anm_helicopter_left_door", "open_cap_3"))
      .RaisesInstead(Raise("use_jewelleryemblem_loc"), Raise("use_jewelleryemblem_end"))
      .When("use_jewelleryemblem_end")
      .InLocation(Enable("spr_helicopter_artificialdiamond"), Opaque("anm_helicopter_left_door"),
                  AtFrame("anm_helicopter_left_door", 300),
                  Remove("obj_helicopter_use_jewelleryemblem", "anm_helicopter_left_door_xx",
                         "spr_grimglade_helicopter_cap_3"));

  // The stun stick and the nails lie together: one press takes both.
  PickUp("get_stunstick", helicopter, {.item = "inv_stunstick", .from = "spr_helicopter_stunstick"})
      .InLocation(Remove("spr_grimglade_helicopter_obj_2"))
      .InZone(Remove("gfx_helicopter_stunstick"))
      .Then(If(NotDone("get_nails_2"), Start("get_nails_2")));
  // The two pickups start each other, and the NotDone checks end the loop: pressing the nails
  // starts the stun stick, which finds the nails done and stops.
  PickUp("get_nails_2", helicopter, {.item = "inv_nails_2", .from = "spr_helicopter_nails_2"})
      .InLocation(Remove("spr_grimglade_helicopter_obj"))
      .InZone(Remove("gfx_helicopter_nails_2"))
      .Then(If(NotDone("get_stunstick"), Start("get_stunstick")));

  // None of the compartment steps enables the hammer, so it does not wait for them.
  PickUp("get_hammer_2", helicopter, {.item = "inv_hammer_2", .from = "spr_helicopter_hammer_2"})
      .InLocation(Remove("spr_grimglade_helicopter_hammer"))
      .InZone(Remove("gfx_helicopter_hammer_2"));
  // Enabled by the second badge; this is the item that use_longpruners takes to cut Marta's net.
  PickUp("get_longpruners", helicopter, {.item = "inv_longpruners", .from = "spr_helicopter_longpruners"})
      .InLocation(Remove("spr_grimglade_helicopter_pruner"))
      .InZone(Remove("gfx_helicopter_longpruners"));
  // The plus belongs to the glass cutter, which is picked up in the hiding place's small cabinet.
  PickUp("get_artificialdiamond", helicopter,
         {.item = "inv_artificialdiamond", .from = "spr_helicopter_artificialdiamond"})
      .Instantly(PlusOn("inv_glasscutter_2_plus"))
      .InLocation(Remove("spr_grimglade_helicopter_diamond"))
      .InZone(Remove("gfx_helicopter_artificialdiamond"));

  // The number has to match the coin given in the zone's options above.
  Coin(13, helicopter, "spr_helicopter_collect13");
}

}  // namespace curio::level2
