// The elf of chapter 1 comes along, or his two places of this chapter are pressed instead. A profile that never made
// the choice (a jump straight into the chapter) has no elf.

#include <vector>

#include "framework/core/chapter_loader.h"
#include "levels/kit/companion.h"
#include "levels/level3/rm_xiaosroom/xiaos_room.h"

namespace curio::level3 {
namespace {

constexpr CompanionPlace ELF_PLACES[] = {
    {"rm_carparkbybar", "use_elf_3_1", "obj_sign_3_use_elf_3", CURSOR_HAND},
    {"rm_entrancehall", "use_elf_3_2", "obj_cloackroom_use_elf_3", CURSOR_HAND},
};

// What each place shows without him: the sign's elf is a plain press, and the bottle stands in the cloakroom.
Action ShowWithoutElf(std::string_view location) {
  if (location == "rm_carparkbybar") return Sequence(Invisible("vid_sign_3_elf"), Visible("anm_sign_3_click_elf"));
  if (location == "rm_entrancehall") return Visible("spr_cloackroom_bottle_3");
  return {};
}

// Only the places of the locations that the chapter holds: the others are not there to be changed.
Action PressInsteadOfElf() {
  return Action::Instant([](World& world) {
    std::vector<CompanionPlace> present;
    Action looks;
    for (const CompanionPlace& place : ELF_PLACES) {
      if (!world.chapter.FindLocation(place.location)) continue;
      present.push_back(place);
      looks += ShowWithoutElf(place.location);
    }
    Sequence(PressInsteadOfCompanion(present), looks).Run(world);
  });
}

Action ComeAlong() {
  return Action::Instant([](World& world) {
    Give("inv_elf_3").Run(world);
    if (world.chapter.FindLocation("rm_entrancehall")) Visible("vid_cloackroom_use_elf_1").Run(world);
  });
}

}  // namespace

Action CarryOverCompanion() { return IfElse(WithCompanion(), ComeAlong(), PressInsteadOfElf()); }

}  // namespace curio::level3
