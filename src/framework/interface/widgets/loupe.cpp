/*
 * Fades a magnifier lens in and out over the current location and lends it that location's hidden
 * layer meanwhile. Show attaches the layer to the lens; Hide, once its fade ends, disables the
 * layer and leaves it to the subclass to put away. Dragging goes to script handlers whose names
 * are built from the constructor's prefix.
 */
#include "framework/interface/widgets/loupe.h"

#include "framework/core/room_switcher.h"
#include "framework/interface/game_widgets.h"
#include "framework/rules/audio.h"
#include "framework/rules/close_ups.h"
#include "framework/rules/steps.h"
#include "platform/display.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr double SHOW_ANIM_TIME = 0.3;
constexpr double HUM_FADE_TIME = 0.5;
constexpr std::string_view HUM = "common/audio/level1/aud_device_env";

Keys LensFade(double from, double to) { return Eased(Curve::EaseOut, {{0, from}, {SHOW_ANIM_TIME, to}}); }

}  // namespace

// The prefix "Loupe" gives handlers such as "common_impl.LoupeStartDrag()".
Lens::Lens(World& world, std::string_view kind, std::string_view handlers)
    : Widget(world, Cat("int_", kind)), kind_(kind), handlers_(Cat("common_impl.", handlers)) {}

// A lens keeps the depth that its scene file gives it.
void Lens::Init(double /*z*/) {
  Root().AttachTo(INTERFACE_HUB);
  Object(Cat("obj_", Name(), "_drag"))
      .Draggable(true)
      .BindScript(On::DragStart, handlers_ + "StartDrag()")
      .BindScript(On::Drag, handlers_ + "Drag()")
      .BindScript(On::Drop, handlers_ + "DragDrop()");
}

void Lens::Show() {
  const std::string& location = world.room.GetCurrent();
  if (!Contains(location, "rm_") || !world.game_widgets.GetCurrentInv().empty()) return;

  show = true;
  const ObjectRef lens = Object("obj_" + Name()).Enabled(true);
  // Loupeext puts its layer away shifted by WIDE_MARGIN, so X must return to 0 here.
  if (const ObjectRef layer = Layer(location)) layer.AttachTo(lens).Enabled(true).X(0);
  lens.Animate(Property::Alpha, LensFade(0, 1),
               [this] { world.audio.PlayAudio(AudioType::Env, HUM, {.loop = true, .fade = HUM_FADE_TIME}); });
}

void Lens::Hide() {
  const ObjectRef lens = Object("obj_" + Name());
  // All cleanup waits for the fade's end, so show stays true until then. The location is read at
  // that moment too, not when Hide was called.
  lens.Animate(Property::Alpha, LensFade(1, 0), [this, lens] {
    world.audio.StopAudio(AudioType::Env, HUM, HUM_FADE_TIME);
    show = false;
    lens.Enabled(false);
    const std::string location = world.room.GetCurrent();
    if (const ObjectRef layer = Layer(location)) PutLayerAway(layer.Enabled(false), location);
  });
}

// In "rm_terrace" the kind "loupe" gives "rm_terrace_loupe". A location without such an object
// yields an empty reference, which both callers test.
ObjectRef Lens::Layer(std::string_view location) const { return Object(Cat(location, "_", kind_)); }

void Loupe::PutLayerAway(const ObjectRef& layer, const std::string& location) { layer.AttachTo(location); }

void Loupeext::PutLayerAway(const ObjectRef& layer, const std::string& location) {
  layer.Detach().X(Display::WIDE_MARGIN);
  if (Contains(location, "livingroom") && world.steps.IsEventDone("vid_livingroom_loupe")) {
    world.close_ups.ShowDeployInv("inv_cubiccassette");
  }
}

}  // namespace curio
