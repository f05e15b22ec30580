/*
 * Keeps the chapter's widgets in a map from type id to pointer and runs the operations on their
 * root objects: input, visibility, position and removal. WidgetAdd and the CustomWidgetAdd
 * template both end in Register, which loads the scene file, calls the widget's Init and then fits
 * it to a tall phone. Later calls reach a widget through Find or RootOf and do nothing when the
 * type is not in the map. Beside the map stands a list of overlay names used as a stack, which
 * HideInt matches back to a widget by name.
 */
#include "framework/interface/interface.h"

#include <algorithm>

#include "framework/core/profile_state.h"
#include "framework/interface/game_widgets.h"
#include "framework/interface/hud.h"
#include "framework/interface/inventory.h"
#include "framework/interface/objectives.h"
#include "framework/interface/standard_widgets.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr double TOP_Z = 665;
constexpr double WINDOW_Z = 664;
constexpr double TALL_PHONE_SCALE_Y = 0.96;

// On the tall phone these are left as they are; the corner buttons are squeezed; all others are cropped too.
constexpr std::string_view FULL_SCREEN_WIDGETS[] = {
    "int_dialog_video",
    "int_window",
    "int_strategy_guide",
    "int_pause",
    "int_effects",
    "int_map",
    "int_dialog",
    "int_dialog_ho",
    "int_dialog_character",
    "int_blackbartext",
    "int_dialog_story",
    "int_frame_subroom",
    "int_complex_inv",
    "int_deploy_inv",
    "int_top",
    "int_tutorial",
    "int_popup",
    "int_button_lock",
    "int_button_task",
    "int_button_skull",
    "int_dialog_scr",
    "int_dialog_secretroom",
    "int_dialog_hint",
    "int_popup_achievements",
};
constexpr std::string_view CORNER_BUTTONS[] = {
    "int_button_skip", "int_button_map", "int_button_hint", "int_button_menu", "int_button_guide",
};

void SetVisible(const ObjectRef& object, bool visible, Fade fade, double fade_time) {
  const double alpha = visible ? 1 : 0;
  if (fade == Fade::Yes) {
    // The object is made visible before the animation starts, since a fade-out of a hidden object
    // would not be seen. The requested flag is set again at the end, which is what really hides it
    // after a fade to 0.
    object.Visible(true).AnimateTo(Property::Alpha, alpha, fade_time, [object, visible] { object.Visible(visible); });
  } else {
    // A fade that is still running is stopped first, or it would go on changing the alpha that is
    // set here.
    object.StopAnimation(Property::Alpha).Visible(visible).Alpha(alpha);
  }
}

}  // namespace

void Interface::Init() {
  scene.Create(Kind::Group, INT_TOP, INTERFACE_ROOT).Z(TOP_Z);
  world.inventory.Init();
  world.hud.Init();
  world.game_widgets.Init();
  world.objectives.Init();
}

void Interface::WidgetAdd(InterfaceWidget type, std::optional<double> z) {
  if (!z && type == InterfaceWidget::Window) z = WINDOW_Z;
  Register(type, MakeStandardWidget(world, type), STANDARD_WIDGETS, z);
}

void Interface::Register(InterfaceWidget type, Widget& widget, std::string_view folder, std::optional<double> z) {
  scene.Load(Cat(folder, widget.Name()));
  widgets_[type] = &widget;
  ++add_count_;
  // The count rises for each registration, even when a layer is given: if two widgets name their
  // layers, a third without one still gets 3. The default 0 of CustomWidgetAdd counts as a given
  // layer.
  widget.Init(z.value_or(add_count_));
  // Fitting follows Init, so a vertical scale that Init sets on the root is overwritten here.
  if (platform.device.IsTallPhone()) FitTallPhone(widget);
}

void Interface::FitTallPhone(const Widget& widget) const {
  const ObjectRef root = widget.Root();
  if (!root || std::ranges::count(FULL_SCREEN_WIDGETS, widget.Name())) return;
  root.Set(Property::ScaleY, TALL_PHONE_SCALE_Y);
  if (!std::ranges::count(CORNER_BUTTONS, widget.Name())) root.Crop(Rect::Around(FIELD_CENTER, FIELD_SIZE));
}

void Interface::WidgetRemove(InterfaceWidget type) {
  Widget* widget = Find(type);
  if (!widget) return;
  // The entry goes first, so nothing that Destroy sets off can still find the widget by its type.
  // The root object is deleted only after Destroy has returned.
  widgets_.erase(type);
  widget->Destroy();
  widget->Root().Delete();
}

void Interface::DestroyWidgets() {
  // The loop walks the map itself, so a Destroy must not remove its own widget from the registry.
  // Entries and root objects are left as they are.
  for (const auto& [type, widget] : widgets_) widget->Destroy();
}

Widget* Interface::Find(InterfaceWidget type) const {
  const auto found = widgets_.find(type);
  return found == widgets_.end() ? nullptr : found->second;
}

Widget* Interface::FindOfClass(const std::type_info& widget_class) const {
  for (const auto& [type, widget] : widgets_) {
    // On a dereferenced pointer typeid gives the object's dynamic class. Only an exact match
    // passes, which keeps the static_cast in Find<T> valid; if two widgets share a class, the one
    // with the lower type id is returned.
    if (typeid(*widget) == widget_class) return widget;
  }
  return nullptr;
}

ObjectRef Interface::RootOf(InterfaceWidget type) const {
  const Widget* widget = Find(type);
  return widget ? widget->Root() : ObjectRef{};
}

void Interface::WidgetSetInput(InterfaceWidget type, bool input) {
  if (const ObjectRef root = RootOf(type)) root.Input(input);
}

void Interface::WidgetSetVisible(InterfaceWidget type, bool visible, Fade fade, double fade_time) {
  if (const ObjectRef root = RootOf(type)) SetVisible(root, visible, fade, fade_time);
}

const Node* Interface::WidgetGetParams(InterfaceWidget type) const { return RootOf(type).Get(); }

void Interface::InterfaceSetVisible(bool visible, Fade fade) {
  SetVisible(Object(INTERFACE_ROOT), visible, fade, FADE_TIME);
}

void Interface::InterfaceSetInput(bool input) {
  const ObjectRef hub = Object(INTERFACE_HUB).Input(input);
  // The pause overlay must take presses even while nothing else does.
  if (const ObjectRef pause = RootOf(InterfaceWidget::Pause)) {
    // Under the hub the overlay gets the scale 1, under the interface root it takes over the hub's
    // own. With a hub scaled to 0.9 it switches between 1 and 0.9, so that it does not change size
    // as it moves.
    pause.AttachTo(input ? INTERFACE_HUB : INTERFACE_ROOT).Scale(input ? Vec2{1, 1} : hub->scale);
  }
}

// The top layer hangs under the interface root and not under the hub, so the hub's scale is
// applied here by hand to both position and size. With a hub scale of 0.9 the field point (100,
// 200) becomes (90, 180).
void Interface::LiftToTop(const ObjectRef& object, Vec2 pos) const {
  const Vec2 scale = Object(INTERFACE_HUB)->scale;
  object.AttachTo(INT_TOP).Pos(pos.x * scale.x, pos.y * scale.y).Scale(scale);
}

void Interface::WideScreenUpdate(WidgetSkin& skin) const {
  if (const auto [direction, position] = skin.placement; direction != 0) {
    // Half of the width beyond the field is added on the side that the direction names. If the
    // display is 200 wider than the field, -1 moves the root 100 to the left of its position and 1
    // moves it 100 to the right; 0 leaves X alone.
    skin.Root().X(position + direction * (platform.display.AppWidth() - FIELD_SIZE.x) / 2);
  }
  skin.WideScreenUpdate();
}

double Interface::GetGlobalVector(std::string_view first, std::string_view last) const {
  return Distance(Object(first).GamePos(), Object(last).GamePos());
}

std::string_view Interface::GetGameModeDesc() const {
  const GameMode mode = world.profile_state.gamemode;
  return mode == GameMode::Casual || mode == GameMode::Advanced ? "casual" : "adv";
}

void Interface::AddIntToList(std::string_view name) {
  if (!name.empty()) shown_overlays_.emplace_back(name);
}

void Interface::RemoveIntFromList() {
  if (!shown_overlays_.empty()) shown_overlays_.pop_back();
}

void Interface::RemoveIntFromList(std::string_view name) {
  const auto entry = std::ranges::find(shown_overlays_.rbegin(), shown_overlays_.rend(), name);
  // The search runs from the back, and base() of a reverse iterator points one past the element it
  // stands on, hence the extra step. In {a, b, a} a search for a erases the last entry and leaves
  // {a, b}.
  if (entry != shown_overlays_.rend()) shown_overlays_.erase(std::next(entry).base());
}

std::string Interface::GetIntShown() const { return shown_overlays_.empty() ? "" : shown_overlays_.back(); }

bool Interface::ShowsOtherThan(std::string_view name) const {
  return std::ranges::any_of(shown_overlays_, [name](const std::string& shown) { return shown != name; });
}

// The list is not changed here: the entry goes when the overlay itself closes and takes its name
// out. The name is returned even if no widget bears it, and is empty when nothing is open.
std::string Interface::HideInt() {
  const std::string name = GetIntShown();
  const auto shown = std::ranges::find_if(widgets_, [&](const auto& entry) { return entry.second->Name() == name; });
  if (shown != widgets_.end()) shown->second->Dismiss();
  return name;
}

}  // namespace curio
