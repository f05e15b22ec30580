#include "levels/level2/rm_hidingplace/hiding_place.h"

#include "framework/core/trace.h"
#include "levels/kit/saved_field.h"
#include "platform/format.h"

namespace curio::level2 {
namespace {

constexpr const char* AMBIENCE = "common/audio/level2/aud_hidingplace_env";
constexpr const char* SCREEN_GATE = "gmg_hidingplace_screen";
constexpr const char* EXIT = "grm_hidingplace_xiaosroom";
constexpr Vec2 WALLBOX_CLOSE_BUTTON{160, -235};

// The door opens once, at the first entry after the screen was solved; the exit stands open from then on.
const SavedField<bool> DOOR_OPEN{"win_screen", "open"};
// The screen writes true here when it is won; the hiding place only keeps the field in being.
const SavedField<bool> SCREEN_SEEN{"opn_hidingplace", "open"};

// The two buttons go in in either order; the second one wakes the screen.
const OpenedByLast SCREEN_WAKES{.parts = {"use_bluebutton", "use_greenbutton"}, .in_location = Enable(SCREEN_GATE)};

// A button of the iron door: its animation, the wires that it takes away and the buttons that light up, in the gate
// and in the zone.
struct DoorButton {
  const char* step;
  const char* item;
  const char* place;
  const char* clip;
  const char* track;
  Names wires;
  Names in_location;
  const char* in_zone;
  double x;
};
const DoorButton DOOR_BUTTONS[] = {
    {"use_bluebutton",
     "inv_bluebutton",
     "obj_irondoor_use_bluebutton",
     "anm_irondoor_yellow",
     "yellow",
     {"spr_irondoor_green_wire", "spr_irondoor_green_wire1"},
     {"spr_hidingplace_irondoor_button_2", "spr_irondoor_yellow_button", "spr_irondoor_yellow_button1"},
     "spr_irondoor_blue",
     59},
    {"use_greenbutton",
     "inv_greenbutton",
     "obj_irondoor_use_greenbutton",
     "anm_irondoor_green_b",
     "green_b",
     {"spr_irondoor_yellow_wire", "spr_irondoor_yellow_wire1"},
     {"spr_hidingplace_irondoor_button_1", "spr_irondoor_green_button", "spr_irondoor_green_button1"},
     "spr_irondoor_green",
     6},
};

Action Log(std::string line) {
  return Action::Instant([line](World& world) { world.trace.Debug(line); });
}

}  // namespace

void HidingPlace::Declare() {
  DeclareEntry();
  DeclareVice();
  DeclareSignPlate();
  DeclareWallBox();
  DeclareIronDoor();
  DeclareSmallCabinet();
  DeclareWayOut();
  MorphingObject("get_collect_morph_item_2_5", "spr_hidingplace_collect_morph_item", "obj_hidingplace_morph");
}

void HidingPlace::DeclareEntry() {
  Opening().Instantly(Opaque("spr_map_screen_2_in_hidingplace_house"), LockOnMap("greenhouse_2"),
                      LockOnMap("riverside"), LockOnMap("hall_2"), LockOnMap("mansion_2"));
  AfterVisit(Ambience({AMBIENCE}), If(!SCREEN_SEEN.Is(true), SCREEN_SEEN.Set(false)));

  // Someone moves about upstairs as the player comes in. Cut short by quitting, it plays again at the next entry.
  CutScene("see_movement_top")
      .Plays(
          Interlude({.sound = "common/audio/level2/aud_hidingplace_motionupstairs"},
                    Sequence(Opaque("anm_hidingplace_movement_top"), Clip("anm_hidingplace_movement_top", "DoAmim"))),
          Say("bbt_shop_see_movement_top"))
      .InLocation(Remove("anm_hidingplace_movement_top"))
      .Then(Music("common/audio/aud_danger2_mus"));
}

void HidingPlace::DeclareVice() {
  const Zone& vice =
      AddZone("zz_vice", "gzz_hidingplace_vice", {"get_centralelement", "get_gear", "use_vicehandle", "clk_vicehandle"},
              {.coin = 16, .frame = FrameKind::UnderFrame});
  Coin(16, vice, "spr_vice_collect16");

  PickUp("get_centralelement", vice, {.item = "inv_centralelement", .from = "spr_vice_centralelement"})
      .InLocation(Remove("spr_hidingplace_vice_obj"))
      .InZone(Remove("gfx_vice_centralelement"));

  PickUp("get_gear", vice, {.item = "inv_gear", .from = "spr_vice_gear"})
      .InLocation(Remove("spr_hidingplace_vice_detail"))
      .InZone(Remove("gfx_vice_gear"));

  Use("use_vicehandle", vice, {.item = "inv_vicehandle", .place = "obj_vice_use_vicehandle"})
      .Refuses("bbt_vice_use_vicehandle", Sfx("common/audio/level2/aud_xx_metal_smal2"), Clip("anm_vice_xx", "xx"))
      .Plays(Sfx("common/audio/level2/aud_use_vicehandle_hidingplace"), Video("vid_vice_use_vice"))
      .InLocation(Opaque("spr_hidingplace_vice_pen_2"))
      .InZone(Remove("obj_vice_use_vicehandle", "vid_vice_use_vice", "anm_vice_xx"), InputOn("obj_vice_clk_vicehandle"),
              Opaque("anm_vice_open", "vid_vice_rotation_vice"));

  // Turning the handle opens the jaws: what lies in them comes out first, the gear at the end.
  Click("clk_vicehandle", vice, "obj_vice_clk_vicehandle")
      .Plays(If(NotDone("get_centralelement"), Start("get_centralelement")), Sfx("common/audio/level2/aud_metal_screw"),
             Meanwhile(Video("vid_vice_rotation_vice")), Clip("anm_vice_open", "open"))
      .InLocation(Opaque("spr_hidingplace_vice_pen_1"), Remove("spr_hidingplace_vice_pen_2"))
      .InZone(Remove("obj_vice_clk_vicehandle"), Enable("spr_vice_gear"), Opaque("anm_vice_open"),
              AtFrame("anm_vice_open", 400))
      .Then(Start("get_gear"));
}

void HidingPlace::DeclareWallBox() {
  const Zone& box = AddZone("zz_wallbox_2", "gzz_hidingplace_wallbox_2",
                            {"get_signplatepart_2_1", "get_greenbutton", "use_workingglasscutter"},
                            {.frame = FrameKind::NotFrame, .button = WALLBOX_CLOSE_BUTTON});
  Pulse(Object("spr_wallbox_2_light"), {.period = 1.2});

  PickUp("get_signplatepart_2_1", box, {.item = "inv_signplatepart_2_1", .from = "spr_wallbox_2_signplatepart_2_1"})
      .InLocation(Remove("spr_hidingplace_wallbox_2_obj"))
      .InZone(
          Remove("gfx_wallbox_2_signplatepart_2_1", "spr_wallbox_2_signplatepart2", "spr_wallbox_2_signplatepart1"));

  PickUp("get_greenbutton", box, {.item = "inv_greenbutton", .from = "spr_wallbox_2_greenbutton"})
      .InLocation(Remove("spr_hidingplace_wallbox_2_button"))
      .InZone(Remove("gfx_wallbox_2_greenbutton"));

  Use("use_workingglasscutter", box,
      {.item = "inv_workingglasscutter", .place = "obj_wallbox_2_use_workingglasscutter"})
      .Refuses("bbt_wallbox_2_use_workingglasscutter", Invisible("spr_wallbox_2_over"),
               Sfx("common/audio/level2/aud_xx_cabinet_door2"), Clip("anm_wallbox_2_click", "click"),
               Visible("spr_wallbox_2_over"))
      .Plays(Sfx("common/audio/level2/aud_use_workingglasscutter_hidingplace"), Visible("anm_wallbox_2_use_cutter"),
             Invisible("anm_wallbox_2_click"), Clip("anm_wallbox_2_use_cutter", "cut"))
      .InLocation(Remove("spr_hidingplace_wallbox_2_glass_1"), Opaque("spr_hidingplace_wallbox_2_glass_2"))
      .InZone(Enable("spr_wallbox_2_greenbutton"),
              Remove("obj_wallbox_2_use_workingglasscutter", "anm_wallbox_2_click"),
              Visible("anm_wallbox_2_use_cutter"), AtFrame("anm_wallbox_2_use_cutter", 400));
}

void HidingPlace::DeclareIronDoor() {
  Zone& door = AddZone("zz_irondoor", "gzz_hidingplace_irondoor",
                       {"get_portrait_2", "use_elf_2_3", "use_bluebutton", "use_greenbutton"});
  // With both buttons in, the screen behind the door is next, however the door was closed. A solved screen is not
  // entered again.
  door.OnClose(If(Done("use_bluebutton", "use_greenbutton") && NotDone("win_screen"), GoTo("mg_screen")));

  // Without the elf the place is pressed instead (the greenhouse binds it), and the portrait is there at once.
  CompanionUse("use_elf_2_3", door, {.item = "inv_elf_2", .place = "obj_irondoor_use_elf_2", .kept = true})
      .Plays(IfElse(WithCompanion(),
                    Sequence(Log("USE ELF VidFunc"), After(0, Sfx("common/audio/level2/aud_use_elf_2_hidingplace")),
                             Video("vid_irondoor_use_elf")),
                    Log("USE ELF AnimFunc")))
      .InZone(Enable("spr_irondoor_portrait_2"), Remove("obj_irondoor_use_elf_2"))
      .Then(Start("get_portrait_2"));

  PickUp("get_portrait_2", door, {.item = "inv_portrait_2", .from = "spr_irondoor_portrait_2"})
      .Instantly(Remove("vid_irondoor_use_elf"))
      .InZone(Remove("gfx_irondoor_portrait_2"));

  // Both button places give one answer.
  const Action no_button = Sequence(Transparent("anm_irondoor_text"), Opaque("anm_irondoor_xx"),
                                    Sfx("common/audio/level2/aud_xx_door_metal2"), Clip("anm_irondoor_xx", "xx"),
                                    Opaque("anm_irondoor_text"), Transparent("anm_irondoor_xx"));
  for (const DoorButton& button : DOOR_BUTTONS) {
    Use(button.step, door, {.item = button.item, .place = button.place})
        .Refuses("bbt_irondoor_use_bluebutton", no_button)
        .Plays(Sfx("common/audio/level2/aud_use_greenbutton_hidingplace"), Visible(button.clip),
               Clip(button.clip, button.track))
        .Instantly(Change(button.wires, ObjectChange::Remove))
        .InLocation(Change(button.in_location, ObjectChange::Opaque))
        .InZone(Opaque(button.in_zone), Set(button.in_zone, Property::X, button.x), Remove(button.place))
        .PartOf(SCREEN_WAKES)
        .Then(Remove(button.clip));
  }
}

void HidingPlace::DeclareSmallCabinet() {
  const Zone& cabinet = AddZone("zz_smallcabinet_2", "gzz_hidingplace_smallcabinet_2",
                                {"get_signplatepart_2_2", "get_glasscutter_2", "use_tinowl", "use_ruler_2"},
                                {.frame = FrameKind::UnderFrame});

  Use("use_ruler_2", cabinet, {.item = "inv_ruler_2", .place = "obj_smallcabinet_2_use_ruler_2"})
      .Plays(Sfx("common/audio/level2/aud_use_ruler_2_hidingplace"), Set("anm_smallcabinet_2_rules", Property::Z, 51))
      .Opens({.text_id = "bbt_smallcabinet_2_use_ruler_2",
              .sound = "common/audio/level2/aud_xx_cabinet_door1",
              .shakes = {"anm_smallcabinet_2_xx", "xx"},
              .opens = {"anm_smallcabinet_2_rules", "rules"}})
      .InLocation(Opaque("anm_smallcabinet_2_rules"), AtFrame("anm_smallcabinet_2_rules", 99999))
      .InZone(InputOn("obj_smallcabinet_2_clk_rules"));

  // The ruler serves as a handle: pulled, it opens the cabinet's door.
  Event("clk_rules", cabinet)
      .StartedBy("obj_smallcabinet_2_clk_rules")
      .Plays(Locked(Raise("clk_rules_beg"), Sfx("common/audio/level2/aud_open_cabinet_door"),
                    Clip("anm_smallcabinet_2_open_rules", "open_rules")))
      .RaisesInstead(Raise("clk_rules_end"))
      .When("clk_rules_beg")
      .InLocation(Remove("anm_smallcabinet_2_rules", "obj_smallcabinet_2_clk_rules"),
                  Opaque("anm_smallcabinet_2_open_rules"))
      .When("clk_rules_end")
      .InLocation(Remove("spr_hidingplace_smallcabinet_2_door_1"), Opaque("spr_hidingplace_smallcabinet_2_open_door"),
                  AtFrame("anm_smallcabinet_2_open_rules", 99999),
                  Enable("spr_smallcabinet_2_signplatepart_2_2", "spr_smallcabinet_2_glasscutter_2"));

  PickUp("get_signplatepart_2_2", cabinet,
         {.item = "inv_signplatepart_2_2", .from = "spr_smallcabinet_2_signplatepart_2_2"})
      .InLocation(Remove("spr_hidingplace_smallcabinet_2_obj_2"))
      .InZone(Remove("gfx_smallcabinet_2_signplatepart_2_2"));

  // A composite item: it flies in as its picture and is opened in the bar, not dragged.
  PickUp("get_glasscutter_2", cabinet,
         {.item = "inv_glasscutter_2",
          .from = "spr_smallcabinet_2_glasscutter_2",
          .picture = "assets/levels/level2/rm_hidingplace/zz_smallcabinet_2/inv/inv_glasscutter_2"})
      .InLocation(Remove("spr_hidingplace_smallcabinet_2_obj_1"))
      .InZone(Remove("gfx_smallcabinet_2_glasscutter_2"));

  // The tin owl opens the box in the cabinet, which holds a search of its own; the zone waits until it is done.
  Use("use_tinowl", cabinet, {.item = "inv_tinowl", .place = "obj_smallcabinet_2_use_tinowl"})
      .Plays(Sfx("common/audio/level2/aud_use_tinowl_hidingplace"))
      .Opens({.text_id = "bbt_smallcabinet_2_use_tinowl",
              .sound = "common/audio/level1/aud_xx_drawer1",
              .shakes = {"anm_smallcabinet_2_xx_2", "xx_2"},
              .opens = {"anm_smallcabinet_2_amulet", "amulet"},
              .open_frame = 99999})
      .InLocation(Enable("gho_hidingplace_ofsmallcabinet"), Opaque("spr_hidingplace_smallcabinet_2_box_open"),
                  InputOff("gzz_hidingplace_smallcabinet_2"), Transparent("spr_hidingplace_smallcabinet_2_box_closed"))
      .InZone(Remove("obj_smallcabinet_2_door_close_1"), Opaque("obj_smallcabinet_2_door_open_1"))
      .Then(CloseZone("zz_smallcabinet_2"));

  PuzzleBehind("win_ofsmallcabinet", "ho_ofsmallcabinet", "gho_hidingplace_ofsmallcabinet")
      .InLocation(If(Done("win_ofsmallcabinet"), InputOn("gzz_hidingplace_smallcabinet_2"),
                     Opaque("anm_smallcabinet_2_amulet"), AtFrame("anm_smallcabinet_2_amulet", 25),
                     Opaque("spr_hidingplace_smallcabinet_2_box_amulet", "spr_hidingplace_smallcabinet_2_box_closed"),
                     Remove("spr_hidingplace_smallcabinet_2_box_open")));
}

void HidingPlace::DeclareWayOut() {
  // The screen's own reaction takes its gate away only when the screen is next entered; here the gate goes at once,
  // also after a load in which the buttons' reactions turned it on again.
  PuzzleBehind("win_screen", "mg_screen", SCREEN_GATE)
      .InLocation(If(Done("win_screen") && DOOR_OPEN.Is(true), Remove("anm_hidingplace_text"), Enable(EXIT),
                     GlowOn(Cat(EXIT, "_focus")), Opaque("anm_hidingplace_open_door"),
                     AtFrame("anm_hidingplace_open_door", 350)));
  OnOpen(If(Done("win_screen") && !DOOR_OPEN.Is(true),
            Locked(Sfx("common/audio/level2/aud_open_door_metal"), Remove("anm_hidingplace_text"),
                   Opaque("anm_hidingplace_open_door"), Clip("anm_hidingplace_open_door", "open_door")),
            DOOR_OPEN.Set(true), Raise("win_screen")));

  ChapterExit("clk_xiaosroom", EXIT, {.chapter = LeadsInto(), .room = "rm_xiaosroom"});
}

}  // namespace curio::level2
