/*
 * Tests text typed out letter by letter, sparkles switched across a subtree, objects shifted by
 * the cursor, and diary pages. Typing shows the first letter at once, adds one per equal share of
 * the time and calls back when the whole time is over. ShowText cuts it short and brings the same
 * callback early.
 */
#include "framework/rules/effects.h"

#include "village.h"

namespace curio {
namespace {

class EffectsTest : public VillageTest {
 protected:
  Effects& effects() { return world().effects; }
  std::string Sign() { return game.Object("txt_street_sign")->text.shown; }

  void Type() {
    effects().PrintText("txt_street_sign", "str_village_sign", 3, [this] { ++ends; });
  }

  int ends = 0;
};

TEST_F(EffectsTest, TypingSpreadsTheTextOverItsTime) {
  Type();
  EXPECT_EQ(Sign(), "T");
  // Twelve characters in 3 s make 0.25 s each. At 1.3 s five shares have passed, so six letters
  // stand.
  game.Wait(1.3);
  EXPECT_EQ(Sign(), "Twelve");
  game.Wait(1.6);
  EXPECT_EQ(ends, 0);
  game.Wait(0.2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(game.Object("txt_street_sign")->text.text, "str_village_sign");
}

// Each letter's timer counts from when the one before was due, so the typing takes its time also when a letter's
// share is no whole number of ticks, or less than one.
TEST_F(EffectsTest, TypingEndsOnTimeWhateverTheShareOfALetter) {
  for (const double seconds : {3.0, 1.5, 0.7, 0.1}) {
    ends = 0;
    effects().PrintText("txt_street_sign", "str_village_sign", seconds, [this] { ++ends; });
    // One tick early the callback must still be out; the next tick must bring it.
    game.Wait(seconds - TICK_SECONDS);
    EXPECT_EQ(ends, 0) << seconds;
    game.Wait(TICK_SECONDS);
    EXPECT_EQ(ends, 1) << seconds;
  }
}

TEST_F(EffectsTest, TypingCanBeCutShort) {
  Type();
  effects().ShowText("txt_street_sign");
  effects().ShowText("txt_street_sign");
  // Two shares pass here, so a letter timer left running would cut the full text back.
  game.Wait(0.5);
  EXPECT_EQ(Sign(), "Twelve bytes");
  EXPECT_EQ(ends, 1);
}

TEST_F(EffectsTest, SparklesSwitchAtAnyDepthAndMayHaveGone) {
  effects().TurnChildGfx({"rm_street"}, "test", false);
  EXPECT_EQ(game.Object("gfx_street_porter")->resource, "assets/levels/common/fx/sparkle_empty");
  effects().TurnChildGfx({}, "test", true);
  EXPECT_EQ(game.Object("gfx_street_porter")->resource, "assets/levels/common/fx/sparkle_effect");
  game.Object("obj_street_porter").Delete();
  effects().TurnChildGfx({}, "test", false);
}

TEST_F(EffectsTest, ParallaxFollowsASixteenthOfTheWay) {
  game.Play("move 768 576");
  const Vec2 offset = effects().AnimForCur({{"txt_street_sign", {100, 200}, -64, 10}}, {}, 8);
  // A sixteenth of 0.25 is 0.015625, exact in binary, so plain equality works. The same offset
  // moves x by 2 and y by -1.
  EXPECT_EQ(offset, (Vec2{0.25 / 16, 0.25 / 16}));
  EXPECT_EQ(game.Object("txt_street_sign")->pos, (Vec2{102, 199}));
}

TEST_F(EffectsTest, TheDiaryOpensAtTheLeftPageOfASpread) {
  effects().AddPageDiary(4);
  // Page 2 shares a spread with page 1, so current becomes 1, while max stays at 4.
  effects().AddPageDiary(2);
  game.Play("expect saved progress.std.common.diary.max 4\n expect saved progress.std.common.diary.current 1");
}

}  // namespace
}  // namespace curio
