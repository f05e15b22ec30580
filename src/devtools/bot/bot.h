#pragma once

#include <memory>
#include <optional>
#include <string>

#include "devtools/bot/bot_handlers.h"
#include "devtools/bot/bot_mouse.h"
#include "devtools/bot/bot_settings.h"

namespace curio {

class BotRun;

// The walkthrough bot, which plays the loaded chapter by itself along the hint records. This class starts, paces and
// stops it; what each pass does is up to BotRun. The cheat panel makes one with `world.Add<Bot>()`.
class Bot : public Module {
 public:
  explicit Bot(World& world);
  ~Bot() override;

  // Reads the settings, and starts by itself if they say so.
  void BotInit();
  // Ends a run quietly: no screenshot, no quitting.
  void Destroy();

  // Does nothing in the menu chapter, nor while a pass of the last run is still due.
  void BotStart();
  void BotStop();
  // Starts a stopped bot and stops a running one. One whose last pass broke off starts afresh.
  void Toggle();
  bool IsRunning() const { return running_; }
  void BotRestartCurrentLevel();

  // Does what the hint of a hidden-object scene would point at, whether the bot runs or not.
  void BotStepHo();

  BotSettings settings;
  BotMouse mouse;
  BotHandlers handlers;
  std::optional<std::string> prg_previous;  // the step last worked on, in any run

 private:
  void ExposeOperations();
  void BotForceStart();
  void BotStep();
  void BotStepWait();
  void DismissDialog();
  void BotLock(bool state);
  void BotDisableObjDoNotDrop(bool disable);
  void HandBackControl();

  std::unique_ptr<BotRun> run_;
  ObjectRef self_start_timer_;
  bool running_ = false;
  bool pass_due_ = false;  // or under way
  bool pass_ended_ = true;
};

}  // namespace curio
