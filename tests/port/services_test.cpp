/*
 * Drives a running game through the phone port's services and checks what comes out. The tests
 * build on the Phone fixture: they start the attic chapter, set the clock, screen, configuration
 * or a message by hand, and read the answer from the port's own classes, from the calls the bridge
 * recorded, or through script checks. Platform settings stay in force for the rest of a test, so
 * later expectations often rest on the last case of a loop.
 */
#include "framework/core/chapter_loader.h"
#include "framework/rules/steps.h"
#include "platform/clock.h"
#include "platform/configuration.h"
#include "platform/display.h"
#include "platform/messages.h"
#include "platform/scene.h"
#include "port/buttons.h"
#include "port/layout.h"
#include "port/phone.h"
#include "port/queries.h"
#include "port/root.h"

namespace curio::port {
namespace {

TEST_F(Phone, RemindersFallOnTheNextSevenInTheEvening) {
  Start();
  // The wait is the seconds left until 19:00: 3600 from 18:00, 0 at 19:00 sharp, 86399 one second
  // later because the next one is tomorrow's, and 19 * 3600 = 68400 from midnight.
  const std::pair<LocalTime, int> cases[] = {
      {{.hour = 18}, 3600}, {{.hour = 19}, 0}, {{.hour = 19, .second = 1}, 86399}, {{.hour = 0}, 68400}};
  for (const auto& [now, wait] : cases) {
    game.platform().clock.SetLocal(now);
    Send(msg::LocalNotificationRequest{});
    Value::List expected;
    for (const int days : {3, 6, 9, 30, 60, 90}) {
      const std::string id = Cat("absence_game_", days);
      expected.push_back(Value::Table{{"type", id}, {"time", days * 86400 + wait}, {"header", id}});
    }
    // Calls pile up over the loop, so only the latest belongs to this case; the order of the list
    // counts too.
    EXPECT_EQ(bridge().CallsOf("UpdateLocalNotifications").back(), expected) << now.hour;
  }
}

TEST_F(Phone, TheStartUpWaitCallsBackOnce) {
  Start();
  Root root(game.world());
  int calls = 0;
  game.Act([&] {
    root.CheckConnections([&] { ++calls; });
    EXPECT_FALSE(root.IsGameStarted());
  });
  EXPECT_TRUE(root.IsGameStarted());
  // The callback has had its chance by now, so a later message must not raise the count to 2.
  Send(msg::LoadingComplete{});
  EXPECT_EQ(calls, 1);
}

TEST_F(Phone, TheRootsSwitchesHoldForTheWholeLayer) {
  Start();
  const Root root(game.world());
  game.Play("call port.Route('loading', 'show')\n wait 0.5\n expect not pressable spr_attic_key");
  root.InputOff();
  root.VisibleOff();
  EXPECT_FALSE(root.GetInput() || root.GetVisible());
  game.Play("expect pressable spr_attic_key\n expect not shown port_loading");
  root.InputOn();
  root.VisibleOn();
  EXPECT_TRUE(root.GetInput() && root.GetVisible());
  // No wait follows the hide: the key must take input at once, while the layer can still be seen.
  game.Play("call port.Route('loading', 'hide')\n expect shown port_loading\n expect pressable spr_attic_key");
}

TEST_F(Phone, TheServerIsNamedByItsFirstLabelAndItsAddressKeptFromPlayers) {
  Start();
  const Queries queries(game.world());
  const std::pair<const char*, const char*> cases[] = {
      {"default", "E_DEV"}, {"https://live.example.com", "live"}, {"http://test.example.com", "test"}, {"box", "box"}};
  for (const auto& [host, type] : cases) {
    game.platform().configuration.Set("server.host", host);
    EXPECT_EQ(queries.GetTypeServer(), type);
  }
  // The loop leaves "box" as the host, which shows only in editor mode.
  EXPECT_EQ(queries.GetUrlServer(), "");
  game.platform().device.editor_mode = true;
  EXPECT_EQ(queries.GetUrlServer(), "box");
  EXPECT_EQ(queries.GetUserId(), "UNKNOWN");
}

TEST_F(Phone, TheProgressQueryAnswersTheEarliestOpenStep) {
  Start();
  const Queries queries(game.world());
  // Each step must be the answer before it is marked done, which pins the answer to the order of
  // this list.
  for (const std::string& step : game.world().chapter.game->progress_names) {
    EXPECT_EQ(queries.GetLastTriggerNotDone(), step);
    game.Act([&] { game.world().steps.SetEventDone(step); });
  }
  EXPECT_EQ(queries.GetLastTriggerNotDone(), "not_progress");
}

TEST_F(Phone, WindowsAreRescaledToTheScreensShape) {
  // The scales fit the longer side over the shorter, held against 4:3: 1920 / 1080 is wider,
  // giving 0.75 across, and 1000 / 800 = 1.25 is narrower, giving 1.25 / (4 / 3) = 0.9375 down.
  const std::pair<PixelSize, Vec2> cases[] = {
      {{1536, 2048}, {1, 1}}, {{1920, 1080}, {0.75, 1}}, {{1000, 800}, {1, 0.9375}}};
  for (const auto& [screen, scale] : cases) {
    game.platform().display.SetScreenSize(screen);
    EXPECT_LT(Distance(GetRescaleParam(game.platform()), scale), 1e-9) << screen.w;
  }
  Start();
  Show("signin");
  game.Play(R"(expect prop obj_dialog_signin_wrapper scale-y 0.9375
               expect prop grd_dialog_signin parent obj_dialog_signin_wrapper
               expect prop spr_dialog_signin_back scale 31.25)");
}

TEST_F(Phone, ButtonsGrowWithTheirLabelsAndRowsAreCentred) {
  Start();
  Show("signin");
  Scene& scene = game.platform().scene;
  const auto widths = [&](std::string_view button) {
    return std::pair(scene.Find(Cat("grd_", button))->size.x, scene.Find(Cat("but_", button))->HitArea().w);
  };
  constexpr std::string_view STANDARD = "dialog_signin_button_signin", WHITE = "dialog_signin_button_fb";
  EXPECT_EQ(widths(STANDARD), std::pair(240.0, 170.0));
  // The label is 150 * 2 = 300 wide, and the group stays 70 wider than the button. A width given
  // outright, as the 400 below, is the group's, which leaves 330 for the button.
  scene.Find("txt_dialog_signin_button_signin").Size({150, 20}).Scale(2);
  SetButtonWidth(scene, STANDARD);
  EXPECT_EQ(widths(STANDARD), std::pair(370.0, 300.0));
  SetButtonWidth(scene, STANDARD, 400);
  EXPECT_EQ(widths(STANDARD), std::pair(400.0, 330.0));

  const ObjectRef icon = scene.Find("spr_dialog_signin_button_fb_icon").Size({40, 40});
  const ObjectRef label = scene.Find("txt_dialog_signin_button_fb").Size({100, 20});
  SetButtonWhiteWidth(scene, WHITE);
  EXPECT_EQ(widths(WHITE), std::pair(220.0, 220.0));
  SetObjectsCentered(scene, {icon->name, label->name});
  // Around their centres the icon spans -77.5 to -37.5 and the label -22.5 to 77.5: a gap of 15,
  // and the row even about zero.
  EXPECT_EQ(std::pair(icon->pos.x, label->pos.x), std::pair(-57.5, 27.5));

  SetDialogBackSize(scene, "dialog_signin", {400, 200});
  EXPECT_EQ(scene.Find("grd_dialog_signin")->size, (Vec2{500, 300}));
}

}  // namespace
}  // namespace curio::port
