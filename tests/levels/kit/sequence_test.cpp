// The order in which the actions of a sequence happen, and what is left of one that is cut short.

#include <gtest/gtest.h>

#include "levels/kit/actions.h"
#include "levels/kit/cutscenes.h"
#include "runner/test_game.h"

namespace curio {
namespace {

// Actions are run against a real scene and leave letters in a shared string, which shows both what
// ran and in what order. A dot is added when the whole action reports its end, so letters after
// the dot come from branches that nothing waited for. Time moves only through the game's own
// clock, and the waits in one test add up. The cutscene fixtures below start their scene in the
// constructor, so their tests begin with it already running.
class KitSequence : public testing::Test {
 protected:
  KitSequence() { game.Play("start attic\n settle"); }

  Action Mark(char letter) {
    return [=, this] { marks += letter; };
  }
  // The second argument to Run is called at the end of the action. Two dots would mean that it was
  // reported twice.
  void Run(const Action& action) {
    game.Act([&] { action.Run(game.world(), [this] { marks += '.'; }); });
  }
  std::string MarksAfter(double seconds) {
    game.Wait(seconds);
    return marks;
  }

  TestGame game;
  std::string marks;
};

TEST_F(KitSequence, WaitsForEachActionButNotForBranches) {
  // Checked at 0.5, 1.5 and 3.5 seconds: a and b come at once, the locked wait holds c back until
  // 1, and d arrives at 3, after the dot, because After does not hold up the sequence.
  Run(Sequence(Mark('a'), After(3, Mark('d')), Mark('b'), Locked(Wait(1)), Mark('c')));
  EXPECT_EQ(MarksAfter(0.5), "ab");
  EXPECT_FALSE(game.Locks().empty());
  EXPECT_EQ(MarksAfter(1), "abc.");
  EXPECT_TRUE(game.Locks().empty());
  EXPECT_EQ(MarksAfter(2), "abc.d");
}

TEST_F(KitSequence, AsksAConditionWhenItsTurnComes) {
  // The first condition is asked before get_key is marked done, so x is left out. The second is
  // asked afterwards and picks a. Asking both when the sequence is built would give y.
  Run(Sequence(If(Done("get_key"), Mark('x')), MarkDone("get_key"), IfElse(Done("get_key"), Mark('a'), Mark('y'))));
  EXPECT_EQ(marks, "a.");
}

TEST_F(KitSequence, AppendingLeavesCopiesAlone) {
  const Action shared = Mark('a');
  Action longer = shared;
  longer += Mark('b');
  // If appending changed the shared action, the result would be abab instead of aab. The empty
  // action in between must pass straight on.
  Run(Sequence(shared, Action{}, longer));
  EXPECT_EQ(marks, "aab.");
}

TEST_F(KitSequence, PlayingOnAnObjectThatIsGoneTakesNoTime) {
  Run(Locked(Remove("spr_attic_key"), FadeOut("spr_attic_key"), Clip("spr_attic_key"), Mark('a')));
  EXPECT_EQ(marks, "a.");
}

// What a test names where an object takes no input is found in the words of the actions, without running them.
TEST_F(KitSequence, TellsWhetherItGivesInputWithoutRunning) {
  // Starts from an empty action, so the appended words must be found there as well.
  Action appended;
  appended += InputOn("anm_attic_chest");
  const struct {
    std::string what;
    Action action;
    bool gives;
  } cases[] = {
      {"input on", Sequence(Mark('a'), InputOn("spr_attic_rug", "anm_attic_chest")), true},
      {"enabled", Enable("anm_attic_chest"), true},
      {"appended to nothing", appended, true},
      {"under a condition", If(Done("get_key"), Mark('a'), Enable("anm_attic_chest")), true},
      {"otherwise", IfElse(Done("get_key"), Mark('a'), InputOn("anm_attic_chest")), true},
      {"in a side branch", Sequence(Mark('a'), After(2, Locked(InputOn("anm_attic_chest")))), true},
      {"in a branch of a choice", If(Done("get_key"), Meanwhile(Enable("anm_attic_chest"))), true},
      {"another object", Sequence(InputOn("spr_attic_rug"), Enable("spr_attic_key")), false},
      {"input off", Sequence(InputOff("anm_attic_chest"), Disable("anm_attic_chest")), false},
      {"other changes", Sequence(Visible("anm_attic_chest"), Activate("anm_attic_chest")), false},
      {"nothing", Action{}, false},
  };
  for (const auto& [what, action, gives] : cases) EXPECT_EQ(GivesInput(action, "anm_attic_chest"), gives) << what;
  // Proof that the question ran nothing: no letter was added and the chest still takes no input.
  EXPECT_EQ(marks, "");
  EXPECT_FALSE(game.Object("anm_attic_chest")->input);
}

class KitCutscene : public KitSequence {
 protected:
  KitCutscene() {
    // The scene lasts 3 seconds, set by the wait: a comes at 2, b at 3, then c. The x due at 5
    // falls after the end and must be dropped with the scene.
    Run(Sequence(Interlude({}, Sequence(After(2, Mark('a')), After(5, Mark('x')), Wait(3), Mark('b'))), Mark('c')));
  }
};

TEST_F(KitCutscene, ItsEndDropsTheBranchesThatOutlastIt) { EXPECT_EQ(MarksAfter(6), "abc."); }

// Skipped at the start, the scene loses a, b and x, yet what follows it still runs, and runs once:
// neither the skipped wait nor its branches may bring c on again.
TEST_F(KitCutscene, ASkipDropsAllOfItAndGoesOnOnce) {
  game.Play("click obj_int_dialog_video_skip");
  EXPECT_EQ(MarksAfter(6), "c.");
}

// A voice that comes in later than the scene's start is cut with the rest by a skip before it, and stopped by one
// after it, here without a fade.
class KitCutsceneVoice : public KitSequence {
 protected:
  KitCutsceneVoice() {
    Run(Interlude(
        {.sound = "common/audio/aud_scene", .voice = "common/audio/aud_scene_voc", .voice_after = 2, .skip_fade = 0},
        Wait(5)));
  }
};

TEST_F(KitCutsceneVoice, ASkipBeforeItKeepsItSilent) {
  game.Play("wait 1\n click obj_int_dialog_video_skip\n wait 3\n expect not sound common/audio/aud_scene_voc");
  EXPECT_EQ(marks, ".");
}

// The voice is due at 2 seconds: silent at 1, playing at 2.5. As the fade is 0, both sounds must
// be gone right after the click.
TEST_F(KitCutsceneVoice, ASkipAfterItStopsItAtOnce) {
  game.Play(
      "wait 1\n expect not playing common/audio/aud_scene_voc\n wait 1.5\n"
      "expect playing common/audio/aud_scene_voc\n click obj_int_dialog_video_skip\n"
      "expect not playing common/audio/aud_scene_voc\n expect not playing common/audio/aud_scene");
  EXPECT_EQ(marks, ".");
}

}  // namespace
}  // namespace curio
