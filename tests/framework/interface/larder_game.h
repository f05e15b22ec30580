#pragma once

#include <gtest/gtest.h>

#include "framework/interface/hud.h"
#include "framework/interface/interface.h"
#include "runner/test_game.h"

namespace curio {

// The larder chapter, settled in its first room.
class LarderGame : public testing::Test, public TestGame {
 protected:
  void SetUp() override { Play("start larder\n settle"); }

  Interface& interface() { return world().interface; }
  Hud& hud() { return world().hud; }

  // Every message of a type that is sent from now on.
  template <class Message>
  std::shared_ptr<std::vector<Message>> Record() {
    auto heard = std::make_shared<std::vector<Message>>();
    platform().bus.Subscribe<Message>(heard.get(), [heard](const Message& message) { heard->push_back(message); });
    return heard;
  }
};

}  // namespace curio
