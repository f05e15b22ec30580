#pragma once

#include <string>
#include <string_view>

#include "devtools/panel/panel_part.h"

namespace curio {

inline constexpr std::string_view CONSOLE_FIELD = "ted_cheater_execute";

// A field that runs script text, with an on-screen keyboard for touch screens.
class Console : public PanelPart {
 public:
  using PanelPart::PanelPart;

  void InitKeyboard();
  void ShowConsole() const;
  void ConsoleClearDown() const;
  void ToggleKeyboard();
  // The field keeps its text.
  void Run() const;

 private:
  void ConsoleDown() const;
  void KeyDown(const std::string& pos);
  void Type(std::string_view symbol);
  void Backspace() const;
  void ShiftDown();
  void Switch();
  void Update() const;
  std::string Text() const { return Object(CONSOLE_FIELD)->text.text; }

  bool signs_ = false;
  bool shift_ = false;
};

}  // namespace curio
