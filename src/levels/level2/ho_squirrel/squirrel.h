#pragma once

#include "levels/kit/hidden_object_scene.h"

namespace curio::level2 {

inline constexpr int SQUIRREL_ROUNDS = 4;
inline constexpr int SQUIRREL_ROUND_SIZE = 4;

// How far the squirrel's rounds have got. Rounds count from 1; the fifth is past the last meal.
struct SquirrelState {
  int cur = 1;
  std::array<int, SQUIRREL_ROUNDS> cur_item{4, 4, 4, 4};  // still to find in each round
  bool food = false;                                      // the round's meal is due and not yet eaten

  static void Describe(auto& io, auto& state) {
    io("cur", state.cur, format::Whole{1, SQUIRREL_ROUNDS + 1});
    io("cur_item", state.cur_item, format::ArrayOf<format::Whole>{{0, SQUIRREL_ROUND_SIZE}});
    io("food", state.food, format::FLAG);
  }
  // Earlier rounds are done, later ones untouched, and only a finished round waits for its meal.
  bool IsSound() const;
  // The finds and meals that this state has counted.
  int Counted() const;
};

// In the grim glade: four rounds of four objects, and only the current round's can be found. At the end of each round
// the squirrel eats that round's meal; after the fourth it hands over the lifeguard badge.
class Squirrel : public HiddenObjectSceneWith<SquirrelState> {
 public:
  struct Variant {
    const char* ambience;
    const char* meal_sound;
    const char* refusal_sound;
    const char* eating_track;
    const char* refusal_track;
    bool fed_by_hand;   // the meal follows the pointer until the player feeds it, and no badge is handed over
    bool resets_clips;  // the clips start from their first frame, and the idle one stops while another plays
  };
  static constexpr Variant STORY{.ambience = "common/audio/level2/aud_squirrel_env",
                                 .meal_sound = "common/audio/level2/aud_feed_squirrel",
                                 .refusal_sound = "common/audio/level2/aud_squirrel_xx",
                                 .eating_track = "DoAnim",
                                 .refusal_track = "DoAnim",
                                 .fed_by_hand = false,
                                 .resets_clips = true};
  static constexpr Variant REPLAY{.ambience = "common/audio/level2/aud_squirrel_scr_env",
                                  .meal_sound = "common/audio/level2/aud_feed_squirrel_scr",
                                  .refusal_sound = "common/audio/level2/aud_squirrel_scr_xx",
                                  .eating_track = "protein_eats",
                                  .refusal_track = "click",
                                  .fed_by_hand = true,
                                  .resets_clips = false};

  Squirrel(World& world, std::string_view name, Variant variant);

  bool PlayHoVideo() override;

 private:
  void SetUp() override;
  TaskRows Tasks() const override;
  Action Reward() const override;
  void Begin() override;
  void Restore() override;
  bool IsSound() const override;

  std::string Item(int round, int k) const;
  void TaskComplete(int round, int k);
  void SetTask(int finished_round);
  void ShowCount(int round, int left);
  void SetEat(int round);
  void SquirrelEating();
  void Fed(int round);
  void SquirrelXX();
  void BackToIdle();
  void MoveCursor();
  void MEnter();
  void MLeave();

  const Variant variant_;
  int food_ = 0;  // the round whose meal is due
  bool drag_obj_ = false;
  bool inside_obj_ = false;
};

}  // namespace curio::level2
