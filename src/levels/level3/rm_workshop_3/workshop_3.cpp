/*
 * Hangs the room's state on one step, see_meeting_3. Until it is done the room is tinted to 0 and
 * gets no ambience; its film lights the room again and leads on to the fight.
 */
#include "levels/level3/rm_workshop_3/workshop_3.h"

namespace curio::level3 {
namespace {

constexpr const char* AMBIENCE = "common/audio/level3/aud_workshop_3_env";

}  // namespace

void Workshop3::Declare() {
  Opening()
      .Instantly(LockOnMap("entrancehall"), LockOnMap("home"), LockOnMap("workshop_3"))
      .In("rm_entrancehall", Remove("gmg_entrancehall_fightwithvillain"));

  // Dark until the meeting has been watched; a player who quit during it sees it again.
  AfterVisit(If(NotDone("see_meeting_3"), Set("rm_workshop_3", Property::Tint, 0)));
  CutScene("see_meeting_3")
      .HintAt("vid_workshop_3_meeting")
      .Plays(StopAmbience(), StopMusic(),
             Film("vid_workshop_3_meeting", {"common/audio/level3/aud_workshop_3_meetingandattack",
                                             "common/audio/level3/aud_workshop_3_meetingandattack_voc"}))
      .InLocation(Remove("vid_workshop_3_meeting"), Set("rm_workshop_3", Property::Tint, 1))
      .Then(GoTo("mg_fightwithvillain"));
  // The film of see_meeting_3 begins by stopping ambience and music, so an entry that is about to
  // show it starts no ambience.
  OnOpen(If(Done("see_meeting_3"), Ambience({AMBIENCE})));

  PuzzleBehind("win_fightwithvillain", "mg_fightwithvillain", "gmg_workshop_3_fightwithvillain")
      .InLocation(If(Done("win_fightwithvillain"), Opaque("spr_workshop_3_man")));
}

}  // namespace curio::level3
