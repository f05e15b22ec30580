/*
 * Starts, paces and stops runs that play the loaded chapter. BotStart makes a new BotRun and takes
 * its first step at once; each step makes one pass, whose answer decides whether the next step is
 * delayed, a dialog is clicked away first, or the run stops. running_ says that the bot has
 * control, while pass_due_ can outlast it, until the step still waiting has come round. Scripts
 * reach all this through the operations exposed under "cheater.".
 */
#include "devtools/bot/bot.h"

#include "devtools/bot/bot_log.h"
#include "devtools/bot/bot_run.h"
#include "devtools/bot/botcontroller_impl.h"
#include "devtools/cheater_profile.h"
#include "framework/core/chapter_loader.h"
#include "framework/core/navigation.h"
#include "framework/core/trace.h"
#include "framework/interface/inventory.h"
#include "framework/interface/task_list.h"
#include "framework/rules/delays.h"
#include "framework/rules/locks.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/messages.h"
#include "platform/pointer.h"

namespace curio {
namespace {

constexpr std::string_view SELF_START_TIMER = "tmr_bot_self_start";
constexpr double SELF_START_DELAY = 0.5;
constexpr double DIALOG_DELAY = 1;
constexpr double FUNCTION_KEYS = 12;

Vec2 PointOf(const Value& point) {
  // y is read only where x was a number, so the one check on y covers a wrong length and a wrong
  // item alike: {512, 300} passes, {512} throws.
  const auto x = point.Items().size() == 2 ? point.Items().front().AsNumber() : std::nullopt;
  const auto y = x ? point.Items().back().AsNumber() : std::nullopt;
  if (!y) throw ScriptError("a point is written {x, y}");
  return {*x, *y};
}

// Script text has no result, so such a handler always counts as dealing with the situation.
BotHandlers::Handler HandlerOf(ScriptTable& scripts, const std::optional<std::string>& script_text) {
  if (!script_text) return {};
  // Compiled once, when the handler is registered, and not at each call.
  return [run = scripts.Compile(*script_text)] {
    Call(run);
    return true;
  };
}

}  // namespace

Bot::Bot(World& world) : Module(world), mouse(world), handlers(platform) {}

Bot::~Bot() {
  // Test mode and the drag override are set on the platform, not on this object, so a bot that
  // goes in mid-run has to undo them. After Destroy or BotStop running_ is already false.
  if (running_) HandBackControl();
}

void Bot::BotInit() {
  // Comes first, since the self-start below depends on BOT_START.
  settings = BotSettings::Read(platform.configuration);
  ExposeOperations();
  botcontroller_impl::Init(world, handlers);
  if (settings.BOT_START > 0) BotForceStart();
}

void Bot::Destroy() {
  // The timer's callback holds this bot, so a self-start that is still waiting goes with it.
  self_start_timer_.Delete();
  if (running_) HandBackControl();
}

void Bot::ExposeOperations() {
  Expose("cheater.BotStop", [this] { BotStop(); });
  Expose("cheater.BotRestartCurrentLevel", [this] { BotRestartCurrentLevel(); });

  Expose("cheater.BotMouseDown", [this](const Value& point) { mouse.BotMouseDown(PointOf(point)); });
  Expose("cheater.BotMouseUp", [this](const Value& point) { mouse.BotMouseUp(PointOf(point)); });
  Expose("cheater.BotMouseClick", [this](const Value& point) { mouse.BotMouseClick(PointOf(point)); });
  Expose("cheater.BotMouseMove", [this](const Value& point) { mouse.BotMouseMove(PointOf(point)); });
  Expose("cheater.BotMouseLeave", [this](const Value& point) { mouse.BotMouseLeave(PointOf(point)); });
  Expose("cheater.BotMouseDragDrop",
         [this](const Value& take, const Value& drop) { mouse.BotMouseDragDrop(PointOf(take), PointOf(drop)); });

  // The four registries differ only in the member function that takes the handler, so it is passed
  // in as a pointer.
  const auto expose_registry = [this](const char* name, auto add) {
    Expose(name, [this, add](const std::string& step, const std::optional<std::string>& script_text) {
      (handlers.*add)(step, HandlerOf(platform.scripts, script_text));
    });
  };
  expose_registry("cheater.AddStackHandler", &BotHandlers::AddStackHandler);
  expose_registry("cheater.AddForceHandler", &BotHandlers::AddForceHandler);
  expose_registry("cheater.AddActionHandler", &BotHandlers::AddActionHandler);
  expose_registry("cheater.AddLockHandler", &BotHandlers::AddLockHandler);
}

// From the menu this jumps into the chapter, whose own bot then comes here again.
void Bot::BotForceStart() {
  const auto start = [this] {
    if (world.navigation.GetCurrentRoom()) return BotStart();
    // BOT_START also picks the function key: 3 sends F3. Past 12 there is no such key, and the bot
    // starts only if a room is already open.
    if (settings.BOT_START > FUNCTION_KEYS) return;
    EnsureCheaterProfile(world);
    Send(msg::DeveloperKey{KEY_F1 - 1 + static_cast<int>(settings.BOT_START)});
  };
  world.delays.DelayFunc(SELF_START_DELAY, start, {}, SELF_START_TIMER);
  self_start_timer_ = Object(SELF_START_TIMER);
}

void Bot::BotStart() {
  // While a step of the last run is waiting, a new start would leave two chains of steps running
  // side by side. The menu has no chapter game to give to BotRun.
  if (running_ || pass_due_ || !world.chapter.game) return;
  world.inventory.InventoryAutoHideSet(false);
  run_ = std::make_unique<BotRun>(world, *world.chapter.game, *this);
  run_->traveller.Init();

  // BotStep returns at once unless this is set, and the first step is taken within this call.
  running_ = true;
  platform.SetTestMode(true, settings.BOT_SPEED);
  world.trace.LogStamped({"BotStart", platform.Speed(), world.navigation.GetCurrentRoom().value_or("nil")});
  BotDisableObjDoNotDrop(true);
  BotStep();
}

void Bot::BotStop() {
  BotLog(platform, "BotStop");
  BotMakeScreenshot(platform);
  HandBackControl();
  // A run that was set to start by itself also closes the game when it stops.
  if (settings.BOT_START > 0) platform.display.RequestQuit();
}

void Bot::Toggle() {
  // When Pass leaves by an exception, no next step is armed, so nothing else would clear these
  // flags. With both cleared, BotStart goes ahead and makes a new run.
  if (!pass_ended_) running_ = pass_due_ = false;
  running_ ? BotStop() : BotStart();
}

void Bot::BotRestartCurrentLevel() {
  const std::string chapter = world.chapter.SavedChapter(world.profile_state.currentprogress);
  BotStop();
  world.chapter.LevelSwitch(chapter);
}

void Bot::BotStepHo() {
  const std::vector<HoHintTarget> hint = world.task_list.TaskPanelGetHoHint();
  if (hint.empty() || hint.size() > 2) return;
  const ObjectRef first = Object(hint.front().obj_name);
  // Two targets mean dragging the first onto the second, but only if the first can be dragged;
  // otherwise the first is clicked.
  if (hint.size() == 2 && first->draggable) return mouse.TryObjDragDrop(hint.front().obj_name, hint.back().obj_name);
  mouse.MoveAndClick(first.GamePos());
}

void Bot::BotStep() {
  // For a stopped bot this is the step that was still waiting: it clears the flag, and BotStart
  // works again.
  pass_due_ = running_;
  if (!running_) return;

  pass_ended_ = false;
  const BotRun::Next next = run_->Pass();
  pass_ended_ = true;
  switch (next) {
    case BotRun::Next::Wait: return BotStepWait();
    case BotRun::Next::DismissDialog: return DismissDialog();
    // No further step is armed after a stop, so the flag is cleared here and not by the next
    // BotStep.
    case BotRun::Next::Stop: pass_due_ = false; return BotStop();
  }
}

void Bot::BotStepWait() {
  world.delays.DelayFunc(settings.BOT_STEP_WAIT, [this] { BotStep(); });
}

// The completion dialog of a hidden-object scene needs a moment before a click closes it.
void Bot::DismissDialog() {
  // The callback does not look at running_, so the lock is lifted even if the bot is stopped
  // during the delay.
  BotLock(true);
  world.delays.DelayFunc(DIALOG_DELAY, [this] {
    BotLock(false);
    mouse.BotMouseClick(FIELD_CENTER);
    BotStepWait();
  });
}

void Bot::BotLock(bool state) { world.locks.CustomLock(state, "bot_lock_now"); }

// A drag that the game started would stick to a pointer that the bot needs for other things.
void Bot::BotDisableObjDoNotDrop(bool disable) {
  platform.pointer.start_drag_override = {};
  // A function that does nothing takes the place of starting a drag; an empty one means no
  // override.
  if (disable) platform.pointer.start_drag_override = [](const ObjectRef&) {};
}

void Bot::HandBackControl() {
  // pass_due_ is left alone, because a delayed step may still be waiting.
  running_ = false;
  BotDisableObjDoNotDrop(false);
  platform.SetTestMode(false);
}

}  // namespace curio
