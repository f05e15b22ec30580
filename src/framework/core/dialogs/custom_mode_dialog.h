#pragma once

#include <string_view>

#include "framework/core/dialog.h"
#include "framework/core/dialogs/sliders.h"

namespace curio {

// The switches and recharge times of the custom mode. Each change goes into the profile state at once.
class CustomModeDialog : public Dialog {
 public:
  static constexpr std::string_view NAME = "gamemode_custom";

  explicit CustomModeDialog(World& world);

  void Init() override;
  void Open(std::string_view sender_name, Vec2 pos_beg) override;
  void ButtonMouseDown(std::string_view button, std::string_view param) override;
  // Broadcasts the stored game mode.
  void Close() override;
  // The back key only hides the window: the switches and times are stored already, and the game-mode window below
  // broadcasts when it closes.
  void BackKeyPressed() override { Dialog::Close(); }

 private:
  void CheckDown(std::string_view custom_name);
  void ShowSwitches();
  double& Seconds(std::string_view scroll_name);

  Sliders sliders_;
};

}  // namespace curio
