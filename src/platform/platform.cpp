/*
 * Builds the services as one block, moves game time forward in steps, and runs handlers so that
 * the exceptions they throw become reports. Tick flushes what is pending and then takes its steps,
 * each of which ends with another flush. Flush carries out deferred work and level switches, but
 * does nothing while dispatch_depth_ shows that a handler is running. So SwitchLevel only keeps
 * the text, and StartLevel clears the old level once no handler is using it.
 */
#include "platform/platform.h"

#include <cmath>
#include <utility>

#include "platform/assets.h"
#include "platform/clock.h"
#include "platform/configuration.h"
#include "platform/deferred.h"
#include "platform/device.h"
#include "platform/device_bridge.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/format.h"
#include "platform/keyboard.h"
#include "platform/log.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/mover.h"
#include "platform/object.h"
#include "platform/platform_options.h"
#include "platform/pointer.h"
#include "platform/profile_store.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/script_table.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/strings.h"

namespace curio {
namespace {

constexpr double LEVEL_END_FADE = 0.3;

Device DeviceFor(const PlatformOptions& options) {
  const std::optional<PlatformKind> kind = ParsePlatformKind(options.platform_name);
  if (!kind) throw std::invalid_argument(Cat("unknown platform '", options.platform_name, "'"));
  return {.platform = *kind, .developer_build = options.developer, .editor_mode = options.developer && options.editor};
}

// A folder that cannot be read, or that this game could not lock, is used as one that another game holds: nothing can
// be saved in the place of what it may hold, nor beside another game that may be saving there.
FolderUse FolderUseOf(const FolderLock& lock, const Log& log) {
  // Tested first, so a folder held elsewhere gives Shared with no error in the log, even if it
  // cannot be read either.
  if (lock.HeldElsewhere()) return FolderUse::Shared;
  const std::error_code unreadable = lock.Opened().Unreadable();
  if (unreadable) {
    log.Error("cannot read the saves in ", lock.Opened().Path(), ": ", unreadable.message(),
              "; nothing is saved there until the game closes");
    return FolderUse::Unreadable;
  }
  if (lock.Hold() == FolderLock::State::Held) return FolderUse::Own;
  log.Error("cannot make sure that no other game saves in ", lock.Opened().Path(), ": ", lock.Trouble(),
            "; nothing is saved there until the game closes");
  return FolderUse::Unlocked;
}

}  // namespace

// Members are built in the order of their declaration, whatever the order of the initializer list,
// and destroyed in reverse, so a service has to stand below those that its constructor takes. The
// Platform passed to scene, pointer, keyboard and mover has not bound its references yet, so their
// constructors must not use them.
struct Platform::Services {
  Services(Platform& platform, const PlatformOptions& options, Log given_log)
      : log(std::move(given_log)),
        random(options.seed),
        assets(options.assets_folder),
        folder_lock(options.profiles_folder),
        folder_use(FolderUseOf(folder_lock, log)),
        profiles(folder_lock.Opened(), log, folder_use),
        settings(folder_lock.Opened(), log, profiles.Use(), &profiles.Failures()),
        device(DeviceFor(options)),
        scene(platform),
        pointer(platform),
        keyboard(platform),
        mover(platform) {
    // Done in the body because settings is built from the use and failure count of profiles, and
    // so does not exist while profiles is being built.
    profiles.KeepOptions(settings);
  }

  Log log;  // first, for what the others log as they start
  Random random;
  Clock clock;
  Deferred deferred;
  MessageBus bus;
  ScriptTable scripts;
  Assets assets;
  Fonts fonts{assets};
  Strings strings{assets};
  Configuration configuration;
  FolderLock folder_lock;  // before the files that it guards
  FolderUse folder_use;
  ProfileStore profiles;
  Settings settings;  // counts its failed saves with the profiles', and waits with them to be written
  Device device;
  Display display{settings, bus};
  Shell shell{assets, configuration, log};
  DeviceBridge bridge{bus, deferred, settings, display, shell, strings};
  Sound sound{settings};
  Scene scene;
  Pointer pointer;
  Keyboard keyboard;
  Mover mover;
};

Platform::Platform(const PlatformOptions& options) : Platform(options, Log{}) {}

// services_ is declared first in the class, so the block exists before the references below bind
// to its parts.
Platform::Platform(const PlatformOptions& options, Log given_log)
    : services_(std::make_unique<Services>(*this, options, std::move(given_log))),
      log(services_->log),
      random(services_->random),
      clock(services_->clock),
      deferred(services_->deferred),
      bus(services_->bus),
      scripts(services_->scripts),
      assets(services_->assets),
      fonts(services_->fonts),
      strings(services_->strings),
      configuration(services_->configuration),
      settings(services_->settings),
      profiles(services_->profiles),
      device(services_->device),
      bridge(services_->bridge),
      display(services_->display),
      shell(services_->shell),
      sound(services_->sound),
      scene(services_->scene),
      pointer(services_->pointer),
      keyboard(services_->keyboard),
      mover(services_->mover) {
  configuration.Load(assets);
}

Platform::~Platform() = default;

const Folder& Platform::SavesFolder() const { return services_->folder_lock.Opened(); }

void Platform::Tick() {
  Flush();
  // Test mode takes more steps, not longer ones, so that things happen in the same order at any speed.
  const double speed = speed_;
  // A speed of 2.5 gives 3 steps of 2.5 / 3 of a tick each, and 0.5 gives one step of half a tick.
  // Both count and length hold for the whole tick, even if a handler changes the speed.
  const int steps = std::max(1, static_cast<int>(std::ceil(speed)));
  for (int i = 0; i < steps; ++i) Step(TICK_SECONDS * speed / steps);
}

void Platform::Step(double seconds) {
  clock.Tick(seconds);
  sound.Tick(seconds);
  scene.Tick(seconds);
  mover.Tick(seconds);
  pointer.UpdateHover();
  Flush();
}

void Platform::Dispatch(Callback handler) {
  if (!handler) return;
  ++dispatch_depth_;
  try {
    handler();
  } catch (const std::exception& error) {
    ReportError(error.what());
  }
  --dispatch_depth_;
}

// Only a handler that throws pays for being named.
void Platform::Dispatch(Callback handler, const ObjectRef& object, const char* what) {
  if (!handler) return;
  ++dispatch_depth_;
  try {
    handler();
  } catch (const PlacedScriptError& error) {
    // Caught ahead of the general case, so that its message goes out as it is, with no place or
    // object added.
    ReportError(error.what());
  } catch (const std::exception& error) {
    // The handler may have deleted its object, which then has neither place nor name to report.
    // Otherwise the report reads like "in the chapter 'level1', a press on spr_door: " and then
    // the error.
    const std::string place = place_of && object ? place_of(object) : std::string();
    const std::string whose = object ? Cat(what, " ", object->name) : Cat(what, " an object that it deleted");
    ReportError(Cat(place, place.empty() ? "" : ", ", whose, ": ", error.what()));
  }
  --dispatch_depth_;
}

void Platform::ReportError(const std::string& what) {
  // A listener of the report may throw too, which leads back here. That second error is dropped,
  // or the two could go on without end.
  if (std::exchange(reporting_, true)) return;
  log.Error(what);
  Dispatch([&] { bus.Send(msg::ScriptErrorReport{what}); });
  reporting_ = false;
}

void Platform::SwitchLevel(std::string start_text) { next_level_ = std::move(start_text); }

void Platform::Flush() {
  if (dispatch_depth_ > 0) return;
  while (next_level_ || !deferred.IsEmpty()) {
    // Deferred work goes before a level switch, and the loop runs until neither is left, as each
    // can bring about more of both.
    if (!deferred.IsEmpty()) {
      Dispatch([this] { deferred.RunAll(); });
    } else {
      // next_level_ is emptied before the level starts, so a switch that the start text asks for
      // is kept for the next round.
      StartLevel(*std::exchange(next_level_, std::nullopt));
    }
  }
}

void Platform::StartLevel(const std::string& start_text) {
  // Runs while the level's objects and subscriptions still stand. Work that it defers is cleared
  // right after, and so never runs.
  Dispatch(on_level_end);
  deferred.Clear();
  bus.EndLevel();
  scripts.EndLevel();
  sound.StopAll(LEVEL_END_FADE);  // the next level does not know these, and could never stop them
  mover.Reset();
  pointer.Reset();
  scene.Reset();
  fatal_error.reset();

  loading_ = true;
  Dispatch([&] {
    try {
      scripts.Run(start_text);
    } catch (const std::exception& error) {
      fatal_error = error.what();
      // fatal_error is already set when Dispatch catches this and reports it, so listeners to the
      // report can see it.
      throw;
    }
  });
  loading_ = false;
  if (!fatal_error) Dispatch([this] { bus.Send(msg::LoadingComplete{}); });
}

}  // namespace curio
