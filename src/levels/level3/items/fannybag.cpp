/*
 * Ties the fanny bag to a small search among seven objects. A click opens the bag and begins the
 * search, and the search's win event hands over the reward and takes the bag away. Opening the bag
 * from the inventory goes through an exposed handler, which tells the search whether the bag has
 * been unzipped.
 */
#include "framework/rules/close_ups.h"
#include "levels/kit/small_search.h"
#include "levels/level3/items/items.h"
#include "platform/format.h"

namespace curio::level3 {
namespace {

constexpr const char* VIEW = "deploy_inv_fannybag";
constexpr const char* BAG = "inv_fannybag";
// Serves both the search and the loop over spr_fannybag_obj1 to spr_fannybag_obj7, so it has to
// match the sprites in the view.
constexpr int OBJECTS = 7;

}  // namespace

void Items::DeclareFannybag() {
  ItemView& bag = AddView("fannybag");

  // The search's win puts the clock hands into the bar. Their own pick-up is never offered: its sprite takes no
  // press, so it is never done, and a load cannot give the hands twice.
  bag.Event("win_mini_ho_fannybag")
      .Hint({.type = HintType::Win, .inv_obj = BAG, .room = CLOSE_UP_ROOM, .zz = VIEW, .zz_gate = BAG})
      .Instantly(If(Done("win_mini_ho_fannybag"), Opaque("spr_fannybag_win"),
                    Give("inv_clockhands", "spr_fannybag_win"), TakeAway(BAG)));
  const SearchInView& search = world.Add<SearchInView>("fannybag", OBJECTS);
  // The opening action is built once and run at each call; it holds the unzipped state as a
  // condition, since the click may come between two calls.
  Expose("level3_inv.OpnFannybag", [this, open = search.Open(Done("clk_fannybag"))] { open.Run(world); });

  // Gathers seven Remove actions into one, so that the click's InView part can clear all the
  // closed bag's object pictures with a single argument.
  Action closed_bag;
  for (int object = 1; object <= OBJECTS; ++object) closed_bag += Remove(Cat("spr_fannybag_obj", object));
  // The search begins last, after the opened bag's objects have been shown and given input.
  bag.Click("clk_fannybag", "obj_fannybag_clk_fannybag")
      .Plays(Sfx("common/audio/level3/aud_clk_zipper_open_bag"), Clip("anm_fannybag_open", "open"))
      .InView(Remove("obj_fannybag_clk_fannybag", "spr_fannybag_base"), AtFrame("anm_fannybag_open", 300),
              InputOn("anm_fannybag_open"), Opaque("obj_fannybag_mini_ho_objects"),
              InputOn("obj_fannybag_mini_ho_objects"), closed_bag)
      .Instantly(bag.Icon("inv_fannybag_2"))
      .Then(search.Begin());

  bag.Event("get_clockhands")
      .StartedBy("spr_fannybag_clockhands")
      .Hint({.type = HintType::Get,
             .get_obj = "spr_fannybag_clockhands",
             .room = CLOSE_UP_ROOM,
             .zz = VIEW,
             .zz_gate = BAG})
      .Plays(PickUpSound())
      .Instantly(Give("inv_clockhands", "spr_fannybag_clockhands"), TakeAway(BAG),
                 Remove("gfx_fannybag_clockhands", "gzz_backyard_3_fannybag"))
      .Then([this] { world.close_ups.HideDeployInv(); });
}

}  // namespace curio::level3
