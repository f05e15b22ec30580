/*
 * Declares the bottle's two steps: the corkscrew plays the opening video and uncovers the opened
 * bottle, and the pick-up requires that step.
 */
#include "levels/level3/items/items.h"

namespace curio::level3 {
namespace {

// The cork's height in the neck, and how far it gives when pulled by hand.
constexpr double CORK_Y = -217;
// In the refusal the cork moves 2 units, from -217 to -219 at 0.3, and is back at -217 by 0.6, so
// repeated tries leave it where it was.
constexpr double CORK_PULLED_Y = -219;

}  // namespace

void Items::DeclareBottle() {
  ItemView& bottle = AddView("bottle_3");

  bottle.Take("get_openedbottle", {.item = "inv_openedbottle", .from = "spr_bottle_3_openedbottle"}, {"use_corcscrew"})
      .Instantly(Remove("gfx_bottle_3_openedbottle", "gzz_entrancehall_bottle_3"));

  // The bottle can be picked up only once the video and the cork are removed and its sprite is
  // enabled.
  bottle.Use("use_corcscrew", {.item = "inv_corcscrew", .place = "obj_bottle_3_use_corcscrew"})
      .Refuses({}, Say("bbt_bottle_3_use_corkscrew"), Sfx("common/audio/level3/aud_xx_cork"),
               Animate("spr_bottle_3_bung", Property::Y, {{0, CORK_Y}, {0.3, CORK_PULLED_Y}, {0.6, CORK_Y}}))
      .Plays(Sfx("common/audio/level3/aud_use_corcscrew_bottle_3"), Transparent("obj_bottle_3_bung"),
             Opaque("vid_bottle_3_bottle"), Visible("vid_bottle_3_bottle"), Video("vid_bottle_3_bottle"))
      .InView(Enable("spr_bottle_3_openedbottle"), Activate("gfx_bottle_3_openedbottle"),
              Remove("vid_bottle_3_bottle", "obj_bottle_3_bung"));
}

}  // namespace curio::level3
