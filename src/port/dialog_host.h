#pragma once

#include <string_view>

#include "port/port_module.h"

namespace curio::port {

// Adds the port's dialogs to the core's registry and shows them by name. Most levels never show one, so all of that,
// and reading their scene files, waits for the first Show.
class DialogHost : public PortModule {
 public:
  enum class Fade { Show, Hide };

  using PortModule::PortModule;

  void Init() override;
  // `name` is a kind of system message or any registered dialog; another name shows nothing.
  void Show(std::string_view name) override;
  // Fades the layer's own root. Open windows belong to the window stack and stay.
  void Hide() override;
  void Destroy() override;

  void JustInit();
  void SetData(std::string_view name_dialog, Value table) const;
  void MouseDown() { Hide(); }
  void EventAnimEnd(Fade id);
  bool IsShown() const { return is_show_; }

 private:
  void LoadWindows() const;
  void FitWindow(const ObjectRef& window) const;
  void InitDialogs() const;
  void ReplaceLegalLinks() const;

  bool is_show_ = false;
  bool initialized_ = false;
};

}  // namespace curio::port
