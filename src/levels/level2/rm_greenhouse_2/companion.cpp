// The elf of chapter 1 comes along, or his three places of this chapter are pressed instead.

#include <vector>

#include "framework/core/chapter_loader.h"
#include "levels/kit/companion.h"
#include "levels/level2/rm_greenhouse_2/greenhouse_2.h"

namespace curio::level2 {
namespace {

constexpr CompanionPlace ELF_PLACES[] = {
    {"rm_settlementgate", "use_elf_2_1", "obj_statue_2_use_elf_2", CURSOR_HAND},
    {"rm_grimglade", "use_elf_2_2", "obj_bankofsnow_use_elf_2", CURSOR_HAND},
    {"rm_hidingplace", "use_elf_2_3", "obj_irondoor_use_elf_2", CURSOR_GET},
};

// A shovel clears the bank of snow, and the portrait behind the iron door is in plain sight.
Action ShowTools(std::string_view location) {
  if (location == "rm_grimglade") {
    return Sequence(Visible("spr_grimglade_bankofsnow_shovel", "anm_bankofsnow_use_elf", "obj_bankofsnow_shovel"),
                    Invisible("vid_bankofsnow_use_elf", "anm_bankofsnow_cap_xx_snow"));
  }
  if (location == "rm_hidingplace") {
    return Sequence(Change({"spr_irondoor_portrait_2"}, [](const ObjectRef& portrait) { portrait.Pos(190, 4); }),
                    Opaque("spr_irondoor_portrait_2"), Invisible("vid_irondoor_use_elf"),
                    Visible("spr_irondoor_portrait_2_patch"));
  }
  return {};
}

// Only the places of the locations that the chapter holds: the others are not there to be changed.
Action PressInsteadOfElf() {
  return Action::Instant([](World& world) {
    std::vector<CompanionPlace> present;
    Action tools;
    for (const CompanionPlace& place : ELF_PLACES) {
      if (!world.chapter.FindLocation(place.location)) continue;
      present.push_back(place);
      tools += ShowTools(place.location);
    }
    Sequence(PressInsteadOfCompanion(present), tools).Run(world);
  });
}

}  // namespace

Action CarryOverCompanion() { return IfElse(WithCompanion(), Give("inv_elf_2"), PressInsteadOfElf()); }

}  // namespace curio::level2
