/*
 * Runs the device services wired to one another as real objects, with test lambdas in place of the
 * window's mode switch and scripted answers in place of the device's. Messages sent on the bus are
 * written to `heard`, whose order is what most tests check. Answers from the bridge wait in the
 * deferred queue, so a test must call RunAll before it can hear them.
 */
#include <gmock/gmock.h>

#include "platform/assets.h"
#include "platform/configuration.h"
#include "platform/deferred.h"
#include "platform/device_bridge.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/shell.h"
#include "platform/strings.h"

namespace curio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Members are built in the order they stand, and each must stay below those that its initializer
// names: bridge comes after the six it is given.
class DeviceServices : public testing::Test {
 protected:
  Log log;
  Assets assets;
  Strings strings{assets};
  Configuration configuration;
  Settings settings{Folder(), log};
  MessageBus bus;
  Deferred deferred;
  Display display{settings, bus};
  Shell shell{assets, configuration, log};
  DeviceBridge bridge{bus, deferred, settings, display, shell, strings};
  std::vector<std::string> heard;
};

TEST_F(DeviceServices, AScreenChangeIsReportedAtOnceEvenWhenRefused) {
  bus.Subscribe<msg::ScreenModeToggled>(
      this, [&](const msg::ScreenModeToggled& mode) { heard.push_back(Cat(mode.fullscreen, ' ', mode.widescreen)); });
  bus.Subscribe<msg::LayoutChanged>(this, [&] { heard.push_back(Cat("layout ", display.AppWidth())); });
  // The first switch refuses every change, so SetFullScreen(true) leaves the mode as it was and
  // still sends "false false".
  display.SetModeSwitches([](bool) { return false; }, {});

  display.SetFullScreen(true);
  display.SetWideScreen(true);
  // Asking again for the mode already set sends nothing, so `heard` ends with the one layout
  // message.
  display.SetWideScreen(true);
  EXPECT_FALSE(display.IsFullScreen());
  EXPECT_THAT(heard, ElementsAre("false false", "false true", "layout 1366"));
}

TEST_F(DeviceServices, CursorsKeepTheirNumbersWhenEveryLevelLoadsThemAgain) {
  // The second pass loads the same two cursors and must get 0 and 1 again, not 2 and 3.
  for (int level = 0; level < 2; ++level) {
    EXPECT_EQ(display.LoadCursor("", SystemCursor::None), 0);
    EXPECT_EQ(display.LoadCursor("hand", SystemCursor::Hand), 1);
  }
  display.SetCursor(1);
  EXPECT_EQ(display.CurrentCursorImage().path, "hand");
  // No cursor has the number 2, so the system arrow is shown.
  display.SetCursor(2);
  EXPECT_EQ(display.CurrentCursorImage().system, SystemCursor::Arrow);
}

TEST_F(DeviceServices, SigningInAnswersLaterAndFailsUnlessScripted) {
  bus.Subscribe<msg::SignInResult>(this, [&](const msg::SignInResult& answer) {
    heard.push_back(Cat(answer.source, answer.result == msg::SignInOutcome::Complete ? " in" : " failed"));
  });
  bridge.SignIn("fb");
  // Set after the first SignIn but before RunAll: "fb" still fails, so an outcome is settled when
  // SignIn is called and only its delivery waits.
  bridge.answers.sign_in = {.result = msg::SignInOutcome::Complete, .id = "42"};
  bridge.SignIn("apple");
  EXPECT_THAT(heard, IsEmpty());

  deferred.RunAll();
  EXPECT_THAT(heard, ElementsAre("fb failed", "apple in"));
  EXPECT_THAT(bridge.CallsOf("SignIn"), ElementsAre(ElementsAre("fb"), ElementsAre("apple")));
  EXPECT_EQ(bridge.AccountId(), "42");
  bridge.DeletePersonalData();
  EXPECT_EQ(bridge.AccountId(), "");
}

TEST_F(DeviceServices, CommandsAreAnsweredInEveryLevel) {
  // The level ends before the test subscribes, so its own handlers stay while the bridge must
  // still answer commands.
  bus.EndLevel();
  bus.Subscribe<msg::LoadingComplete>(this, [&] { heard.push_back("loaded"); });
  bus.Subscribe<msg::ConnectionRestored>(this, [&] { heard.push_back("restored"); });
  // Not connected yet, so this one gets no answer, even though the connection is there by the time
  // RunAll runs.
  bus.Send(msg::Reconnect{});
  bus.Send(msg::MenuLoadingComplete{});
  bridge.answers.connected = true;
  bus.Send(msg::Reconnect{});
  EXPECT_THAT(heard, IsEmpty());
  deferred.RunAll();
  EXPECT_THAT(heard, ElementsAre("loaded", "restored"));
}

// A handler that subscribes itself at every showing of its panel and leaves when it has run once must hear each
// message once, after those that came before it, and nothing after it has left.
TEST_F(DeviceServices, AnOwnerSubscribedAgainHearsOnceInItsFirstPlaceAndLeavesWithOneUnsubscribe) {
  struct Closed {};
  int first_owner = 0;
  int second_owner = 0;
  bus.Subscribe<Closed>(&first_owner, [&] { heard.push_back("first"); });
  const auto leave_after_once = [&] {
    heard.push_back("second");
    // Called from inside the Send that runs this handler; one call must undo all three showings.
    bus.Unsubscribe<Closed>(&second_owner);
  };
  for (int showing = 0; showing < 3; ++showing) bus.Subscribe<Closed>(&second_owner, leave_after_once);
  bus.Subscribe<Closed>(&first_owner, [&] { heard.push_back("first"); });
  bus.Send(Closed{});
  bus.Send(Closed{});
  EXPECT_THAT(heard, ElementsAre("first", "second", "first"));
}

TEST_F(DeviceServices, DeferredWorkSurvivesATaskThatThrows) {
  // The throwing task posts another first: neither that one nor the one already queued may be
  // lost, and "second" keeps its place ahead of "third".
  deferred.Post([&] {
    deferred.Post([&] { heard.push_back("third"); });
    throw std::runtime_error("first");
  });
  deferred.Post([&] { heard.push_back("second"); });
  EXPECT_THROW(deferred.RunAll(), std::runtime_error);
  deferred.RunAll();
  EXPECT_THAT(heard, ElementsAre("second", "third"));
}

}  // namespace
}  // namespace curio
