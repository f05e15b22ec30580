/*
 * Fades the overlay in over the port's other content with a spinner that turns without end, and on
 * hiding drops its input first and fades it out.
 */
#include "port/loading_overlay.h"

#include <numbers>

#include "platform/log.h"
#include "port/layout.h"
#include "port/root.h"

namespace curio::port {
namespace {

constexpr std::string_view OVERLAY = "port_loading";
constexpr double OVERLAY_Z = 99;
constexpr double ANIM_TIME = 0.3;
constexpr double TURN_TIME = 2;

Keys Fade(double from, double to) { return Eased(Curve::EaseOut, {{0, from}, {ANIM_TIME, to}}); }

}  // namespace

void LoadingOverlay::Init() {
  if (!Object(PORT_ROOT)) platform.log.Write("port_loading Init not obj port_common");
  Object(OVERLAY).AttachTo(PORT_ROOT).Z(OVERLAY_Z);
  FitToDevice(platform, Object("obj_port_loading_wrapper"), Object("spr_port_loading_back"));
}

void LoadingOverlay::Show(std::string_view) {
  Object(OVERLAY).Enabled(true).Animate(Property::Alpha, Fade(0, 1));
  // One lap is a full turn, so its last angle looks the same as its first and the loop shows no
  // jump.
  Object("spr_port_loading")
      .Animate(Property::Angle, {{0, 0}, {TURN_TIME, -2 * std::numbers::pi}}, Playback{.loop = true});
}

void LoadingOverlay::Hide() { Object(OVERLAY).Input(false).Animate(Property::Alpha, Fade(1, 0)); }

}  // namespace curio::port
