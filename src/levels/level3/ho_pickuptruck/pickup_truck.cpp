/*
 * Fits the strip-and-morph base with this scene's twelve strip objects, its reward and its sounds.
 * Open, HoComplete and ShowStrip each run the base's step first and then add what the variant asks
 * for.
 */
#include "levels/level3/ho_pickuptruck/pickup_truck.h"

#include "framework/core/profile_state.h"
#include "framework/core/trace.h"
#include "framework/rules/audio.h"

namespace curio::level3 {

PickupTruck::PickupTruck(World& world, std::string_view name, Variant variant)
    : StripAndMorphScene(world, name, {.room = "rm_home", .gate = "gho_home_pickuptruck", .times_itself = true},
                         {"rose", "chocolate", "biscuit", "ball", "pen", "tow", "pancake", "brush", "lollipop", "bank",
                          "bung", "fruit"}),
      variant_(variant) {}

Action PickupTruck::Reward() const { return Give("inv_chemicalsymbol_3_2", "spr_pickuptruck_win"); }

void PickupTruck::Open() {
  StripAndMorphScene::Open();
  // Both must hold: the variant offers the tutorial and the profile still wants to see it, so a
  // replay never shows the page.
  if (variant_.tutorial && world.profile_state.see_tutorial) Play(Tutor("tutorial_page_23"));
}

void PickupTruck::HoComplete() {
  StripAndMorphScene::HoComplete();
  if (variant_.win_music) world.audio.PlayMusEnv(variant_.win_music, false);
}

// Found tasks are left out of the log, so it names only the pictures still to be looked for.
void PickupTruck::ShowStrip() {
  StripAndMorphScene::ShowStrip();
  if (!variant_.logs_layout) return;
  for (const std::string& task : StripTasks()) {
    if (!IsFound(task)) world.trace.Debug(Own("spr_pickuptruck_taskpanel_", task));
  }
}

void PickupTruck::ShowLastTask() {
  Piece("spr_pickuptruck_lasttask").Input(true);
  Piece("obj_pickuptruck_objects").Visible(false).Input(false);
  Piece("txt_pickuptruck_taskpanel_task").AttachTo(Own("obj_pickuptruck_taskpanel")).Visible(true);
}

}  // namespace curio::level3
