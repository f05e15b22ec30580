#pragma once

#include "levels/kit/mini_game.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/level2/mg_bossfight/duel.h"

namespace curio::level2 {

// The fight against the spider in the grim glade: first the stun stick, then the sweeping lines, then the shots.
class BossFight : public MiniGame {
 public:
  struct Variant {
    bool needs_stun_stick;  // or the fight is ready at once
  };
  static constexpr Variant STORY{.needs_stun_stick = true};
  static constexpr Variant REPLAY{.needs_stun_stick = false};

  BossFight(World& world, std::string_view name, Variant variant) : MiniGame(world, name), variant_(variant) {}

  void PreOpen() override;
  void Open() override;
  void PreClose() override;
  void Close() override;
  void Reset(std::string_view) override;
  void Skip(std::string_view) override;

 private:
  void SetUp() override;
  void Begin() override;
  void Restore() override;

  bool IsReady() const;
  void UseStunstick();
  void ClkUseStunstick();
  void PrepareFight() const;

  void ClkRotate(int direction);
  void StartLineLater();
  void StartMoveLine();
  void RecursiveSearch();
  void NextStageAttack();
  void MissLine();
  void ChangeLvl();
  void MoveTarget();
  void ClkShot();
  void Win();
  void Halt();

  Action BackAtRest() const;
  void ShowGauge() const;
  void SaveDuel() const { saved_.Save(duel_); }

  ObjectRef Line() const { return Piece("spr_bossfight_interface_1_line"); }
  ObjectRef Target() const { return Piece("spr_bossfight_interface_2_target"); }
  ObjectRef Timer() const { return Piece("tmr_bossfight_recurtion"); }
  std::string Mark(int shot) const { return Own("obj_bossfight_interface_2_obj_", shot); }
  std::string Anim(std::string_view what) const { return Own("anm_bossfight_", what); }

  const Variant variant_;
  Duel duel_;
  SavedPuzzle<Duel> saved_{world, win_step};
  int current_dir_ = 1;  // where the arrow points once its turn is over
  int attack_ = 0;       // the side of the line in play
  int line_start_ = 0;   // counts the lines asked for, so that a line that is no longer wanted does not start
};

}  // namespace curio::level2
