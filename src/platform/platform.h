#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/callback.h"

namespace curio {

class Assets;
class Clock;
class Configuration;
class Deferred;
class DeviceBridge;
class Display;
class Folder;
class Fonts;
class Keyboard;
class Log;
class MessageBus;
class Mover;
class ObjectRef;
class Pointer;
class ProfileStore;
class Random;
class Scene;
class ScriptTable;
class Settings;
class Shell;
class Sound;
class Strings;
struct Device;
struct PlatformOptions;

inline constexpr double TICK_SECONDS = 1.0 / 60;
inline constexpr double TIME_EPSILON = 1e-9;  // thirty ticks must add up to half a second

// Everything that the game logic runs on. It is headless and deterministic: time passes only in Tick. Include the
// header of each service you use.
class Platform {
  struct Services;
  std::unique_ptr<Services> services_;

 public:
  explicit Platform(const PlatformOptions& options);
  // With the log as given, sinks and all, so that what the services log as they start (the saves that they read, say)
  // goes where every later line goes.
  Platform(const PlatformOptions& options, Log log);
  ~Platform();

  void Tick();

  // Runs a handler, reporting what it throws as a script error. The platform dispatches every handler this way.
  void Dispatch(Callback handler);
  // The same for a handler of an object, such as the one of a press: the report says whose it was, as "a press on"
  // (`what`) the object, in the place that `place_of` names.
  void Dispatch(Callback handler, const ObjectRef& object, const char* what);
  void ReportError(const std::string& what);
  // Where an object belongs, for the reports of its handlers: "in the chapter 'level1', rm_street". Asked only once
  // one has thrown.
  std::function<std::string(const ObjectRef&)> place_of;

  // Once the running handler has returned: ends the level (on_level_end, then its objects, subscriptions and script
  // entries) and runs the start text. The first level is started this way too.
  void SwitchLevel(std::string start_text);
  // Carries out a pending level switch and the deferred work. Tick does so; call it after input, outside any handler.
  void Flush();
  // True while a start text runs.
  bool IsLoading() const { return loading_; }
  // From the moment a level switch is asked for until the next level's start text has run.
  bool IsSwitchingLevel() const { return next_level_ || loading_; }
  Callback on_level_end;

  // Test mode: game time runs `speed` times as fast.
  void SetTestMode(bool on, double speed = 1) { speed_ = on ? speed : 1; }
  double Speed() const { return speed_; }

  // A failure that leaves no level to play; the window shows it until the next level switch.
  std::optional<std::string> fatal_error;

  // The folder of the profiles as it was opened at the start, whatever has become of its path since; none where they
  // are kept in memory only.
  const Folder& SavesFolder() const;

  Log& log;
  Random& random;
  Clock& clock;
  Deferred& deferred;
  MessageBus& bus;
  ScriptTable& scripts;
  Assets& assets;
  Fonts& fonts;
  Strings& strings;
  Configuration& configuration;
  Settings& settings;
  ProfileStore& profiles;
  Device& device;
  DeviceBridge& bridge;
  Display& display;
  Shell& shell;
  Sound& sound;
  Scene& scene;
  Pointer& pointer;
  Keyboard& keyboard;
  Mover& mover;

 private:
  void Step(double seconds);
  void StartLevel(const std::string& start_text);

  std::optional<std::string> next_level_;
  double speed_ = 1;
  bool loading_ = false;
  bool reporting_ = false;
  int dispatch_depth_ = 0;
};

}  // namespace curio
