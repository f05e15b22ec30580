#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "framework/core/game.h"
#include "platform/device.h"
#include "platform/device_bridge.h"
#include "platform/format.h"
#include "platform/message_bus.h"
#include "platform/platform.h"
#include "runner/test_game.h"

namespace curio::port {

// A game on a phone, Android unless the test says otherwise before it starts.
class Phone : public testing::Test {
 protected:
  void Start() { game.Play("start attic\n settle"); }
  void Show(std::string_view name) {
    game.Act([&] { game.game().PortRoute("dialog", "show", name); });
    game.Wait(0.5);
  }
  template <class Message>
  void Send(const Message& message) {
    game.Act([&] { game.platform().bus.Send(message); });
  }
  DeviceBridge& bridge() { return game.platform().bridge; }

  TestGame game{{.platform_name = "android"}};
};

}  // namespace curio::port
