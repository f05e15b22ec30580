#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/core/dialog.h"

namespace curio {

// Which of a dialog's three standard buttons are shown.
struct ButtonRow {
  bool left = false;
  bool center = false;
  bool right = false;
};

enum class ShowFrom { Center, Pointer };

// The registry of the system dialogs, and the life they share. The core's own are in dialogs/.
class Dialogs : public Module {
 public:
  using Module::Module;

  void Init();

  // Makes a T(world, arguments...) and registers it under its name, in place of any dialog of that name.
  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    T& dialog = world.Add<T>(std::forward<Arguments>(arguments)...);
    entries_[dialog.name] = &dialog;
    dialog.Init();
    return dialog;
  }

  // Null when there is none.
  Dialog* Find(std::string_view dlgname) const;
  // world.dialogs.Get<OptionsDialog>()
  template <class T>
  T& Get() const {
    return dynamic_cast<T&>(Require(T::NAME));
  }

  void DialogWindowShow(std::string_view dlgname, std::string_view trgparam = {}, ShowFrom from = ShowFrom::Center);
  void DialogWindowHide(std::string_view dlgname);
  // A row of the message dialog, such as "quit".
  void ShowMessage(std::string_view row, ShowFrom from = ShowFrom::Center);

  // Every button goes through here; scene files call it as common.dialog.ButtonMouseDown.
  void ButtonMouseDown(std::string_view dialog_name, std::string_view dialog_button, std::string_view param = {});
  void ButtonsSet(std::string_view dialog_name, ButtonRow row);
  void button_click_sound();

 private:
  Dialog& Require(std::string_view dlgname) const;

  std::map<std::string, Dialog*, std::less<>> entries_;
};

}  // namespace curio
