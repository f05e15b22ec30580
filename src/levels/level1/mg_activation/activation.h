/*
 * Defines the mini-game that shows a ControlPanel and takes its input. panel_ is the position that
 * the handlers change, saved_ stores it under the win step, and turn_ measures a drag around a
 * disc's centre. The variant is fixed at construction and only changes how dragging is set up.
 */
#pragma once

#include "levels/kit/mini_game.h"
#include "levels/kit/pointer_turn.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/level1/mg_activation/control_panel.h"

namespace curio::level1 {

// Starting the cable-way, which carries the player straight on to the mansion.
class Activation : public MiniGame {
 public:
  // How a drag is handled: whether the drag gesture is off while the mini-game is open, and
  // whether the unseen handles move with the pointer. The two presets set the flags opposite ways.
  struct Variant {
    bool suspends_drag_gesture;
    bool handles_follow_pointer;
  };
  static constexpr Variant STORY{.suspends_drag_gesture = true, .handles_follow_pointer = false};
  static constexpr Variant REPLAY{.suspends_drag_gesture = false, .handles_follow_pointer = true};

  Activation(World& world, std::string_view name, Variant variant) : MiniGame(world, name), variant_(variant) {}

  void PreOpen() override;
  void PreClose() override;
  void Reset(std::string_view) override;
  void Skip(std::string_view) override;

 private:
  void SetUp() override;
  // Stores panel_ as it stands, which is what Restore loads later.
  void Begin() override { saved_.Save(panel_); }
  void Restore() override;

  void ActivationStartDrag(int disc);
  void ActivationDrag(int disc);
  Vec2 PointerOnPanel() const;
  void ChangeCircles(int disc, double radians);
  void SoundTicks(int disc);
  void PlaySnd(int disc) const;
  void SnapDiscs() const;
  void ChangeLevel();
  Action EnableButtons() const;

  void ActivationClkButton(int button);
  void AfterPress();
  void ActivationCheckVoltage();
  Action MoveNeedle() const;
  void Win();

  void ActivationLoad() const;
  void ShowButtonStage() const;
  void ShowReadings() const;

  ObjectRef Disc(int disc) const { return Piece("spr_activation_circle_", disc); }
  ObjectRef Handle(int disc) const { return Piece("obj_activation_drag_", disc); }
  std::string Sign(int button, int sign) const { return Own("spr_acrivation_button_", button, "_sign_", sign); }

  const Variant variant_;
  ControlPanel panel_;
  SavedPuzzle<ControlPanel> saved_{world, win_step};
  PointerTurn turn_;
  int play_snd_ = 0;  // the tick that sounded last
};

}  // namespace curio::level1
