#include "framework/rules/interface_toggle.h"

#include <array>

#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/interface.h"
#include "framework/rules/locks.h"

namespace curio {
namespace {

constexpr std::array CONTROLS{InterfaceWidget::Inventory, InterfaceWidget::BtnHint, InterfaceWidget::BtnMap,
                              InterfaceWidget::BtnMenu, InterfaceWidget::BtnGuide};
constexpr std::array<std::string_view, 2> ZONE_DISPLAY{"int_frame_subroom", "subroom"};
constexpr double FADE_TIME = 0.3;

void FadeOut(const ObjectRef& object, Callback on_end = {}) {
  object.Input(false).Animate(Property::Alpha, {{0, 1}, {FADE_TIME, 0}}, std::move(on_end));
}

void FadeIn(const ObjectRef& object) { object.Input(true).Animate(Property::Alpha, {{0, 0}, {FADE_TIME, 1}}); }

}  // namespace

void InterfaceToggle::InterfaceSetVisible(bool visible) {
  for (const InterfaceWidget type : CONTROLS) {
    const Widget* control = world.interface.Find(type);
    if (!control) continue;
    if (visible) {
      control->Root().StopAnimation(Property::Alpha).Input(true).Visible(true).Alpha(1);
    } else {
      FadeOut(control->Root());
    }
  }
}

void InterfaceToggle::HideCurrentInterface() {
  InterfaceSetVisible(false);
  const std::string room = world.room.GetCurrent();
  const auto zone_name = world.navigation.GetCurrentSubRoom();
  if (!zone_name || HasPrefix(room, "mg")) {
    Object(room).Input(false);
    return;
  }
  const ObjectRef zone = Object(*zone_name);
  FadeOut(zone, [zone] { zone.Active(false); });
  for (const std::string_view part : ZONE_DISPLAY) FadeOut(Object(part));
}

void InterfaceToggle::ShowCurrentInterface() {
  world.locks.Lock(true);
  InterfaceSetVisible(true);
  const std::string room = world.room.GetCurrent();
  const auto kind = GetObjectPrefix(room);
  const auto zone_name = world.navigation.GetCurrentSubRoom();
  if (kind == "rm" && zone_name) {
    FadeIn(Object(*zone_name).Active(true));
    for (const std::string_view part : ZONE_DISPLAY) FadeIn(Object(part));
  } else if (kind == "rm" || kind == "mg") {
    Object(room).Input(true).Active(true);
  }
}

}  // namespace curio
