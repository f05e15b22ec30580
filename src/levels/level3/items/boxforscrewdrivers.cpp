/*
 * Declares a chain of three steps, written here from last to first: the key turns in the lock, a
 * click opens the lid, and the screwdriver is taken. Each step's InView part gives input to what
 * the next one needs.
 */
#include "levels/level3/items/items.h"

namespace curio::level3 {
namespace {

// The frame at which the key's animation rests once it has turned; LID_OPEN is the same for the
// lid, and the two belong to different animations.
constexpr double KEY_TURNED = 400;
constexpr double LID_OPEN = 400;

}  // namespace

void Items::DeclareBoxforscrewdrivers() {
  ItemView& box = AddView("boxforscrewdrivers");

  // Closing the view with the key in takes the screwdriver too, and then the box counts as opened.
  box.Take("get_flatscrewdriver", {.item = "inv_flatscrewdriver", .from = "spr_boxforscrewdrivers_flatscrewdriver"},
           {"use_boxkey_3"})
      .Instantly(Remove("gfx_boxforscrewdrivers_flatscrewdriver", "gzz_carparkbybar_boxforscrewdrivers"))
      .Then(If(NotDone("clk_box"), MarkDone("clk_box")));

  // The key and the closed box turn transparent before the lid's clip, so that only one picture of
  // the box shows. The InView part sets the lid's opacity and frame again itself and does not lean
  // on the clip having played.
  box.Click("clk_box", "obj_boxforscrewdrivers_clk_box")
      .Plays(Sfx("common/audio/level3/aud_toolbox_open"),
             Transparent("anm_boxforscrewdrivers_use_key", "anm_boxforscrewdrivers_click"),
             Opaque("anm_boxforscrewdrivers_open"), Clip("anm_boxforscrewdrivers_open", "open"))
      .InView(Remove("anm_boxforscrewdrivers_click", "obj_boxforscrewdrivers_clk_box"),
              Enable("spr_boxforscrewdrivers_flatscrewdriver"), Opaque("anm_boxforscrewdrivers_open"),
              InputOn("anm_boxforscrewdrivers_open"), AtFrame("anm_boxforscrewdrivers_open", LID_OPEN),
              Remove("anm_boxforscrewdrivers_use_key"));

  // The click area takes input only from this step on, which keeps the lid shut until the key is
  // in.
  box.Use("use_boxkey_3", {.item = "inv_boxkey_3", .place = "obj_boxforscrewdrivers_use_boxkey_3"})
      .Refuses("bbt_boxforscrewdrivers_use_boxkey_3", Sfx("common/audio/level3/aud_xx_toolbox"),
               Clip("anm_boxforscrewdrivers_click", "click"))
      .Plays(Sfx("common/audio/level3/aud_use_boxkey_3_boxforscrewdrivers"), Opaque("anm_boxforscrewdrivers_use_key"),
             Clip("anm_boxforscrewdrivers_use_key", "use_key"))
      .InView(Opaque("anm_boxforscrewdrivers_use_key"), AtFrame("anm_boxforscrewdrivers_use_key", KEY_TURNED),
              InputOn("obj_boxforscrewdrivers_clk_box"));
}

}  // namespace curio::level3
