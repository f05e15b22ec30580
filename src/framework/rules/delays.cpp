/*
 * Runs callbacks after a delay by means of timer objects in the scene. DelayFunc creates a timer
 * for each call and deletes it at the end, and AnimDelay builds on it to start an animation late.
 * PlayTimer instead uses one fixed name, through which StopTimer and SetTimerActive find the timer
 * again.
 */
#include "framework/rules/delays.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/object_names.h"
#include "framework/rules/locks.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr std::string_view SHARED_TIMER = "tmr_common_anm";

}  // namespace

void Delays::Init() {
  for (const std::string hub : {"common_impl.", "cmn."}) {
    Expose(hub + "DelayFunc", [this](double seconds, const std::string& script_text) {
      // The text is compiled at the call, not when the time is up.
      DelayFunc(seconds, platform.scripts.Compile(script_text));
    });
  }
  Expose("cmn.AnimDelay", [this](const std::string& animation, double delay, const std::string& script_text) {
    AnimDelay(animation, delay, platform.scripts.Compile(script_text));
  });
}

void Delays::DelayFunc(double seconds, Callback endfunc, std::string_view attach_obj, std::string_view tmr_name) {
  // Gives unnamed timers distinct names, so that several delays can run at once.
  ++count_;
  const std::string name = tmr_name.empty() ? Cat("tmr_delayfunc_timer_", count_) : std::string(tmr_name);
  const ObjectRef timer = scene.Create(Kind::Timer, name, attach_obj.empty() ? CMN_TIMERS : attach_obj);
  timer.StartTimer(seconds, [timer, endfunc = std::move(endfunc)] {
    // Deleted before the callback, which may then start a new delay under the same name.
    timer.Delete();
    Call(endfunc);
  });
}

void Delays::PlayTimer(Callback endfunc, double seconds) {
  scene.Create(Kind::Timer, SHARED_TIMER, CMN_TIMERS).OnEnd(std::move(endfunc)).StartTimer(seconds);
}

void Delays::StopTimer() {
  if (const ObjectRef timer = Object(SHARED_TIMER)) timer.Playing(false);
}

void Delays::SetTimerActive(bool active) {
  if (const ObjectRef timer = Object(SHARED_TIMER)) timer.Active(active);
}

void Delays::AnimDelay(std::string_view animation, double delay, Callback endfunc) {
  const ObjectRef clip = Object(animation);
  // Leaves before the lock is taken, since no timer would follow.
  if (!clip) return;
  clip.Active(true);
  world.locks.Lock(true);
  const auto start = [clip, endfunc = std::move(endfunc)] { clip.Alpha(1).OnEnd(endfunc).Frame(0).Playing(true); };
  // The timer hangs on the animation and shares its name: "anm_door" gives "tmr_door".
  DelayFunc(delay, start, animation, "tmr_" + BareName(animation));
}

}  // namespace curio
