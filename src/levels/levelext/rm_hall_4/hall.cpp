#include "levels/levelext/rm_hall_4/hall.h"

#include "platform/format.h"

namespace curio::levelext {
namespace {

constexpr const char* AMBIENCE = "common/audio/level1/aud_hall_env";

// Sophie's pose in the hall: one until the first talk, another until she hands over the teleportator, a third after.
Action SophieStands(std::string pose) {
  return Change({std::move(pose)}, [](const ObjectRef& it) { it.Alpha(1).Playing(true); });
}

Action TalkingLips(int line) { return Lips(Cat("vid_hall_4_divisionlab_", line), "anm_hall_4_divisionlab_talk"); }

}  // namespace

void Hall::Declare() {
  DeclareEntry();
  DeclareSophie();
  DeclareBookcase();
  DeclareCeilingCabinet();
  DeclareCompartment();
  DeclareRug();
  DeclareChessTable();
  MorphingObject("get_collect_morph_item_4_4", "spr_hall_4_collect_morph_item", "obj_hall_4_morph");
}

void Hall::DeclareEntry() {
  // Sophie leaves the mansion's ruins for the hall once the player has first come in.
  BeforeVisit(If(NotDone("opn_hall_4"), Raise("opn_hall_4_backloc")));
  Opening()
      .When("opn_hall_4_loc")
      .InLocation(If(STUDY_DOOR_OPEN.Is(true), AtFrame("anm_hall_4_door", 300), Enable("grm_hall_4_xiaosstudy"),
                     GlowOn("grm_hall_4_xiaosstudy_focus")))
      .When("opn_hall_4_backloc")
      .In("rm_mansion_4", Remove("anm_mansion_4_sopfi"));

  // The hall stays dark until the film; once Sophie has read the folder, every entry goes on to the dark gate until
  // the player has arrived there.
  AfterVisit(If(NotDone("see_teleportation"), Set("rm_hall_4", Property::Tint, 0)),
             If(Done("see_importantdata") && NotDone("see_displacement"), GoTo("rm_darkgate")));
  OnOpen(If(Done("see_teleportation"), Ambience({AMBIENCE})), OpenStudyDoor());

  CutScene("see_teleportation")
      .Plays(StopAmbience(), StopMusic(),
             Film("vid_hall_4_teleportation", {"common/audio/levelext/aud_hall_poorxiaoteleportation",
                                               "common/audio/levelext/aud_hall_poorxiaoteleportation_voc"}))
      .Then(Set("rm_hall_4", Property::Tint, 1), Ambience({AMBIENCE}), StartIfOpen("see_divisionlab"));
}

void Hall::DeclareSophie() {
  // After the film, and at every entry until it has been heard to its end. Like the second talk it starts by itself
  // and has no hint: its row of the walkthrough has no prerequisites, so a hint of it would be offered all along and,
  // in the hall, before everything else.
  CutScene("see_divisionlab", Done("see_teleportation"), Resume::AfterVisit)
      .Plays(Talk("divisionlab", {{"talk", TalkingLips(1)}, {"talk", TalkingLips(2)}, {"talk", TalkingLips(3)}}),
             Say("bbt_hall_4_see_divisionlab"))
      .InLocation(Remove("obj_hall_4_clk_see_divisionlab", "anm_hall_4_sofy_1"), SophieStands("anm_hall_4_sofy_3"))
      .Then(Music("common/audio/aud_danger4_mus"), ObjectiveDone("see_saved"), NewObjective("see_divisionlab"));

  // The red folder from the study: she reads it and holds out the teleportator, which takes the player on.
  Use("use_redfolder", HERE, {.item = "inv_redfolder", .place = "obj_hall_4_use_redfolder"})
      .InLocation(Remove("obj_hall_4_use_redfolder"))
      .Then(Start("see_importantdata"));

  const std::string item_pose = "anm_hall_4_importantdata_item";
  const Action hand_over =
      Sequence(Lips("vid_hall_4_importantdata_2", item_pose), Visible("vid_hall_4_importantdata_2"),
               Meanwhile(Clip(item_pose, "sofy_teleportator_statics")),
               Visible("spr_hall_4_teleportator", "spr_hall_4_teleportator_sh"));
  CutScene("see_importantdata", Done("use_redfolder"), Resume::AfterVisit)
      .Plays(Transparent("anm_hall_4_sofy_3"), WhenClipEnds(item_pose, hand_over),
             Talk("importantdata", {{"talk", Lips("vid_hall_4_importantdata_1", "anm_hall_4_importantdata_talk")},
                                    {"item", Sfx("common/audio/aud_gives_amulet")}}))
      .InLocation(Remove("anm_hall_4_sofy_3"), SophieStands("anm_hall_4_sofy_2"))
      .Instantly(Give("inv_teleportator"), Remove("spr_hall_4_teleportator_sh"))
      .Then(GoTo("rm_darkgate"));
}

}  // namespace curio::levelext
