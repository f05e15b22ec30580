/*
 * Passes the messages of the widgets and the platform on to the modules of the running world. The
 * constructor subscribes the handlers, and Subscribe wraps each one so that it looks up the
 * current world at delivery instead of holding on to one. Script errors take a path of their own,
 * since they need no world. Closing the application ends the subscriptions before the last save,
 * and the destructor ends them again.
 */
#include "framework/core/message_handlers.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/dialogs.h"
#include "framework/core/dialogs/options_dialog.h"
#include "framework/core/dialogs/screen_mode_notice.h"
#include "framework/core/events.h"
#include "framework/core/game.h"
#include "framework/core/game_modes.h"
#include "framework/core/navigation.h"
#include "framework/core/profiles.h"
#include "framework/core/start_checks.h"
#include "framework/core/trace.h"
#include "framework/interface/hud.h"
#include "framework/interface/inventory.h"
#include "framework/rules/back_key.h"
#include "framework/rules/gates.h"
#include "framework/rules/hint_effects.h"
#include "framework/rules/hints.h"
#include "framework/rules/puzzle_buttons.h"
#include "framework/rules/rules.h"
#include "framework/rules/searches.h"
#include "framework/rules/tutorial.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/messages.h"

namespace curio {
namespace {

void Handle_Event_ButtonGuide_Click(World& world) {
  world.rules.ButtonGuide_Click();
  world.hud.StrategyGuideShow();
}

void Handle_Event_ButtonHint_Click(World& world, const msg::Event_ButtonHint_Click& click) {
  world.hints.ButtonHint_Click(click.hint_state);
}

void Handle_Event_ButtonInfo_Click(World& world) { world.puzzle_buttons.ButtonInfo_Click(); }

void Handle_Event_ButtonReset_Click(World& world) { world.puzzle_buttons.ButtonReset_Click(); }

void Handle_Event_ButtonSkip_Click(World& world, const msg::Event_ButtonSkip_Click& click) {
  world.puzzle_buttons.ButtonSkip_Click(click.skip_ready);
}

// The setting is flipped first, so ButtonLock_Click already runs under the new one.
void Handle_Event_ButtonLock_Click(World& world) {
  world.inventory.InventoryAutoHideSet(!world.inventory.InventoryAutoHideGet());
  world.puzzle_buttons.ButtonLock_Click();
}

void Handle_Event_ButtonMap_Click(World& world) { world.puzzle_buttons.ButtonMap_Click(); }

// Opens the dialog with "game" where MainMenu::MenuOptions passes "menu".
void Handle_Event_ButtonMenu_Click(World& world) {
  world.puzzle_buttons.ButtonMenu_Click();
  world.dialogs.DialogWindowShow(OptionsDialog::NAME, "game", ShowFrom::Pointer);
}

void Handle_Event_FrameSubroom_Click(World& world) {
  world.navigation.CloseSubRoom();
  world.puzzle_buttons.FrameSubroom_Click();
  world.hud.CheaterUpdateSubroom("");
}

void Handle_Event_Tutorial_Click(World& world, const msg::Event_Tutorial_Click& click) {
  world.tutorial.Tutorial_Click(click.button_id);
}

void Handle_Event_HoHint_NoObjects(World& world) { world.hint_effects.HoHint_NoObjects(); }

// A message without a name is passed on with an empty one, here and in the handler for hiding.
void Handle_Event_DialogHo_Show(World& world, const msg::Event_DialogHo_Show& event) {
  world.searches.DialogHo_Show(event.ho_name.value_or(""));
}

void Handle_Event_DialogHo_Hide(World& world, const msg::Event_DialogHo_Hide& event) {
  world.searches.DialogHo_Hide(event.ho_name.value_or(""));
}

void Handle_Event_PanelNotification_Click(World& world, const msg::Event_PanelNotification_Click& click) {
  world.gates.PanelNotification_Click(click.notification_type);
}

// A key that starts a jump still reaches CheaterKeyPress, for nothing between the two calls stops
// it.
void HandleDeveloperKey(World& world, const msg::DeveloperKey& key) {
  world.chapter.JumpByKey(key.code);
  world.rules.CheaterKeyPress(key.code);
}

// Shows the notice only when both modes are off and windows are allowed, and then stops. Otherwise
// it refreshes the two options, and runs FpsCheck if windows are allowed. So a switch to full
// screen in play does both, while leaving both modes before the menu's start checks allow windows
// only refreshes the options.
void HandleScreenMode(World& world, const msg::ScreenModeToggled& toggled) {
  world.trace.LogTrace(Cat("Screen mode toggled, application width ", world.platform.display.AppWidth()));
  const bool may_show = world.start_checks.is_enabled_show_window;
  if (!toggled.fullscreen && !toggled.widescreen && may_show) {
    const bool wide = world.dialogs.Get<ScreenModeNotice>().is_changed == "widescreen";
    world.dialogs.DialogWindowShow(ScreenModeNotice::NAME, wide ? "wide" : "full");
    return;
  }
  world.dialogs.Get<OptionsDialog>().CheckSet({"fullscreen", "widescreen"});
  if (may_show) world.start_checks.FpsCheck();
}

// Makes a handler for a message that needs just one call on Rules without arguments. The lambda
// keeps the text as a bare pointer, so pass a string literal or something else that outlives the
// subscription.
auto Forwarded(const char* what, void (Rules::*hook)()) {
  return [what, hook](World& world) {
    world.trace.Debug(what);
    (world.rules.*hook)();
  };
}

}  // namespace

MessageHandlers::MessageHandlers(Game& game, Platform& platform) : game_(game), platform_(platform) {
  SubscribeEvents();
}

// The handler takes the world, and the message if it needs it.
template <class Message, class Handler>
void MessageHandlers::Subscribe(Handler handler) {
  const auto deliver = [this, handler]([[maybe_unused]] const Message& message) {
    World* world = game_.CurrentWorld();
    // Without a running world the message is dropped, not kept for the next one.
    if (!world) return;
    // Settled at compile time: Handle_Event_ButtonMap_Click takes the world alone and uses the
    // first branch, Handle_Event_ButtonHint_Click reads hint_state and uses the second. A handler
    // that could be called either way would not get the message.
    if constexpr (std::is_invocable_v<Handler, World&>) {
      handler(*world);
    } else {
      handler(*world, message);
    }
  };
  // These subscriptions belong to the application and not to a level, so they stay while levels
  // come and go, until UnubscribeEvents ends them.
  platform_.bus.Subscribe<Message>(this, deliver, Lifetime::Application);
}

void MessageHandlers::SubscribeEvents() {
  Subscribe<msg::Event_ButtonGuide_Click>(Handle_Event_ButtonGuide_Click);
  Subscribe<msg::Event_ButtonHint_Click>(Handle_Event_ButtonHint_Click);
  Subscribe<msg::Event_ButtonInfo_Click>(Handle_Event_ButtonInfo_Click);
  Subscribe<msg::Event_ButtonReset_Click>(Handle_Event_ButtonReset_Click);
  Subscribe<msg::Event_ButtonSkip_Click>(Handle_Event_ButtonSkip_Click);
  Subscribe<msg::Event_ButtonLock_Click>(Handle_Event_ButtonLock_Click);
  Subscribe<msg::Event_ButtonMap_Click>(Handle_Event_ButtonMap_Click);
  Subscribe<msg::Event_ButtonMenu_Click>(Handle_Event_ButtonMenu_Click);
  Subscribe<msg::Event_FrameSubroom_Click>(Handle_Event_FrameSubroom_Click);
  Subscribe<msg::Event_Tutorial_Click>(Handle_Event_Tutorial_Click);
  Subscribe<msg::Event_HoHint_NoObjects>(Handle_Event_HoHint_NoObjects);
  Subscribe<msg::Event_DialogHo_Show>(Handle_Event_DialogHo_Show);
  Subscribe<msg::Event_DialogHo_Hide>(Handle_Event_DialogHo_Hide);
  Subscribe<msg::Event_PanelNotification_Click>(Handle_Event_PanelNotification_Click);

  Subscribe<msg::DeveloperKey>(HandleDeveloperKey);
  Subscribe<msg::ScreenModeToggled>(HandleScreenMode);
  Subscribe<msg::ApplicationClosing>([this](World& world) { HandleClosing(world); });
  Subscribe<msg::GotoMainMenu>(Forwarded("Go to main menu", &Rules::GotoMainMenu));
  Subscribe<msg::FullHideWait>(Forwarded("Full hide wait", &Rules::FullHideWait));
  Subscribe<msg::FullBack>(Forwarded("Full back", &Rules::FullBack));
  Subscribe<msg::ApplicationUnpaused>([](World& world) { world.trace.Debug("Application unpaused"); });
  // Goes to the bus directly, because Subscribe above would drop a report that arrives while no
  // world is running.
  platform_.bus.Subscribe<msg::ScriptErrorReport>(
      this, [this](const msg::ScriptErrorReport& report) { HandleScriptError(report.what); }, Lifetime::Application);
  if (platform_.device.IsAndroid()) Subscribe<msg::BackKey>([](World& world) { world.back_key.AndroidBackPressed(); });
  // A phone may end the game in the background without a word: what waits is written as it goes there.
  if (platform_.device.IsMobile()) {
    Subscribe<msg::ApplicationPaused>([](World& world) { world.profiles.SaveAllThatWaits(); });
  }
  // Without a world there is no profile to look after, so the quit is requested at once. With one,
  // the request is handed to BeforeClosing as a callback, and the quit waits until the profiles
  // call it.
  platform_.display.SetQuitAsker([this] {
    World* world = game_.CurrentWorld();
    if (!world) return platform_.display.RequestQuit();
    world->profiles.BeforeClosing([this] { platform_.display.RequestQuit(); });
  });
}

// The quit asker captures `this` as well, so it has to go together with the subscriptions. This
// runs on closing and again in the destructor, so it has to bear being called twice.
void MessageHandlers::UnubscribeEvents() {
  platform_.bus.UnsubscribeAll(this);
  platform_.display.SetQuitAsker({});
}

// The order matters: the subscriptions end before the rules wind up, so that no later message sets
// a handler to work on a closing world, and the save comes last, so that it takes in what the
// steps before it changed.
void MessageHandlers::HandleClosing(World& world) {
  world.game_modes.ApplicationClose();
  UnubscribeEvents();
  world.rules.Application_Closing();
  // What the player did since the last change of location would be lost otherwise, and so would what waits from a
  // save that failed, also in the menu.
  world.profiles.SaveAllThatWaits();
}

void MessageHandlers::HandleScriptError(const std::string& what) {
  // The exchange sets the flag and returns its old value. An error raised while a report is being
  // written finds it set and returns, so that reporting cannot call itself without end.
  if (std::exchange(bError_, true)) return;
  platform_.log.Write("Handle_Script_Error sError = ", TableToString(Value::Table{{"what", what}}));
  bError_ = false;
}

}  // namespace curio
