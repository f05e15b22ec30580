// Chapter 3's mini-games where a test must arrange what a player cannot: a damaged record, a record left by an
// earlier version, or a replay's record that still holds a won run.

#include "framework/core/game.h"
#include "levels/story_mini_game.h"
#include "platform/format.h"
#include "platform/json.h"

namespace curio {
namespace {

using Level3MiniGame = StoryMiniGame;

TEST_F(Level3MiniGame, DamagedRecordsStartAfresh) {
  // The first record of each case is that of a fresh start, and the list after it holds the
  // damaged ones. For the field these are part 2 twice, a layout that is too short, a part 7 that
  // does not exist, and text in place of a list. For the map they are a stage past the tenth, a
  // coordinate that is text, and a number in place of an object.
  const DamagedRecords cases[] = {
      {"fieldremoval",
       R"({"state": [2, 0, 0, 1, 0, 0, 4, 0, 5, 3]})",
       {R"({"state": [2, 2, 0, 1, 0, 0, 4, 0, 5, 3]})", R"({"state": [2, 0, 0, 1]})",
        R"({"state": [7, 0, 0, 1, 0, 0, 4, 0, 5, 3]})", R"({"state": "full"})"}},
      {"navigation",
       R"({"state": {"stage": 1}, "map_pos": {"big_x": 1366, "big_y": 0, "small_x": -66, "small_y": 38}})",
       {R"({"state": {"stage": 11}})", R"({"map_pos": {"big_x": "left"}})", R"({"state": 3})"}},
  };
  game.Play("start finale\n settle");
  ExpectDamagedRecordsStartAfresh("rm_xiaosroom", cases);
}

// Saved `state` may be missing, false or a board, and `anim` missing, false or true.
TEST_F(Level3MiniGame, TheFightReadsEveryFormOfItsRecord) {
  struct Case {
    const char* saved;
    // True when entering must play the villain's opening, which is told by the sound of the knife.
    bool intro;
    const char* after;  // checks once the entry has settled
  };
  // Rounds count from 1 in the sprites' names and from 0 in the saved path, so `state.2.3` is the
  // fourth element of round 3. A finished round 2 still saved as stage 2 moves on to 3, a stage of
  // 7 is taken as 3, and a missing third row is filled with false.
  const Case cases[] = {
      {R"({})", true, "expect saved progress.std.win_fightwithvillain.stage 1"},
      {R"({"anim": false})", true, "expect saved progress.std.win_fightwithvillain.state.2.3 false"},
      {R"({"state": false, "anim": true})", false,
       "expect saved progress.std.win_fightwithvillain.is_win false\n expect pressable "
       "spr_fightwithvillain_round_1_circles_2_1"},
      {R"({"state": [[true,true,true,true],[false,true,false,false],[false,false,false,false]], "stage": 2,
           "is_win": false, "anim": true})",
       false,
       "expect prop spr_fightwithvillain_round_2_circles_1_2_add alpha 1\n"
       "expect prop spr_fightwithvillain_round_2_circles_2_2 input off\n"
       "expect prop obj_fightwithvillain_round_1 alpha 1"},
      {R"({"state": [[true,true,true,true],[true,true,true,true],[false,false,false,false]], "stage": 2,
           "is_win": false, "anim": true})",
       false, "expect saved progress.std.win_fightwithvillain.stage 3"},
      {R"({"state": [[true,true,true,true],[true,true,true,true],[true,true,true,true]], "stage": 3,
           "is_win": true, "anim": true})",
       false, "until room rm_xiaosnewroom\n expect done win_fightwithvillain"},
      {R"({"state": [[true,true,true,true],[false,false,false,false],[false,false,false,false]], "stage": 7,
           "is_win": false, "anim": true})",
       false,
       "expect prop obj_fightwithvillain_round_3 active on\n expect prop obj_fightwithvillain_round_2 input off"},
      {R"({"state": [[true,true,true,true],[false,false,false,false]], "stage": 1, "anim": true})", false,
       "expect saved progress.std.win_fightwithvillain.state.2.3 false"},
  };
  game.Play("start finale\n settle");
  for (const Case& entry : cases) {
    // The case before may have left the game in the fight or in the room after it. Leaving first
    // makes the GotoRoom below a real entry, which reads the new record.
    game.Play("call cmn.GotoRoom('rm_workshop_3')");
    StepRecord& step = Step("win_fightwithvillain");
    // The step counts as begun and not done even where the record says it is won, so the win must
    // come from the record's own fields.
    step.start = true;
    step.done = false;
    step.own = ParseJson(entry.saved);
    Reload();
    game.Play("call cmn.GotoRoom('mg_fightwithvillain')\n until room mg_fightwithvillain");
    // This comes before any settling, while an opening that has just begun can still be heard.
    game.Play(Cat(entry.intro ? "expect " : "expect not ", "sound common/audio/level3/aud_villain_takes_knife"));
    // After an opening this waits until `anim` is saved as true. The records that already hold
    // true pass at once, and then the entry settles.
    game.Play("until saved progress.std.win_fightwithvillain.anim true\n settle");
    game.Play(entry.after);
  }
}

// The selector clears a won replay's fields, but a record that still holds one must not win again by itself.
TEST_F(Level3MiniGame, ANewReplayRunOfTheFightStartsFromItsDefaults) {
  // The first visit opens the replay and leaves it again, so the selector is back with the fight
  // still chosen and one click on play enters it below.
  game.Play(
      "start menu vantrelroom\n settle\n repeat 4 click obj_vantrelroom_button_arrow_up\n"
      "click obj_vantrelroom_button_play\n until room mg_fightwithvillain_scr\n click btn_fightwithvillain_scr_leave\n"
      "until level menu\n settle");
  // Replays keep their progress under `scr`, apart from the story's `std`.
  StepRecord& step = Step("win_fightwithvillain_scr", ProgressType::Scr);
  step.start = false;
  step.done = false;
  step.own = ParseJson(R"({"state": [[true,true,true,true],[true,true,true,true],[true,true,true,true]], "stage": 3,
                           "is_win": true, "anim": true})");
  // The knife is heard although the record has `anim` true, so the run began from the defaults.
  // The extra wait gives a false win the time to show itself.
  game.Play(
      "click obj_vantrelroom_button_play\n"
      "until room mg_fightwithvillain_scr\n expect sound common/audio/level3/aud_villain_takes_knife\n"
      "until prop obj_fightwithvillain_scr_rounds visible on\n settle\n wait 1\n"
      "expect room mg_fightwithvillain_scr\n expect not done win_fightwithvillain_scr\n"
      "expect saved progress.scr.win_fightwithvillain_scr.stage 1\n"
      "expect saved progress.scr.win_fightwithvillain_scr.is_win false\n"
      "expect saved progress.scr.win_fightwithvillain_scr.state.2.0 false");
}

}  // namespace
}  // namespace curio
