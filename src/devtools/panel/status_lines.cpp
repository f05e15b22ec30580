/*
 * Writes the panel's read-outs into their text objects. Room, lock and version are written when
 * asked for, the zone after a delay, and the frame rate by a timer that keeps starting itself
 * again. Init has to move both timers out of the panel before they are of use.
 */
#include "devtools/panel/status_lines.h"

#include "devtools/panel/decimals.h"
#include "platform/configuration.h"
#include "platform/display.h"
#include "platform/format.h"
#include "platform/overlay.h"

namespace curio {
namespace {

constexpr std::string_view FPS_TIMER = "tmr_cheater_fps";
constexpr double FPS_INTERVAL = 0.2;
constexpr std::string_view SUBROOM_TIMER = "tmr_cheater_subroom";
constexpr double SUBROOM_DELAY = 0.625;

}  // namespace

void StatusLines::Init() {
  // Inside the hidden panel they would stand still.
  Object(FPS_TIMER).AttachTo(OVERLAY_ROOT);
  Object(SUBROOM_TIMER).AttachTo(OVERLAY_ROOT);
  ShowVersion();
  // A timer that stands still is started. One that already plays gets a last reading and is
  // stopped.
  ShowFPS(!Object(FPS_TIMER)->playing);
}

// The timers now hang under the overlay instead of the panel, so they are deleted by name.
void StatusLines::Destroy() { Delete(FPS_TIMER, SUBROOM_TIMER); }

void StatusLines::ShowRoom(std::string_view room) const {
  Object("txt_cheater_current_room").RawText(room);
  UpdateSubroom("");
}

void StatusLines::StartUpdateSubroom(std::string_view zone) const {
  // The zone is copied, because the caller's text may be gone when the timer fires.
  Object(SUBROOM_TIMER).StartTimer(SUBROOM_DELAY, [this, zone = std::string(zone)] { UpdateSubroom(zone); });
}

void StatusLines::SetLock(bool locked) const {
  Object("spr_cheater_current_lock").Tint(locked ? Color{1, 0, 0} : Color{0, 1, 0});
}

void StatusLines::ShowVersion() const {
  const std::string engine = platform.configuration.ComponentVersion("engine");
  const std::string project = platform.configuration.ProjectVersion();
  // An empty project version reads as "ver: 1.0 / unknown".
  Object("txt_cheater_current_version").RawText(Cat("ver: ", engine, " / ", project.empty() ? "unknown" : project));
}

void StatusLines::ShowFPS(bool on) const {
  const Display& display = platform.display;
  Object("txt_cheater_current_fps")
      .RawText(Cat("fps: ", WithDecimals(display.FrameRate(), 1), "; draws: ", display.DrawCalls(), ";"));
  // Each tick comes back here with the same flag, which gives a new reading every 0.2 s. With the
  // flag off, one reading is written and the timer stops.
  Object(FPS_TIMER).StartTimer(FPS_INTERVAL, [this, on] { ShowFPS(on); }).Playing(on);
}

void StatusLines::UpdateSubroom(std::string_view zone) const { Object("txt_cheater_current_subroom").RawText(zone); }

}  // namespace curio
