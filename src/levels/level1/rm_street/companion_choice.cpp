// Whether the elf comes along. With him, four places of the chapter take him as an item; without, they are pressed.

#include "framework/core/dialogs.h"
#include "framework/core/profile_state.h"
#include "framework/rules/steps.h"
#include "levels/kit/companion.h"
#include "levels/level1/rm_street/street.h"

namespace curio::level1 {
namespace {

// Each row names a room, the step that takes the elf there, the place for it and the cursor.
// PressInsteadOfCompanion gets the whole table when the player goes on without him.
constexpr CompanionPlace ELF_PLACES[] = {
    {"rm_shop", "use_elf_1_1", "obj_cashbox_use_elf_1", CURSOR_HAND},
    {"rm_roof", "use_elf_1_2", "obj_window_use_elf_1", CURSOR_GET},
    {"rm_cablewaystop", "use_elf_1_3", "obj_snackbar_use_elf_1", CURSOR_HAND},
    {"rm_mansion", "use_elf_1_4", "obj_sprinkler_use_elf_1", CURSOR_HAND},
};

Action Continuation(std::string sound) {
  return Film("vid_street_continue", {std::move(sound), "common/audio/level1/aud_street_continue_voc"});
}

// Dresses the places for a player without the elf: his videos go, the tools that stand in for him
// appear, and the window's place gets a new position and press area. The magnet can be used at
// once, as there is no elf to pick up first.
Action ShowTools() {
  return Sequence(Transparent("vid_street_elf_signs"), InputOn("obj_bicycle_use_magnet"),
                  Invisible("vid_cashbox_use_elf", "vid_snackbar_use_elf", "vid_sprinkler_use_elf"),
                  Visible("anm_cashbox_use_elf", "spr_window_dangersign", "anm_snackbar_use_elf",
                          "spr_cablewaystop_snackbar_use_elf", "spr_cablewaystop_snackbar_use_elf_zoom",
                          "obj_sprinkler_anm_elf", "spr_mansion_sprinkler_use_elf"),
                  Activate("obj_sprinkler_anm_elf"), Change({"obj_window_use_elf_1"}, [](const ObjectRef& place) {
                    place.Pos(-157, 40).InputRect(Rect{-50, -50, 100, 100});
                  }));
}

// Only the cashbox gets a press script here; the elf can then be picked up at the bicycle.
Action ShowElf() {
  return Sequence(Enable("vid_bicycle_elf_1"), Opaque("vid_bicycle_elf_1"), Visible("vid_window_use_elf"),
                  Change({"obj_cashbox_use_elf_1"},
                         [](const ObjectRef& place) { place.BindScript(On::Press, "rm_shop.ClkUseElf()"); }));
}

}  // namespace

Action Street::AskAboutCompanion() {
  return [this] { world.dialogs.ShowMessage("elfuse", ShowFrom::Pointer); };
}

// The answer must be in use_elf_ before the event starts, because the event reads it to choose the
// film and later to fill the record.
void Street::see_continue(bool use_elf) {
  use_elf_ = use_elf;
  Start("see_continue").Run(world);
}

void Street::DeclareCompanionChoice() {
  // Written after the film and the remark, and before WithCompanion is asked in the same sequence.
  // Without the elf, get_elf_1 is then started at once, so later tests for Done("get_elf_1") hold
  // although nothing was picked up; its Give is skipped by its own test.
  const Action store_choice = [this] { world.steps.Record("get_elf_1").use = use_elf_; };

  Event("see_continue")
      .Plays(
          StopMusic(), StopAmbience(),
          IfElse([this] { return use_elf_; }, Continuation("common/audio/level1/aud_street_continue"),
                 Sequence(Picture("vid_street_continue", "assets/levels/level1/rm_street/anims/vid_street_continue_2"),
                          Continuation("common/audio/level1/aud_street_continue1"))),
          Say("bbt_street_see_continue"), store_choice, If(!WithCompanion(), Start("get_elf_1")), StreetAmbience())
      .InLocation(InputOn("obj_street_clk_see_signs"), Enable("obj_street_back_2"), Visible("obj_street_back_2"),
                  Remove("obj_street_back_1"))
      .Instantly(IfElse(WithCompanion(), ShowElf(), Sequence(PressInsteadOfCompanion(ELF_PLACES), ShowTools())));
}

}  // namespace curio::level1
