/*
 * Drives the menu rooms for medals, collectibles and coins through a Visitor that is opened on a
 * single room. Progress is written into game.state() before Enter, because the rooms are checked
 * for what they build from it on entry. Scripts then act and check line by line, while object
 * references taken after Enter are read directly for positions and angles. Calling Enter a second
 * time on the same Visitor shows what a room keeps or resets between visits.
 */
#include <gtest/gtest.h>

#include "framework/rules/achievements.h"
#include "framework/rules/locks.h"
#include "levels/menu/visit.h"
#include "platform/display.h"
#include "platform/format.h"

namespace curio {
namespace {

TEST(CollectionRooms, EveryExitLeadsBackIntoTheChapterWithItsWidgets) {
  const std::pair<const char*, const char*> exits[] = {
      {"rm_achievements", "obj_achievements_btn_close"},
      {"rm_collectibles", "obj_collectibles_btn_close"},
      {"rm_collectibles", "obj_collectibles_btn_exit"},
      {"rm_collectibles2", "obj_collectibles2_btn_exit"},
  };
  // The trace names the button and not the room, because rm_collectibles appears twice with
  // different exits.
  for (const auto& [room, button] : exits) {
    SCOPED_TRACE(button);
    Visitor game(room);
    // The room has to release this lock itself, which is the first thing the script expects.
    game.world().locks.Lock(true);  // as the map's buttons do
    game.Enter();
    // Arriving in rm_attic is not enough: picking up the key and dragging it from the inventory
    // onto its target shows that the chapter's widgets respond again after the menu room closes.
    game.Play(Cat("expect not locked\n expect not shown int_button_menu\n click ", button, R"(
      expect sound common/audio/aud_click_menu
      settle
      expect room rm_attic
      expect shown int_button_menu
      click spr_attic_key
      settle
      drag inv_key obj_attic_use_key
      until done use_key)"));
  }
}

TEST(AchievementsRoom, ShowsEarnedMedalsWithACardThatStaysOnScreen) {
  Visitor game("rm_achievements");
  game.state().achievements.done["ho_three_obj_three"] = true;
  game.state().achievements.done["hard_mode"] = true;
  game.Enter();
  // All 24 positions are checked, so a medal that shows without being earned fails as surely as an
  // earned one that stays hidden.
  for (int position = 1; position <= 24; ++position) {
    EXPECT_EQ(game.Object(Cat("spr_achievements_achiev_", position))->visible, position == 1 || position == 24)
        << position;
  }

  // The card's x is its centre, so its edges are found below by taking or adding half the width of
  // the frame's input rectangle.
  const ObjectRef card = game.Object("obj_achievements_window");
  const ObjectRef frame = game.Object("grd_achievements_window");
  game.Play(R"(
    hover spr_achievements_achiev_24
    wait 0.25
    expect prop obj_achievements_window alpha 1
    expect prop txt_achievements_window_title shown Quick Hands)");
  // Medal 24 has its card above it, at a smaller y. The next case needs the opposite side.
  EXPECT_LT(card->pos.y, game.Object("spr_achievements_achiev_24")->pos.y);

  // At (50, 60) there is no room above, so the card must go below. Centred on x 50 it would also
  // run off the left side, so its left edge is expected to stop at 10.
  game.Object("spr_achievements_achiev_1").Pos(50, 60);
  game.Play("hover spr_achievements_achiev_1\n wait 0.25");
  EXPECT_GT(card->pos.y, 60);
  EXPECT_NEAR(card->pos.x - frame->input_rect->w / 2, 10, 0.01);

  // Near the right side the card's right edge is held instead, at 1195 on a wide screen and at
  // 1024 otherwise.
  game.Object("spr_achievements_achiev_24").X(1000);
  game.Play("hover spr_achievements_achiev_24\n wait 0.25");
  EXPECT_NEAR(card->pos.x + frame->input_rect->w / 2, game.platform().display.IsWideScreen() ? 1195 : 1024, 0.01);

  // Pointing away from the medals must hide the card again within 0.1 s.
  game.Play("move 512 20\n wait 0.1\n expect prop obj_achievements_window alpha 0");
}

// The card lies over the medals around the one pointed at, on the wide screen too, and every word stays readable.
TEST(AchievementsRoom, TheCardOfEachMedalLeavesEveryWordReadable) {
  Visitor game("rm_achievements");
  for (int position = 1; position <= 24; ++position) {
    // Achievements are stored by name, so each position is translated first. The result is
    // dereferenced unchecked, so every position from 1 to 24 must have a name.
    game.state().achievements.done[std::string(*Achievements::GetNameAchiev(position))] = true;
  }
  game.Enter();
  game.lettering = TestGame::Lettering::Check;
  // Both shapes run in one visit, so the room also has to adapt to a change of screen while it is
  // open.
  for (const char* screen : {"1024 768", "1366 768"}) {
    game.Play(Cat("screen ", screen, "\n settle"));
    for (int position = 1; position <= 24; ++position) {
      SCOPED_TRACE(Cat(screen, ", medal ", position));
      // There is no expect line here: the lettering mode set above does the judging. The wait lets
      // the card fade in before the next medal is pointed at.
      game.Play(Cat("hover spr_achievements_achiev_", position, "\n wait 0.25\n settle"));
    }
  }
}

// Item 1_1 is done in Std and lights up, while 1_2 is merely started and stays dark. The items 4_1
// and 4_2 belong to Ext, so 4_1, done in Std, stays dark and 4_2, done in Ext, lights up.
TEST(CollectiblesRoom, LightsOnlyWhatWasTakenInItsOwnStory) {
  Visitor game("rm_collectibles");
  game.state().Progress(ProgressType::Std).steps["get_collect_item_1_1"].done = true;
  game.state().Progress(ProgressType::Std).steps["get_collect_item_1_2"].start = true;
  game.state().Progress(ProgressType::Std).steps["get_collect_item_4_1"].done = true;
  game.state().Progress(ProgressType::Ext).steps["get_collect_item_4_2"].done = true;
  game.Enter();
  game.Play(R"(
    expect pressable vid_collectibles_collect_1_1
    expect pressable vid_collectibles_collect_4_2
    expect prop spr_collectibles_collect_4_2_light alpha 0
    expect not pressable vid_collectibles_collect_1_2
    expect not pressable vid_collectibles_collect_4_1
    expect prop vid_collectibles_collect_4_1 red 0.1
    hover vid_collectibles_collect_4_2
    wait 0.25
    expect prop txt_collectibles_window_title text str_collectibles_name_4_2
    expect prop obj_collectibles_window alpha 1)");
}

TEST(CollectiblesRoom, TheBigViewClosesByAClickOrWithTheRoom) {
  Visitor game("rm_collectibles");
  game.state().Progress().steps["get_collect_item_2_3"].done = true;
  game.Enter();
  // The sound starts with a delay: it is silent right after the click and playing 0.35 s later.
  // The view is opened twice, closed first by a click on the backdrop and then by leaving the room
  // with the back key, and both ways must stop the sound.
  game.Play(R"(
    click vid_collectibles_collect_2_3
    expect locked
    expect prop vid_collectiles_current_item x 523
    expect not playing common/audio/aud_collect_2_3_big
    wait 0.35
    expect playing common/audio/aud_collect_2_3_big
    click spr_collectibles_black_back
    expect not playing common/audio/aud_collect_2_3_big
    click vid_collectibles_collect_2_3
    wait 0.35
    call common_impl.AndroidBackPressed()
    settle
    expect room rm_attic
    expect not playing common/audio/aud_collect_2_3_big)");
  // The room was left with the view open, so a new visit must find it closed and the item
  // clickable.
  game.Enter();
  game.Play("expect prop obj_collectibles_screen alpha 0\n expect pressable vid_collectibles_collect_2_3");

  // The back key does not wait for the view to open.
  game.Play(R"(
    click vid_collectibles_collect_2_3
    wait 0.1
    call common_impl.AndroidBackPressed()
    settle
    expect room rm_attic
    expect not locked
    expect not playing common/audio/aud_collect_2_3_big)");
  // This time the room was left 0.1 s into the opening, and the half-opened view must not survive
  // into the next visit either.
  game.Enter();
  game.Play("expect prop obj_collectibles_screen alpha 0\n expect pressable vid_collectibles_collect_2_3");
}

TEST(CoinAlbum, ACoinIsFiledOnlyNearItsOwnSlot) {
  Visitor game("rm_collectibles2");
  CoinsRecord& album = game.state().collectibles2;
  // All eight coins are owned and seven are already filed, so coin 3 is the last one loose and
  // filing it completes the set.
  for (int number = 1; number <= 8; ++number) album.Coin(number) = {.done = true, .is_used = number != 3};
  game.Enter();
  const ObjectRef coin = game.Object("spr_collectibles2_collect3");
  // Angle and place are copied before the first drag, because the reference follows the coin as it
  // moves.
  const double angle = coin->angle;
  const Vec2 home = coin->pos;
  const Vec2 slot = game.Object("spr_collectibles2_collect3_used")->pos;
  // Takes the coin up, releases it at the given point and settles, so that a returning coin is at
  // rest before it is checked or picked up again.
  const auto drop_at = [&](Vec2 point) {
    game.Play(Cat("down spr_collectibles2_collect3\n move ", point.x, " ", point.y, "\n up\n settle"));
  };

  // An offset of exactly 30 on one axis is already a miss, and so is the slot of another coin.
  for (const Vec2 miss :
       {slot + Vec2{30, 0}, slot + Vec2{0, -30}, game.Object("spr_collectibles2_collect4_used")->pos}) {
    drop_at(miss);
    EXPECT_FALSE(album.Coin(3).is_used);
    EXPECT_EQ(coin->angle, angle);
    EXPECT_EQ(coin.Parent()->name, "obj_collectibles2_page1");
    // A miss puts it back where it lay.
    EXPECT_EQ(coin->pos, home);
  }
  // Three misses must leave the set incomplete, which shows in this object still being pressable.
  // It stops being so once coin 3 is filed.
  game.Play("expect pressable obj_collectibles2_collect_bbt_used_1");

  // The reach is measured on each axis and not as a distance: (-29, 29) lies about 41 away from
  // the slot, yet it counts because both parts are below 30.
  drop_at(slot + Vec2{-29, 29});
  game.Play(R"(
    expect saved collectibles2.get_collect2_obj_3.is_used true
    expect shown spr_collectibles2_collect3_used
    expect not shown spr_collectibles2_collect3
    expect not pressable obj_collectibles2_collect_bbt_used_1)");
}

TEST(CoinAlbum, PagesWrapAroundAndABadSavedPageIsTheFirst) {
  Visitor game("rm_collectibles2");
  // There are four pages, so 9 is out of range and must be replaced by 1, in the saved record as
  // well.
  game.state().collectibles2.current_page = 9;
  game.state().collectibles2.Coin(25).done = true;
  game.Enter();
  // Left from page 1 wraps to 4, where the owned coin 25 can be pressed and the missing coin 26 is
  // hidden. Three steps right then go 4, 1, 2, 3, so the room is left on page 3.
  game.Play(R"(
    expect saved collectibles2.current_page 1
    expect not shown spr_collectibles2_collect25
    click obj_collectibles2_btn_lft
    expect locked
    settle
    expect saved collectibles2.current_page 4
    expect pressable spr_collectibles2_collect25
    expect not shown spr_collectibles2_collect26
    repeat 3 click obj_collectibles2_btn_rgt
    click obj_collectibles2_btn_exit
    settle)");
  // The page is remembered between visits, so the album reopens on page 3.
  game.Enter();
  game.Play("expect shown obj_collectibles2_page3\n expect not shown obj_collectibles2_page4");
}

}  // namespace
}  // namespace curio
