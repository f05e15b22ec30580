// A chapter ends at a gate into the next one, or in the credits.

#include <gmock/gmock.h>

#include "framework/core/profiles.h"
#include "framework/rules/steps.h"
#include "platform/format.h"
#include "runner/test_game.h"

namespace curio {
namespace fixture {
ChapterEntry epilogue();
ChapterEntry farewell();
ChapterEntry satchel();
}  // namespace fixture

namespace {

class KitEndings : public testing::Test {
 protected:
  KitEndings() {
    game.without = {"level3"};
    game.Play("start farewell\n settle");
  }

  TestGame game;
};

// The step is marked before the switch, so the next chapter finds it done whenever the state is kept for it.
TEST_F(KitEndings, AnExitGateLeadsIntoTheNextChapterWithItsStepDone) {
  game.Play(R"(expect saved progress.std.common.chapter farewell
               click grm_porch_lane
               expect level attic
               expect room rm_attic
               expect saved progress.std.clk_lane.done 1
               expect saved progress.std.common.currentroom rm_attic
               expect saved progress.std.common.chapter attic)");
}

TEST_F(KitEndings, AnExitIntoAChapterThatTheBuildLacksIsKeptUntilItIsThere) {
  game.Play(R"(click grm_porch_ferry
               settle
               expect room rm_menu
               expect prop txt_dialog_common text str_dialog_common_nochapter
               expect saved progress.std.clk_ferry.done 1
               expect saved progress.std.common.currentroom rm_xiaosroom
               expect saved progress.std.common.chapter level3)");
}

TEST_F(KitEndings, TheLastStepLeadsIntoTheCreditsWhichCountTheStoryAsWon) {
  game.Play(R"(click grm_porch_stage
               settle
               expect saved progress.std.common.gamewin 0
               click obj_stage_curtain
               settle
               expect room rm_credits
               expect done see_outro_3
               expect saved progress.std.common.gamewin 1
               expect saved progress.std.common.currentroom rm_stage)");
}

// A player who quits after the last step and before the credits have recorded the win is not left in a room with
// nothing to do.
TEST_F(KitEndings, AnEntryAfterTheLastStepGoesOnIntoTheCredits) {
  game.Play("click grm_porch_stage\n settle");
  game.Act([&] {
    game.world().steps.SetEventDone("see_outro_3");
    game.world().profiles.Save();
  });
  game.Play(R"(restart
               settle
               expect room rm_credits
               expect saved progress.std.common.gamewin 1)");
}

// Chapter 1 ends in its hand-over room, which goes on into chapter 2 at its start.
TEST(KitHandOver, ChapterOneGoesOnIntoChapterTwo) {
  TestGame game;
  game.WithoutTheGamesFollowerOf("level1");
  game.Play(R"(start level1
               settle
               call cmn.GotoRoom('rm_demo')
               until level level2
               settle
               expect room rm_greenhouse_2
               expect saved progress.std.common.chapter level2
               expect saved progress.std.common.currentroom rm_greenhouse_2)");
}

// A chapter that says in its entry which chapter it follows is where that one's end leads, whatever that end names.
ChapterEntry Following(ChapterEntry chapter, std::string after, std::string room) {
  chapter.follows = Follows{.chapter = std::move(after), .room = std::move(room)};
  return chapter;
}

// The fixture follows the chapter in place of any chapter of the game that does.
void Follow(TestGame& game, ChapterEntry chapter, const std::string& after, std::string room) {
  game.WithoutTheGamesFollowerOf(after);
  game.chapters.push_back(Following(std::move(chapter), after, std::move(room)));
}

constexpr std::string_view ISLAND_TO_ITS_LAST_STEP = R"(start island
    click spr_cove_lamp
    click obj_cove_clk_bell
    settle
    click grm_cove_jetty
    until room rm_jetty
    settle
    drag inv_lamp obj_jetty_use_lamp
    settle)";

// Once the chapter before has ended: the follower is entered with that ending's step done, credits seen there count
// nothing as won and lead back, and the follower's own ending wins the progress through the credits and the menu.
std::string IntoTheFollowerAndThroughItsEnding(std::string_view progress, std::string_view step,
                                               std::string_view follower, std::string_view room,
                                               std::string_view ending) {
  return Cat("until level ", follower, "\n settle\n expect room ", room, "\n expect saved progress.", progress, ".",
             step, ".done 1\n expect saved progress.", progress, ".common.chapter ", follower,
             "\n expect saved progress.", progress, ".common.gamewin 0",
             "\n call common_impl.EnterBonusRm('rm_credits')\n settle\n click obj_credits_btn_quit\n settle",
             "\n expect room ", room, "\n expect saved progress.", progress, ".common.gamewin 0\n click ", ending,
             "\n until room rm_credits\n expect saved progress.", progress, ".common.gamewin 1",
             "\n click obj_credits_btn_quit\n until level menu\n settle\n expect room rm_menu",
             "\n expect stored progress.", progress, ".common.gamewin true");
}

// The island's ending leads on into the stage, whose own ending is the end of the story: credits seen in between
// count nothing as won.
class KitFollows : public testing::Test {
 protected:
  KitFollows() { game.chapters.push_back(Following(fixture::farewell(), "island", "rm_stage")); }

  TestGame game;
};

TEST_F(KitFollows, TheEndingOfTheChapterBeforeLeadsInAndTheFollowersOwnEndsTheStory) {
  game.Play(ISLAND_TO_ITS_LAST_STEP);
  game.Play("click obj_jetty_boat");
  game.Play(IntoTheFollowerAndThroughItsEnding("std", "see_departure", "farewell", "rm_stage", "obj_stage_curtain"));
}

// Had the game been left as the ending was done, the island sends the player on to the stage, not to the credits.
TEST_F(KitFollows, AnEntryAfterTheEndingGoesOnIntoTheFollower) {
  game.Play(ISLAND_TO_ITS_LAST_STEP);
  game.Act([&] {
    game.world().steps.SetEventDone("see_departure");
    game.world().profiles.Save();
  });
  game.Play(R"(restart
               until level farewell
               settle
               expect room rm_stage
               expect saved progress.std.common.gamewin 0)");
}

// Into the office with Xiao freed and the teleportator used, which the outro follows at once.
constexpr std::string_view INTO_THE_OFFICE_AT_ITS_OUTRO = R"(start levelext
    settle
    call cmn.SetEventDone('see_isolation'); cmn.SetEventDone('see_chainedxiao'); cmn.SetEventDone('clk_handcuffskey')
    call cmn.SetEventDone('use_teleportator'); cmn.GotoRoom('rm_orderstaffoffice')
    until room rm_orderstaffoffice)";

// The bonus chapter's outro leads on into a chapter that follows it, whose own ending is the end of the bonus
// chapter's progress: credits seen in between count nothing as won.
TEST(KitFollowsTheBonusChapter, TheOutroLeadsInAndTheFollowersOwnEndingWins) {
  TestGame game;
  Follow(game, fixture::epilogue(), "levelext", "rm_quay");
  game.Play(INTO_THE_OFFICE_AT_ITS_OUTRO);
  game.Play("expect playing common/audio/levelext/aud_orderstaffoffice_outro_4_voc");
  game.Play(IntoTheFollowerAndThroughItsEnding("ext", "see_outro_4", "epilogue", "rm_quay", "obj_quay_boat"));
}

// Had the game been left as the outro ended, the office sends the player on where its end leads: into the credits,
// which count the bonus chapter won, or into the chapter that follows it.
TEST(KitFollowsTheBonusChapter, AnEntryAfterTheOutroGoesOnWhereItsEndLeads) {
  for (const auto& [followed, where] :
       {std::pair{false, "expect room rm_credits\n expect saved progress.ext.common.gamewin 1"},
        {true, "expect level epilogue\n expect room rm_quay\n expect saved progress.ext.common.gamewin 0"}}) {
    SCOPED_TRACE(where);
    TestGame game;
    if (followed) {
      Follow(game, fixture::epilogue(), "levelext", "rm_quay");
    } else {
      game.WithoutTheGamesFollowerOf("levelext");
    }
    game.Play(INTO_THE_OFFICE_AT_ITS_OUTRO);
    game.Act([&] {
      game.world().steps.SetEventDone("see_outro_4");
      game.world().profiles.Save();
    });
    game.Play("restart\n settle");
    game.Play(where);
  }
}

// A hand-over room and an exit gate lead into the follower instead of the chapter that they name.
TEST(KitFollowsAHandOver, TheFollowerTakesThePlaceOfTheNamedChapter) {
  for (const auto& [before, to_its_end] : {std::pair{"level1", "start level1\n settle\n call cmn.GotoRoom('rm_demo')"},
                                           {"farewell", "start farewell\n settle\n click grm_porch_lane"}}) {
    SCOPED_TRACE(before);
    TestGame game;
    Follow(game, fixture::satchel(), before, "rm_hut");
    game.Play(to_its_end);
    game.Play(R"(until level satchel
                 settle
                 expect room rm_hut
                 expect saved progress.std.common.chapter satchel
                 expect saved progress.std.common.currentroom rm_hut)");
  }
}

// A chapter that names a chapter which the game has not would never be entered: a slip in the name. One that this
// build lacks is left out on purpose, and the follower is then entered no more than the chapter before.
TEST(KitFollowsAChapter, ThatTheGameHas) {
  TestGame slip;
  slip.chapters.push_back(Following(fixture::satchel(), "chapter3", "rm_hut"));
  EXPECT_THAT([&] { slip.Play("launch"); },
              testing::ThrowsMessage<PlayFailure>(testing::HasSubstr(
                  "the chapter 'satchel' follows 'chapter3', which is none of the game's chapters")));

  TestGame left_out;
  left_out.without = {"level3"};
  Follow(left_out, fixture::satchel(), "level3", "rm_hut");
  left_out.Play("launch\n start satchel\n settle\n expect room rm_hut");
}

}  // namespace
}  // namespace curio
