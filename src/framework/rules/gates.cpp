/*
 * Turns what scene files report about gates into room changes, cursors, glows and tooltips. Init
 * publishes the methods under the names that scripts call. A move first removes the hint glows and
 * then hands over to navigation. PassGate chooses the kind of move by the gate's prefix and gets
 * the place from Destination, which also supplies the tooltip of HoverExit.
 */
#include "framework/rules/gates.h"

#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/core/trace.h"
#include "framework/interface/hud.h"
#include "framework/rules/control_feedback.h"
#include "framework/rules/hint_effects.h"
#include "platform/format.h"

namespace curio {

void Gates::Init() {
  using Name = const std::string&;
  using OptionalName = const std::optional<std::string>&;
  Expose("common_impl.GotoRm", [this](Name name) { GotoRm(name); });
  Expose("common_impl.GotoHo", [this](Name name) { GotoHo(name); });
  Expose("common_impl.GotoMg", [this](Name name) { GotoMg(name); });
  Expose("common_impl.GotoZz",
         [this](Name name, OptionalName frame) { GotoZz(name, FrameNamed(frame.value_or("over_frame"))); });
  Expose("common_impl.PassGate", [this](Name gate) { PassGate(gate); });
  Expose("common_impl.GateMouseEnter", [this](OptionalName cursor, OptionalName tooltip, Name gate) {
    GateMouseEnter(cursor ? Cursors::Named(*cursor) : CURSOR_DEFAULT, tooltip.value_or(""), gate);
  });
  // The tooltip comes from the gate's name, so a gate whose name does not fit throws on hover
  // already, not just on the click.
  Expose("common_impl.HoverExit",
         [this](Name cursor, Name gate) { GateMouseEnter(Cursors::Named(cursor), Destination(gate), gate); });
  Expose("common_impl.GateMouseLeave", [this](Name gate) { GateMouseLeave(gate); });
  Expose("common_impl.PopupShow", [this](Name name) { PopupShow(name); });
  Expose("common_impl.PopupHide", [this] { PopupHide(); });
}

void Gates::Enter(std::string_view prefix, std::string_view name) {
  // DeleteHintFx asks which room is current, so it has to run before the move, while that is still
  // the one being left.
  world.hint_effects.DeleteHintFx();
  world.navigation.GotoRoom(Cat(prefix, name));
}

void Gates::GotoZz(std::string_view name, FrameKind frame) {
  world.hint_effects.DeleteHintFx();
  ZoneOptions options;
  options.frame = frame;
  world.navigation.GotoSubRoom(Cat("zz_", name), options);
}

void Gates::PassGate(std::string_view gate) {
  // Worked out before anything changes: a bad name throws with the player still in place. A prefix
  // not listed below counts as a location.
  const std::string name = Destination(gate);
  if (HasPrefix(gate, "gzz")) return GotoZz(name);
  if (HasPrefix(gate, "gho")) return GotoHo(name);
  if (HasPrefix(gate, "gmg")) return GotoMg(name);
  GotoRm(name);
}

// Names hold underscores of their own, so only the place that the gate lies in tells where its second half begins.
std::string Gates::Destination(std::string_view gate) const {
  const std::string both = BareName(gate);
  for (ObjectRef holder = Object(gate).Parent(); holder; holder = holder.Parent()) {
    // For "gzz_street_bicycle" in "rm_street", "street_" is cut from "street_bicycle" and
    // "bicycle" remains. The underscore keeps "street" from matching "streetcar_stop". Holders
    // that do not match are passed over, and the nearest match wins.
    const std::string from = BareName(holder->name) + "_";
    if (both.starts_with(from)) return both.substr(from.size());
  }
  throw ScriptError(Cat("the name of the gate '", gate, "' does not say where it leads"));
}

void Gates::GateMouseEnter(CursorId cursor, std::string_view tooltip, std::string_view gate) {
  world.cursors.SetDirectly(cursor);
  FadeFocusIn(FocusOf(gate));
  if (!tooltip.empty()) PopupShow(tooltip);
}

void Gates::GateMouseLeave(std::string_view gate) {
  world.cursors.SetDirectly(CURSOR_DEFAULT);
  FadeFocusOut(FocusOf(gate));
  PopupHide();
}

// A gate with a picture of its own is faded itself; one without stands for a separate object with
// the suffix "_focus".
ObjectRef Gates::FocusOf(std::string_view gate) const {
  const ObjectRef object = Object(gate);
  return object && !object->resource.empty() ? object : Object(Cat(gate, "_focus"));
}

void Gates::PopupShow(std::string_view name) { world.hud.PopupShow(Cat("pop_", name)); }

void Gates::PopupHide() { world.hud.PopupHide(); }

void Gates::PanelNotification_Click(std::string_view type) {
  world.trace.Debug(Cat("Notification Panel Clicked. Notification type: ", type));
}

}  // namespace curio
