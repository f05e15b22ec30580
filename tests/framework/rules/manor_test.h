/*
 * Shared ground for tests in the manor chapter: one TestGame, with shortcuts to its world and
 * profile. The chapter is not loaded until Start is called, so a test can first set the platform
 * or the game mode.
 */
#pragma once

#include <gmock/gmock.h>

#include "framework/core/profile_state.h"
#include "framework/core/world.h"
#include "framework/rules/steps.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "runner/test_game.h"

namespace curio {

// Tests that play in the "manor" fixture chapter.
class ManorTest : public testing::Test {
 protected:
  void Start() { game.Play("start manor\n settle"); }
  World& world() { return game.world(); }
  ProfileState& state() { return world().profile_state; }

  void MarkDone(std::initializer_list<std::string_view> steps) {
    for (const std::string_view step : steps) world().steps.SetEventDone(step);
  }

  std::string DialogText() { return game.Object("txt_int_dialog")->text.text; }

  TestGame game;
};

}  // namespace curio
