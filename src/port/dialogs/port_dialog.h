#pragma once

#include <string_view>

#include "framework/core/dialog.h"

namespace curio::port {

// A dialog that plays the click sound itself. Its scene file therefore binds the buttons past the registry's
// dispatcher, which would play another: common.dialog.NAME.ButtonMouseDown('button').
class PortDialog : public Dialog {
 public:
  using Dialog::Dialog;

  void Init() override;
  void ButtonMouseDown(std::string_view button, std::string_view param) final;
  // Clears the window's backdrop too.
  void Close() override;

 protected:
  virtual void Press(std::string_view button) = 0;

  void Note(std::string_view line) const;
};

}  // namespace curio::port
