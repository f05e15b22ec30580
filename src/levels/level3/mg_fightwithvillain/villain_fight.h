#pragma once

#include "levels/kit/mini_game.h"
#include "levels/level3/mg_fightwithvillain/fight_board.h"

namespace curio::level3 {

// The last fight in the workshop. After the villain takes up his knife, three stages: each element of the inner
// circle is to be clicked while it lies over one of the outer circle; from stage 2 on the circles turn.
class VillainFight : public MiniGame {
 public:
  struct Variant {
    bool intro_every_run;    // or once for the profile, until it has been seen to its end
    bool reset_clears_all;   // or only the stage in play
    bool skip_waits;         // the win sequence's pause, or the kick at once
    bool keeps_first_anims;  // at the win, with the villain's pose hidden in their place
  };
  static constexpr Variant STORY{
      .intro_every_run = false, .reset_clears_all = false, .skip_waits = false, .keeps_first_anims = false};
  static constexpr Variant REPLAY{
      .intro_every_run = true, .reset_clears_all = true, .skip_waits = true, .keeps_first_anims = true};

  VillainFight(World& world, std::string_view name, Variant variant) : MiniGame(world, name), variant_(variant) {}

  void PreOpen() override;
  void PreClose() override;
  void Close() override;
  void Reset(std::string_view) override;
  void Skip(std::string_view) override;

 private:
  void SetUp() override;
  void Begin() override;
  void Restore() override;

  void LoadFight();
  void PlayIntro();
  void StopIntro() const;
  void ShowFight() const;
  void LogicInit() const;
  void StageStart();
  void StageChange();
  void WinSequence();
  void RotateCircle();
  void Click(int element);
  void AnimationWrong(int element);
  void Enter(int element) const;
  void Leave(int element) const;
  void Win();
  void ResetPart();

  std::string Round(int stage) const { return Own("obj_fightwithvillain_round_", stage); }
  std::string Circle(int stage, int circle) const {
    return Own("obj_fightwithvillain_round_", stage, "_circles_", circle);
  }
  std::string Element(int stage, int element) const {
    return Own("spr_fightwithvillain_round_", stage, "_circles_2_", element);
  }
  std::string Mark(int stage, int element) const {
    return Own("spr_fightwithvillain_round_", stage, "_circles_1_", element, "_add");
  }
  std::string Area(int stage, int circle, int element) const {
    return Own("obj_fightwithvillain_round_", stage, "_circles_", circle, "_", element, "_intersect");
  }
  std::string Anim(std::string_view what) const { return Own("anm_fightwithvillain_", what); }

  const Variant variant_;
  FightBoard board_;
  SavedFight saved_{world, win_step};
};

}  // namespace curio::level3
