/*
 * Declares the office's films, zones and pick-ups, from the arrival to the outro. The first film
 * starts the talk with the man in the chair; after that, things found in one zone open something
 * in another. The chisel frees the spiral amulet at the window, which switches off the force
 * field; the comb opens the desk's drawer for the screwdriver, which opens the window for the elf.
 * The emblem takes three parts and gives a lock piece for the iron door. Opening the handcuffs
 * turns on the teleportator's place, and using it there starts the ending.
 */
#include "levels/levelext/rm_orderstaffoffice/office.h"
#include "platform/format.h"

namespace curio::levelext {
namespace {

constexpr const char* AMBIENCE = "common/audio/levelext/aud_orderstaffoffice_env";
// DeclareArrival starts this loop and PreClose stops it, so both must name the same sound, or the
// shaking would go on after the player has left.
constexpr const char* DOOR_SHAKING = "common/audio/levelext/aud_door_shaking1_env";
// The frame at which opened things are laid out at the iron door's lock, the chiselled cap, the
// desk and the emblem. The force field and the window itself have frames of their own, 500 and
// 400, so a change here does not reach them.
constexpr double OPENED = 300;

// The emblem's lock piece is the second of the two that share one place in the bar.
const CountedItem LOCK_PIECES{.item = "inv_lockpart_4_1",
                              .counter = "txt_inv_lockpart_4_1_count",
                              .parts = {"get_lockpart_4_1", "get_lockpart_4_2"},
                              .flight = "assets/levels/levelext/inv_deploy/inv_cryptex_4/inv/inv_lockpart_4_1"};

// The same three step names stand in PARTS in DeclareEmblem. OthersIn compares against this list,
// so a name that differed there would match nothing, and the condition would ask for all three
// steps.
const Names EMBLEM_PARTS = {"use_emblemhelmet", "use_emblemgem", "use_emblemweapon"};

// The other two of the emblem's three parts.
Condition OthersIn(std::string_view part) {
  // For use_emblemgem this becomes use_emblemhelmet and use_emblemweapon. Because the part's own
  // step is left out, the answer is the same just before and just after that step is marked done,
  // and one condition serves both the clip and the lasting reactions.
  Names others;
  for (const std::string& step : EMBLEM_PARTS) {
    if (step != part) others.push_back(step);
  }
  return AllDone(others);
}

}  // namespace

// The methods meet only through the names of steps, items and objects. DeclareEnding, for one,
// waits for clk_handcuffskey from DeclareSitting, and DeclareIronDoor counts a lock piece that
// DeclareEmblem hands out, so a rename in one method has to be followed through the others.
void Office::Declare() {
  Opening().Instantly(LockOnMap("darkgate"));
  DeclareArrival();
  DeclareSitting();
  DeclareForceField();
  DeclareIronDoor();
  DeclareWindow();
  DeclareWritingDesk();
  DeclareEmblem();
  DeclareEnding();
  MorphingObject("get_collect_morph_item_4_7", "spr_orderstaffoffice_collect_morph_item", "obj_orderstaffoffice_morph");
  CollectibleItem("get_collect_item_4_3", "spr_orderstaffoffice_collect_item");
}

// The door to the dark gate shakes under the blows from outside for as long as the player is here.
void Office::PreClose() { StopSfx(DOOR_SHAKING, 0).Run(world); }

void Office::DeclareArrival() {
  // After the first film the office has its sound at every entry, the film's end bringing it the first time. It starts
  // before a film that is shown again, which stops the ambience as it did the first time.
  const Action sound = Sequence(Ambience({AMBIENCE}), SfxLoop(DOOR_SHAKING));
  BeforeVisit(If(Done("see_isolation"), sound));

  // The film stops both the ambience and the music, so what follows it has to bring both back. The
  // talk is started there too and not among the film's own actions, since see_chainedxiao asks for
  // this step as done.
  CutScene("see_isolation", {}, Resume::AfterVisit)
      .Plays(
          StopAmbience(), StopMusic(),
          Film("vid_orderstaffoffice_isolation", {"common/audio/levelext/aud_orderstaffoffice_villainsisolation",
                                                  "common/audio/levelext/aud_orderstaffoffice_villainsisolation_voc"}))
      .Then(Say("bbt_orderstaffoffice_see_isolation"), Meanwhile(Start("see_chainedxiao")), sound,
            Music("common/audio/aud_danger1_mus"));

  // The man in the chair tells what happened. A player who leaves halfway hears him again from the start.
  CutScene("see_chainedxiao", Done("see_isolation"), Resume::AfterVisit)
      .Plays(Talk("chainedxiao",
                  {{"talk", Lips("vid_orderstaffoffice_chainedxiao_1", "anm_orderstaffoffice_chainedxiao_talk")},
                   {"talk", Lips("vid_orderstaffoffice_chainedxiao_2", "anm_orderstaffoffice_chainedxiao_talk")}}))
      .Then(Say("bbt_orderstaffoffice_see_chainedxiao"), ObjectiveDone("see_leaving"), NewObjective("see_chainedxiao"));
}

void Office::DeclareSitting() {
  const Zone& sitting =
      AddZone("zz_sitting", "gzz_orderstaffoffice_sitting", {"get_comb_4", "use_handcuffskey", "clk_handcuffskey"},
              {.frame = FrameKind::UnderFrame});

  // The comb opens the big drawer of the writing desk. The screwdriver in that drawer opens the
  // window, so the way out to the ledge begins with this pick-up.
  PickUp("get_comb_4", sitting, {.item = "inv_comb_4", .from = "spr_sitting_comb_4"})
      .InLocation(Remove("spr_orderstaffoffice_sitting_comb"))
      .InZone(Remove("gfx_sitting_comb_4"));

  // The refusal swaps the resting picture for the rattling one and swaps them back after the clip;
  // without the second pair the man would stay in the rattling picture. The key only unlocks: it
  // enables the click that takes the handcuffs off, and that click, not this step, is what the
  // teleportator waits for.
  Use("use_handcuffskey", sitting, {.item = "inv_handcuffskey", .place = "obj_sitting_use_handcuffskey"})
      .Refuses("bbt_sitting_use_handcuffskey", Sfx("common/audio/levelext/aud_xx_metal_junk_chain"),
               Visible("anm_sitting_xx"), Invisible("anm_sitting_back"), Clip("anm_sitting_xx", "xx"),
               Invisible("anm_sitting_xx"), Visible("anm_sitting_back"))
      .Plays(Sfx("common/audio/levelext/aud_use_handcuffskey_orderstaffoffice"), Visible("anm_sitting_use_key"),
             Invisible("anm_sitting_back", "anm_sitting_back_head"), Clip("anm_sitting_use_key", "key_use"))
      .InZone(Enable("obj_sitting_clk_handcuffskey"),
              Remove("anm_sitting_xx", "anm_sitting_back", "anm_sitting_back_head", "anm_sitting_use_key"),
              Visible("anm_sitting_clk"), Remove("obj_sitting_use_handcuffskey"))
      .Then(ObjectiveDone("see_chainedxiao"));

  // Swaps the sitting man in the office for the freed one and turns on the input of the
  // teleportator's place, which DeclareEnding declares as part of the office itself and not of a
  // zone.
  Click("clk_handcuffskey", sitting, "obj_sitting_clk_handcuffskey")
      .Plays(Sfx("common/audio/levelext/aud_open_handcuffskey"), Clip("anm_sitting_clk", "clk"))
      .InLocation(Remove("anm_orderstaffoffice_man_sit"), Visible("anm_orderstaffoffice_man"),
                  InputOn("obj_orderstaffoffice_use_teleportator"))
      .InZone(Remove("obj_sitting_clk_handcuffskey"));
}

void Office::DeclareForceField() {
  const Zone& field = AddZone("zz_forcefield", "gzz_orderstaffoffice_forcefield",
                              {"get_cryptex_4", "get_signature", "use_spiralamulet"});

  // The cryptex is opened in the bar, not dragged.
  PickUp("get_cryptex_4", field,
         {.item = "inv_cryptex_4",
          .from = "spr_forcefield_cryptex_4",
          .picture = "assets/levels/levelext/rm_orderstaffoffice/zz_forcefield/inv/inv_cryptex_4"})
      .InLocation(Remove("spr_orderstaffoffice_forcefield_cryptex"))
      .InZone(Remove("gfx_forcefield_cryptex_4"));

  // Enabled by use_spiralamulet, so the signature cannot be taken while the field is on.
  PickUp("get_signature", field, {.item = "inv_signature", .from = "spr_forcefield_signature"})
      .InLocation(Remove("spr_orderstaffoffice_forcefield_sign"))
      .InZone(Remove("gfx_forcefield_signature"));

  // The refusal shows the crackling pole for the length of its clip and then puts the resting one
  // back. The zone reaction states the end result in full, with the switched-off pole visible at
  // frame 500, so that it holds also when the clip has not just been played.
  Use("use_spiralamulet", field, {.item = "inv_spiralamulet", .place = "obj_forcefield_use_spiralamulet"})
      .Refuses("bbt_forcefield_use_spiralamulet", Sfx("common/audio/levelext/aud_xx_forcefield"),
               Visible("anm_forcefield_static_xx"), Invisible("anm_forcefield_static"),
               Clip("anm_forcefield_static_xx", "pole_hh"), Invisible("anm_forcefield_static_xx"),
               Visible("anm_forcefield_static"))
      .Plays(Sfx("common/audio/levelext/aud_use_spiralamulet_orderstaffoffice"),
             Invisible("anm_forcefield_static_xx", "obj_forcefield_slot", "anm_forcefield_static"),
             Visible("anm_forcefield_static_off"), Clip("anm_forcefield_static_off", "pole_amulet"))
      .InLocation(Remove("anm_orderstaffoffice_zz"), Visible("spr_orderstaffoffice_forcefield_spiral"))
      .InZone(Enable("spr_forcefield_signature"), Visible("anm_forcefield_static_off"),
              AtFrame("anm_forcefield_static_off", 500),
              Remove("anm_forcefield_static_xx", "anm_forcefield_static", "obj_forcefield_use_spiralamulet",
                     "obj_forcefield_slot"));
}

void Office::DeclareIronDoor() {
  const Zone& door = AddZone("zz_irondoor_4", "gzz_orderstaffoffice_irondoor_4",
                             {"get_warriorhead", "use_lockpart_4_1", "clk_irondoor_4"});

  // This head has to be free to take while the door is still shut. It opens the desk box with the
  // emblem's weapon, the emblem then gives the second lock piece, and the door's lock waits for
  // that piece; a condition on the open door here would close the circle and stop the game.
  PickUp("get_warriorhead", door, {.item = "inv_warriorhead", .from = "spr_irondoor_4_warriorhead"})
      .InLocation(Remove("spr_orderstaffoffice_irondoor_4_obj"))
      .InZone(Remove("gfx_irondoor_4_warriorhead"));

  // The lock takes both pieces at once: with one, the door would still not open.
  Use("use_lockpart_4_1", door, {.item = "inv_lockpart_4_1", .place = "obj_irondoor_4_use_lockpart"})
      .Needs(LOCK_PIECES.AllTaken())
      .Refuses("bbt_irondoor_4_use_lockpart", Sfx("common/audio/level2/aud_xx_metal_door_large"),
               Clip("anm_irondoor_4_xx", "door_hh1"))
      .Plays(Sfx("common/audio/levelext/aud_use_lockpart_4_1_orderstaffoffice"),
             Clip("anm_irondoor_4_use_part_1", "use_lockpart"))
      .InLocation(Visible("spr_orderstaffoffice_irondoor_4_door_part"))
      .InZone(Enable("obj_irondoor_4_clk_irondoor_4"), AtFrame("anm_irondoor_4_use_part_1", OPENED),
              Remove("obj_irondoor_4_use_lockpart"));

  // Enabled once the lock pieces are in. Fitting them does not open the door: this click does, and
  // it alone enables the way into the laboratory.
  Click("clk_irondoor_4", door, "obj_irondoor_4_clk_irondoor_4")
      .Plays(Sfx("common/audio/levelext/aud_open_metal_door"), Visible("anm_irondoor_4_open"),
             Invisible("anm_irondoor_4_xx", "anm_irondoor_4_use_part_1"), Clip("anm_irondoor_4_open", "door_open"))
      .InLocation(Remove("spr_orderstaffoffice_irondoor_4_door"), Enable("grm_orderstaffoffice_laboratoty_4"),
                  GlowOn("grm_orderstaffoffice_laboratoty_4_focus"))
      .InZone(Remove("obj_irondoor_4_clk_irondoor_4"));
}

// Two openings lie in this zone and do not wait for each other: the window itself, which takes the
// screwdriver and then the elf, and the cap in the wall, which takes the chisel.
void Office::DeclareWindow() {
  const Zone& window = AddZone(
      "zz_window_4", "gzz_orderstaffoffice_window_4",
      {"get_spiralamulet", "get_emblemgem", "get_cryptexpart_4_3", "use_elf_4_4", "use_smallscrewdriver", "use_chisel"},
      {.coin = 31});
  // The same number as coin in the zone's options above.
  Coin(31, window, "spr_window_4_collect4_8");

  // Enabled by use_chisel. That step also shows spr_orderstaffoffice_window_4_emblemgem_take in
  // the office, and it goes with the amulet here, not with the gem.
  PickUp("get_spiralamulet", window, {.item = "inv_spiralamulet", .from = "spr_window_4_spiralamulet"})
      .InLocation(Remove("spr_orderstaffoffice_window_4_emblemgem_take"))
      .InZone(Remove("gfx_window_4_spiralamulet"));

  PickUp("get_emblemgem", window, {.item = "inv_emblemgem", .from = "spr_window_4_emblemgem"})
      .InZone(Remove("gfx_window_4_emblemgem"));

  // The elf's step enables this part. Like the part from the desk's zone, it puts the plus on the
  // cryptex.
  PickUp("get_cryptexpart_4_3", window, {.item = "inv_cryptexpart_4_3", .from = "spr_window_4_cryptexpart_4_3"})
      .Instantly(PlusOn("inv_cryptex_4_plus"))
      .InZone(Remove("gfx_window_4_cryptexpart_4_3"));

  // The screws come out in a video before the window opens, and the video is made transparent in
  // between so that it does not cover the opening. The zone reaction turns on the place for the
  // elf, whose own condition asks for this step as well.
  Use("use_smallscrewdriver", window, {.item = "inv_smallscrewdriver", .place = "obj_window_4_use_smallscrewdriver"})
      .Plays(Sfx("common/audio/levelext/aud_use_smallscrewdriver_orderstaffoffice"), Visible("vid_window_screew"),
             Video("vid_window_screew"), Transparent("vid_window_screew"))
      .Opens({.text_id = "bbt_window_4_use_smallscrewdriver",
              .sound = "common/audio/levelext/aud_xx_window",
              .shakes = {"anm_window_4_xx_window", "xx_window"},
              .opens = {"anm_window_4_window_open", "open_window"},
              .open_frame = 400})
      .InLocation(Remove("spr_orderstaffoffice_window"))
      .InZone(InputOn("obj_window_4_use_elf_4"), Remove("vid_window_screew"));

  // The elf climbs out through the open window for the cryptex part on the ledge and comes back to the bar.
  Use("use_elf_4_4", window, {.item = "inv_elf_4", .place = "obj_window_4_use_elf_4", .kept = true})
      .NeedsAtPlace(Done("use_smallscrewdriver"))
      .Plays(TakeAway("inv_elf_4"), Meanwhile(Sfx("common/audio/levelext/aud_use_elf_4_orderstaffoffice")),
             Visible("vid_window_4_window_use_elf"), Video("vid_window_4_window_use_elf"))
      .InZone(Opaque("spr_window_4_cryptexpart_4_3"), Enable("spr_window_4_cryptexpart_4_3"),
              Remove("obj_window_4_use_elf_4", "vid_window_4_window_use_elf"))
      .Then(Give("inv_elf_4"));

  // Bares the spiral amulet that the force field needs, so the signature behind the field depends
  // on this step too.
  Use("use_chisel", window, {.item = "inv_chisel", .place = "obj_window_4_use_chisel"})
      .Plays(Sfx("common/audio/levelext/aud_use_chisel_orderstaffoffice"))
      .Opens({.text_id = "bbt_window_4_use_chisel",
              .sound = "common/audio/level2/aud_xx_stone_plate_smal",
              .shakes = {"anm_window_4_xx_cap", "xx_cap"},
              .opens = {"anm_window_4_cap_open", "cap_open"},
              .open_frame = OPENED})
      .InLocation(Opaque("spr_orderstaffoffice_window_4_brick_open", "spr_orderstaffoffice_window_4_emblemgem_take"))
      .InZone(Enable("spr_window_4_spiralamulet"));
}

// The pen, the comb and the drawer form one chain. The two small boxes stand apart from it: each
// takes a head and gives one thing, the warrior's the emblem's weapon and the scientist's the
// swords symbol.
void Office::DeclareWritingDesk() {
  Zone& desk = AddZone("zz_writingdesk", "gzz_orderstaffoffice_writingdesk",
                       {"get_smallscrewdriver", "get_portraitpiece", "get_cryptexpart_4_2", "get_emblemweapon",
                        "get_swordssymbol", "use_comb_4", "use_warriorhead", "use_scientisthead", "clk_pen_4"},
                       {.frame = FrameKind::UnderFrame});
  // The comb's step turns on the note's input when the big drawer opens.
  Note("spr_writingdesk_note", "bbt_writingdesk_note", desk);
  // The heads are not taken while the note is open before the boxes.
  const Condition note_closed = [this] {
    // A big note that does not exist counts as closed, and the test for it comes first because the
    // next one reads its input. A note that is there with its input off is closed as well; only
    // one that takes input holds the heads back.
    const ObjectRef big = Object("spr_writingdesk_note_big");
    return !big || !big->input;
  };

  // The comb's place gets its input here, and the comb asks for this step too. The pen is removed
  // with its clip, so it cannot be clicked twice.
  Click("clk_pen_4", desk, "obj_writingdesk_clk_pen_4")
      .Plays(Sfx("common/audio/levelext/aud_drop_wood_tin"), Clip("anm_writingdesk_clk_pen", "pen_click"))
      .InZone(InputOn("obj_writingdesk_use_comb_4"), Remove("obj_writingdesk_clk_pen_4", "anm_writingdesk_clk_pen"));

  // The pen's click lets the comb into the lock of the big drawer.
  Use("use_comb_4", desk, {.item = "inv_comb_4", .place = "obj_writingdesk_use_comb_4"})
      .NeedsAtPlace(Done("clk_pen_4"))
      .Refuses("bbt_writingdesk_use_comb_4", Sfx("common/audio/level1/aud_xx_drawer1"),
               Clip("anm_writingdesk_xx_big", "xx_door"))
      .Plays(Sfx("common/audio/levelext/aud_use_comb_4_orderstaffoffice"), Visible("anm_writingdesk_use_comb"),
             Invisible("anm_writingdesk_xx_big"), Clip("anm_writingdesk_use_comb", "comb"),
             Visible("anm_writingdesk_open_big"), Invisible("anm_writingdesk_use_comb"),
             Clip("anm_writingdesk_open_big", "open"))
      .InLocation(Visible("spr_orderstaffoffice_writingdesk_open_3"))
      .InZone(Enable("spr_writingdesk_smallscrewdriver"), Remove("obj_writingdesk_use_comb_4"),
              InputOn("spr_writingdesk_note"), Remove("anm_writingdesk_use_comb", "anm_writingdesk_xx_big"),
              Visible("anm_writingdesk_open_big"), AtFrame("anm_writingdesk_open_big", OPENED));

  PickUp("get_smallscrewdriver", desk, {.item = "inv_smallscrewdriver", .from = "spr_writingdesk_smallscrewdriver"})
      .InLocation(Remove("spr_orderstaffoffice_writingdesk_obj"))
      .InZone(Remove("gfx_writingdesk_smallscrewdriver"));

  PickUp("get_portraitpiece", desk, {.item = "inv_portraitpiece", .from = "spr_writingdesk_portraitpiece"})
      .InZone(Remove("gfx_writingdesk_portraitpiece"));

  PickUp("get_cryptexpart_4_2", desk, {.item = "inv_cryptexpart_4_2", .from = "spr_writingdesk_cryptexpart_4_2"})
      .Instantly(PlusOn("inv_cryptex_4_plus"))
      .InZone(Remove("gfx_writingdesk_cryptexpart_4_2"));

  // Each small box opens to its head; the refusal on a box goes quiet once the box is open, since its rattle is gone.
  Use("use_warriorhead", desk, {.item = "inv_warriorhead", .place = "obj_writingdesk_use_warriorhead"})
      .NeedsAtPlace(note_closed)
      .Refuses("bbt_writingdesk_use_warriorhead", Sfx("common/audio/levelext/aud_xx_drawer_smal"),
               Clip("anm_writingdesk_xx_2", "box_2xx"))
      .RefusesAt("obj_writingdesk_clk_box2", "bbt_writingdesk_use_warriorhead",
                 Sfx("common/audio/levelext/aud_xx_drawer_smal"), Clip("anm_writingdesk_xx_2", "box_2xx"))
      .Plays(Sfx("common/audio/levelext/aud_use_warriorhead_orderstaffoffice"), Remove("anm_writingdesk_head_2_add1"),
             FadeIn("spr_writingdesk_head_warrior"), Visible("anm_writingdesk_open_2"),
             Invisible("anm_writingdesk_xx_2"), Clip("anm_writingdesk_open_2", "open_box_2"))
      .InLocation(Visible("spr_orderstaffoffice_writingdesk_head_1", "spr_orderstaffoffice_writingdesk_open_2"))
      .InZone(Enable("spr_writingdesk_emblemweapon"), Remove("obj_writingdesk_use_warriorhead"),
              Opaque("spr_writingdesk_head_warrior"), Remove("anm_writingdesk_xx_2"), Visible("anm_writingdesk_open_2"),
              AtFrame("anm_writingdesk_open_2", OPENED), Remove("anm_writingdesk_head_2_add1"));

  // Built like the warrior's head above, on box 1 instead of box 2. The same refusal is given at
  // the place for the head and at the box itself, so the two calls have to be changed together.
  // The added picture on the box is removed before the head fades in over it.
  Use("use_scientisthead", desk, {.item = "inv_scientisthead", .place = "obj_writingdesk_use_scientisthead"})
      .NeedsAtPlace(note_closed)
      .Refuses("bbt_writingdesk_use_scientisthead", Sfx("common/audio/levelext/aud_xx_drawer_smal"),
               Clip("anm_writingdesk_xx_1", "box_1xx"))
      .RefusesAt("obj_writingdesk_clk_box1", "bbt_writingdesk_use_scientisthead",
                 Sfx("common/audio/levelext/aud_xx_drawer_smal"), Clip("anm_writingdesk_xx_1", "box_1xx"))
      .Plays(Sfx("common/audio/levelext/aud_use_scientisthead_orderstaffoffice"), Remove("anm_writingdesk_head_1_add"),
             FadeIn("spr_writingdesk_head_science"), Visible("anm_writingdesk_open_1"),
             Invisible("anm_writingdesk_xx_1"), Clip("anm_writingdesk_open_1", "open_box_1"))
      .InLocation(Visible("spr_orderstaffoffice_writingdesk_head", "spr_orderstaffoffice_writingdesk_open_1"))
      .InZone(Enable("spr_writingdesk_swordssymbol"), Remove("obj_writingdesk_use_scientisthead"),
              Opaque("spr_writingdesk_head_science"), Remove("anm_writingdesk_xx_1"), Visible("anm_writingdesk_open_1"),
              AtFrame("anm_writingdesk_open_1", OPENED), Remove("anm_writingdesk_head_1_add"));

  PickUp("get_emblemweapon", desk, {.item = "inv_emblemweapon", .from = "spr_writingdesk_emblemweapon"})
      .InZone(Remove("gfx_writingdesk_emblemweapon"));

  PickUp("get_swordssymbol", desk, {.item = "inv_swordssymbol", .from = "spr_writingdesk_swordssymbol"})
      .InZone(Remove("gfx_writingdesk_swordssymbol"));
}

// The three parts go in in any order, and the one that completes the emblem also slides the shield
// off the lock piece. Nothing names a last part beforehand: each step asks whether the other two
// are done.
void Office::DeclareEmblem() {
  const Zone& emblem = AddZone("zz_emblem", "gzz_orderstaffoffice_emblem",
                               {"get_lockpart_4_2", "use_emblemhelmet", "use_emblemgem", "use_emblemweapon"},
                               {.frame = FrameKind::NotFrame, .button = Vec2{140, 140}});

  struct Part {
    const char* step;
    const char* item;
    const char* place;
    const char* shown;     // in the zone
    const char* pictured;  // on the emblem in the office
    const char* clip;
    // The animation's name inside the clip. It does not follow from the step: the helmet plays
    // weapon1 and the gem plays stone.
    const char* track;
  };
  constexpr Part PARTS[] = {
      {"use_emblemhelmet", "inv_emblemhelmet", "obj_emblem_use_emblemhelmet", "spr_emblem_helmet",
       "spr_orderstaffoffice_emblem_part_helmet", "anm_emblem_use_helmet", "weapon1"},
      {"use_emblemgem", "inv_emblemgem", "obj_emblem_use_emblemgem", "spr_emblem_gem",
       "spr_orderstaffoffice_emblem_part_gem", "anm_emblem_use_stone", "stone"},
      {"use_emblemweapon", "inv_emblemweapon", "obj_emblem_use_emblemweapon", "spr_emblem_weapon",
       "spr_orderstaffoffice_emblem_part_weapon", "anm_emblem_use_weapon", "weapon"},
  };
  // One answer for all three empty places.
  const Action refusal = Sequence(Sfx("common/audio/levelext/aud_xx_metal_slide1"), Clip("anm_emblem_xx", "door_hh"));
  for (const Part& part : PARTS) {
    // With the gem and the weapon in, this holds for the helmet, and its clip goes on into the
    // opening shield. After the first part or the second it does not hold, and the shield stays
    // shut. Once all three are in it holds for each of them, so the open shield is laid out
    // whichever part went in last.
    const Condition complete = OthersIn(part.step);
    Step& use =
        Use(part.step, emblem, {.item = part.item, .place = part.place})
            .Plays(Sfx(Cat("common/audio/levelext/aud_", part.step, "_orderstaffoffice")), Opaque(part.clip),
                   Clip(part.clip, part.track),
                   // The last of the three slides the shield open.
                   If(complete, Sfx("common/audio/levelext/aud_slide_shield"), Invisible(part.clip),
                      Visible("anm_emblem_open"), Invisible("anm_emblem_xx"), Clip("anm_emblem_open", "door_open")))
            .InLocation(Visible(part.pictured),
                        If(complete, Set("spr_orderstaffoffice_emblem_cap", Property::Pos, Vec2{422, 290})))
            .InZone(Opaque(part.shown), Remove(part.clip, part.place),
                    If(complete, Remove("anm_emblem_xx"), Visible("anm_emblem_open"),
                       AtFrame("anm_emblem_open", OPENED), Enable("spr_emblem_lockpart_4_2")));
    use.Refuses("bbt_emblem_use_emblemhelmet", refusal);
  }

  // The piece counts towards the shared lock item and is not an item of its own. The iron door
  // takes the item only when LOCK_PIECES has both parts, so taking it anywhere else in the list's
  // order makes no difference.
  PickUpPart("get_lockpart_4_2", emblem, LOCK_PIECES, "spr_emblem_lockpart_4_2")
      .InLocation(Remove("spr_orderstaffoffice_emblem_obj"))
      .InZone(Remove("gfx_emblem_lockpart_4_2"));
}

// The teleportator is guarded twice by clk_handcuffskey: that click turns on the place's input,
// and the use asks for it as a done step. The use then starts the outro, which in turn asks for
// use_teleportator, so the film cannot come before the man is free.
void Office::DeclareEnding() {
  // Once Xiao is free, the teleportator takes everybody home.
  Use("use_teleportator", HERE, {.item = "inv_teleportator", .place = "obj_orderstaffoffice_use_teleportator"})
      .Needs(Done("clk_handcuffskey"))
      .Then(Start("see_outro_4"), Sfx("common/audio/levelext/aud_use_teleportator_orderstaffoffice"));

  // The door goes on shaking under the film. A player who quits during it sees it again at the next entry.
  Ending(CutScene("see_outro_4", Done("use_teleportator"), Resume::AfterVisit))
      .Plays(StopAmbience(), StopMusic(),
             Film("vid_orderstaffoffice_outro", {"common/audio/levelext/aud_orderstaffoffice_outro_4",
                                                 "common/audio/levelext/aud_orderstaffoffice_outro_4_voc"}));
}

}  // namespace curio::levelext
