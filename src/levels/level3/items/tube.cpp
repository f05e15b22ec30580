/*
 * Declares the tube's close-up view: three parts go into one shared place, then the tube can be
 * opened, and the lock diagram inside can be taken. A finished step switches on the object that
 * the next one needs, so the order rests on the input of these objects as well as on the steps
 * that the diagram lists.
 */
#include "levels/level3/items/items.h"
#include "platform/format.h"

namespace curio::level3 {
namespace {

// The one place that takes all three parts.
constexpr const char* SOCKETS = "obj_tube_use_tubepart_3_1";

// For part 2 this gives use_tubepart_3_1 and use_tubepart_3_3.
Names OtherParts(int part) {
  Names others;
  for (int other = 1; other <= 3; ++other) {
    if (other != part) others.push_back(Cat("use_tubepart_3_", other));
  }
  return others;
}

}  // namespace

void Items::DeclareTube() {
  ItemView& tube = AddView("tube");
  // A condition, not a value: the parts are counted when a step asks, not when the tube is
  // declared.
  const Condition plus = [this] { return PartsLeft("get_tubepart_3_", "use_tubepart_3_"); };
  const Action refusal = Sequence(Locked(Sfx("common/audio/level3/aud_xx_tube"), Clip("anm_tube_xx", "click")),
                                  Say("bbt_tube_use_tubepart"));
  Object(SOCKETS).OnPress([this, refusal] { refusal.Run(world); });

  tube.Take("get_lockdiagram", {.item = "inv_lockdiagram", .from = "spr_tube_lockdiagram"},
            {"use_tubepart_3_1", "use_tubepart_3_2", "use_tubepart_3_3", "clk_tube"})
      .Instantly(Remove("gfx_tube_lockdiagram", "gzz_xiaosroom_tube"));

  tube.Click("clk_tube", "obj_tube_clk_tube")
      .Plays(Sfx("common/audio/level3/aud_open_tube"), Visible("anm_tube_open"), Invisible("anm_tube_xx"),
             Clip("anm_tube_open", "unlock"))
      .InView(Remove("obj_tube_clk_tube"), InputOn("spr_tube_lockdiagram"), Activate("spr_tube_lockdiagram"),
              Opaque("spr_tube_lockdiagram"), Set("spr_tube_lockdiagram", Property::Z, 6),
              // The tube stays open when the view is built again after a load.
              Visible("anm_tube_open"), Invisible("anm_tube_xx"));

  // The track names follow no common pattern, so they are listed, not built from the number; part
  // 1 reads index 0.
  const std::array<const char*, 3> tracks{"element_1", "element2", "element3"};
  for (int part = 1; part <= 3; ++part) {
    const std::string clip = Cat("anm_tube_use_part_", part);
    // The parts may come in any order. If 1 and 3 are in, fitting 2 finds both others done,
    // removes the shared place and lets the tube be clicked.
    tube.UseShared(Cat("use_tubepart_3_", part), {.item = Cat("inv_tubepart_3_", part), .place = SOCKETS})
        .Plays(Sfx("common/audio/level3/aud_use_tubepart_3_1_tube"), Visible(clip),
               Clip(clip, tracks.at(static_cast<size_t>(part - 1))))
        .InView(If(!plus, PlusOff("inv_tube_plus")), Remove(clip), Opaque(Cat("spr_tube_part_", part)),
                If(AllDone(OtherParts(part)), Remove(SOCKETS), InputOn("obj_tube_clk_tube")));
  }
}

}  // namespace curio::level3
