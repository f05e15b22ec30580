#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/dialog.h"

namespace curio {

// Which of a dialog's three standard buttons are shown.
struct ButtonRow {
  bool left = false;
  bool center = false;
  bool right = false;
};

enum class ShowFrom { Center, Pointer };

// What a window that waits for a free screen needs before it comes up.
enum class Turn {
  NoMessageUp,  // no message is up; it may come over another window
  NoWindowUp,
  PlayerFree,  // the game waits on the player: no window, sequence, film, conversation, lock or item in hand
};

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

  // Shows the window at once, over whatever is up. A message goes through ShowMessage instead, which waits its turn.
  void DialogWindowShow(std::string_view dlgname, std::string_view trgparam = {}, ShowFrom from = ShowFrom::Center);
  void DialogWindowHide(std::string_view dlgname);
  // A row of the message dialog, such as "quit".
  void ShowMessage(std::string_view row, ShowFrom from = ShowFrom::Center);

  // The one way to wait for a free screen. `show` runs once the screen is free as `when` asks, and never before the
  // windows asked for earlier whose screen is free then too, so that they come in the order asked. What `show` asks for
  // in its turn comes before those that wait behind it. Asked for again under the same key while it waits, a window
  // waits once.
  void ShowInTurn(Turn when, std::string key, Callback show);
  bool IsWaiting(std::string_view key) const;

  // Every button goes through here; scene files call it as common.dialog.ButtonMouseDown.
  void ButtonMouseDown(std::string_view dialog_name, std::string_view dialog_button, std::string_view param = {});
  void ButtonsSet(std::string_view dialog_name, ButtonRow row);
  void button_click_sound();

 private:
  Dialog& Require(std::string_view dlgname) const;
  bool IsFree(Turn when, bool between_handlers) const;
  void TakeTurns(bool between_handlers = false);

  struct Waiting {
    Turn when;
    std::string key;
    Callback show;
  };

  std::map<std::string, Dialog*, std::less<>> entries_;
  std::vector<Waiting> waiting_;      // in the order asked
  std::optional<size_t> turn_taken_;  // while a window's turn runs, where what it asks for goes
};

}  // namespace curio
