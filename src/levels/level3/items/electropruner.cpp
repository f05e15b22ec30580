/*
 * Declares the pruner's four steps: the button is fitted, switched on, switched off, and then the
 * working tool is taken. Each step removes its own press area or pictures and gives input to the
 * next. The hum and the blades run between the two clicks, and the hum has two starting points:
 * the first click, and the opening of the view while the pruner is on.
 */
#include "levels/level3/items/items.h"
#include "platform/scene.h"

namespace curio::level3 {
namespace {

constexpr double HUM_FADE = 1;
// The frame at which the switch rests after the second click.
constexpr double SWITCHED_OFF = 600;
constexpr const char* BLADES = "anm_electropruner_finish";

// The blades are looked up when the action runs, not when it is declared. Turning off also
// deactivates and hides them, so no still blade remains in view.
Action BladesTurning(bool turning) {
  return Action::Instant([turning](World& world) {
    const ObjectRef blades = world.platform.scene.Find(BLADES);
    turning ? blades.Visible(true).Play() : blades.Stop().Active(false).Visible(false);
  });
}

}  // namespace

void Items::DeclareElectropruner() {
  // It hums from the first press to the second while its view is open; the entry's hum stops it as the view closes.
  ItemView& pruner = AddView("electropruner");
  // Reopening the view between the two clicks starts the hum again; before the first click or
  // after the second it stays silent.
  pruner.Opener("Open_Electropruner",
                {.opened = If(Done("clk_electropruner_1") && NotDone("clk_electropruner_2"), Loop(ELECTROPRUNER_HUM))});

  pruner
      .Take("get_workingelectropruner",
            {.item = "inv_workingelectropruner", .from = "spr_electropruner_workingelectropruner"},
            {"use_sliderbutton", "clk_electropruner_1", "clk_electropruner_2"})
      .Instantly(Remove("gfx_electropruner_workingelectropruner", "gzz_home_electropruner"));

  // The resting spring is hidden while the refusal's clip plays and shown again after it, so the
  // two pictures never stand together. A successful use removes both for good.
  pruner.Use("use_sliderbutton", {.item = "inv_sliderbutton", .place = "obj_electropruner_use_sliderbutton"})
      .Refuses("bbt_electropruner_use_sliderbutton", Sfx("common/audio/level3/aud_xx_spring"),
               Visible("anm_electropruner_clk"), Invisible("anm_electropruner_spring"),
               Clip("anm_electropruner_clk", "click"), Invisible("anm_electropruner_clk"),
               Visible("anm_electropruner_spring"))
      .Plays(Sfx("common/audio/level3/aud_use_sliderbutton_electropruners"), Visible("anm_electropruner_use_button"),
             Invisible("anm_electropruner_spring"), Clip("anm_electropruner_use_button", "button"))
      .InView(Remove("anm_electropruner_clk", "anm_electropruner_spring", "anm_electropruner_use_button"),
              Opaque("anm_electropruner_button_on"), InputOn("obj_electropruner_clk_electropruner_1"));

  // The on-switch gives way to the off-switch, and only then does the second click area take
  // input. The hum depends on the view being open, so that finishing this step with the view
  // closed does not start it.
  pruner.Click("clk_electropruner_1", "obj_electropruner_clk_electropruner_1")
      .Plays(Sfx("common/audio/level1/aud_remove_cylinder"), Clip("anm_electropruner_button_on", "button_on"))
      .InView(Remove("obj_electropruner_clk_electropruner_1"), BladesTurning(true),
              Remove("anm_electropruner_button_on"), Opaque("anm_electropruner_button_off"),
              InputOn("obj_electropruner_clk_electropruner_2"))
      .Then(If(pruner.IsOpen(), Loop(ELECTROPRUNER_HUM)));

  // The tool becomes available here, as the blades stop. The hum fades out over HUM_FADE and is
  // not cut short.
  pruner.Click("clk_electropruner_2", "obj_electropruner_clk_electropruner_2")
      .Plays(Sfx("common/audio/level1/aud_remove_cylinder"), Clip("anm_electropruner_button_off", "button_off"))
      .InView(Remove("obj_electropruner_clk_electropruner_2"), Enable("spr_electropruner_workingelectropruner"),
              Activate("gfx_electropruner_workingelectropruner"), BladesTurning(false),
              Opaque("anm_electropruner_button_off"), AtFrame("anm_electropruner_button_off", SWITCHED_OFF))
      .Then(StopLoop(ELECTROPRUNER_HUM, HUM_FADE));
}

}  // namespace curio::level3
