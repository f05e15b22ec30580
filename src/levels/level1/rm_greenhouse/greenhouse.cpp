/*
 * Declares one unconditional cutscene that fills the whole visit: when the film ends its sprite is
 * removed, the player is sent on to rm_demo and the danger music takes over.
 */
#include "levels/level1/rm_greenhouse/greenhouse.h"

namespace curio::level1 {

void Greenhouse::Declare() {
  OnOpen(Ambience({"common/audio/level1/aud_greenhouse_env"}));

  CutScene("see_outro", {}, Resume::AfterVisit)
      .HintAt("vid_greenhouse_outro")
      .Plays(StopMusic(), Film("vid_greenhouse_outro", {"common/audio/level1/aud_greenhouse_outro_1",
                                                        "common/audio/level1/aud_greenhouse_outro_1_voc"}))
      .InLocation(Remove("vid_greenhouse_outro"))
      .Then(GoTo("rm_demo"), Music("common/audio/aud_danger_2_mus"));
}

}  // namespace curio::level1
