#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/interface/widget.h"

namespace curio {

enum class Difficulty;

// Two buttons, casual and hard, that a puzzle may put on one of its objects. The choice is stored for the puzzle's
// step, and every change goes to the location's ChangeDifficult.
class DifficultyToggle : public Widget {
 public:
  explicit DifficultyToggle(World& world) : Widget(world, "int_button_cd") {}

  void Init(double z) override;

  // A step without a stored choice starts with `custom_dif`, or else with what suits the game mode.
  void Show(std::string_view event_name, std::string_view attach_obj, std::optional<Difficulty> custom_dif = {});
  void Hide();
  void UpdateGameMode(Difficulty mode) { Select(mode); }

 private:
  void BindChoice(Difficulty difficulty, std::string_view type);
  void Select(Difficulty difficulty);
  void ShowMark(Difficulty difficulty) const;

  std::optional<std::string> step_;  // while shown
};

}  // namespace curio
