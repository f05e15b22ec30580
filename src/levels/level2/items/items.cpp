/*
 * Sets up the chapter's composite items, one declaring method for each, then starts the pulsing
 * shines. The travel bag is declared here: two parts go on in either order, the second one frees
 * the locker, and the opened bag gives up two items that can be taken independently.
 */
#include "levels/level2/items/items.h"

#include "platform/format.h"

namespace curio::level2 {
void Items::Declare() {
  DeclareTravelbag();
  DeclareToy();
  DeclareBettylamp();
  DeclareHacksaw();
  DeclareAmuletbase();
  DeclareGlasscutter();
  Init_Anim();
}

void Items::Init_Anim() {
  // The table holds the time of one half of a pulse, and Pulse wants the whole period, hence the
  // doubling: 1.6 gives 3.2. The eye and the dent share 0.6 and so keep the same pace.
  const std::pair<const char*, double> shines[]{{"spr_toy_2_base_head_shine", 1.6}, {"spr_amuletbase_shine_eye", 0.6},
                                                {"spr_amuletbase_shine_dent", 0.6}, {"spr_amuletbase_shine_bot", 1.5},
                                                {"spr_amuletbase_shine_top", 1.7},  {"spr_amuletbase_shine_base", 1.6}};
  for (const auto& [sprite, half_way] : shines) Pulse(Object(sprite), {.period = 2 * half_way});
}

void Items::DeclareTravelbag() {
  ItemView& bag = AddView("travelbag");

  // The other part's name makes both its get_ and use_ steps. Part 1 placed first gives icon
  // inv_travelbag_3, part 2 first gives inv_travelbag_2, and the second of them, in either order,
  // gives inv_travelbag_5. Both parts share one refusal.
  const auto part = [&](int n, const std::string& other) {
    const std::string step = Cat("use_bagpart_2_", n);
    const std::string animation = Cat("anm_trabelbag_use_part_", n);
    bag.Use(step, {.item = Cat("inv_bagpart_2_", n), .place = Cat("obj_travelbag_use_bagpart_2_", n)})
        .Refuses("bbt_travelbag_use_bagpart_2_1", Sfx("common/audio/level2/aud_xx_bag1"),
                 Clip("anm_travelbag_click", "click"))
        .Plays(Sfx("common/audio/level2/aud_use_bagpart_2_1_travelbag"), Opaque(animation),
               Clip(animation, Cat("use_amulet_", n)))
        .InView(
            Opaque(Cat("spr_travelbag_bagpart_", n)), Remove(animation),
            If(Done("use_" + other), Enable("spr_travelbag_nippersforhose", "spr_travelbag_trailerkey"),
               Opaque("spr_travelbag_nippersforhose", "spr_travelbag_trailerkey"), InputOn("obj_travelbag_clk_locker")))
        .Instantly(If(NotDone("get_" + other), PlusOff("inv_travelbag_plus")),
                   IfElse(Done("use_" + other), bag.Icon("inv_travelbag_5"),
                          bag.Icon(n == 1 ? "inv_travelbag_3" : "inv_travelbag_2")));
  };
  part(1, "bagpart_2_2");
  part(2, "bagpart_2_1");

  // The locker takes input only once both parts are in, so the click needs no condition of its
  // own. The closing call goes by name to a step of the riverside room, and that name must match
  // there.
  bag.Click("clk_travelbag", "obj_travelbag_clk_locker")
      .Plays(Sfx("common/audio/level2/aud_clk_bag_open"), Visible("anm_travelbag_open"),
             Invisible("anm_travelbag_click"), Clip("anm_travelbag_open", "open"))
      .InView(Remove("obj_travelbag_clk_locker", "anm_travelbag_click"), Opaque("anm_travelbag_open"),
              AtFrame("anm_travelbag_open", 200), Visible("anm_travelbag_open"))
      .Instantly(bag.Icon("inv_travelbag_4"))
      .Then(Perform("rm_riverside.see_videodiary"));

  const Names opened{"use_bagpart_2_1", "use_bagpart_2_2", "clk_travelbag"};
  bag.Take("get_nippersforhose", {.item = "inv_nippersforhose", .from = "spr_travelbag_nippersforhose"}, opened)
      .HintAt("obj_travelbag_hint_2")
      .Instantly(Remove("gfx_travelbag_nippersforhose"));
  bag.Take("get_trailerkey", {.item = "inv_trailerkey", .from = "spr_travelbag_trailerkey"}, opened)
      .HintAt("obj_travelbag_hint_1")
      .Instantly(Remove("gfx_travelbag_trailerkey"));
}

}  // namespace curio::level2
