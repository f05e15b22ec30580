/*
 * Declares the steps that make the cutter whole and the taking of the result. Antirust, a click
 * and a new cylinder follow one another, while the button has no such condition and may go in
 * between any of them. Each step runs the same icon action, which picks the picture from what is
 * done so far.
 */
#include "levels/level1/items/items.h"

namespace curio::level1 {
namespace {

// The icon shows how far the cylinder has got, and whether the button is in.
Action CutterIcon(const ItemView& cutter) {
  const auto by_button = [&](const char* without, const char* with) {
    return IfElse(Done("use_shiningbutton"), cutter.Icon(with), cutter.Icon(without));
  };
  // More than one of these can hold, and the last that does decides, so the cylinder's steps stand
  // from early to late, except that the furthest state is tested last by its own name. With
  // antirust and the button done, inv_workingcutter_3_2 is set first and then replaced by
  // inv_workingcutter_3_3.
  return Sequence(If(Done("use_shiningbutton"), cutter.Icon("inv_workingcutter_3_2")),
                  If(Done("use_antirust"), by_button("inv_workingcutter_3", "inv_workingcutter_3_3")),
                  If(Done("clk_cylinder"), by_button("inv_workingcutter_2", "inv_workingcutter_2_2")),
                  If(Done("use_cylinder"), by_button("inv_workingcutter_1_2", "inv_workingcutter")));
}

}  // namespace

void Items::DeclareCutter() {
  using enum ItemView::Spent;
  ItemView& cutter = AddView("cutter");
  const Action icon = CutterIcon(cutter);
  // Either the cylinder or the button may come last, so both steps carry this check, and it has an
  // effect only in the one that completes the pair.
  const Action ready_if_whole = If(Done("use_cylinder", "use_shiningbutton"), Enable("spr_cutter_workingcutter"),
                                   Activate("gfx_cutter_workingcutter"));

  // The plus goes out unless the cylinder has already been collected, because then the cutter
  // still has an item waiting for it.
  cutter.Use("use_antirust", {.item = "inv_antirust", .place = "obj_cutter_use_antirust"}, AfterEnd)
      .Plays(Sfx("common/audio/level1/aud_use_antirust_cutter"), Clip("anm_cutter_antirust", "antirust"))
      .InView(Remove("anm_cutter_antirust"), Visible("anm_cutter_ballon_out"), InputOn("obj_cutter_clk_cylinder"))
      .Instantly(icon, If(NotDone("get_cylinder"), PlusOff("inv_cutter_plus")));

  cutter.Click("clk_cylinder", "obj_cutter_clk_cylinder")
      .Plays(Sfx("common/audio/level1/aud_remove_cylinder"), Clip("anm_cutter_ballon_out", "ballon_1"))
      .InView(Remove("obj_cutter_clk_cylinder", "anm_cutter_ballon_out"), Visible("anm_cutter_ballon_in"),
              InputOn("obj_cutter_use_cylinder"))
      .Instantly(icon);

  // Here the plus depends on the nest, since winning it hands over the button that the cutter
  // needs.
  cutter.Use("use_cylinder", {.item = "inv_cylinder", .place = "obj_cutter_use_cylinder"}, BeforeEnd)
      .Needs(Done("clk_cylinder"))
      .Plays(Sfx("common/audio/level1/aud_use_cylinder_cutter"), Clip("anm_cutter_ballon_in", "ballon_2"))
      .Instantly(icon, If(NotDone("win_nest"), PlusOff("inv_cutter_plus")))
      .InView(Visible("anm_cutter_ballon_in"), AtFrame("anm_cutter_ballon_in", 200), ready_if_whole);

  cutter.Use("use_shiningbutton", {.item = "inv_shiningbutton", .place = "obj_cutter_use_shiningbutton"}, AfterEnd)
      .Plays(Sfx("common/audio/level1/aud_use_shiningbutton_cutter"), Clip("anm_cutter_button"))
      .InView(AtFrame("anm_cutter_button", 200), ready_if_whole)
      .Instantly(icon);

  // The whole view shrinks into the bar.
  cutter
      .Take("get_workingcutter",
            {.item = "inv_workingcutter", .from = "deploy_inv_cutter", .pressed = "spr_cutter_workingcutter"},
            {"use_antirust", "clk_cylinder", "use_cylinder", "use_shiningbutton"})
      .Instantly(Remove("gfx_cutter_workingcutter", "gzz_roof_cutter"));
  // A press on this piece takes the cutter too. The script calls the step above by name, so the
  // two names must change together.
  Object("spr_cutter_ballon_2").BindScript(On::Press, "level1_inv.get_workingcutter()");
}

}  // namespace curio::level1
