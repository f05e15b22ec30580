/*
 * Registers the hall's steps, which run later as the player acts. The Declare methods are linked
 * through step and item names, so a string renamed in one place cuts a link elsewhere. The
 * professor, woken with water and untied, gives the third device detail; the device takes three
 * details and yields the stash element; the stash takes that element, leads to a puzzle and then
 * yields the symbol for the greenhouse entrance. Within a step, Plays is the show, while
 * InLocation and InZone set the look that lasts in the hall and in the close-up.
 */
#include "levels/level1/rm_hall/hall.h"

#include "framework/rules/notes.h"
#include "levels/kit/saved_field.h"
#include "platform/format.h"

namespace curio::level1 {
namespace {

constexpr Vec2 STASH_CLOSE_BUTTON{160, -225};

// The stash opens by itself once, at the first entry after its lock was solved.
const SavedField<bool> STASH_OPENED{"opn_hall", "open_zz"};

}  // namespace

// The stash goes first, so its own OnOpen rule is registered ahead of the one for the ambience.
void Hall::Declare() {
  DeclareStash();
  OnOpen(Ambience({"common/audio/level1/aud_hall_env"}));

  DeclareProfessor();
  DeclareDevice();
  DeclareWallOfHonor();
  Note("spr_hall_note", "bbt_hall_note");
  CollectibleItem("get_collect_item_1_3", "spr_hall_collect_item");
  MorphingObject("get_collect_morph_item_1_6", "spr_hall_collect_morph_item", "obj_hall_morph");
}

// The name has to match the note declared in Declare, or the hall's note would not be the one put
// away on leaving.
void Hall::Close() { world.notes.NoteScaleClose("spr_hall_note"); }

// The goblet step switches on the click area for the ropes, and the click on the ropes frees the
// professor. The handle is independent of both and may be taken before or after.
void Hall::DeclareProfessor() {
  CutScene("see_tied_professor", {}, Resume::AfterVisit)
      .HintAt("anm_hall_tied_professor")
      .Plays(StopMusic(),
             Interlude({"common/audio/level1/aud_hall_tiedprofessor", "common/audio/level1/aud_hall_tiedprofessor_voc"},
                       Sequence(After(0.7, Subtitle("sub_hall_tied_professor_1")), Opaque("anm_hall_tied_professor"),
                                Clip("anm_hall_tied_professor"))),
             Say("bbt_hall_tied_professor"))
      .InLocation(Remove("anm_hall_tied_professor"))
      .Then(Music("common/audio/aud_danger_moment3_mus"));

  // The zone lists the handle beside the two steps that free the professor, so it can still be
  // wanted after he has gone.
  const Zone& tied = AddZone("zz_tied", "gzz_hall_tied", {"get_compartmenthandle", "use_gobletwithwater", "clk_tied"},
                             {.frame = FrameKind::UnderFrame});

  // The handle is drawn twice, once in the hall and once in the close-up with its glow, so the
  // step clears both places.
  PickUp("get_compartmenthandle", tied, {.item = "inv_compartmenthandle", .from = "spr_tied_compartmenthandle"})
      .InLocation(Remove("spr_hall_tied_compartmenthandle"))
      .InZone(Remove("gfx_tied_compartmenthandle"));

  // Plays hides anm_tied_professor behind the waking animation, and InZone has to bring it back
  // when it removes that animation. InZone also turns on obj_tied_clk_tied, the object that starts
  // clk_tied.
  Use("use_gobletwithwater", tied, {.item = "inv_gobletwithwater", .place = "obj_tied_use_gobletwithwater"})
      .Refuses("bbt_tied_use_gobletwithwater", Sfx("common/audio/level1/aud_xx_ropes"),
               Clip("anm_tied_rope_xx", "rope_xx"))
      .Instantly(Opaque("vid_tied_use_cup"))
      .Plays(Sfx("common/audio/level1/aud_use_gobletwithwater_hall"), Video("vid_tied_use_cup"),
             Visible("anm_tied_professor_wake"), Invisible("anm_tied_professor"),
             Clip("anm_tied_professor_wake", "professor3"))
      .InZone(InputOn("obj_tied_clk_tied"),
              Remove("obj_tied_use_gobletwithwater", "anm_tied_professor_wake", "vid_tied_use_cup"),
              Visible("anm_tied_professor"), Meanwhile(Clip("anm_tied_professor", "professor4")));

  // The step is done only after the talk, but the ropes fall before it. The click area goes with the step, or a zone
  // that is kept open by the handle would repeat the talk and its gift.
  const Action ropes_fall = Sequence(Remove("spr_hall_tied_man", "spr_hall_tied_man_shadow"),
                                     Visible("spr_hall_tied_rope_fall", "spr_hall_tied_rope_fall_1"));
  // Runs at the end of the professor's item clip. It is hooked up before Talk in the sequence
  // below, so the hook is in place by the time the talk reaches its item part.
  const Action hand_over = Sequence(Lips("vid_hall_professor_3", "anm_hall_professor_item"),
                                    Visible("vid_hall_professor_3", "spr_hall_devicedetail_1_3"),
                                    Clip("anm_hall_professor_item", "obj_statics"));
  // The ropes_fall action is used twice: in Plays for the moment itself, and in InLocation so that
  // the hall keeps the fallen ropes afterwards. The gift is inv_devicedetail_1_3, which the device
  // needs.
  Event("clk_tied", tied)
      .StartedBy("obj_tied_clk_tied")
      .Plays(Locked(Sfx("common/audio/level1/aud_clk_ropes"), Visible("anm_tied_rope"), Invisible("anm_tied_rope_xx"),
                    Clip("anm_tied_rope", "rope")),
             ropes_fall, CloseZone("zz_tied"), WhenClipEnds("anm_hall_professor_item", hand_over),
             Talk("professor", {{"talk", Lips("vid_hall_professor_1", "anm_hall_professor_talk")},
                                {"talk", Lips("vid_hall_professor_2", "anm_hall_professor_talk")},
                                {"item", Sfx("common/audio/level1/aud_gives_amulet")}}))
      .InLocation(CheckZone(tied), ropes_fall, Visible("anm_hall_professor_loc"))
      .InZone(Remove("anm_tied_rope_xx", "obj_tied_clk_tied"))
      .Instantly(Give("inv_devicedetail_1_3"))
      .Then(Say("bbt_hall_professor"), Music("common/audio/aud_danger3_mus"));
}

// The details come from three places: the first from the greenhouse entrance in the mansion yard,
// the second from the wall of honour and the third from the professor. The device can thus be
// finished only after work in all three.
void Hall::DeclareDevice() {
  const Names details{"use_devicedetail_1_1", "use_devicedetail_1_2", "use_devicedetail_1_3"};
  const Zone& device = AddZone("zz_experimentaldevice", "gzz_hall_experimentaldevice",
                               {"get_uvsource", "get_stashelement", details[0], details[1], details[2]},
                               {.frame = FrameKind::UnderFrame});

  PickUp("get_uvsource", device, {.item = "inv_uvsource", .from = "spr_experimentaldevice_uvsource"})
      .InLocation(Remove("spr_hall_experimentaldevice_lamp"))
      .InZone(Remove("gfx_experimentaldevice_uvsource"));

  // The three details go in in any order; the last one opens the box.
  const OpenedByLast box{
      .parts = details,
      .plays =
          Sequence(Opaque("anm_experimentaldevice_light", "anm_experimentaldevice_box_open"),
                   Transparent("anm_experimentaldevice_box_close"), Sfx("common/audio/level1/aud_open_drawer_smal"),
                   Clip("anm_experimentaldevice_box_open", "open")),
      .in_location = Opaque("spr_hall_experimentaldevice_open_box", "spr_hall_experimentaldevice_add"),
      .in_zone = Sequence(Opaque("anm_experimentaldevice_light", "anm_experimentaldevice_box_open"),
                          Remove("obj_experimentaldevice_use_devicedetail", "anm_experimentaldevice_box_close"),
                          InputOn("anm_experimentaldevice_box_open"), AtFrame("anm_experimentaldevice_box_open", 350),
                          Enable("spr_experimentaldevice_stashelement"))};
  // Names count from 1 but the list from 0. For n = 2 the step is details[1],
  // use_devicedetail_1_2, with the item inv_devicedetail_1_2, the part
  // anm_experimentaldevice_use_part_2 and the clip amulet2.
  for (int n = 1; n <= 3; ++n) {
    const std::string part = Cat("anm_experimentaldevice_use_part_", n);
    // The three uses share one place object. No single use removes it, since the remaining details
    // still need it; the box's in_zone does so after the last one.
    Use(details[n - 1], device,
        {.item = Cat("inv_devicedetail_1_", n), .place = "obj_experimentaldevice_use_devicedetail"})
        .Plays(Sfx("common/audio/level1/aud_use_devicedetail_1_1_hall"), Clip(part, Cat("amulet", n)))
        .InLocation(Opaque(Cat("spr_hall_experimentaldevice_amulet_", n)))
        .InZone(Opaque(part), AtFrame(part, 350))
        .PartOf(box);
  }
  // One remark serves the shared place, instead of a Refuses on each of the three uses.
  Remark("obj_experimentaldevice_use_devicedetail", "bbt_experimentaldevice_use_devicedetail_1_2",
         Sfx("common/audio/level1/aud_xx_hide1"), Clip("anm_experimentaldevice_box_close", "click_box"));

  // The sprite is enabled by the box's in_zone action, so this step waits for the last detail.
  PickUp("get_stashelement", device, {.item = "inv_stashelement", .from = "spr_experimentaldevice_stashelement"})
      .InLocation(Remove("spr_hall_experimentaldevice_stashelement"))
      .InZone(Remove("gfx_experimentaldevice_stashelement"));
}

// The way through the stash: the element goes in, the zone closes, the puzzle opens, and after the
// win the zone comes back with its caps open. The next opening of the zone plays
// see_stashwithkeys, which puts the symbol within reach.
void Hall::DeclareStash() {
  Zone& stash = AddZone("zz_stashwithkeys", "gzz_hall_stashwithkeys",
                        {"get_statuette", "get_miracletreesymbol", "use_stashelement"},
                        {.frame = FrameKind::NotFrame, .button = STASH_CLOSE_BUTTON});
  // The flag is set before the zone opens, so a later entry finds it true and leaves the zone
  // shut. Exists covers the case where the way into the zone is already gone.
  OnOpen(If(Done("win_stashroom") && STASH_OPENED.Is(false) && Exists("gzz_hall_stashwithkeys"), STASH_OPENED.Set(true),
            OpenZone(stash)));
  // OnClose leads to the puzzle at any closing between the use of the element and the win, so the
  // CloseZone that ends use_stashelement is what first sends the player there.
  stash.OnOpen(If(Done("win_stashroom"), StartIfOpen("see_stashwithkeys")))
      .OnClose(If(Done("use_stashelement") && NotDone("win_stashroom"), GoTo("mg_stashroom")));
  // Run at once while declaring, not stored for a step, so the light pulses whatever the progress.
  Pulse("spr_stashwithkeys_light").Run(world);

  // The statuette is one of the two awards that open the wall of honour.
  PickUp("get_statuette", stash, {.item = "inv_statuette", .from = "spr_stashwithkeys_statuette"})
      .InLocation(Remove("spr_hall_stashwithkeys_statuette"))
      .InZone(Remove("gfx_stashwithkeys_statuette"));

  // The part stays at {45, -2} for the first 0.3 seconds while it fades in, then slides to {4, 0}
  // by 0.6. InZone sets the same {4, 0}, so the two must change together. InLocation swaps the way
  // into the zone for the way into the puzzle.
  Use("use_stashelement", stash, {.item = "inv_stashelement", .place = "obj_stashwithkeys_use_stashelement"})
      .Refuses("bbt_stashwithkeys_use_stashelement", Sfx("common/audio/level1/aud_xx_safe1"),
               Rattle("spr_stashwithkeys_close", Property::X, 65, 64))
      .Plays(Sfx("common/audio/level1/aud_use_stashelement_hall"), Meanwhile(FadeIn("spr_stashwithkeys_stashpart")),
             Animate("spr_stashwithkeys_stashpart", Property::Pos, {{0, {45, -2}}, {0.3, {45, -2}}, {0.6, {4, 0}}}))
      .InLocation(Opaque("spr_hall_stashwithkeys_amulet"), Enable("gmg_hall_stashroom"),
                  Disable("gzz_hall_stashwithkeys"))
      .InZone(Opaque("spr_stashwithkeys_stashpart"), Set("spr_stashwithkeys_stashpart", Property::Pos, {4, 0}),
              Remove("obj_stashwithkeys_use_stashelement", "spr_stashwithkeys_close"))
      .Then(CloseZone("zz_stashwithkeys"));

  // Enables gzz_hall_stashwithkeys again, which use_stashelement had disabled; without it the
  // symbol could not be reached. The If keeps the caps closed until the puzzle is won.
  PuzzleBehind("win_stashroom", "mg_stashroom", "gmg_hall_stashroom")
      .InLocation(If(Done("win_stashroom"),
                     Remove("spr_hall_stashwithkeys_cap_1_close", "spr_hall_stashwithkeys_cap_2_close"),
                     Opaque("spr_hall_stashwithkeys_cap_1_open", "spr_hall_stashwithkeys_cap_2_open"),
                     Enable("gzz_hall_stashwithkeys"), AtFrame("anm_stashwithkeys_open_1", 200)));

  // No object starts this event and it belongs to no zone: it waits for the stash's OnOpen. That
  // is why its lasting changes to the close-up stand under InLocation.
  Event("see_stashwithkeys")
      .Plays(Sfx("common/audio/level1/aud_open_safe1"), Locked(Clip("anm_stashwithkeys_open_2")))
      .InLocation(Remove("spr_stashwithkeys_close"), AtFrame("anm_stashwithkeys_open_2", 200),
                  Enable("spr_stashwithkeys_miracletreesymbol"));

  PickUp("get_miracletreesymbol", stash,
         {.item = "inv_miracletreesymbol", .from = "spr_stashwithkeys_miracletreesymbol"})
      .InLocation(Remove("spr_hall_stashwithkeys_miracletreesymbol"))
      .InZone(Remove("gfx_stashwithkeys_miracletreesymbol"));
}

}  // namespace curio::level1
