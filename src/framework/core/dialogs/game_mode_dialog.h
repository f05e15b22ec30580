#pragma once

#include <optional>
#include <string_view>

#include "framework/core/dialog.h"
#include "framework/core/profile_state.h"

namespace curio {

// Picks one of the four game modes: in the form "newgame" to start playing, in the form "options" to change it.
class GameModeDialog : public Dialog {
 public:
  static constexpr std::string_view NAME = "gamemode";

  explicit GameModeDialog(World& world) : Dialog(world, NAME) {}

  void Open(std::string_view sender_name, Vec2 pos_beg) override;
  void ButtonMouseDown(std::string_view button, std::string_view param) override;
  // Applies the marked mode and starts nothing.
  void Close() override;

 private:
  void CheckDown(GameMode mode);

  std::optional<GameMode> marked_;
};

}  // namespace curio
