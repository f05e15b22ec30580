#pragma once

#include <string>
#include <string_view>

#include "framework/core/module.h"

namespace curio {

// The content of one modal window, "wnd_dialog_" + its name. Dialogs are registered with Dialogs::Add.
class Dialog : public Module {
 public:
  Dialog(World& world, std::string_view name) : Module(world), name(name) {}

  // Runs when the dialog is registered.
  virtual void Init() {}
  // Fills the window for a form or a message row. It may run again while the window is up.
  virtual void Open(std::string_view param, Vec2 pos_beg) = 0;
  virtual void ButtonMouseDown(std::string_view button, std::string_view param) = 0;
  // Hides the window.
  virtual void Close();
  // What the back key does while this window is on top.
  virtual void BackKeyPressed() { Close(); }
  // Whether the back key reaches this window while the game has no profile yet, as on a phone's first start, when the
  // key is otherwise passed over.
  virtual bool TakesBackKeyBeforeProfiles() const { return false; }

  const std::string name;
  Value data;  // whatever a caller leaves for the dialog before showing it
};

}  // namespace curio
