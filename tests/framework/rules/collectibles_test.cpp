/*
 * Takes the village's coins, collection items and morphing objects by click or script call, then
 * checks the scene, the steps and the saved counts. What is taken is recorded apart from the steps
 * of the current game, so it survives a new one.
 */
#include "framework/rules/collectibles.h"

#include "village.h"

namespace curio {
namespace {

using CollectiblesTest = VillageTest;

TEST_F(CollectiblesTest, WhatWasTakenStaysTakenInANewGame) {
  state().gamemode = GameMode::Advanced;
  // One morph taken in the Ext progress and one clicked below make the objects_count of 2.
  state().Progress(ProgressType::Ext).steps["get_collect_morph_item_4_2"].done = true;
  game.Play(R"(
    click spr_street_collect3
    expect done get_collect2_obj_3
    expect shown spr_street_collect3_effect
    expect not pressable spr_street_collect3
    click spr_street_collect_item
    click spr_street_collect_morph_item
    settle
    expect not exists spr_street_collect3_effect
    expect not exists pfx_effect_ho_spr_street_collect3
    expect saved morph.objects_count 2
    expect saved achievements.get_collect_1.done 1
    expect saved achievements.get_collect2_1.done 1)");
  const std::string all_gone = R"(
    expect not exists spr_street_collect3
    expect not exists spr_street_collect_item
    expect not exists obj_street_morph
    expect done get_collect_item_1_2
    expect not done get_collect2_obj_4
    expect saved collectibles2.count 1
    expect saved achievements.count.get_morph_collect 1)";
  game.Play(all_gone);

  // An emptied step list stands for a new game. Starting the level has to mark
  // get_collect_item_1_2 done again and remove the sprites, without raising the counts a second
  // time.
  state().Progress().steps.clear();
  state().collect.objects_name.push_back("2_1");  // of another chapter
  game.Play("start village\n settle" + all_gone);
}

TEST_F(CollectiblesTest, ACoinWithoutASpriteIsTakenAtOnceAndInSilence) {
  EXPECT_TRUE(world().collectibles.IsGetCollect2());
  EXPECT_FALSE(world().collectibles.IsGetCollect2(3));
  // With nil for the sprite there is no effect to wait for, so the result is checked without a
  // settle.
  game.Play(R"(
    call common_impl.GetCollect2(3, nil, 5)
    expect not exists spr_street_collect3
    expect not sound assets/levels/common/audio/aud_get_coin
    expect saved collectibles2.count 5)");
  EXPECT_TRUE(world().collectibles.IsGetCollect2(3));
}

TEST_F(CollectiblesTest, AMorphingObjectKeepsChangingUntilItIsTaken) {
  // The click lands while the replace form is fully shown, and the taken object must at once show
  // its collect form instead.
  game.Play(R"(
    until prop obj_street_replace_morph_item alpha 1
    expect prop obj_street_collect_morph_item alpha 0
    until prop obj_street_collect_morph_item alpha 1
    wait 2.9
    expect prop obj_street_replace_morph_item alpha 0
    until prop obj_street_replace_morph_item alpha 1
    click spr_street_collect_morph_item
    expect prop obj_street_collect_morph_item alpha 1
    expect prop obj_street_replace_morph_item alpha 0)");
}

}  // namespace
}  // namespace curio
