/*
 * Declares the chapter's opening as a chain of steps: beg_level2 fills the bar, see_intro_2 plays
 * the film and lets the wounded man be pressed, and see_wounded opens the way to the riverside.
 * What the room shows and plays on entry depends on whether the intro is done.
 */
#include "levels/level2/rm_greenhouse_2/greenhouse_2.h"

#include "framework/rules/map_rules.h"

namespace curio::level2 {
namespace {

constexpr const char* AMBIENCE = "common/audio/level2/aud_greenhouse_env";

Action VisitChapterOneRooms() {
  return Action::Instant([](World& world) {
    for (const char* room : {"hall_2", "mansion_2", "greenhouse_2"}) world.map.VisitMapRoom(room);
  });
}

}  // namespace

void Greenhouse2::Declare() {
  DeclareStart();
  DeclareIntro();
  DeclareWounded();
}

void Greenhouse2::DeclareStart() {
  // The check keeps later entries from giving the starting items again.
  BeforeVisit(If(NotDone("beg_level2"), Finish("beg_level2")));
  // The room stays at tint 0 until see_intro_2 sets it back to 1. The ambience waits as well, and
  // the intro starts it when the film is over.
  AfterVisit(If(NotDone("see_intro_2"), Set("rm_greenhouse_2", Property::Tint, 0)));
  OnOpen(If(Done("see_intro_2"), Ambience({AMBIENCE})));

  // The two earlier rooms are open on the map from the start, and the marker ends here.
  Opening().Instantly(VisitChapterOneRooms(), Enable("obj_int_button_map_button"),
                      Visible("obj_int_button_map_button"));

  // Ends in the elf's carry-over.
  Event("beg_level2").Instantly(Give("inv_ruler_2"), Give("inv_hexagon_2"), CarryOverCompanion());
}

void Greenhouse2::DeclareIntro() {
  CutScene("see_intro_2")
      .Plays(StopMusic(), StopAmbience(),
             Film("vid_greenhouse_2_intro",
                  {"common/audio/level2/aud_greenhouse_2_intro", "common/audio/level2/aud_greenhouse_2_intro_voc"}))
      .InLocation(InputOn("obj_greenhouse_2_dlg_wounded"), Set("rm_greenhouse_2", Property::Tint, 1))
      .Then(Ambience({AMBIENCE}), Music("common/audio/aud_danger_moment1_mus"));
}

void Greenhouse2::DeclareWounded() {
  // The area that starts this talk gets its input from see_intro_2, so the talk cannot come before
  // the film.
  Event("see_wounded")
      .StartedBy("obj_greenhouse_2_dlg_wounded")
      .Plays(Talk("wounded", {{"talk", Lips("vid_greenhouse_2_wounded_1", "anm_greenhouse_2_wounded")},
                              {"talk", Lips("vid_greenhouse_2_wounded_2", "anm_greenhouse_2_wounded")}}))
      .InLocation(Remove("obj_greenhouse_2_dlg_wounded"), Enable("grm_greenhouse_2_riverside"),
                  GlowOn("grm_greenhouse_2_riverside_focus"))
      .Then(Say("bbt_greenhouse_2_wounded"));
}

}  // namespace curio::level2
