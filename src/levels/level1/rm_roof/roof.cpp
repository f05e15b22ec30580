/*
 * Sets up what the player can do on the roof and what changes on screen as a result. Steps,
 * objects and items are joined by name alone, so a step named in Done, in StartIfOpen or in a
 * zone's list has to match its declaration letter for letter. Within a step, Plays holds the
 * performance, while InLocation and InZone set the roof and the close-up to the state it leaves
 * behind. The edge and the weathervane supply two of the three symbols that open the birdhouse.
 */
#include "levels/level1/rm_roof/roof.h"

namespace curio::level1 {
namespace {

// One row for each symbol. The two names in other_steps have to be the steps of the remaining
// rows: while a symbol is being placed they tell whether it is the last one, without asking
// whether the current step already counts as done.
struct BirdSymbol {
  const char* step;
  const char* item;
  const char* in_zone;
  const char* in_location;
  const char* other_steps[2];
};

constexpr BirdSymbol BIRD_SYMBOLS[] = {
    {"use_dovesymbol",
     "inv_dovesymbol",
     "spr_birdhouse_dovesymbol",
     "spr_roof_birdhouse_bird_2",
     {"use_ravensymbol", "use_hawksymbol"}},
    {"use_ravensymbol",
     "inv_ravensymbol",
     "spr_birdhouse_ravensymbol",
     "spr_roof_birdhouse_bird_1",
     {"use_dovesymbol", "use_hawksymbol"}},
    {"use_hawksymbol",
     "inv_hawksymbol",
     "spr_birdhouse_hawksymbol",
     "spr_roof_birdhouse_bird_3",
     {"use_dovesymbol", "use_ravensymbol"}},
};

}  // namespace

void Roof::Declare() {
  OnOpen(Ambience({"common/audio/level1/aud_roof_env"}));

  CutScene("see_chains")
      .Plays(Interlude({"common/audio/level1/aud_roof_goals", "common/audio/level1/aud_roof_goals_voc"},
                       Sequence(After(1.6, Subtitle("sub_roof_see_chains_1")), Opaque("anm_roof_chains"),
                                Clip("anm_roof_chains"))),
             Music("common/audio/aud_danger4_mus"), Say("bbt_roof_see_chains"))
      .InLocation(Remove("anm_roof_chains"));

  DeclareEdge();
  DeclareBirdhouse();
  DeclareWeathervane();
  DeclareWindow();
  MorphingObject("get_collect_morph_item_1_3", "spr_roof_collect_morph_item", "obj_roof_morph");
}

void Roof::DeclareEdge() {
  const Zone& edge = AddZone("zz_edge", "gzz_roof_edge", {"get_ravensymbol", "use_workingcutter"});

  PickUp("get_ravensymbol", edge, {.item = "inv_ravensymbol", .from = "spr_edge_ravensymbol"})
      .InLocation(Remove("spr_roof_edge_amulet"))
      .InZone(Remove("gfx_edge_ravensymbol"));

  // Between the two cutter videos get_ravensymbol is started if it is still open, so a player who
  // cuts the chain before taking the symbol gets it anyway. The birdhouse can't be finished
  // without it.
  Use("use_workingcutter", edge, {.item = "inv_workingcutter", .place = "obj_edge_use_workingcutter"})
      .Plays(Sfx("common/audio/level1/aud_use_workingcutter_roof"), Opaque("vid_edge_cutter_add"),
             Meanwhile(Video("vid_edge_cutter_add")), StartIfOpen("get_ravensymbol"), Video("vid_edge_cutter"),
             Transparent("vid_edge_cutter", "vid_edge_cutter_add"))
      .Opens({.text_id = "bbt_edge_use_workingcutter",
              .sound = "common/audio/level1/aud_xx_metal_med_slide_chain",
              .shakes = {"anm_edge_xx", "xx"},
              .opens = {"anm_edge_open", "open"},
              .open_frame = 350})
      .InLocation(Enable("grm_roof_cablewaystop"), GlowOn("grm_roof_cablewaystop_focus"), Remove("obj_roof_edge"))
      .InZone(Remove("vid_edge_cutter_add"));
}

void Roof::DeclareBirdhouse() {
  // This is a condition and not a result: it is built before the steps it names are declared, and
  // is tested when an action that holds it runs.
  const Condition all_birds = Done("use_dovesymbol", "use_ravensymbol", "use_hawksymbol");
  Zone& birdhouse = AddZone("zz_birdhouse", "gzz_roof_birdhouse",
                            {"get_trinket", "use_dovesymbol", "use_brush", "use_ravensymbol", "use_hawksymbol"},
                            {.frame = FrameKind::NotFrame, .button = Vec2{155, -220}});
  birdhouse.OnClose(If(all_birds, GoTo("ho_nest")));

  // The trinket starts a chain that ends back here: use_trinket in the shop's cashbox uncovers the
  // letter, use_letter on the weathervane uncovers the hawksymbol, and the birdhouse needs that
  // symbol.
  PickUp("get_trinket", birdhouse, {.item = "inv_trinket", .from = "spr_birdhouse_trinket"})
      .InLocation(Remove("spr_roof_birdhouse_charm"))
      .InZone(Remove("gfx_birdhouse_trinket"));

  // Brushing turns on input for obj_birdhouse_use_symbol, the place that the three symbol steps
  // share. No open_frame is given, unlike at the edge, since the opening clip is removed
  // afterwards and not left on a frame.
  Use("use_brush", birdhouse, {.item = "inv_brush", .place = "obj_birdhouse_use_brush", .kept = true})
      .Plays(Sfx("common/audio/level1/aud_use_brush_roof"))
      .Opens({.text_id = "bbt_birdhouse_use_brush",
              .sound = "common/audio/level1/aud_xx_net",
              .shakes = {"anm_birdhouse_xx_dirt", "xx_dirt"},
              .opens = {"anm_birdhouse_use_brush", "brush"}})
      .InLocation(Remove("spr_roof_birdhouse_web"))
      .InZone(InputOn("obj_birdhouse_use_symbol"), Remove("anm_birdhouse_use_brush"));

  // With dove, raven and hawk placed in that order, the test on other_steps fails for the first
  // two, which just fade in. For the hawk, dove and raven are both done, so the door opens in the
  // same performance. The effects that follow test all_birds before they enable the nest and
  // remove the shared place; removing it sooner would leave the remaining symbols nowhere to go.
  for (const BirdSymbol& bird : BIRD_SYMBOLS) {
    Use(bird.step, birdhouse, {.item = bird.item, .place = "obj_birdhouse_use_symbol"})
        .Needs(Done("use_brush"))
        .Plays(Sfx("common/audio/level1/aud_use_dovesymbol_roof"), FadeIn(bird.in_zone),
               If(Done(bird.other_steps[0], bird.other_steps[1]), Sfx("common/audio/level1/aud_open_wood_cover"),
                  Transparent("anm_birdhouse_xx_door"), Opaque("anm_birdhouse_open_door"),
                  Clip("anm_birdhouse_open_door", "open_door")))
        .InLocation(Opaque(bird.in_location), If(all_birds, Enable("gho_roof_nest"), Remove("spr_roof_birdhouse_close"),
                                                 Opaque("spr_roof_birdhouse_open")))
        .InZone(If(Done("use_hawksymbol"), Remove("obj_birdhouse_use_hawksymbol")), Opaque(bird.in_zone),
                If(all_birds, Opaque("anm_birdhouse_open_door"), AtFrame("anm_birdhouse_open_door", 350),
                   Remove("anm_birdhouse_xx_door", "obj_birdhouse_use_symbol")));
  }
  Remark("obj_birdhouse_use_symbol", "bbt_birdhouse_use_symbol", Sfx("common/audio/level1/aud_xx_wood_smal"),
         Clip("anm_birdhouse_xx_door", "xx_door"));

  PuzzleBehind("win_nest", "ho_nest", "gho_roof_nest");
}

void Roof::DeclareWeathervane() {
  // The two covers are independent: the letter uncovers the hawksymbol and the steelcat uncovers
  // the repairsign, in either order. The coin number matches the one passed to Coin below.
  const Zone& vane =
      AddZone("zz_weathervane", "gzz_roof_weathervane",
              {"get_sidecutters", "get_repairsign", "get_hawksymbol", "get_cutter", "use_letter", "use_steelcat"},
              {.coin = 4, .frame = FrameKind::NotFrame, .button = Vec2{170, -225}});
  Coin(4, vane, "spr_weathervane_collect1");

  PickUp("get_sidecutters", vane, {.item = "inv_sidecutters", .from = "spr_weathervane_sidecutters"})
      .InLocation(Remove("spr_roof_weathervane_nippers"))
      .InZone(Remove("gfx_weathervane_sidecutters"));

  PickUp("get_cutter", vane,
         {.item = "inv_cutter",
          .from = "spr_weathervane_cutter",
          .picture = "assets/levels/level1/rm_roof/zz_weathervane/inv/inv_ofcutters"})
      .InLocation(Remove("spr_roof_weathervane_cutter"))
      .InZone(Remove("gfx_weathervane_cutter", "spr_weathervane_over"));

  // The letter rests until 0.3 and reaches {78, -182} at 0.6; the cover then starts to drop, fades
  // from 0.9 and is gone at 1.2. The last Animate is not wrapped in Meanwhile, so the performance
  // lasts until the cover has fallen. Set repeats the letter's final key, and the two have to be
  // changed together.
  Use("use_letter", vane, {.item = "inv_letter", .place = "obj_weathervane_use_letter"})
      .Refuses("bbt_weathervane_use_letter", Sfx("common/audio/level1/aud_xx_metal_smal"),
               Clip("anm_weathervane_xx_1", "xx_cap_2"))
      .Plays(Sfx("common/audio/level1/aud_use_letter_roof"), Meanwhile(FadeIn("spr_weathervane_close_2_letter")),
             Meanwhile(Animate("spr_weathervane_close_2_letter", Property::Pos,
                               {{0, {25, -169}}, {0.3, {25, -169}}, {0.6, {78, -182}}})),
             Meanwhile(Animate("spr_weathervane_close_2", Property::Alpha, {{0, 1}, {0.9, 1}, {1.2, 0}})),
             Animate("spr_weathervane_close_2", Property::Y, {{0, 0}, {0.6, 0}, {0.9, 73}, {1.2, 140}}))
      .InLocation(Remove("spr_roof_weathervane_close_2"), Opaque("spr_roof_weathervane_close_2_letter"))
      .InZone(Enable("spr_weathervane_hawksymbol"), Remove("obj_weathervane_use_letter", "spr_weathervane_close_2"),
              Opaque("spr_weathervane_close_2_letter"),
              Set("spr_weathervane_close_2_letter", Property::Pos, {78, -182}));

  PickUp("get_hawksymbol", vane, {.item = "inv_hawksymbol", .from = "spr_weathervane_hawksymbol"})
      .InLocation(Remove("spr_roof_weathervane_birdy"))
      .InZone(Remove("gfx_weathervane_hawksymbol"));

  // anm_weathervane_xx_cat serves both for the refusal and as the cover that slides away here,
  // fading from 0.3 to 0.6 while it moves by 100.
  Use("use_steelcat", vane, {.item = "inv_steelcat", .place = "obj_weathervane_use_steelcat"})
      .Refuses("bbt_weathervane_use_steelcat", Sfx("common/audio/level1/aud_xx_metal_smal"),
               Clip("anm_weathervane_xx_cat", "xx_cap_1"))
      .Plays(Sfx("common/audio/level1/aud_use_steelcat_roof"), Clip("anm_weathervane_use_cat"),
             Meanwhile(Animate("anm_weathervane_xx_cat", Property::Alpha, {{0, 1}, {0.3, 1}, {0.6, 0}})),
             Animate("anm_weathervane_xx_cat", Property::Y, {{0, 0}, {0.6, 100}}))
      .InLocation(Remove("spr_roof_weathervane_close_1"), Opaque("spr_roof_weathervane_cat"))
      .InZone(Enable("spr_weathervane_repairsign"), Remove("obj_weathervane_use_steelcat", "anm_weathervane_xx_cat"),
              AtFrame("anm_weathervane_use_cat", 200));

  PickUp("get_repairsign", vane, {.item = "inv_repairsign", .from = "spr_weathervane_repairsign"})
      .InLocation(Remove("spr_roof_weathervane_repair"))
      .InZone(Remove("gfx_weathervane_repairsign"));
}

}  // namespace curio::level1
