// Chapter 2 starts with the story's widgets, each on its layer.

#include <gtest/gtest.h>

#include "framework/core/chapter_loader.h"
#include "framework/interface/interface.h"
#include "levels/chapter_checks.h"
#include "levels/level2/level2.h"
#include "runner/test_game.h"

namespace curio {
namespace {

TEST(Level2Chapter, AddsTheStorysWidgetsOnTheirLayers) {
  using enum InterfaceWidget;
  // A widget without a layer of its own takes the number of its place in the order of adding.
  const std::pair<InterfaceWidget, double> layers[] = {
      {Pause, 10000000},   {BtnMenu, 12},        {BtnGuide, 13},    {BtnHint, 12},        {BtnSkip, 13},
      {BtnInfo, 12},       {BtnReset, 12},       {Inventory, 12},   {TaskPanel, 10},      {Effects, 11},
      {BtnMap, 14},        {DialogHo, 16},       {BtnLock, 0},      {Lock, 1490},         {FrameSubroom, 8},
      {Popup, 16},         {BlackBarText, 1500}, {Dialog, 18},      {DialogVideo, 26},    {DialogCharacter, 8},
      {StrategyGuide, 21}, {Tutorial, 23},       {Map, 26},         {ChangeDifficult, 0}, {PanelNotification, 0},
      {DialogHint, 0},     {ButtonTask, 1},      {DialogTask, 20},  {DeployInv, 10},      {PuzzleHelp, 13},
      {MiniHO, 14},        {HideNSeek, 10},      {DeployMiniHO, 8}, {TaskMiniPanel, 10},  {Collectibles2, 25},
      {Collectibles, 25},  {Achievements, 25},   {Morph, 25},
  };
  TestGame game;
  game.Play("start level2\n settle");
  for (const auto& [widget, z] : layers) {
    const Node* root = game.world().interface.WidgetGetParams(widget);
    ASSERT_NE(root, nullptr) << static_cast<int>(widget);
    EXPECT_EQ(root->z, z) << root->name;
  }
  EXPECT_EQ(game.Object("int_window_hub")->z, 664);  // the window's stack, whatever its place
}

// The modules load in this order, so that a later one's hint for a step wins over an earlier one's.
TEST(Level2Chapter, LoadsItsModulesInWalkthroughOrderAndListsEveryStep) {
  const std::vector<std::string> order = {"rm_greenhouse_2",   "rm_mansion_2",      "rm_hall_2",     "rm_riverside",
                                          "ho_oftrailer",      "rm_settlementgate", "mg_ofbarrier",  "rm_grimglade",
                                          "ho_squirrel",       "rm_settlement",     "ho_ofcarriage", "rm_hidingplace",
                                          "ho_ofsmallcabinet", "mg_screen",         "mg_bossfight"};
  TestGame game;
  game.Play("start level2\n settle");
  ExpectModulesInOrder(*game.world().chapter.game, order, level2::Walkthrough());
}

}  // namespace
}  // namespace curio
