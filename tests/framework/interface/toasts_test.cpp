/*
 * Checks the small notices that slide in from the screen's edge for achievements, coins, morphs
 * and items, mostly by their x position at set times. Each has a resting x outside and another
 * when shown: 286 and 61 for achievements, 1251 and 901 for coins, while the item notice rests at
 * -317. The fixture raises them through the widgets or the profile, and the tests then let time
 * pass, press their buttons or visit the rooms they lead to.
 */
#include "framework/interface/parlour_test.h"
#include "framework/interface/widgets/collectible_toasts.h"
#include "framework/rules/achievements.h"
#include "framework/rules/tutorial.h"
#include "platform/display.h"

namespace curio {
namespace {

class ToastsTest : public ParlourTest {
 protected:
  // This is the position within the parent, so it does not include a shift of the parent, such as
  // the one a wide screen brings.
  double X(std::string_view object) { return game.Object(object)->pos.x; }
  // The looked-up name is dereferenced unchecked, so the position must be one that has an
  // achievement.
  void Earn(int position) { widgets().ShowAchievements(*Achievements::GetNameAchiev(position)); }
  void TakeCoin(int total) {
    // The total goes into the profile first, because Show takes no number. It is the new total,
    // not the number of coins added.
    profile().collectibles2.count = total;
    Find<CoinToast>().Show();
  }
  std::string Counter(const std::string& toast) {
    // The two digits are separate texts: a total of 10 reads "1" and then "0".
    return Shown("txt_" + toast + "_num_coins_scores") + Shown("txt_" + toast + "_num_coins_unit");
  }
};

TEST_F(ToastsTest, SlidesInStaysAndStartsOverForTheNext) {
  Earn(1);
  game.Wait(3.4);
  EXPECT_EQ(X("obj_int_achievements"), 61);

  // The second achievement comes while the first is still out. The toast is back near its outer
  // place 0.6 seconds later, then stays for a full turn of its own: still out at 4 seconds, gone
  // at 5.
  Earn(2);
  game.Wait(0.6);
  EXPECT_NEAR(X("obj_int_achievements"), 286, 15);
  EXPECT_TRUE(game.Object("spr_int_achievements_icon")->resource.ends_with("/mini/2"));
  game.Wait(3.4);
  EXPECT_EQ(X("obj_int_achievements"), 61);
  game.Play("wait 1\n expect prop obj_int_achievements x 286\n expect not exists txt_int_achievements_achiev_name");
}

TEST_F(ToastsTest, StaysWhileThePointerIsOnItsButton) {
  Earn(1);
  // The ten seconds on the button do not use up its stay. Without them 1.6 + 1.8 = 3.4 seconds
  // have passed and it is still out; one second more and it has left.
  game.Play("wait 1.6\n move 914 296\n wait 10\n move 500 500\n wait 1.8\n expect prop obj_int_achievements x 61");
  game.Play("wait 1\n expect prop obj_int_achievements x 286");
}

TEST_F(ToastsTest, CountersRollToTheNewTotal) {
  // The profile holds the new total at once, but the digits start one below it and roll up. The
  // step from 09 to 10 turns both digits.
  for (const auto& [total, before, after] : {std::tuple{1, "00", "01"}, {10, "09", "10"}, {11, "10", "11"}}) {
    Find<MorphToast>().Show(total);
    EXPECT_EQ(profile().morph.objects_count, total);
    EXPECT_EQ(Counter("int_button_morph"), before);
    game.Wait(2);
    EXPECT_EQ(Counter("int_button_morph"), after);
    game.Play("expect prop obj_int_button_morph_frame_1 y 0");
  }
}

TEST_F(ToastsTest, OnlyTheFirstCoinWaitsForItsTutorialPage) {
  TakeCoin(1);
  game.Wait(10);
  EXPECT_EQ(X("obj_int_button_collectibles2"), 901);
  EXPECT_EQ(Counter("int_button_collectibles2"), "01");
  // The answer to the page releases the toast, which ten seconds of waiting did not.
  world().tutorial.Tutorial_Click("yes");
  game.Wait(1);
  EXPECT_EQ(X("obj_int_button_collectibles2"), 1251);

  TakeCoin(2);
  game.Wait(4.5);
  EXPECT_EQ(X("obj_int_button_collectibles2"), 1251);
}

TEST_F(ToastsTest, APressBesideTheCoinButtonDismissesToastAndPage) {
  TakeCoin(1);
  game.Play("wait 1\n expect shown int_tutorial_impl\n click obj_int_button_collectibles2_other\n wait 1");
  EXPECT_EQ(X("obj_int_button_collectibles2"), 1251);
  // The page was dismissed without an answer, yet it is marked as shown.
  EXPECT_TRUE(world().tutorial.TutorialIsShown("tutorial_page_15"));
  game.Play("settle\n expect not shown int_tutorial_impl");
}

TEST_F(ToastsTest, WithoutATutorialThePageCountsAsShownAnyway) {
  profile().gamemode = GameMode::Hardcore;
  Find<ItemToast>().Show("1_2");
  // The number before the underscore picks the folder: "1_2" is read from level1.
  EXPECT_EQ(game.Object("spr_int_button_collectibles_icon")->resource, "assets/interface/int_collect/level1/1_2");
  game.Wait(4.5);
  EXPECT_EQ(X("obj_int_button_collectibles"), -317);
  EXPECT_TRUE(world().tutorial.TutorialIsShown("tutorial_page_14"));
}

TEST_F(ToastsTest, EachLeadsToItsRoomAndBack) {
  // A toast is given 0.7 seconds to slide in before its button is clicked, and must be off the
  // screen after the way back.
  const auto visit = [&](const std::string& toast, const std::string& room) {
    game.Play("wait 0.7\n click obj_" + toast + "_button\n wait 2\n expect room " + room);
    game.Play("click btn_" + room + "_back\n wait 2\n expect room rm_parlour\n expect not locked");
    EXPECT_FALSE(game.Object("obj_" + toast).IsOnScreen());
  };
  Earn(1);
  visit("int_achievements", "rm_achievements");
  TakeCoin(1);
  visit("int_button_collectibles2", "rm_collectibles2");

  game.Play("click gzz_parlour_pond\n settle");
  Find<ItemToast>().Show("1_1");
  visit("int_button_collectibles", "rm_collectibles");
  // The visit to the item room closes the zone it began in, unlike a visit to the achievements.
  game.Play("expect not zone zz_pond");

  // The pointer left each button by going to the room, so the next toasts go on their own.
  Earn(2);
  Find<ItemToast>().Show("1_2");
  TakeCoin(2);
  game.Wait(4.5);
  EXPECT_EQ(X("obj_int_achievements"), 286);
  EXPECT_EQ(X("obj_int_button_collectibles"), -317);
  EXPECT_EQ(X("obj_int_button_collectibles2"), 1251);
}

TEST_F(ToastsTest, AnAchievementLeavesAnOpenZoneBehindItsRoom) {
  game.Play("click gzz_parlour_pond\n settle");
  Earn(1);
  game.Play(
      "wait 0.7\n click obj_int_achievements_button\n wait 2\n expect room rm_achievements\n expect zone zz_pond");
  // The zone stays open behind the room but takes no input there.
  game.Play("expect prop subroom input 0\n expect prop obj_int_achievements x 286");
  // Back in the location, the zone still stands over it, and the location under it stays frozen until it closes.
  game.Play(
      "call common.GotoRoom('rm_parlour')\n settle\n expect zone zz_pond\n"
      " expect prop rm_parlour input 0\n expect prop rm_parlour active off");
  game.Play(
      "call common.CloseSubRoom()\n settle\n expect not zone zz_pond\n"
      " expect prop rm_parlour input 1\n expect prop rm_parlour active on");
}

TEST_F(ToastsTest, KeepToTheEdgesOfAWideScreen) {
  EXPECT_EQ(X("int_achievements"), 853);
  game.platform().display.SetWideScreen(true);
  game.Wait(0.1);
  // Widening from 1024 to 1366 adds 171 on each side: 853 + 171 = 1024 on the right, -171 on the
  // left. The area beside the toast stays centred at 512.
  EXPECT_EQ(X("int_achievements"), 1024);
  EXPECT_EQ(game.Object("obj_int_achievements_other").GamePos().x, 512);
  EXPECT_EQ(X("int_button_collectibles"), -171);
  EXPECT_EQ(X("int_button_collectibles2"), 171);
}

}  // namespace
}  // namespace curio
