/*
 * Loads the spinner's scene, hangs it under the part's root and turns its sprite by 6.28 radians
 * every 2 seconds, endlessly.
 */
#include "framework/interface/widgets/loading.h"

namespace curio {
namespace {

constexpr double TURN_TIME = 2;
constexpr double FULL_TURN = 6.28;

}  // namespace

void Loading::Init() {
  scene.Load("assets/shared/interface/int_loading");
  Object("int_loading_impl").AttachTo(Root());
  Object("spr_int_loading_anm")
      .Animate(Property::Angle, {{0, 0}, {TURN_TIME, FULL_TURN}}, Playback{.loop = true, .relative = true});
}

}  // namespace curio
