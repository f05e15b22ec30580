#include "levels/level3/rm_xiaosnewroom/xiaos_new_room.h"

#include "platform/format.h"

namespace curio::level3 {
namespace {

constexpr const char* AMBIENCE = "common/audio/level3/aud_xiaosnewroom_env";

Action XiaoLips(int phrase) {
  return Lips(Cat("vid_xiaosnewroom_conversation_", phrase), "anm_xiaosnewroom_conversation_talk_1");
}

}  // namespace

void XiaosNewRoom::Declare() {
  // Dark from the entry until the thanks have begun.
  const Condition thanks_due = Done("win_fightwithvillain") && NotDone("see_thanks");
  AfterVisit(If(thanks_due, Set("rm_xiaosnewroom", Property::Tint, 0)));

  CutScene("see_thanks", Done("win_fightwithvillain"))
      .HintAt("vid_xiaosnewroom_thanks")
      .Plays(StopMusic(), StopAmbience(),
             Film("vid_xiaosnewroom_thanks",
                  {"common/audio/level3/aud_workshop_3_gratitudeandtransition",
                   "common/audio/level3/aud_workshop_3_gratitudeandtransition_voc"},
                  After(0.3, Set("rm_xiaosnewroom", Property::Tint, 1))))
      .InLocation(Remove("vid_xiaosnewroom_thanks"), Opaque("spr_xiaosnewroom_people"),
                  Set("rm_xiaosnewroom", Property::Tint, 1))
      .Then(Ambience({AMBIENCE}), StartIfOpen("see_conversation"));

  CutScene("see_conversation", Done("see_thanks"))
      .HintAt("obj_xiaosnewroom_clk_conversation")
      .Plays(Transparent("spr_xiaosnewroom_people"),
             Talk("conversation", {{"talk", XiaoLips(1)}, {"talk", XiaoLips(2)}, {"talk", XiaoLips(3)}}))
      .InLocation(Remove("obj_xiaosnewroom_clk_conversation", "anm_xiaosnewroom_conversation"),
                  Opaque("spr_xiaosnewroom_people"))
      .Then(ObjectiveDone("see_workshop"), StartIfOpen("see_outro_3"));

  OnOpen(If(!thanks_due, Ambience({AMBIENCE})));

  // The outro ends the story. One that was cut short starts again at once, without the objective's notice, and an
  // entry after it, before the credits could record the win, goes on into them.
  Ending("see_outro_3")
      .HintAt("vid_xiaosnewroom_outro")
      .Plays(StopMusic(), StopAmbience(),
             Film("vid_xiaosnewroom_outro",
                  {"common/audio/level3/aud_xiaosnewroom_outro_3", "common/audio/level3/aud_xiaosnewroom_outro_3_voc"}))
      .InLocation(Remove("vid_xiaosnewroom_outro"));
  OnOpen(If(Done("see_conversation"), StartIfOpen("see_outro_3")));
}

}  // namespace curio::level3
