/*
 * Declares the mini-game that runs both stages on one StashLock, which holds the chip order, the
 * ring order and whether the cover is open. Changes are made in lock_ and written out through
 * saved_, while the pictures are placed from lock_ by PlaceChips and PlaceParts. The chip stage
 * leads to the ring through WinMMg1, and the ring to the end through WinEnd.
 */
#pragma once

#include "levels/kit/mini_game.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/level1/mg_stashroom/stash_lock.h"

namespace curio::level1 {

// Opening the hall's stash: the chip track on its cover (chip_stage.cpp), then the ring behind it (ring_stage.cpp).
class StashRoom : public MiniGame {
 public:
  // What differs between the two uses of the game; the puzzle itself is the same in both.
  struct Variant {
    bool hands_over_displaced_chip;  // or it flies to the free slot by itself
    bool lights_under_pointer;
    const char* trap_sound;
    const char* landing_sound;
  };
  static constexpr Variant STORY{.hands_over_displaced_chip = false,
                                 .lights_under_pointer = false,
                                 .trap_sound = "common/audio/level1/aud_reset_stashroom",
                                 .landing_sound = "common/audio/level1/aud_mg_stashroom_right"};
  static constexpr Variant REPLAY{.hands_over_displaced_chip = true,
                                  .lights_under_pointer = true,
                                  .trap_sound = "common/audio/level1/aud_reset_stashroom_scr",
                                  .landing_sound = "common/audio/level1/aud_mg_stashroom_scr_right"};

  StashRoom(World& world, std::string_view name, Variant variant) : MiniGame(world, name), variant_(variant) {}

  void Reset(std::string_view) override;
  void Skip(std::string_view) override;

 private:
  void SetUp() override;
  void Begin() override;
  void Restore() override;
  Action WinMMg1();
  Action WinEnd() const;

  void InitMMg1();
  void BindHover(const ObjectRef& object, const ObjectRef& light);
  void StartDragButtonMMg1(int chip);
  void DropButtonMMg1(int chip);
  std::optional<int> ChipUnder(int carried) const;
  void ExchangeChips(int chip, int displaced);
  void HandOver(int chip);
  void SettleChip(int chip);
  void PlayItemMMg1();
  Action Ratchet();
  Action AnimChipMMg1(int from, int to) const;
  Action AnimResetMMg1(int point);
  void ResetMMg1();
  void PlaceChips() const;
  std::string Chip(int chip) const { return Own("spr_stashroom_mmg_1_button_", chip); }

  void InitMMg2();
  void ClkPart(int part);
  void ExchangeParts(int selected, int clicked);
  void AfterExchange(int selected, int clicked);
  void TurnRingToSolution() const;
  void ResetMMg2();
  void PlaceParts() const;
  std::string Part(int part) const { return Own("spr_stashroom_mmg_2_part_", part); }
  std::string PartGlow(int part) const { return Part(part) + "_add"; }

  const Variant variant_;
  StashLock lock_;
  SavedPuzzle<StashLock> saved_{world, win_step};
  // True only from HandOver until the drag it starts is noticed, to keep that drag silent.
  bool handing_over_ = false;
  // Name of the ratchet sound played last, so that a trap can cut it off.
  std::string last_ratchet_;
  // The part waiting for a partner; empty when no part is selected.
  std::optional<int> selected_part_;
};

}  // namespace curio::level1
