#pragma once

#include "levels/kit/mini_game.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/levelext/mg_ofcomputer/computer_signs.h"

namespace curio::levelext {

// The study's computer: click the three signs of the enlarged card, in any order, card after card. Between cards the
// signs fade out and come back in the next card's layout.
class Computer : public MiniGame {
 public:
  struct Variant {
    bool lays_out_at_every_entry;  // otherwise only at the first, and the board stays as it was left
  };
  static constexpr Variant STORY{.lays_out_at_every_entry = true};
  static constexpr Variant REPLAY{.lays_out_at_every_entry = false};

  Computer(World& world, std::string_view name, Variant variant) : MiniGame(world, name), variant_(variant) {}

  void PreOpen() override;
  // A replay that the selector makes playable again is reset whole: the board starts afresh, and nothing is shown.
  void Reset(std::string_view how) override;
  void Skip(std::string_view) override;

 private:
  using Signs = ComputerSigns;

  void SetUp() override;
  void Begin() override;
  void Restore() override;

  // Every sign at once on its spot of the task's layout.
  void PlaceSigns(int task) const;
  void SignsAnim(int task);
  void LayoutChanged(int task) const;
  void ClkSign(int sign);
  void RightSign(int task, int sign);
  void WrongSign(int task);
  void Enter(const ObjectRef& glow) const;
  void Leave(const ObjectRef& glow) const;
  void StopTimers() const;
  void ShowCards() const;
  void Win();

  ObjectRef Sign(int sign) const { return Piece("spr_ofcomputer_sing_", sign); }
  ObjectRef Found(int sign) const { return Piece("spr_ofcomputer_sing_", sign, "_right"); }
  ObjectRef Card(int task) const { return Piece("spr_ofcomputer_task_", task); }
  // The sign's mark on its card.
  ObjectRef Mark(int task, int sign) const { return Piece("spr_ofcomputer_task_", task, "_", sign); }

  const Variant variant_;
  Signs board_;  // its state is the current task
  SavedPuzzle<Signs> saved_{world, win_step};
};

}  // namespace curio::levelext
