// The cabriolet: a navigator and a patch for its dashboard, a screwdriver for its ignition panel. Once its engine runs
// and the navigator is on, the navigation game drives it to the house.

#include "levels/level3/rm_carparkbybar/car_park.h"
#include "platform/format.h"

namespace curio::level3 {
namespace {

constexpr const char* ENGINE = "common/audio/level3/aud_engine_env";
constexpr const char* NAVIGATION_GATE = "gmg_carparkbybar_navigation";
constexpr const char* HOME_EXIT = "grm_carparkbybar_home";

// The torn wire that the patch mends shakes; both places of the dashboard give this answer.
Action WireShakes() {
  return Sequence(Sfx("common/audio/level3/aud_xx_broken_lever"), Invisible("anm_cabriolet_use_patch"),
                  Visible("anm_cabriolet_wire_xx"), Clip("anm_cabriolet_wire_xx", "wire_xx"),
                  Invisible("anm_cabriolet_wire_xx"), Visible("anm_cabriolet_use_patch"));
}

// With the engine running and the wire mended, the navigator comes on.
Action NavigatorPowersOn() {
  return Sequence(Sfx("common/audio/level3/aud_navigator_power_on"), Invisible("anm_cabriolet_navi_loop"),
                  Visible("anm_cabriolet_navigator_on"), Clip("anm_cabriolet_navigator_on", "navigator_open"));
}

// Whichever of the three comes last opens the way to the navigation game.
const OpenedByLast READY_TO_DRIVE{.parts = {"use_navigator", "use_patch_3", "clk_coord"},
                                  .in_location = Enable(NAVIGATION_GATE)};

}  // namespace

void CarPark::DeclareCabriolet() {
  Zone& car = AddZone("zz_cabriolet", "gzz_carparkbybar_cabriolet",
                      {"get_note_3", "use_navigator", "use_flatscrewdriver", "use_patch_3", "clk_coord"});
  // The engine runs while the car is looked at. Once it runs and the navigator is on, leaving the car drives off.
  car.OnPreOpen(If(Done("clk_coord"), Loop(ENGINE)))
      .OnClose(StopLoop(ENGINE, 1), If(Done("clk_coord", "use_patch_3"), GoTo("mg_navigation")));

  PickUp("get_note_3", car, {.item = "inv_note_3", .from = "spr_cabriolet_note_3"})
      .InZone(Remove("gfx_cabriolet_note_3"), InputOn("obj_cabriolet_clk_tree"));

  Use("use_navigator", car, {.item = "inv_navigator", .place = "obj_cabriolet_use_navigator"})
      .Refuses("bbt_cabriolet_use_navigator", WireShakes())
      .Plays(Sfx("common/audio/level3/aud_use_navigator_carparkbybar"), Clip("anm_cabriolet_nav", "navigator"))
      .InZone(Remove("anm_cabriolet_nav", "obj_cabriolet_use_navigator"), Visible("anm_cabriolet_navi_loop"),
              InputOn("obj_cabriolet_use_patch_3"), Visible("anm_cabriolet_wire"))
      .PartOf(READY_TO_DRIVE);

  // The screwdriver takes the cap off the ignition panel.
  Use("use_flatscrewdriver", car, {.item = "inv_flatscrewdriver", .place = "obj_cabriolet_use_flatscrewdriver"})
      .Refuses("bbt_cabriolet_use_flatscrewdriver", Sfx("common/audio/level3/aud_xx_panel_smal"),
               Clip("anm_cabriolet_xx", "cap_xx"))
      .Plays(Sfx("common/audio/level3/aud_use_flatscrewdriver_carparkbybar"), Video("vid_cabriolet_screw"),
             Meanwhile(Animate("anm_cabriolet_xx", Property::Alpha, {{0, 1}, {0.3, 1}, {0.5, 0}})),
             Meanwhile(Animate("anm_cabriolet_xx", Property::Angle, Eased(Curve::EaseInOut, {{0, 0}, {0.5, 1}}))),
             Animate("anm_cabriolet_xx", Property::Y, {{0, 0}, {0.5, 250}}))
      .InZone(Remove("obj_cabriolet_use_flatscrewdriver", "anm_cabriolet_xx", "vid_cabriolet_screw"),
              InputOn("obj_cabriolet_clk_coord"));

  // The wire can be mended only once the navigator is in; a drop on the car's gate opens it all the same.
  Use("use_patch_3", car, {.item = "inv_patch_3", .place = "obj_cabriolet_use_patch_3"})
      .NeedsAtPlace(Done("use_navigator"))
      .Refuses("bbt_cabriolet_use_patch_3", WireShakes())
      .Plays(Sfx("common/audio/level3/aud_use_patch_3_carparkbybar"), Invisible("anm_cabriolet_wire"),
             Visible("anm_cabriolet_use_patch"), Clip("anm_cabriolet_use_patch", "patch"),
             If(Done("clk_coord"), NavigatorPowersOn()))
      .InZone(Remove("anm_cabriolet_wire", "obj_cabriolet_use_patch_3"), Opaque("spr_cabriolet_patch_over"),
              Visible("anm_cabriolet_use_patch"), AtFrame("anm_cabriolet_use_patch", 400))
      .PartOf(READY_TO_DRIVE);

  // The bared wires are twisted together, and the engine starts.
  Click("clk_coord", car, "obj_cabriolet_clk_coord")
      .Plays(Sfx("common/audio/level3/aud_start_engine"), Clip("anm_cabriolet_wires", "wires"),
             If(car.IsOpen(), Loop(ENGINE)), If(Done("use_patch_3"), NavigatorPowersOn()))
      .RaisesInstead(Raise("clk_coord_loc"), Raise("clk_coord_zz", car.name))
      .InZone(Remove("obj_cabriolet_clk_coord"), AtFrame("anm_cabriolet_wires", 300))
      .PartOf(READY_TO_DRIVE);

  Remark("obj_cabriolet_clk_tree", "bbt_cabriolet_clk_tree", Sfx("common/audio/level3/aud_xx_tap_cardboard"),
         Visible("anm_cabriolet_tree"), Invisible("anm_cabriolet_back"), Clip("anm_cabriolet_tree", "tree_xx"),
         Invisible("anm_cabriolet_tree"), Visible("anm_cabriolet_back"));
  Remark("obj_cabriolet_clk_klaxon", "bbt_cabriolet_clk_klaxon", Sfx("common/audio/level3/aud_xx_carhorn"),
         Clip("anm_cabriolet_klaxon", "button_xx"));
}

// The navigation game drives the cabriolet to the house, and the next entry shows the trip there.
void CarPark::DeclareDrive() {
  PuzzleBehind("win_navigation", "mg_navigation", NAVIGATION_GATE)
      .InLocation(If(Done("win_navigation"), Enable(HOME_EXIT), GlowOn(Cat(HOME_EXIT, "_focus"))));
  OnOpen(If(Done("win_navigation"), StartIfOpen("see_triptohouse")));

  Event("see_triptohouse")
      .Plays(StopAmbience(), StopMusic(),
             Film("vid_carparkbybar_triptohouse", {.sound = "common/audio/level3/aud_carparkbybar_triphome"}),
             Say("bbt_carparkbybar_see_triptohouse"))
      .Then(GoTo("rm_home"), Music("common/audio/aud_danger_moment4_mus"));
}

}  // namespace curio::level3
