/*
 * Loads the village in the constructor, so the test body starts in a settled game. The platform
 * name is set before the chapter starts, and a derived fixture can pass another. Enter settles
 * after each room change.
 */
#pragma once

#include <gmock/gmock.h>

#include "framework/core/navigation.h"
#include "framework/core/profile_state.h"
#include "runner/test_game.h"

namespace curio {

// A game that stands in the street of the village fixture.
class VillageTest : public testing::Test {
 protected:
  explicit VillageTest(std::string platform_name = "pc") {
    game.options.platform_name = std::move(platform_name);
    game.Play("start village\n settle");
  }

  World& world() { return game.world(); }
  Platform& platform() { return game.platform(); }
  ProfileState& state() { return world().profile_state; }

  void Enter(std::string_view room, Visit visit = Visit::Recorded) {
    world().navigation.GotoRoom(room, visit);
    game.Settle();
  }

  TestGame game;
};

}  // namespace curio
