/*
 * Registers the steps of the mansion's yard, from the arrival to the open greenhouse and the jeep.
 * The cutscenes form a chain in which the later ones wait for an earlier step, and the spotlight's
 * switch is what lets the middle of that chain go on. The zones feed each other and the hall
 * through items: medal, goblet and device detail go in, and the symbol for the greenhouse comes
 * back. Sound follows the same progress, with loops for the girl and the fountain that are started
 * and stopped by conditions shared between the handlers.
 */
#include "levels/level1/rm_mansion/mansion.h"

namespace curio::level1 {
namespace {

constexpr const char* YARD_AMBIENCE = "common/audio/level1/aud_mansion_env";
// A loop is stopped by its path, so its start and its stop must use the same constant.
constexpr const char* GIRL_CALLING = "common/audio/level1/aud_girlintrouble_env";
constexpr const char* FOUNTAIN_FAR = "common/audio/level1/aud_fountain_rm_env";
constexpr const char* FOUNTAIN_NEAR = "common/audio/level1/aud_fountain_env";

}  // namespace

void Mansion::Declare() {
  // True from the end of the arrival film until the exile has been seen. It is evaluated when a
  // handler runs, not here, so one condition can serve both handlers below.
  const Condition girl_in_trouble = Done("see_triptomansion") && NotDone("see_exile");
  Opening().Instantly(MapTime("part2"));
  AfterVisit(If(girl_in_trouble, Loop(GIRL_CALLING, SHORT_FADE)));
  // The far fountain is added to either ambience, so a player who comes back after turning the
  // valve hears the water at once.
  OnOpen(IfElse(girl_in_trouble, Ambience({YARD_AMBIENCE, GIRL_CALLING}), Ambience({YARD_AMBIENCE})),
         If(WaterRuns(), Loop(FOUNTAIN_FAR, SHORT_FADE)));

  DeclareCutscenes();
  DeclareSpotlight();
  DeclareDoors();
  DeclareShed();
  DeclareSprinkler();
  DeclareJeep();
  MorphingObject("get_collect_morph_item_1_5", "spr_mansion_collect_morph_item", "obj_mansion_morph");
}

// The order is arrival, exile, rescue, attack. The exile waits for the spotlight's switch, and the
// two scenes after it wait for the scene before them. The girl's event stands outside the chain:
// it starts with a click and nothing here requires it.
void Mansion::DeclareCutscenes() {
  // On the first entry OnOpen ran before this scene was done, so the ambience it chose had no girl
  // in it. That is why Then starts the ambience again and adds her loop by hand.
  CutScene("see_triptomansion", {}, Resume::AfterVisit)
      .HintAt("vid_mansion_triptomansion")
      .Plays(StopMusic(), StopAmbience(),
             Film("vid_mansion_triptomansion", {"common/audio/level1/aud_cablewaystop_triptomansion"}),
             Say("bbt_mansion_triptomansion"))
      .InLocation(Remove("vid_mansion_triptomansion"))
      .Then(Meanwhile(ObjectiveDone("see_giantcreature")), Ambience({YARD_AMBIENCE}),
            Music("common/audio/aud_danger_moment1_mus"), Loop(GIRL_CALLING));

  // InLocation removes the click area that starts the event, so it cannot be played twice.
  Event("see_girlintrouble")
      .StartedBy("obj_mansion_clk_girlintrouble")
      .Plays(StopMusic(),
             Interlude(
                 {"common/audio/level1/aud_mansion_girlintrouble", "common/audio/level1/aud_mansion_girlintrouble_voc"},
                 Sequence(Opaque("anm_mansion_girlintrouble"), Clip("anm_mansion_girlintrouble", "back"))),
             Music("common/audio/aud_danger2_mus"), Say("bbt_mansion_girlintrouble"))
      .InLocation(Remove("obj_mansion_clk_girlintrouble", "anm_mansion_girlintrouble"))
      .Then(NewObjective("see_girlintrouble"));

  // The girl's loop is cut with no fade before the film. Once the scene is done, girl_in_trouble
  // is false, so later visits do not start the loop again. The step already counts as done when
  // Then runs, so see_rescued finds its condition met.
  CutScene("see_exile", Done("clk_spotlight"), Resume::AfterVisit)
      .HintAt("vid_mansion_exile")
      .Plays(StopMusic(), StopLoop(GIRL_CALLING, 0),
             Film("vid_mansion_exile",
                  {"common/audio/aud_mansion_banishmentwithspotlight", "common/audio/aud_mansion_exile_voc"}),
             Say("bbt_mansion_exile"))
      .InLocation(Remove("vid_mansion_exile", "anm_mansion_monster", "spr_mansion_spotlight_lamp_1"),
                  Opaque("spr_mansion_spotlight_lamp_2"))
      .Then(ObjectiveDone("see_girlintrouble"), StartIfOpen("see_rescued"));

  // A player who walked off while the exile's notice was up meets the rescued girl on the next visit, and the hint
  // must lead back for it.
  CutScene("see_rescued", Done("see_exile"), Resume::AfterVisit)
      .HintAt("dlg_mansion_rescued")
      .Plays(Talk("rescued", {{"talk", Lips("vid_mansion_rescued_1", "anm_mansion_rescued_talk")},
                              {"talk", Lips("vid_mansion_rescued_2", "anm_mansion_rescued_talk")},
                              {"talk", Lips("vid_mansion_rescued_3", "anm_mansion_rescued_talk")}}))
      .Then(Start("see_dishonest_attack"));

  // Enables the way to the jeep, and with it the route to the back seat. The objective it sets is
  // closed by use_miracletreesymbol at the greenhouse entrance.
  CutScene("see_dishonest_attack", Done("see_rescued"), Resume::AfterVisit)
      .HintAt("vid_mansion_dishonest_attack")
      .Plays(StopMusic(),
             Film("vid_mansion_dishonest_attack", {"common/audio/level1/aud_mansion_dishonestattack",
                                                   "common/audio/level1/aud_mansion_dishonestattack_voc"}),
             Say("bbt_mansion_dishonest_attack"))
      .InLocation(Remove("vid_mansion_dishonest_attack", "obj_mansion_clk_bbt"), Enable("gzz_mansion_jeep"))
      .Then(Music("common/audio/aud_danger1_mus"), NewObjective("see_dishonest_attack"));
}

void Mansion::DeclareSpotlight() {
  Zone& spotlight = AddZone("zz_spotlight", "gzz_mansion_spotlight",
                            {"get_medal", "get_scientistmascot", "use_lamp", "use_wire", "clk_spotlight"});
  // The switch is inside the zone but the exile takes place in the yard, so the scene waits for
  // the zone to close.
  spotlight.OnClose(If(Done("clk_spotlight"), StartIfOpen("see_exile")));
  // Needs both parts, in either order. The two uses test it in their InZone: with the lamp in
  // first it is still false, and the wire then finds it true and turns on the switch's input.
  const Condition repaired = Done("use_lamp", "use_wire");

  // The medal is one of the two awards for the wall of honour in the hall.
  PickUp("get_medal", spotlight, {.item = "inv_medal", .from = "spr_spotlight_medal"})
      .InZone(Remove("gfx_spotlight_medal"));

  // The atomic and molecule symbols found elsewhere in the yard light the plus on this item.
  PickUp("get_scientistmascot", spotlight,
         {.item = "inv_scientistmascot",
          .from = "spr_spotlight_scientistmascot",
          .picture = "assets/levels/level1/rm_mansion/zz_spotlight/inv/inv_scientistmascot"})
      .InLocation(Remove("spr_mansion_spotlight_scientistmascot"))
      .InZone(Remove("gfx_spotlight_scientistmascot"));

  Use("use_lamp", spotlight, {.item = "inv_lamp", .place = "obj_spotlight_use_lamp"})
      .Plays(Sfx("common/audio/level1/aud_use_lamp_mansion"), Clip("anm_spotlight_use_lamp", "lite"))
      .InLocation(Opaque("spr_mansion_spotlight_obj_lamp"))
      .InZone(Opaque("anm_spotlight_use_lamp"), AtFrame("anm_spotlight_use_lamp", 300),
              Remove("obj_spotlight_use_lamp"), If(repaired, InputOn("obj_spotlight_clk_spotlight")));

  // From outside, the wire opens the zone only once the lamp is in.
  Use("use_wire", spotlight, {.item = "inv_wire", .place = "obj_spotlight_use_wire"})
      .Needs(InAnyZone() || Done("use_lamp"))
      .Plays(Sfx("common/audio/level1/aud_use_wire_mansion"), Clip("anm_spotlight_use_wire", "wire"))
      .InLocation(Opaque("spr_mansion_spotlight_wire"))
      .InZone(Opaque("anm_spotlight_use_wire"), AtFrame("anm_spotlight_use_wire", 200),
              Remove("obj_spotlight_use_wire"), If(repaired, InputOn("obj_spotlight_clk_spotlight")));

  // Shared by the refusal and the success, so the switch sounds the same in both.
  const Action click = Sfx("common/audio/level1/aud_clk_switch2");
  // The two trigger pictures rattle between opposite alpha values, 0 to 1 and 1 to 0, so one shows
  // while the other is hidden. On success they fade for good, and the shining light takes the
  // place of the lamp and wire clips.
  Click("clk_spotlight", spotlight, "obj_spotlight_clk_spotlight")
      .Needs(repaired)
      .Refuses("bbt_spotlight_clk_trigger", Meanwhile(Rattle("spr_spotlight_trigger_on", Property::Alpha, 0, 1)),
               Rattle("spr_spotlight_trigger_off", Property::Alpha, 1, 0), click)
      .Plays(Meanwhile(FadeIn("spr_spotlight_trigger_on")), FadeOut("spr_spotlight_trigger_off"), click,
             Visible("anm_spotlight_light_on"), Invisible("anm_spotlight_use_lamp", "anm_spotlight_use_wire"),
             Clip("anm_spotlight_light_on", "shine"))
      .InZone(Remove("obj_spotlight_clk_spotlight"));
}

// Opens the two ways out of the yard: the keycard enables the passage to the hall, and the symbol
// from the hall's stash enables the one to the greenhouse.
void Mansion::DeclareDoors() {
  const Zone& door = AddZone("zz_mansiondoor", "gzz_mansion_mansiondoor", {"get_atomicsymbol", "use_keycard"},
                             {.frame = FrameKind::NotFrame, .button = Vec2{165, -230}});

  // The plus goes on when the step starts, ahead of its lasting changes.
  PickUp("get_atomicsymbol", door, {.item = "inv_atomicsymbol", .from = "spr_mansiondoor_atomicsymbol"})
      .Instantly(PlusOn("inv_scientistmascot_plus"))
      .InZone(Remove("gfx_mansiondoor_atomicsymbol"));

  // The clip with the card and the handle clip are hidden before the opening one is shown, or they
  // would stay drawn over it. The passage grm_mansion_hall is enabled with the lasting changes, so
  // it is there on later visits too.
  Use("use_keycard", door, {.item = "inv_keycard", .place = "obj_mansiondoor_use_keycard"})
      .Refuses("bbt_mansiondoor_use_keycard", Sfx("common/audio/level1/aud_xx_door_handle"),
               Clip("anm_mansiondoor_xx", "xx"))
      .Plays(Sfx("common/audio/level1/aud_use_keycard_mansion"), Opaque("anm_mansiondoor_cart_key"),
             Clip("anm_mansiondoor_cart_key", "cart_key"),
             Transparent("anm_mansiondoor_xx", "anm_mansiondoor_cart_key"), Opaque("anm_mansiondoor_open"),
             Clip("anm_mansiondoor_open", "open"))
      .InLocation(Opaque("spr_mansion_mansiondoor_door_open"), Remove("spr_mansion_mansiondoor_door_close"),
                  Enable("grm_mansion_hall"))
      .InZone(Opaque("spr_mansiondoor_door_open"),
              Remove("obj_mansiondoor_use_keycard", "spr_mansiondoor_handle", "spr_mansiondoor_cardkey"));

  const Zone& greenhouse = AddZone("zz_greenhouseentrance", "gzz_mansion_greenhouseentrance",
                                   {"get_lantern", "get_devicedetail_1_1", "use_miracletreesymbol"});

  PickUp("get_lantern", greenhouse,
         {.item = "inv_lantern",
          .from = "spr_greenhouseentrance_lantern",
          .picture = "assets/levels/level1/rm_mansion/zz_greenhouseentrance/inv/inv_lantern"})
      .InZone(Remove("gfx_greenhouseentrance_lantern"));

  // This is the first of the three details for the device in the hall.
  PickUp("get_devicedetail_1_1", greenhouse,
         {.item = "inv_devicedetail_1_1", .from = "spr_greenhouseentrance_devicedetail_1_1"})
      .InLocation(Remove("spr_mansion_greenhouseentrance_devicedetail_1_1"))
      .InZone(Remove("gfx_greenhouseentrance_devicedetail_1_1"));

  // Three animations share the doorway, closed, amulet and open, and each is made transparent as
  // the next appears. InZone goes straight to the end of that exchange: the open one at its last
  // set frame and the other two removed.
  Use("use_miracletreesymbol", greenhouse,
      {.item = "inv_miracletreesymbol", .place = "obj_greenhouseentrance_use_miracletreesymbol"})
      .Refuses("bbt_greenhouseentrance_use_miracletreesymbol", Sfx("common/audio/level1/aud_xx_door_slide"),
               Clip("anm_greenhouseentrance_close", "xx"))
      .Plays(Sfx("common/audio/level1/aud_use_miracletreesymbol_mansion"), Transparent("anm_greenhouseentrance_close"),
             Opaque("anm_greenhouseentrance_amulet"), Clip("anm_greenhouseentrance_amulet", "amulet"),
             Transparent("anm_greenhouseentrance_amulet"), Opaque("anm_greenhouseentrance_open"),
             Clip("anm_greenhouseentrance_open", "open"))
      .InLocation(Opaque("spr_mansion_greenhouseentrance_door_open"),
                  Remove("spr_mansion_greenhouseentrance_door_close"), Enable("grm_mansion_greenhouse"),
                  GlowOn("grm_mansion_greenhouse_focus"))
      .InZone(Opaque("anm_greenhouseentrance_open"), AtFrame("anm_greenhouseentrance_open", 350),
              Remove("anm_greenhouseentrance_close", "anm_greenhouseentrance_amulet",
                     "obj_greenhouseentrance_use_miracletreesymbol"))
      .Then(ObjectiveDone("see_dishonest_attack"));
}

// Two separate threads meet in this zone. Digging uncovers the molecule symbol, while the valve,
// the click on it, the running water and the goblet follow one another, each enabling the object
// that the next one needs.
void Mansion::DeclareSprinkler() {
  // The list leaves out clk_valve, which is declared WithoutZoneCheck to match. The coin number is
  // the same 7 as in the Coin call below.
  Zone& sprinkler = AddZone("zz_sprinkler", "gzz_mansion_sprinkler",
                            {"get_moleculesymbol", "get_gobletwithwater", "use_elf_1_4", "use_valve", "use_goblet"},
                            {.coin = 7, .frame = FrameKind::UnderFrame});
  // Trades the far fountain for the near one on opening and back again on closing, so the two do
  // not sound together. Before the water runs neither loop is touched.
  sprinkler.OnPreOpen(If(WaterRuns(), Loop(FOUNTAIN_NEAR, SHORT_FADE), StopLoop(FOUNTAIN_FAR, 0)))
      .OnClose(If(WaterRuns(), Loop(FOUNTAIN_FAR, SHORT_FADE), StopLoop(FOUNTAIN_NEAR, 0)));
  Coin(7, sprinkler, "spr_sprinkler_collect1");

  // With the companion, the elf leaves the inventory for the video and Then gives it back; both
  // halves test the same condition, so the item is neither lost nor doubled. Without the companion
  // a shovel clip plays, and the elf's own object is removed.
  CompanionUse("use_elf_1_4", sprinkler, {.item = "inv_elf_1", .place = "obj_sprinkler_use_elf_1"})
      .Plays(IfElse(WithCompanion(),
                    Sequence(TakeAway("inv_elf_1"), Sfx("common/audio/level1/aud_use_elf_1_mansion"),
                             Video("vid_sprinkler_use_elf")),
                    Sequence(Sfx("common/audio/level1/aud_digging"), Clip("anm_sprinkler_use_elf", "shovel"))))
      .InLocation(Remove("spr_mansion_sprinkler_use_elf"))
      .InZone(Enable("spr_sprinkler_moleculesymbol"), Remove("obj_sprinkler_use_elf_1", "vid_sprinkler_use_elf"),
              If(!WithCompanion(), Remove("obj_sprinkler_anm_elf")))
      .Then(If(WithCompanion(), Give("inv_elf_1")));

  PickUp("get_moleculesymbol", sprinkler, {.item = "inv_moleculesymbol", .from = "spr_sprinkler_moleculesymbol"})
      .Instantly(PlusOn("inv_scientistmascot_plus"))
      .InLocation(Remove("spr_mansion_sprinkler_moleculesymbol"))
      .InZone(Remove("gfx_sprinkler_moleculesymbol"));

  // The video used for the click is shown here already, as it carries the picture of the fitted
  // valve.
  Use("use_valve", sprinkler, {.item = "inv_valve", .place = "obj_sprinkler_use_valve"})
      .Plays(Sfx("common/audio/level1/aud_use_valve_mansion"), Video("vid_sprinkler_use_valve"))
      .InLocation(Opaque("spr_mansion_sprinkler_valve"))
      .InZone(Enable("obj_sprinkler_clk_valve"), Remove("obj_sprinkler_use_valve", "vid_sprinkler_use_valve"),
              Opaque("vid_sprinkler_valve_clk"));

  // Heard from the location, the fountain is the far one, as the zone's closing leaves it. A player who has already
  // left the yard hears it once back there.
  const Condition yard_shown = [this] { return IsShown(); };
  // The flag is set before the loop is chosen, because clk_valve is not done until its last video
  // ends. If the zone closes during that video, OnClose still sees running water and changes the
  // near sound for the far one.
  const Action water_starts =
      Sequence([this] { water_started_ = true; },
               IfElse(sprinkler.IsOpen(), Loop(FOUNTAIN_NEAR), If(yard_shown, Loop(FOUNTAIN_FAR, SHORT_FADE))));
  // The sound starts between the two videos, together with the first water. Afterwards InZone
  // replaces the starting video with an endless loop and enables the place for the goblet.
  Click("clk_valve", sprinkler, "obj_sprinkler_clk_valve")
      .Plays(Sfx("common/audio/level1/aud_clk_valve_screw"), Video("vid_sprinkler_valve_clk"),
             Visible("vid_sprinkler_water_start"), water_starts, Video("vid_sprinkler_water_start"))
      .WithoutZoneCheck()
      .InLocation(Opaque("vid_mansion_sprinkler_water"))
      .InZone(Remove("obj_sprinkler_clk_valve", "vid_sprinkler_water_start"), Enable("obj_sprinkler_use_goblet"),
              Change({"vid_sprinkler_water_loop"},
                     [](const ObjectRef& water) { water.Playing(true).Loop(true).Visible(true); }));

  // Used from the yard, the goblet passes at once; with a zone open, it has to wait for the valve
  // to be turned. The water loop is hidden while the cup video plays, so InZone must show it
  // again. Then starts the pick-up itself, with no further click.
  Use("use_goblet", sprinkler, {.item = "inv_goblet", .place = "obj_sprinkler_use_goblet"})
      .Needs(!InAnyZone() || Done("clk_valve"))
      .Plays(Sfx("common/audio/level1/aud_use_goblet_mansion"), Visible("vid_sprinkler_cup"),
             Invisible("vid_sprinkler_water_loop"), Video("vid_sprinkler_cup"))
      .InZone(Enable("spr_sprinkler_gobletwithwater"), Activate("gfx_sprinkler_gobletwithwater"),
              Remove("obj_sprinkler_use_goblet"), Visible("vid_sprinkler_water_loop"))
      .Then(Start("get_gobletwithwater"));

  // It is the video that flies away. The sprite goes too, or it would give a second goblet.
  PickUp("get_gobletwithwater", sprinkler,
         {.item = "inv_gobletwithwater", .from = "vid_sprinkler_cup", .pressed = "spr_sprinkler_gobletwithwater"})
      .InZone(Remove("gfx_sprinkler_gobletwithwater", "spr_sprinkler_gobletwithwater"));
}

// Done covers later visits, and the flag covers the time between the first water and the end of
// the step. The result is a condition that reads both when tested, so handlers declared before the
// water runs still work.
Condition Mansion::WaterRuns() const {
  return Done("clk_valve") || [this] { return water_started_; };
}

// The zone's entry is enabled by see_dishonest_attack, so the jeep stays out of play until then.
void Mansion::DeclareJeep() {
  const Zone& jeep = AddZone("zz_jeep", "gzz_mansion_jeep", {"clk_jeep"});

  // Enables gho_mansion_backseat, the object through which the puzzle at the end of this method is
  // entered.
  Click("clk_jeep", jeep, "obj_jeep_clk_jeep")
      .Plays(Sfx("common/audio/level1/aud_car_door_open"), Clip("anm_jeep_open"))
      .InLocation(Remove("spr_mansion_jeep_door_close"), Opaque("spr_mansion_jeep_door_open"),
                  Enable("gho_mansion_backseat"))
      .InZone(Remove("obj_jeep_clk_jeep"), AtFrame("anm_jeep_open", 300));

  // The story opens the door by hand: no item is bound to this step.
  Use("use_ruler", jeep, {.item = "inv_ruler", .place = "obj_jeep_use_ruler", .kept = true})
      .WithoutHint()
      .WithoutZoneCheck()
      .Plays(Sfx("common/audio/level1/aud_use_ruler_mansion"), Clip("anm_jeep_open"));

  PuzzleBehind("win_backseat", "ho_backseat", "gho_mansion_backseat");
}

}  // namespace curio::level1
