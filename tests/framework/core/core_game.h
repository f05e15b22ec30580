#pragma once

// A game of a bare menu and a small story, whose locations and zones write down everything that they are told.

#include <gmock/gmock.h>

#include <map>

#include "framework/core/profile_state.h"
#include "framework/core/world.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "runner/test_game.h"

namespace curio {

// The story is rm_lane (with zz_shed and zz_box), rm_store and mg_screen, under the names of the real chapters. Each
// of its steps get_key, use_key and win_screen has a reaction that is instant and one for the store.
class CoreTest : public testing::Test {
 protected:
  CoreTest();

  // Launches and goes through the intro.
  void OpenMenu();
  // The same, with these profiles made beforehand and the last one current.
  void OpenMenuWith(const std::vector<std::string>& profiles);
  // Starts the first chapter, settled and with an empty journal.
  void StartStory();

  // What was written down since the last call: "rm_store.Open", "instant get_key".
  std::vector<std::string> Journal() { return std::exchange(journal_, {}); }
  // Runs the next time that the entry is written down.
  void Upon(const std::string& entry, Callback action) { hooks_[entry] = std::move(action); }

  // A field of what is on disk for the current profile.
  Value Stored(std::string_view dotted_path);
  bool Logged(std::string_view text) const;

  World& world() { return game.world(); }
  Platform& platform() { return game.platform(); }
  ProfileState& state() { return world().profile_state; }

  std::vector<std::string> log;
  TestGame game;

 private:
  void Note(const std::string& entry);

  std::vector<std::string> journal_;
  std::map<std::string, Callback> hooks_;
};

}  // namespace curio
