/*
 * Builds the jackknife's view as a chain of three steps, each preparing the next: fitting the
 * button turns on the click area, the click opens the blade and enables its sprite, and that
 * sprite is what the last step takes. The item's icon changes with the first two.
 */
#include "levels/levelext/items/items.h"

namespace curio::levelext {
namespace {

// The first step switches this area on and the second listens to it, so both must use the same
// name.
constexpr const char* CLICK_AREA = "obj_jackknife_clk_jackknife";

}  // namespace

// The knife lacks its button; once it is in, a press opens the blade.
void Items::DeclareJackknife() {
  ItemView& knife = AddView("jackknife");

  knife.Use("use_knifebutton", {.item = "inv_knifebutton", .place = "obj_jackknife_use_knifebutton"})
      .Refuses("bbt_jackknife_use_knifebutton", Sfx("common/audio/levelext/aud_xx_knife"),
               Clip("anm_jackknife_click", "click"))
      .Plays(Sfx("common/audio/levelext/aud_use_knifebutton_jackknife"), Opaque("anm_jackknife_use_button"),
             Clip("anm_jackknife_use_button", "use_button"))
      .InView(InputOn(CLICK_AREA), Remove("anm_jackknife_use_button", "anm_jackknife_add"),
              Opaque("anm_jackknife_click_button"))
      .Instantly(knife.Icon("inv_jackknife_3"));

  // The closed pictures go transparent before the opening clip shows, or two knives would overlap.
  // The view then removes all four clips by name, so its end picture does not depend on which of
  // them were played.
  knife.ClickAway("clk_jackknife", CLICK_AREA)
      .Plays(Sfx("common/audio/levelext/aud_clk_knife"), Clip("anm_jackknife_click_button", "click_button"),
             Transparent("anm_jackknife_click", "anm_jackknife_click_button"), Opaque("anm_jackknife_open"),
             Clip("anm_jackknife_open", "open"))
      .InView(
          Opaque("spr_jackknife_sharpknife_4"), Enable("spr_jackknife_sharpknife_4"),
          Remove("anm_jackknife_open", "anm_jackknife_use_button", "anm_jackknife_click", "anm_jackknife_click_button"))
      .Instantly(knife.Icon("inv_sharpknife_4"));

  knife
      .Take("get_sharpknife_4", {.item = "inv_sharpknife_4", .from = "spr_jackknife_sharpknife_4"},
            {"use_knifebutton", "clk_jackknife"})
      .Instantly(Remove("gfx_jackknife_sharpknife_4", "gzz_cablewaystop_4_jackknife"));
}

}  // namespace curio::levelext
