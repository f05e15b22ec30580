#include "levels/level3/rm_entrancehall/entrance_hall.h"

#include "framework/core/dialogs.h"
#include "framework/core/dialogs/promotion.h"
#include "framework/core/game.h"
#include "framework/core/trace.h"
#include "platform/device_bridge.h"
#include "platform/format.h"

namespace curio::level3 {
namespace {

constexpr const char* FIREPLACE_AMBIENCE = "common/audio/level3/aud_fireplace_env";
constexpr const char* HALL_AMBIENCE = "common/audio/level3/aud_entrancehall_env";
constexpr const char* FIRE_CLOSE_BY = "common/audio/level3/aud_fireplace_zz_env";
constexpr const char* EXPERIMENTS = "common/audio/level3/aud_zz_experiments";
constexpr const char* WALLET_PLUS = "inv_wallet_3_plus";

// The chest's lock takes its three chemical symbols in any order; the last one opens the drawer.
constexpr int SYMBOLS[] = {1, 3, 2};

// The ceiling rose as it stands once both of its pieces are in: open, with the bird part free.
Action CeilingRoseOpen() {
  return Sequence(Remove("obj_ceilingdecoration_use_triangledecoration", "anm_ceilingdecoration_xx"),
                  Opaque("anm_ceilingdecoration_open_2"), AtFrame("anm_ceilingdecoration_open_2", 600),
                  Opaque("anm_ceilingdecoration_open"), AtFrame("anm_ceilingdecoration_open", 400),
                  Enable("spr_ceilingdecoration_birdpart"));
}

Action CeilingRoseOpening() {
  return Sequence(Sfx("common/audio/level3/aud_hide_slide1"),
                  Transparent("anm_ceilingdecoration_statick", "anm_ceilingdecoration_amulet_triangle",
                              "anm_ceilingdecoration_amulet_halfrounddecoration"),
                  Opaque("anm_ceilingdecoration_open_2"), Meanwhile(Clip("anm_ceilingdecoration_open_2", "open2")),
                  Clip("anm_ceilingdecoration_open", "open"));
}

}  // namespace

void EntranceHall::Declare() {
  DeclareEntry();
  DeclareCloakroom();
  DeclareFireplace();
  DeclareSlidingDoor();
  DeclareChestOfDrawers();
  DeclareCeilingDecoration();

  CollectibleItem("get_collect_item_3_3", "spr_entrancehall_collect_item")
      .InLocation(Remove("spr_entrancehall_collect_9"));
  MorphingObject("get_collect_morph_item_3_5", "spr_entrancehall_collect_morph_item", "obj_entrancehall_morph");
}

void EntranceHall::DeclareEntry() {
  AfterVisit(IfElse(NotDone("use_openedbottle"), Ambience({FIREPLACE_AMBIENCE}), Ambience({HALL_AMBIENCE})));

  // Through the sliding door's glass the player sees the villain at work, at every entry until it has been watched.
  CutScene("see_workshop", {}, Resume::AfterVisit)
      .HintAt("obj_entrancehall_clk_workshop")
      .Plays(StopMusic(),
             Interlude({.sound = "common/audio/level3/aud_entrancehall_actioninworkshop"},
                       Sequence(Opaque("anm_entrancehall_workshop"), Clip("anm_entrancehall_workshop"))),
             Music("common/audio/aud_danger4_mus"), Say("bbt_entrancehall_see_workshop"))
      .InLocation(Remove("obj_entrancehall_clk_workshop", "anm_entrancehall_workshop"))
      .Then(ObjectiveDone("opn_home"), NewObjective("see_workshop"));
}

void EntranceHall::DeclareCloakroom() {
  const Zone& cloakroom = AddZone("zz_cloackroom", "gzz_entrancehall_cloackroom",
                                  {"get_caremblem", "get_walletpart_3_2", "clk_cloackroom_1", "get_bottle_3",
                                   "use_elf_3_2", "use_cloackroomkey", "clk_cloackroomkey"},
                                  {.coin = 23, .frame = FrameKind::NotFrame, .button = Vec2{160, -235}});
  Coin(23, cloakroom, "spr_cloackroom_collect");

  // The wallet part hangs on the coat, which can be pushed aside once it is taken.
  PickUp("get_walletpart_3_2", cloakroom, {.item = "inv_walletpart_3_2", .from = "spr_cloackroom_walletpart_3_2"})
      .Instantly(PlusOn(WALLET_PLUS))
      .InLocation(Remove("spr_entrancehall_cloackroom_element"))
      .InZone(Remove("gfx_cloackroom_walletpart_3_2"), InputOn("obj_cloackroom_clk_cloackroom_1"));

  Click("clk_cloackroom_1", cloakroom, "obj_cloackroom_clk_cloackroom_1")
      .Plays(Sfx("common/audio/level3/aud_slide_cloth"), Clip("anm_entrancehall_dress", "dress"))
      .InLocation(Set("spr_entrancehall_cloackroom_jacket_1", Property::X, 115))
      .InZone(Remove("obj_cloackroom_clk_cloackroom_1"), Opaque("anm_entrancehall_dress"),
              AtFrame("anm_entrancehall_dress", 400), InputOn("obj_cloackroom_use_elf_3"),
              Set("vid_cloackroom_use_elf_1", Property::Z, 3));

  // Behind the coat a narrow gap leads to the bottle. The elf squeezes in and passes it out; without him it is a
  // long reach.
  Step& elf = CompanionUse("use_elf_3_2", cloakroom, {.item = "inv_elf_3", .place = "obj_cloackroom_use_elf_3"})
                  .Needs(Done("clk_cloackroom_1"))
                  .Plays(IfElse(WithCompanion(),
                                Sequence(TakeAway("inv_elf_3"), Sfx("common/audio/level3/aud_use_elf_3_entrancehall"),
                                         Visible("vid_cloackroom_use_elf_1"), Video("vid_cloackroom_use_elf_1"),
                                         Invisible("vid_cloackroom_use_elf_1"), Visible("vid_cloackroom_use_elf_2"),
                                         Video("vid_cloackroom_use_elf_2")),
                                Sfx("common/audio/level1/aud_digging")))
                  .InLocation(Opaque("spr_entrancehall_cloackroom_bottle"))
                  .InZone(Visible("spr_cloackroom_bottle_3"), Enable("spr_cloackroom_bottle_3"),
                          Remove("obj_cloackroom_use_elf_3", "vid_cloackroom_use_elf_1", "vid_cloackroom_use_elf_2"),
                          If(!WithCompanion(), Remove("obj_cloackroom_elf")))
                  .Then(Start("get_bottle_3"), If(WithCompanion(), Give("inv_elf_3")));
  // Every drop and press says in the debug log which way the bottle is fetched.
  Expose("rm_entrancehall.use_elf_3_2", [this, &elf] {
    world.trace.Debug(WithCompanion().Holds(world) ? "USE ELF VidFunc" : "USE ELF AnimFunc");
    elf.Start();
  });

  // The bottle asks for a rating whenever it is taken, but never at a load.
  PickUp("get_bottle_3", cloakroom,
         {.item = "inv_bottle_3",
          .from = "spr_cloackroom_bottle_3",
          .picture = "assets/levels/level3/rm_entrancehall/zz_cloackroom/inv/inv_bottle_3"})
      .InLocation(Remove("spr_entrancehall_cloackroom_bottle"))
      .InZone(Remove("gfx_cloackroom_bottle_3"))
      .Then([this] { platform.bridge.ShowRatingPrompt(); });

  Use("use_cloackroomkey", cloakroom, {.item = "inv_cloackroomkey", .place = "obj_cloackroom_use_cloackroomkey"})
      .Plays(Sfx("common/audio/level3/aud_use_cloackroomkey_entrancehall"))
      .Opens({.text_id = "bbt_cloackroom_use_cloackroomkey",
              .sound = "common/audio/level3/aud_xx_hide_wood_slide",
              .shakes = {"anm_entrancehall_door_xx", "door_xx"},
              .opens = {"anm_entrancehall_door_key", "door_key"},
              .open_frame = 350})
      .InLocation(Opaque("spr_entrancehall_cloackroom_key_1"))
      .InZone(InputOn("obj_cloackroom_clk_cloackroomkey"));

  Click("clk_cloackroomkey", cloakroom, "obj_cloackroom_clk_cloackroomkey")
      .Plays(Sfx("common/audio/level3/aud_hide_slide3"), Transparent("anm_entrancehall_door_key"),
             Opaque("anm_entrancehall_door_open"), Clip("anm_entrancehall_door_open", "door_open1"))
      .InLocation(Set("spr_entrancehall_cloackroom_closed", Property::X, 83))
      .InZone(Remove("obj_cloackroom_clk_cloackroomkey"), Opaque("anm_entrancehall_door_open"),
              AtFrame("anm_entrancehall_door_open", 350), Remove("anm_entrancehall_door_key"),
              Enable("spr_cloackroom_caremblem"));

  PickUp("get_caremblem", cloakroom, {.item = "inv_caremblem", .from = "spr_cloackroom_caremblem"})
      .InLocation(Remove("spr_entrancehall_cloackroom_amulet_car"))
      .InZone(Remove("gfx_cloackroom_caremblem"));
}

void EntranceHall::DeclareFireplace() {
  Zone& fireplace = AddZone("zz_builtinfireplace", "gzz_entrancehall_builtinfireplace",
                            {"get_character_3_1", "get_chemicalsymbol_3_3", "use_openedbottle", "clk_firebutton"});
  // Close by, the fire crackles from the moment its glass is opened until it is put out.
  const Condition fire_open = Done("clk_firebutton") && NotDone("use_openedbottle");
  fireplace.OnPreOpen(If(fire_open, Loop(FIRE_CLOSE_BY))).OnPreClose(If(fire_open, StopLoop(FIRE_CLOSE_BY, 1)));

  PickUp("get_character_3_1", fireplace, {.item = "inv_character_3_1", .from = "spr_builtinfireplace_character_3_1"})
      .InLocation(Remove("spr_entrancehall_builtinfireplace_hieroglyph_1"))
      .InZone(Remove("gfx_builtinfireplace_character_3_1"));

  Click("clk_firebutton", fireplace, "obj_builtinfireplace_clk_button")
      .Plays(Sfx("common/audio/level3/aud_clk_slide_glass"), Clip("anm_builtinfireplace_glass_open", "anm_glass_open"))
      .InLocation(Remove("spr_entrancehall_builtinfireplace_glass", "spr_entrancehall_builtinfireplace_glass2"))
      .InZone(Remove("obj_builtinfireplace_clk_button"), Opaque("anm_builtinfireplace_glass_open"),
              AtFrame("anm_builtinfireplace_glass_open", 400), InputOn("obj_builtinfireplace_use_openedbottle"))
      .Then(If(fireplace.IsOpen(), Loop(FIRE_CLOSE_BY)));

  // The fire can be reached only once the glass is open; from outside, the bottle opens the fireplace regardless.
  Use("use_openedbottle", fireplace, {.item = "inv_openedbottle", .place = "obj_builtinfireplace_use_openedbottle"})
      .Needs(!InAnyZone() || Done("clk_firebutton"))
      .Plays(Sfx("common/audio/level3/aud_use_openedbottle_entrancehall"),
             Transparent("vid_builtinfireplace_fire_loop"), Opaque("vid_builtinfireplace_fire_use_bottle"),
             Meanwhile(Video("vid_builtinfireplace_fire_use_bottle")), Video("vid_builtinfireplace_use_bottle"))
      .InLocation(Remove("spr_entrancehall_builtinfireplace_shining_add_2",
                         "spr_entrancehall_builtinfireplace_shining_add", "anm_entrancehall_fire"))
      .InZone(
          Enable("spr_builtinfireplace_chemicalsymbol_3_3"),
          Remove("obj_builtinfireplace_use_openedbottle", "obj_builtinfireplace_fire", "obj_builtinfireplace_bottle"))
      .Then(StopLoop(FIRE_CLOSE_BY, 1), StopLoop(FIREPLACE_AMBIENCE, 1), Ambience({HALL_AMBIENCE}));

  PickUp("get_chemicalsymbol_3_3", fireplace,
         {.item = "inv_chemicalsymbol_3_3", .from = "spr_builtinfireplace_chemicalsymbol_3_3"})
      .InZone(Remove("gfx_builtinfireplace_chemicalsymbol_3_3"));
}

void EntranceHall::DeclareSlidingDoor() {
  Zone& door = AddZone("zz_slidingdoor_3", "gzz_entrancehall_slidingdoor_3",
                       {"get_walletpart_3_3", "use_acid_3", "clk_slidingdoor"});
  // The hum of the experiments next door.
  door.OnPreOpen(Loop(EXPERIMENTS)).OnPreClose(StopLoop(EXPERIMENTS, 1));

  PickUp("get_walletpart_3_3", door, {.item = "inv_walletpart_3_3", .from = "spr_slidingdoor_3_walletpart_3_3"})
      .Instantly(PlusOn(WALLET_PLUS))
      .InZone(Remove("gfx_slidingdoor_3_walletpart_3_3"));

  Use("use_acid_3", door, {.item = "inv_acid_3", .place = "obj_slidingdoor_3_use_acid_3"})
      .Plays(Sfx("common/audio/level3/aud_use_acid_3_entrancehall"))
      .Opens({.text_id = "bbt_slidingdoor_3_use_acid_3",
              .sound = "common/audio/level3/aud_xx_door_slide1",
              .shakes = {"anm_slidingdoor_3_xx", "xx"},
              .opens = {"anm_slidingdoor_3_acid", "acid"}})
      .InLocation(Remove("spr_entrancehall_slidingdoor_3_valve"))
      .InZone(Remove("anm_slidingdoor_3_acid"), Opaque("anm_slidingdoor_3_open"),
              InputOn("obj_slidingdoor_3_clk_slidingdoor"));

  Click("clk_slidingdoor", door, "obj_slidingdoor_3_clk_slidingdoor")
      .Plays(Sfx("common/audio/level3/aud_door_slide"), Clip("anm_slidingdoor_3_open", "open"))
      .InLocation(Remove("spr_entrancehall_slidingdoor_3_glass", "spr_entrancehall_slidingdoor_3_door"),
                  Enable("grm_entrancehall_workshop_3"), GlowOn("grm_entrancehall_workshop_3_focus"))
      .InZone(Remove("obj_slidingdoor_3_clk_slidingdoor"), Opaque("anm_slidingdoor_3_open"),
              AtFrame("anm_slidingdoor_3_open", 400));
}

void EntranceHall::DeclareChestOfDrawers() {
  const Zone& chest = AddZone(
      "zz_chestofdrawers", "gzz_entrancehall_chestofdrawers",
      {"get_character_3_2", "get_acid_3", "use_chemicalsymbol_3_1", "use_chemicalsymbol_3_2", "use_chemicalsymbol_3_3"},
      {.coin = 24, .frame = FrameKind::UnderFrame});
  Coin(24, chest, "spr_chestofdrawers_collect");

  PickUp("get_character_3_2", chest, {.item = "inv_character_3_2", .from = "spr_chestofdrawers_character_3_2"})
      .InLocation(Remove("spr_entrancehall_chestofdrawers_hieroglyph_2"))
      .InZone(Remove("gfx_chestofdrawers_character_3_2"));

  // The lock answers every press until its last symbol is in.
  Remark("obj_chestofdrawers_use_chemicalsymbol", "bbt_chestofdrawers_use_chemicalsymbol",
         Sfx("common/audio/level1/aud_xx_drawer1"), Clip("anm_chestofdrawers_box_xx", "box_hh"));

  const OpenedByLast drawer{
      .parts = {"use_chemicalsymbol_3_1", "use_chemicalsymbol_3_2", "use_chemicalsymbol_3_3"},
      .plays = Sequence(Sfx("common/audio/level3/aud_open_drawer1"),
                        Transparent("obj_chestofdrawers_amulet", "anm_chestofdrawers_box_xx"),
                        Opaque("anm_chestofdrawers_box_open"), Clip("anm_chestofdrawers_box_open", "box_open")),
      .in_location =
          Sequence(Remove("obj_entrancehall_chestofdrawers_amulet"), Opaque("spr_entrancehall_chestofdrawers_open")),
      .in_zone = Sequence(
          Enable("spr_chestofdrawers_acid_3"),
          Remove("obj_chestofdrawers_use_chemicalsymbol", "anm_chestofdrawers_box_xx", "obj_chestofdrawers_amulet"),
          Opaque("anm_chestofdrawers_box_open"), AtFrame("anm_chestofdrawers_box_open", 400),
          InputOn("anm_chestofdrawers_box_open"))};
  for (const int symbol : SYMBOLS) {
    const std::string item = Cat("inv_chemicalsymbol_3_", symbol);
    const std::string amulet = Cat("amulet_", symbol);
    Use(Cat("use_chemicalsymbol_3_", symbol), chest, {.item = item, .place = "obj_chestofdrawers_use_chemicalsymbol"})
        .Plays(Sfx("common/audio/level3/aud_use_chemicalsymbol_3_1_entrancehall"),
               Clip(Cat("anm_chestofdrawers_", amulet), amulet))
        .InLocation(Opaque(Cat("spr_entrancehall_chestofdrawers_", amulet)))
        .InZone(Remove(Cat("anm_chestofdrawers_", amulet)), Opaque(Cat("spr_chestofdrawers_", amulet)))
        .PartOf(drawer);
  }

  // Taking the acid offers the other games of the makers, on every platform.
  PickUp("get_acid_3", chest, {.item = "inv_acid_3", .from = "spr_chestofdrawers_acid_3"})
      .InZone(Remove("gfx_chestofdrawers_acid_3"))
      .Then([this] {
        world.dialogs.Get<Promotion>().linktype = "endgame";
        world.game.PortRoute("dialog", "show", Promotion::NAME);
      });
}

void EntranceHall::DeclareCeilingDecoration() {
  const Zone& ceiling =
      AddZone("zz_ceilingdecoration", "gzz_entrancehall_ceilingdecoration",
              {"get_birdpart", "use_halfrounddecoration", "use_triangledecoration"}, {.frame = FrameKind::UnderFrame});

  // The rose takes its two pieces in either order; the second opens it and lets the bird part drop into the bar.
  OnPress("obj_ceilingdecoration_use_triangledecoration", Say("bbt_ceilingdecoration_use_triangledecoration"),
          Locked(Sfx("common/audio/level3/aud_xx_decoration"), Transparent("anm_ceilingdecoration_statick"),
                 Opaque("anm_ceilingdecoration_xx"), Clip("anm_ceilingdecoration_xx", "xx")),
          Opaque("anm_ceilingdecoration_statick"), Transparent("anm_ceilingdecoration_xx"));

  Use("use_halfrounddecoration", ceiling,
      {.item = "inv_halfrounddecoration", .place = "obj_ceilingdecoration_use_triangledecoration"})
      .Plays(Sfx("common/audio/level3/aud_use_halfrounddecoration_entrancehall"),
             Opaque("anm_ceilingdecoration_amulet_halfrounddecoration"),
             Clip("anm_ceilingdecoration_amulet_halfrounddecoration", "use_semicircle"),
             If(Done("use_triangledecoration"), CeilingRoseOpening()))
      .InLocation(Opaque("spr_entrancehall_amulet_semicircle"))
      .InZone(Remove("anm_ceilingdecoration_amulet_halfrounddecoration"),
              Opaque("spr_ceilingdecoration_amuletxx_halfrounddecoration",
                     "spr_ceilingdecoration_amulet_halfrounddecoration"),
              If(Done("use_triangledecoration"), CeilingRoseOpen()))
      .Then(If(Done("use_triangledecoration"), Start("get_birdpart")));

  Use("use_triangledecoration", ceiling,
      {.item = "inv_triangledecoration", .place = "obj_ceilingdecoration_use_triangledecoration"})
      .Plays(Sfx("common/audio/level3/aud_use_triangledecoration_entrancehall"),
             Opaque("anm_ceilingdecoration_amulet_triangle"),
             Clip("anm_ceilingdecoration_amulet_triangle", "use_amulettriangle"),
             If(Done("use_halfrounddecoration"), CeilingRoseOpening()))
      .InLocation(Opaque("spr_entrancehall_amulet_triangle"))
      .InZone(Remove("anm_ceilingdecoration_amulet_triangle"),
              Opaque("spr_ceilingdecoration_amuletxx_triangle", "spr_ceilingdecoration_amulet_triangle"),
              If(Done("use_halfrounddecoration"), Opaque("anm_ceilingdecoration_statick"), CeilingRoseOpen()))
      .Then(If(Done("use_halfrounddecoration"), Start("get_birdpart")));

  PickUp("get_birdpart", ceiling, {.item = "inv_birdpart", .from = "spr_ceilingdecoration_birdpart"})
      .InZone(Remove("gfx_ceilingdecoration_birdpart"));
}

}  // namespace curio::level3
