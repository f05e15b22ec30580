/*
 * Sets up the birdhouse search and keeps two lizards taking turns. Opening the scene starts a
 * clip, the end of the clip starts a timer, and the timer starts the other lizard's clip.
 */
#include "levels/level1/ho_nest/nest.h"

namespace curio::level1 {
namespace {

constexpr double LIZARD_PAUSE = 15;

}  // namespace

Nest::Nest(World& world, std::string_view name, Variant variant)
    : StripAndMorphScene(
          world, name,
          {.room = "rm_roof",
           .gate = "gho_roof_nest",
           .ambience = {"common/audio/level1/aud_roof_env", "common/audio/level1/aud_insect_env"},
           .times_itself = variant.times_itself},
          {"clover", "barrette", "arrow", "tube", "holder", "pin", "sheet", "button", "flower", "coffee"}) {}

Action Nest::Reward() const { return Sequence(Give("inv_shiningbutton", "spr_nest_win"), PlusOn("inv_cutter_plus")); }

void Nest::Open() {
  StripAndMorphScene::Open();
  LizardAnm();
}

void Nest::LizardAnm() {
  Piece("anm_nest_lizard_", anmnumber_).Alpha(1).Frame(0).Play("lizard", [this] { LizardPlay(); });
}

void Nest::LizardPlay() {
  // The turn passes before the wait, so when the timer runs out LizardAnm already finds the other
  // number: 1, 2, 1 and so on.
  anmnumber_ = anmnumber_ == 1 ? 2 : 1;
  Piece("tmr_nest_lizard").StartTimer(LIZARD_PAUSE, [this] { LizardAnm(); });
}

}  // namespace curio::level1
