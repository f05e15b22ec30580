/*
 * Gives interface tests a game that is already running, with short ways to its world, profile,
 * widgets and texts. The game is started in the constructor, so the constructor of a derived
 * fixture can already call GoTo.
 */
#pragma once

#include <gtest/gtest.h>

#include "framework/core/profile_state.h"
#include "framework/interface/game_widgets.h"
#include "framework/interface/interface.h"
#include "runner/test_game.h"

namespace curio {

// A game that stands settled in the first room of tests/fixtures/parlour.
class ParlourTest : public testing::Test {
 protected:
  ParlourTest() { game.Play("start parlour\n settle"); }

  World& world() { return game.world(); }
  GameWidgets& widgets() { return world().game_widgets; }
  ProfileState& profile() { return world().profile_state; }
  StepRecord& Step(std::string_view step) { return profile().Progress().Step(step); }
  std::string Shown(std::string_view text) { return game.Object(text)->text.shown; }
  void GoTo(const std::string& room) { game.Play("call cmn.GotoRoom('" + room + "')\n settle"); }

  template <class T>
  T& Find() {
    // The result is dereferenced unchecked, so the interface must hold a T.
    return *world().interface.Find<T>();
  }

  TestGame game;
};

}  // namespace curio
