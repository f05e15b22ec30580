/*
 * Declares the story steps of the room where the chapter begins: its entry, the talks with Sophie,
 * the force field and the device. Each step couples what plays when the player does it with
 * reactions that set the room's and the zone's pictures to the finished state, so a load can
 * rebuild the scene without the animation. Control passes mostly by Done checks and by zones
 * opening and closing: a step closes its zone, and the zone's close handler starts what comes
 * next. Step names tie these declarations to the walkthrough, whose order is the order of replay
 * at a load.
 */
#include "levels/level3/rm_xiaosroom/xiaos_room.h"

#include "framework/core/room_switcher.h"
#include "levels/kit/puzzle_actions.h"

namespace curio::level3 {
namespace {

constexpr const char* AMBIENCE = "common/audio/level3/aud_xiaosroom_env";
constexpr const char* HUM = "common/audio/level1/aud_electr_env";

// Sophie's pose in the room: the first until the tablet's search is won, the second until the navigator is handed
// over, then the first again.
Action SophieWaits(bool first) {
  // Builds the reaction for one of the two figures. The hidden one is stopped as well as made
  // transparent, and shown is captured by value because the inner function runs long after this
  // call has returned.
  const auto pose = [](bool shown) { return [shown](const ObjectRef& it) { it.Alpha(shown ? 1 : 0).Playing(shown); }; };
  // Both figures are set on each call, so the result does not depend on which was showing before.
  // At a load the search's win is replayed ahead of see_instructions, and the pose set last
  // stands.
  return Sequence(Change({"anm_xiaosroom_sophi"}, pose(first)), Change({"anm_xiaosroom_sophi1"}, pose(!first)));
}

// An item conversation's last phrase: once the item pose has played, Sophie holds the item out on its anchor, and her
// lips follow that pose.
Action HandOver(std::string pose, std::string lips, std::string held, std::string anchor) {
  // The anchor is set before the item is made visible, so it does not show up in another place
  // first. The scenes list this ahead of their Talk, since the pose it waits for is played by the
  // talk's last phrase. The anchor name is captured by value because the function runs after this
  // call has ended.
  return WhenClipEnds(pose, Sequence(Lips(lips, pose), Visible(lips),
                                     Change({held}, [anchor](const ObjectRef& it) { it.Anchor(anchor); }),
                                     Visible(held), Clip(pose, "static_delivery")));
}

}  // namespace

// Registers steps and handlers only; the conditions inside them are checked later, during visits
// and play.
void XiaosRoom::Declare() {
  DeclareEntry();
  DeclareSophie();
  DeclareForceField();
  DeclareDevice();
  DeclareClock();
  DeclareTile();
  DeclareTallWardrobe();

  CollectibleItem("get_collect_item_3_1", "spr_xiaosroom_collect_item");
  MorphingObject("get_collect_morph_item_3_1", "spr_xiaosroom_collect_morph_item", "obj_xiaosroom_morph");
}

void XiaosRoom::DeclareEntry() {
  // The bar is filled and the elf comes along or stays behind; every later load does the same again.
  BeforeVisit(If(NotDone("beg_level3"), Finish("beg_level3")));
  // The walkthrough has no pick-up for either item, so this is where the player gets the ruler for
  // the tall wardrobe and the corkscrew for the bottle.
  Event("beg_level3").Instantly(Give("inv_ruler_3"), Give("inv_corcscrew"), CarryOverCompanion());

  // The room stays dark until its film has been seen.
  AfterVisit(If(NotDone("see_enterroom"), Set("rm_xiaosroom", Property::Tint, 0)));
  // On the first visit the film is not done, so nothing starts here and see_enterroom brings in
  // the ambience itself once it has ended.
  OnOpen(If(Done("see_enterroom"), Ambience({AMBIENCE}), Loop(HUM)));

  // The tint goes back to 1 in the room's reaction and not among the played actions, so a load
  // after the film also gets a lit room. Sophie's scene is started last, because its own condition
  // is that this step is done.
  CutScene("see_enterroom")
      .Plays(StopMusic(), StopAmbience(),
             // A skip fades the film's sound out and cuts its voice at once.
             Film("vid_xiaosroom_enterroom", {.sound = "common/audio/level3/aud_xiaosroom_enteringtheroom",
                                              .voice = "common/audio/level3/aud_xiaosroom_enteringtheroom_voc",
                                              .voice_skip_fade = 0}))
      .InLocation(Set("rm_xiaosroom", Property::Tint, 1))
      .Then(Ambience({AMBIENCE}), ChapterMusic(), StartIfOpen("see_sophie"));
}

// Each scene names as its condition the steps that must come before it: the film for see_sophie,
// the search's win for see_request, the microchip and the battery for see_instructions.
void XiaosRoom::DeclareSophie() {
  // The objective sends the player straight into the tablet, unless the game was left while its notice was up.
  const Condition here = [this] { return world.room.GetCurrent() == name; };
  CutScene("see_sophie", Done("see_enterroom"))
      .Plays(
          Invisible("anm_xiaosroom_sophi"),
          HandOver("anm_xiaosroom_sophie_item", "vid_xiaosroom_sophie_3", "spr_xiaosroom_the_tablet_2", "the_tablet1"),
          Talk("sophie", {{"talk", Lips("vid_xiaosroom_sophie_1", "anm_xiaosroom_sophie_talk")},
                          {"talk", Lips("vid_xiaosroom_sophie_2", "anm_xiaosroom_sophie_talk")},
                          {"item", Sfx("common/audio/aud_gives_amulet")}}))
      .InLocation(Enable("gho_xiaosroom_reasonofinvasion"))
      .Then(Visible("anm_xiaosroom_sophi"), NewObjective("see_sophie"), If(here, GoTo("ho_reasonofinvasion")));

  // The check keeps the first pose for as long as the search is not won.
  PuzzleBehind("win_reasonofinvasion", "ho_reasonofinvasion", "gho_xiaosroom_reasonofinvasion")
      .InLocation(If(Done("win_reasonofinvasion"), SophieWaits(false)));

  // The tube given here is the item the three tube parts go into, which is why their use steps
  // wait for see_request in the walkthrough.
  CutScene("see_request", Done("win_reasonofinvasion"))
      .Plays(Invisible("anm_xiaosroom_sophi"),
             HandOver("anm_xiaosroom_request_item", "vid_xiaosroom_request_3", "spr_xiaosroom_tube_1_2", "tube3"),
             Talk("request", {{"talk", Lips("vid_xiaosroom_request_1", "anm_xiaosroom_request_talk")},
                              {"talk", Lips("vid_xiaosroom_request_2", "anm_xiaosroom_request_talk")},
                              {"item", Sfx("common/audio/level1/aud_gives_amulet")}}))
      .Instantly(GiveComposite("inv_tube", "", ""))
      .Then(Visible("anm_xiaosroom_sophi"));

  // Once the device works she hands over the navigator, and the metal door behind her opens on the space-time place.
  CutScene("see_instructions", Done("use_microchip_3", "use_battery_3"))
      .Plays(HandOver("anm_xiaosroom_instructions_item", "vid_xiaosroom_instructions_2", "spr_xiaosroom_navigator_1_2",
                      "navigator_1"),
             Talk("instructions", {{"talk", Lips("vid_xiaosroom_instructions_1", "anm_xiaosroom_instructions_talk")},
                                   {"item", Sfx("common/audio/aud_gives_amulet")}}),
             Sfx("common/audio/level3/aud_open_metal_door_large"), Clip("anm_xiaosroom_door", "open"))
      .InLocation(SophieWaits(true), AtFrame("anm_xiaosroom_door", 250), Enable("obj_xiaosroom_clk_spacetime_movement"))
      .Instantly(Give("inv_navigator", "spr_xiaosroom_navigator_1_2"));

  // The place it is pressed on is enabled by see_instructions. This reaction removes it again, so
  // it has to be replayed after that one.
  Event("clk_opncarparkbybar")
      .StartedBy("obj_xiaosroom_clk_spacetime_movement")
      .InLocation(Remove("obj_xiaosroom_clk_spacetime_movement"))
      .Then(GoTo("rm_carparkbybar"));
}

void XiaosRoom::DeclareForceField() {
  // The sequence runs in a ring: use_lockdiagram closes the zone, OnClose goes to the mini-game,
  // its win leads back to the room, the visit reopens the zone, and OnOpen starts see_openyard.
  // The NotDone checks end it, so later openings and closings start nothing.
  Zone& field =
      AddZone("zz_forcefield_3", "gzz_xiaosroom_forcefield_3", {"get_tubepart_3_1", "use_lockdiagram", "see_openyard"},
              {.frame = FrameKind::NotFrame, .button = Vec2{160, -235}});
  // The way into the mini-game, and back from its win to the opening of the door.
  field.OnOpen(If(Done("win_fieldremoval") && NotDone("see_openyard"), Start("see_openyard")))
      .OnClose(If(Done("use_lockdiagram") && NotDone("win_fieldremoval"), GoTo("mg_fieldremoval")));
  // Only the visits between the win and the opened door force the zone open.
  AfterVisit(If(Done("win_fieldremoval") && NotDone("see_openyard"), OpenZone(field)));

  PickUp("get_tubepart_3_1", field, {.item = "inv_tubepart_3_1", .from = "spr_forcefield_3_tubepart_3_1"})
      .Instantly(PlusOn("inv_tube_plus"))
      .InLocation(Remove("spr_xiaosroom_forcefield_3_obj"))
      .InZone(Remove("gfx_forcefield_3_tubepart_3_1"));

  // The lock diagram swaps the gates: the mini-game's is enabled and the zone's disabled, so a
  // player who leaves the game unwon gets back to it from the room.
  Use("use_lockdiagram", field, {.item = "inv_lockdiagram", .place = "obj_forcefield_3_use_lockdiagram"})
      .Plays(Sfx("common/audio/level3/aud_use_lockdiagram_xiaosroom"),
             Animate("spr_forcefield_3_note", Property::Alpha, {{0, 0}, {0.3, 1}}))
      .InLocation(Enable("gmg_xiaosroom_fieldremoval"), Disable("gzz_xiaosroom_forcefield_3"),
                  Opaque("spr_xiaosroom_forcefield_3_note"))
      .InZone(Remove("obj_forcefield_3_use_lockdiagram"), Opaque("spr_forcefield_3_note"))
      .Then(CloseZone("zz_forcefield_3"));

  // Enables the zone's gate that use_lockdiagram disabled. At a load the win must therefore be
  // replayed after that step, or the zone would stay shut.
  PuzzleBehind("win_fieldremoval", "mg_fieldremoval", "gmg_xiaosroom_fieldremoval")
      .InLocation(If(Done("win_fieldremoval"), Enable("gzz_xiaosroom_forcefield_3"),
                     Remove("anm_xiaosroom_shine", "anm_xiaosroom_text", "anm_forcefield_3_code")));

  // Frame 400 of the opening clip stands for the finished door, so a later load shows it open
  // without playing the clip.
  Event("see_openyard")
      .Plays(Locked(Sfx("common/audio/level3/aud_open_forcefield_3_door"), Transparent("anm_forcefield_3_door"),
                    Opaque("anm_forcefield_3_open"), Clip("anm_forcefield_3_open", "open")))
      .InLocation(CheckZone(field), Enable("grm_xiaosroom_backyard_3"), GlowOn("grm_xiaosroom_backyard_3_focus"),
                  Opaque("anm_forcefield_3_open"), AtFrame("anm_forcefield_3_open", 400),
                  Remove("anm_forcefield_3_door"));
}

void XiaosRoom::DeclareDevice() {
  Zone& device = AddZone("zz_device_3", "gzz_xiaosroom_device_3",
                         {"get_tubepart_3_3", "use_microchip_3", "use_forceps", "use_battery_3"});
  // Starting the scene from the close handler covers both ways out: the player closing the zone
  // and the step closing it. With the microchip placed first, its own check finds no battery and
  // the zone stays open; the battery then finds the microchip done, closes the zone, and Sophie's
  // scene starts. NotDone keeps it from starting again at later closings.
  device.OnClose(
      If(Done("use_microchip_3", "use_battery_3") && NotDone("see_instructions"), Start("see_instructions")));

  PickUp("get_tubepart_3_3", device, {.item = "inv_tubepart_3_3", .from = "spr_device_3_tubepart_3_3"})
      .Instantly(PlusOn("inv_tube_plus"))
      .InLocation(Remove("spr_xiaosroom_device_3_obj"))
      .InZone(Remove("gfx_device_3_tubepart_3_3"));

  // The second of the microchip and the battery closes the zone, if its check has not closed it already.
  Use("use_microchip_3", device, {.item = "inv_microchip_3", .place = "obj_device_3_use_microchip_3"})
      .Plays(Sfx("common/audio/level3/aud_use_microchip_3_xiaosroom"), Invisible("anm_device_3_glare"),
             Clip("anm_device_3_use_chip", "pay"))
      .InLocation(Visible("spr_xiaosroom_device_3_chip"))
      .InZone(AtFrame("anm_device_3_use_chip", 300), Remove("obj_device_3_use_microchip_3", "anm_device_3_glare"))
      .Then(If(Done("use_battery_3"), CloseZone("zz_device_3")));

  // The tube part is enabled in the zone's reaction before its pick-up is started, so it is there
  // to be taken.
  Use("use_forceps", device, {.item = "inv_forceps", .place = "obj_device_3_use_forceps"})
      .Refuses("bbt_device_3_use_forceps", Sfx("common/audio/level3/aud_wood_creak"),
               Clip("anm_device_3_letter_xx", "xx_amulet"))
      .Plays(Sfx("common/audio/level3/aud_use_forceps_xiaosroom"), Invisible("anm_device_3_letter_xx"),
             Visible("anm_device_3_use_tweezers"), Clip("anm_device_3_use_tweezers", "tweezers"))
      .InZone(Enable("spr_device_3_tubepart_3_3"),
              Remove("obj_device_3_use_forceps", "anm_device_3_use_tweezers", "anm_device_3_letter_xx"))
      .Then(Start("get_tubepart_3_3"));

  // Two clips follow each other, the battery's and then the wire's, and each picture is hidden as
  // the next takes over. The zone's reaction keeps just the last one, the wire at frame 300. The
  // closing check mirrors the one in use_microchip_3, so the two can be done in either order.
  Use("use_battery_3", device, {.item = "inv_battery_3", .place = "obj_device_3_use_battery_3"})
      .Refuses("bbt_device_3_use_battery_3", Sfx("common/audio/level1/aud_xx_wires"),
               Clip("anm_device_3_wire_xx", "xx_wire"))
      .Plays(Sfx("common/audio/level3/aud_use_battery_3_xiaosroom"), Visible("anm_device_3_battery"),
             Invisible("anm_device_3_wire_xx"), Clip("anm_device_3_battery", "battery"), Visible("anm_device_3_wire"),
             Invisible("anm_device_3_battery"), Clip("anm_device_3_wire", "wire"))
      .InLocation(Visible("spr_xiaosroom_device_3_battery"))
      .InZone(AtFrame("anm_device_3_wire", 300), Visible("anm_device_3_wire"),
              Remove("anm_device_3_battery", "obj_device_3_use_battery_3", "anm_device_3_wire_xx"))
      .Then(If(Done("use_microchip_3"), CloseZone("zz_device_3")));
}

}  // namespace curio::level3
