#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/interface/interface_widget.h"
#include "framework/interface/widget.h"

namespace curio {

// The layer above the widgets, for whatever flies over the interface.
inline constexpr std::string_view INT_TOP = "int_top";

// Where the scene files of the standard widgets and of the game's own lie.
inline constexpr std::string_view STANDARD_WIDGETS = "assets/shared/interface/";
inline constexpr std::string_view GAME_WIDGETS = "assets/interface/";

enum class Fade { No, Yes };

// The registry of the widgets that a chapter has added, with their layers, and the list of open overlays. Every widget
// is optional: an operation on one that was not added does nothing.
class Interface : public Module {
 public:
  static constexpr double FADE_TIME = 0.6;

  using Module::Module;

  void Init();

  // Adds a standard widget. Without a layer it gets the running number of the call, the window stack 664.
  void WidgetAdd(InterfaceWidget type, std::optional<double> z = {});
  // Adds any other, made from the world and the arguments. Its scene file is the folder followed by its name.
  template <class T, class... Arguments>
  T& CustomWidgetAdd(InterfaceWidget type, double z = 0, std::string_view folder = GAME_WIDGETS,
                     Arguments&&... arguments) {
    T& widget = world.Add<T>(std::forward<Arguments>(arguments)...);
    Register(type, widget, folder, z);
    return widget;
  }
  void WidgetRemove(InterfaceWidget type);
  // Before a level switch.
  void DestroyWidgets();

  // Null unless the widget was added. T is the widget's own class, not a base.
  template <class T>
  T* Find() const {
    return static_cast<T*>(FindOfClass(typeid(T)));
  }
  Widget* Find(InterfaceWidget type) const;

  void WidgetSetInput(InterfaceWidget type, bool input);
  void WidgetSetVisible(InterfaceWidget type, bool visible, Fade fade = Fade::No, double fade_time = FADE_TIME);
  // The widget's root object, or null. Read it at once.
  const Node* WidgetGetParams(InterfaceWidget type) const;

  void InterfaceSetVisible(bool visible, Fade fade = Fade::No);
  void InterfaceSetInput(bool input);

  // Puts the object above all widgets, at a point of the game field.
  void LiftToTop(const ObjectRef& object, Vec2 pos) const;
  void WideScreenUpdate(WidgetSkin& skin) const;
  double GetGlobalVector(std::string_view first, std::string_view last) const;
  // "casual" or "adv": the key of the configured recharge times.
  std::string_view GetGameModeDesc() const;

  // Overlays push their widget's name as they open and pop the top one as they close. "" stands for none.
  void AddIntToList(std::string_view name);
  void RemoveIntFromList();
  // Takes out the topmost entry of that name, wherever it stands.
  void RemoveIntFromList(std::string_view name);
  std::string GetIntShown() const;
  // Whether an overlay other than that widget is shown.
  bool ShowsOtherThan(std::string_view name) const;
  std::string HideInt();

 private:
  void Register(InterfaceWidget type, Widget& widget, std::string_view folder, std::optional<double> z);
  Widget* FindOfClass(const std::type_info& widget_class) const;
  ObjectRef RootOf(InterfaceWidget type) const;
  void FitTallPhone(const Widget& widget) const;

  std::map<InterfaceWidget, Widget*> widgets_;
  std::vector<std::string> shown_overlays_;
  int add_count_ = 0;
};

}  // namespace curio
