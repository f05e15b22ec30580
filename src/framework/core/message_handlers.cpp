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

void Handle_Event_ButtonLock_Click(World& world) {
  world.inventory.InventoryAutoHideSet(!world.inventory.InventoryAutoHideGet());
  world.puzzle_buttons.ButtonLock_Click();
}

void Handle_Event_ButtonMenu_Click(World& world) {
  world.puzzle_buttons.ButtonMenu_Click();
  world.dialogs.DialogWindowShow(OptionsDialog::NAME, "game", ShowFrom::Pointer);
}

void Handle_Event_FrameSubroom_Click(World& world) {
  world.navigation.CloseSubRoom();
  world.puzzle_buttons.FrameSubroom_Click();
  world.hud.CheaterUpdateSubroom("");
}

void HandleDeveloperKey(World& world, const msg::DeveloperKey& key) {
  world.chapter.JumpByKey(key.code);
  world.rules.CheaterKeyPress(key.code);
}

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

auto Forwarded(const char* what, void (Rules::*hook)()) {
  return [what, hook](World& world) {
    world.trace.Debug(what);
    (world.rules.*hook)();
  };
}

}  // namespace

MessageHandlers::MessageHandlers(Game& game, Platform& platform) : game_(game), platform_(platform) {
  SubscribeWidgetEvents();
  SubscribePlatformEvents();
}

// The handler takes the world, and the message if it needs it.
template <class Message, class Handler>
void MessageHandlers::Subscribe(Handler handler) {
  const auto deliver = [this, handler]([[maybe_unused]] const Message& message) {
    World* world = game_.CurrentWorld();
    if (!world) return;
    if constexpr (std::is_invocable_v<Handler, World&>) {
      handler(*world);
    } else {
      handler(*world, message);
    }
  };
  platform_.bus.Subscribe<Message>(this, deliver, Lifetime::Application);
}

void MessageHandlers::SubscribeWidgetEvents() {
  Subscribe<msg::Event_ButtonGuide_Click>(Handle_Event_ButtonGuide_Click);
  Subscribe<msg::Event_ButtonHint_Click>(
      [](World& world, const auto& click) { world.hints.ButtonHint_Click(click.hint_state); });
  Subscribe<msg::Event_ButtonInfo_Click>([](World& world) { world.puzzle_buttons.ButtonInfo_Click(); });
  Subscribe<msg::Event_ButtonReset_Click>([](World& world) { world.puzzle_buttons.ButtonReset_Click(); });
  Subscribe<msg::Event_ButtonSkip_Click>(
      [](World& world, const auto& click) { world.puzzle_buttons.ButtonSkip_Click(click.skip_ready); });
  Subscribe<msg::Event_ButtonLock_Click>(Handle_Event_ButtonLock_Click);
  Subscribe<msg::Event_ButtonMap_Click>([](World& world) { world.puzzle_buttons.ButtonMap_Click(); });
  Subscribe<msg::Event_ButtonMenu_Click>(Handle_Event_ButtonMenu_Click);
  Subscribe<msg::Event_FrameSubroom_Click>(Handle_Event_FrameSubroom_Click);
  Subscribe<msg::Event_Tutorial_Click>(
      [](World& world, const auto& click) { world.tutorial.Tutorial_Click(click.button_id); });
  Subscribe<msg::Event_HoHint_NoObjects>([](World& world) { world.hint_effects.HoHint_NoObjects(); });
  Subscribe<msg::Event_DialogHo_Show>(
      [](World& world, const auto& event) { world.searches.DialogHo_Show(event.ho_name.value_or("")); });
  Subscribe<msg::Event_DialogHo_Hide>(
      [](World& world, const auto& event) { world.searches.DialogHo_Hide(event.ho_name.value_or("")); });
  Subscribe<msg::Event_PanelNotification_Click>(
      [](World& world, const auto& click) { world.gates.PanelNotification_Click(click.notification_type); });
}

void MessageHandlers::SubscribePlatformEvents() {
  Subscribe<msg::DeveloperKey>(HandleDeveloperKey);
  Subscribe<msg::ScreenModeToggled>(HandleScreenMode);
  Subscribe<msg::ApplicationClosing>([this](World& world) {
    world.game_modes.ApplicationClose();
    UnsubscribeEvents();
    world.rules.Application_Closing();
    // Only a chapter that has loaded its profile holds anything worth saving.
    if (world.chapter.current) world.profiles.Save();
  });
  Subscribe<msg::GotoMainMenu>(Forwarded("Go to main menu", &Rules::GotoMainMenu));
  Subscribe<msg::FullHideWait>(Forwarded("Full hide wait", &Rules::FullHideWait));
  Subscribe<msg::FullBack>(Forwarded("Full back", &Rules::FullBack));
  Subscribe<msg::ApplicationUnpaused>([](World& world) { world.trace.Debug("Application unpaused"); });
  platform_.bus.Subscribe<msg::ScriptErrorReport>(
      this, [this](const msg::ScriptErrorReport& report) { HandleScriptError(report.what); }, Lifetime::Application);
  if (platform_.device.IsAndroid()) Subscribe<msg::BackKey>([](World& world) { world.back_key.AndroidBackPressed(); });
}

void MessageHandlers::UnsubscribeEvents() { platform_.bus.UnsubscribeAll(this); }

void MessageHandlers::HandleScriptError(const std::string& what) {
  if (std::exchange(writing_error_, true)) return;
  platform_.log.Write("Handle_Script_Error sError = ", TableToString(Value::Table{{"what", what}}));
  writing_error_ = false;
}

}  // namespace curio
