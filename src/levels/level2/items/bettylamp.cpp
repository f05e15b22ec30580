/*
 * Builds the lamp's close-up view as a chain of steps: open the lamp, put in the wick, light it
 * with the matches, close it, take it. Each step's end state enables the place that the next one
 * works on, and the inventory icon changes with each step up to the closing.
 */
#include "levels/level2/items/items.h"

namespace curio::level2 {
namespace {

// Given to AtFrame for both the opening clip and the wick clip, so that neither clip's length has
// to be written here.
constexpr double LAST_FRAME = 99999;
constexpr double FLAME_STARTS = 4.3;
constexpr double FLAME_BURNS = 4.6;

// A flame or a glow that keeps moving once it is there.
Action Burning(std::string clip) {
  // The clip's name is captured by value because the action runs long after this function has
  // returned. The lighting and closing steps use this in their end state too, so a rebuilt view
  // has a moving flame, not a still one.
  return Sequence(Opaque(clip), Action::Instant([clip](World& world) { world.platform.scene.Find(clip).Play(); }));
}

}  // namespace

void Items::DeclareBettylamp() {
  ItemView& lamp = AddView("bettylamp_2");

  lamp.Click("clk_bettylamp_1", "obj_bettylamp_2_clk_1")
      .Plays(Sfx("common/audio/level2/aud_lamp_open"), Clip("anm_bettylamp_2_open", "open"))
      .InView(Remove("obj_bettylamp_2_clk_1"), Enable("obj_bettylamp_2_use_wick"),
              AtFrame("anm_bettylamp_2_open", LAST_FRAME), Opaque("anm_bettylamp_2_wick_use"))
      .Instantly(If(NotDone("get_wick"), PlusOff("inv_bettylamp_2_plus")), lamp.Icon("inv_bettylamp_2_2"));

  lamp.Use("use_wick", {.item = "inv_wick", .place = "obj_bettylamp_2_use_wick"})
      .Needs(Done("clk_bettylamp_1"))
      .Plays(Sfx("common/audio/level2/aud_use_wick_bettylamp_2"), Clip("anm_bettylamp_2_wick_use", "wick_use"))
      .InView(Enable("obj_bettylamp_2_use_matches_2"), AtFrame("anm_bettylamp_2_wick_use", LAST_FRAME))
      .Instantly(lamp.Icon("inv_bettylamp_2_3"));

  // The flame catches at the same moment however long the match's film runs.
  lamp.Use("use_matches_2_1", {.item = "inv_matches_2", .place = "obj_bettylamp_2_use_matches_2"})
      .Needs(Done("use_wick"))
      .Plays(Sfx("common/audio/level2/aud_use_matches_2_bettylamp_2"),
             Meanwhile(Animate("anm_bettylamp_2_fire", Property::Alpha, {{0, 0}, {FLAME_STARTS, 0}, {FLAME_BURNS, 1}}),
                       Burning("anm_bettylamp_2_fire")),
             Video("vid_bettylamp_2_match"))
      .InView(lamp.Icon("inv_bettylamp_2_4"), Enable("obj_bettylamp_2_clk_2"), Burning("anm_bettylamp_2_fire"));

  // The opening and wick clips go before the closing clip plays, or the lamp would show in two
  // poses at once. The end state removes them again, so it doesn't rely on the played part having
  // run.
  lamp.Click("clk_bettylamp_2", "obj_bettylamp_2_clk_2")
      .Plays(Sfx("common/audio/level2/aud_lamp_close"), Remove("anm_bettylamp_2_open", "anm_bettylamp_2_wick_use"),
             Opaque("anm_bettylamp_2_close"), Clip("anm_bettylamp_2_close", "close"))
      .InView(
          Remove("anm_bettylamp_2_open", "anm_bettylamp_2_wick_use", "obj_bettylamp_2_clk_2", "anm_bettylamp_2_close"),
          InputOn("spr_bettylamp_2_brightlamp"), Activate("gfx_bettylamp_2_brightlamp"),
          Burning("anm_bettylamp_2_lighting"))
      .Instantly(lamp.Icon("inv_brightlamp"));

  lamp.Take("get_brightlamp", {.item = "inv_brightlamp", .from = "spr_bettylamp_2_brightlamp"},
            {"use_matches_2_1", "use_wick", "clk_bettylamp_1", "clk_bettylamp_2"})
      .Instantly(Remove("gfx_bettylamp_2_brightlamp", "gzz_grimglade_bettylamp_2"));
}

}  // namespace curio::level2
