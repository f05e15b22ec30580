/*
 * Plays searches and puzzles against the achievement rules and reads the outcome from the saved
 * state, which keeps a done flag per name and a set of counts. Durations sit in scene timers, so
 * the win helpers start a search or puzzle, overwrite its timer and then report the win. Tests
 * about finds and visits let the game clock run instead.
 */
#include "framework/rules/achievements.h"

#include "framework/rules/touch.h"
#include "platform/device.h"
#include "platform/device_bridge.h"
#include "platform/format.h"
#include "platform/strings.h"
#include "village.h"

namespace curio {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class AchievementsTest : public VillageTest {
 protected:
  Achievements& achievements() { return world().achievements; }
  AchievementCounts& count() { return state().achievements.count; }

  // Names come in the order of the done container, not of award: hard_mode is given last in the
  // announcement test and still comes first.
  std::vector<std::string> Earned() {
    std::vector<std::string> names;
    for (const auto& [name, done] : state().achievements.done) {
      if (done) names.push_back(name);
    }
    return names;
  }

  void WinBarnIn(double seconds) {
    achievements().PassingHoStart("ho_barn");
    game.Object("tmr_achiev_barn").Time(seconds);
    achievements().PassingHoWin("ho_barn");
  }

  void WinClockIn(double seconds) {
    achievements().PassingMgStart("clock");
    game.Object("tmr_achiev_clock").Time(seconds);
    achievements().PassingMgWin("clock");
  }

  void FindAfter(double seconds) {
    game.Wait(seconds);
    achievements().PassingHoCheck();
  }
};

TEST_F(AchievementsTest, EveryPositionHasOneAchievementWithItsTexts) {
  for (int position = 1; position <= ACHIEVEMENT_COUNT; ++position) {
    const std::string_view name = Achievements::GetNameAchiev(position).value();
    EXPECT_EQ(Achievements::GetPosAchiev(name), position);
    EXPECT_TRUE(platform().strings.Has(Cat("str_achievements_name_", name))) << name;
    EXPECT_TRUE(platform().strings.Has(Cat("str_achievements_description_", name))) << name;
  }
  EXPECT_FALSE(Achievements::GetNameAchiev(25));
  EXPECT_EQ(Achievements::GetPosAchiev("not_skip_superpuzzle"), -1);
}

// The repeated ho_one_min takes no turn of its own, as ho_ten_min is up by 0.6 s. The level
// restarts before hard_mode has its turn, yet it is earned: an award is stored without waiting for
// its announcement.
TEST_F(AchievementsTest, AwardsAreAnnouncedInTurnAndOutliveALevelSwitch) {
  game.Play(R"(
    call common_impl.GiveAchiev('ho_one_min'); common_impl.GiveAchiev('ho_one_min')
    call common_impl.GiveAchiev('ho_ten_min'); common_impl.GiveAchiev('hard_mode')
    wait 0.4
    expect prop txt_int_achievements_achiev_name text str_achievements_name_ho_one_min
    wait 0.2
    expect prop txt_int_achievements_achiev_name text str_achievements_name_ho_ten_min
    start village)");
  EXPECT_THAT(Earned(), ElementsAre("hard_mode", "ho_one_min", "ho_ten_min"));
}

TEST_F(AchievementsTest, ASearchIsJudgedByItsTime) {
  struct Case {
    double seconds;
    int run;
    std::vector<std::string> earned;
  };
  // Under 60 s earns ho_one_min, 60 s does not. Up to and including 180 s the run grows from 2 to
  // 3, which earns ho_three_1; 180.5 s sets it back to 0. For ho_ten_min it takes more than 600 s.
  const Case cases[] = {{59.9, 3, {"ho_one_min", "ho_three_1"}},
                        {60, 3, {"ho_three_1"}},
                        {180, 3, {"ho_three_1"}},
                        {180.5, 0, {}},
                        {600, 0, {}},
                        {601, 0, {"ho_ten_min"}}};
  for (const Case& it : cases) {
    // Clears the awards of the row before, or ho_one_min of the first row would still be there in
    // the second.
    achievements().AchievementsInit();
    count().ho_3 = 2;
    WinBarnIn(it.seconds);
    EXPECT_EQ(count().ho_3, it.run) << it.seconds;
    EXPECT_THAT(Earned(), ElementsAreArray(it.earned)) << it.seconds;
  }
}

TEST_F(AchievementsTest, OnlyWinsWithoutHelpAreCounted) {
  WinBarnIn(200);
  WinClockIn(61);
  EXPECT_THAT(Earned(), IsEmpty());
  WinClockIn(60);
  EXPECT_THAT(Earned(), ElementsAre("mg_one_min_1"));

  state().Progress().Step("win_barn").hint_clk = true;
  state().Progress().Step("win_clock").skip_clk = true;
  WinBarnIn(100);
  WinClockIn(1);
  // The hinted barn win leaves win_ho at 1, but its 100 s still lift ho_3, which the 200 s win had
  // left at 0. The skipped clock win changes neither puzzle count.
  EXPECT_EQ(std::tuple(count().win_ho, count().ho_3, count().win_mg, count().win_mg_one_min), std::tuple(1, 1, 2, 1));
}

TEST_F(AchievementsTest, TimeAddsUpOverVisitsAndRestarts) {
  Enter("ho_barn");
  for (int visit = 0; visit < 2; ++visit) {
    achievements().PassingHoStart();
    game.Wait(2);
    achievements().PassingHoStop();
    game.Wait(1);
  }
  Enter("rm_street");
  game.Restart();
  achievements().PassingHoStart("ho_barn");
  // Two visits of 2 s make 4; the second that passes after each stop is left out.
  EXPECT_NEAR(game.Object("tmr_achiev_barn")->time, 4, 1e-6);
}

TEST_F(AchievementsTest, QuickFindsAreTimedOverTheLastOnes) {
  Enter("ho_barn");
  achievements().PassingHoStart();
  for (const double pause : {1.0, 1.0, 1.5}) FindAfter(pause);
  EXPECT_THAT(Earned(), IsEmpty());
  // Finds fall at 1, 2, 3.5, 4, 6 and 6.5 s. The five up to 6 s span 5 s, which is too long; the
  // five from 2 to 6.5 s span 4.5 s and earn the award.
  FindAfter(0.5);
  FindAfter(2);
  EXPECT_THAT(Earned(), ElementsAre("ho_three_obj_three"));
  FindAfter(0.5);
  EXPECT_THAT(Earned(), ElementsAre("ho_five_obj_five", "ho_three_obj_three"));
}

TEST_F(AchievementsTest, ReplaysEarnNothing) {
  Enter("ho_barn");
  state().currentprogress = ProgressType::Scr;
  achievements().PassingHoStart();
  for (int i = 0; i < 5; ++i) FindAfter(0.1);
  achievements().CountGetCollect2();
  EXPECT_THAT(Earned(), IsEmpty());
}

TEST_F(AchievementsTest, HardcoreCountsOnlyFromTheStart) {
  achievements().CountHardMode(GameMode::Hardcore);
  achievements().PassingHardCoreWin();
  EXPECT_THAT(Earned(), IsEmpty());

  // The calls are the same as above; only with gamestart false does CountHardMode begin a run that
  // the win can complete.
  state().Progress().common.gamestart = false;
  achievements().CountHardMode(GameMode::Hardcore);
  achievements().PassingHardCoreWin();
  EXPECT_THAT(Earned(), ElementsAre("hard_mode"));
}

TEST_F(AchievementsTest, APhoneReportsWhetherEachWinWasSkipped) {
  platform().device.platform = PlatformKind::Ios;
  world().port.skip_mg = true;
  // The first report uses skip_mg up, so the second win says no although the test never clears the
  // flag.
  WinClockIn(1);
  WinClockIn(1);
  EXPECT_THAT(platform().bridge.CallsOf("ReportEvent"),
              ElementsAre(Value::List{15, "clock", "yes"}, Value::List{15, "clock", "no"}));
}

}  // namespace
}  // namespace curio
