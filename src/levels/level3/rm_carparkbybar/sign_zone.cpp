// The sign by the bar: the screwdriver box on its flower box, a symbol piece deep in the soil, and the picture puzzle
// that the bar symbol brings up, whose win opens the sign on the caduceus and the box key.

#include "framework/core/trace.h"
#include "framework/rules/cursors.h"
#include "levels/kit/puzzle_actions.h"
#include "levels/level3/rm_carparkbybar/car_park.h"

namespace curio::level3 {
namespace {

constexpr const char* BOARD = "obj_sign_3_mmg";
constexpr const char* WIN = "win_picture";

Action Log(std::string line) {
  return Action::Instant([line](World& world) { world.trace.Debug(line); });
}

}  // namespace

void CarPark::DeclareSign() {
  Zone& sign = AddZone("zz_sign_3", "gzz_carparkbybar_sign_3",
                       {"get_caduceus", "get_boxforscrewdrivers", "get_symbolpiece_3_2", "get_boxkey_3", "use_elf_3_1",
                        "use_barsymbol", WIN},
                       {.frame = FrameKind::UnderFrame});

  // A composite item: it flies in as its picture and is opened in the bar, not dragged. Under it lies the way into
  // the flower box.
  PickUp("get_boxforscrewdrivers", sign,
         {.item = "inv_boxforscrewdrivers",
          .from = "spr_sign_3_boxforscrewdrivers",
          .picture = "assets/levels/level3/rm_carparkbybar/zz_sign_3/inv/inv_boxforscrewdrivers"})
      .InLocation(Remove("spr_carparkbybar_sign_3_box"))
      .InZone(Remove("gfx_sign_3_boxforscrewdrivers"), InputOn("obj_sign_3_use_elf_3"));

  // The elf digs the symbol piece out of the flower box, and stays in the bar for the house. Without him the player
  // digs by hand: rm_xiaosroom then makes the place a press.
  CompanionUse("use_elf_3_1", sign, {.item = "inv_elf_3", .place = "obj_sign_3_use_elf_3", .kept = true})
      .Needs(Done("get_boxforscrewdrivers"))
      .Refuses("bbt_sign_3_use_elf_3", Clip("anm_sign_3_clk_amulet", "xx_amulet_part"))
      .Plays(IfElse(WithCompanion(),
                    Sequence(Log("USE ELF VidFunc"), Sfx("common/audio/level3/aud_use_elf_3_carparkbybar"),
                             Video("vid_sign_3_elf")),
                    Sequence(Log("USE ELF AnimFunc"), Clip("anm_sign_3_click_elf", "soil_over_frame_1"))))
      .InLocation(Remove("spr_carparkbybar_sign_3_over_box"), Visible("spr_carparkbybar_sign_3_part"))
      .InZone(Enable("spr_sign_3_symbolpiece_3_2"), Remove("obj_sign_3_use_elf_3"),
              AtFrame("anm_sign_3_click_elf", 300), AtFrame("vid_sign_3_elf", 119));

  PickUp("get_symbolpiece_3_2", sign, {.item = "inv_symbolpiece_3_2", .from = "spr_sign_3_symbolpiece_3_2"})
      .Instantly(PlusOn("inv_symbolbase_plus"))
      .InLocation(Remove("spr_carparkbybar_sign_3_part"))
      .InZone(Remove("gfx_sign_3_symbolpiece_3_2"));

  DeclareSignPuzzle(sign);

  PickUp("get_caduceus", sign, {.item = "inv_caduceus", .from = "spr_sign_3_caduceus"})
      .InLocation(Remove("spr_carparkbybar_sign_3_obj"))
      .InZone(Remove("gfx_sign_3_caduceus"));

  PickUp("get_boxkey_3", sign, {.item = "inv_boxkey_3", .from = "spr_sign_3_boxkey_3"})
      .Instantly(PlusOn("inv_boxforscrewdrivers_plus"))
      .InLocation(Remove("spr_carparkbybar_sign_3_obj_1"))
      .InZone(Remove("gfx_sign_3_boxkey_3"));
}

void CarPark::DeclareSignPuzzle(Zone& sign) {
  PlacedPuzzle picture{.name = "picture",
                       .restore = [this] { tiles_.Restore(); },
                       .skip = Start(WIN),
                       .reset = [this] { tiles_.PictureDefault(); },
                       .save_start = [this] { tiles_.Begin(); }};
  tiles_.InitPicture(Start(WIN));
  PuzzleIn(sign, picture);

  // The bar symbol fits the sign's slot, and the board grows out of it.
  Use("use_barsymbol", sign, {.item = "inv_barsymbol", .place = "obj_sign_3_use_barsymbol"})
      .Refuses("bbt_sign_3_use_barsymbol", Sfx("common/audio/level3/aud_xx_sign"), Clip("anm_sign_3_click", "click"))
      .Plays(Sfx("common/audio/level3/aud_use_barsymbol_carparkbybar"), Clip("anm_sign_3_use_amulet", "amulet"),
             Grow(BOARD))
      .InLocation(Visible("spr_carparkbybar_sign_3_amulet"))
      .InZone(AtFrame("anm_sign_3_use_amulet", 300),
              Remove("anm_sign_3_click", "spr_sign_3_mmg_start", "obj_sign_3_use_barsymbol"), InputOn(BOARD),
              Set(BOARD, Property::Scale, 1))
      .Then(picture.Enter(), [this] { tiles_.PictureDefault(); });

  // Every tile turns up and lights, the board shrinks into the sign, and the sign opens and lights up.
  Event(WIN, sign)
      .HintAt(BOARD)
      .Plays(
          Locked(tiles_.LightUp(), Transparent("spr_sign_3_off"), Meanwhile(Shrink(BOARD)),
                 Sfx("common/audio/level3/aud_hide_slide"), Meanwhile(Clip("anm_sign_3_lamp_on", "lamp_on")),
                 Clip("anm_sign_3_open", "stash_over_frame")),
          [this] { world.cursors.SetCursor(CURSOR_DEFAULT); }, HidePuzzle("picture"))
      .RaisesInstead(Raise("win_picture_zz", sign.name), Raise("win_picture_loc"))
      .When("win_picture_zz")
      .InZone(If(Done(WIN), Remove(BOARD, "spr_sign_3_mmg_start", "spr_sign_3_off", "anm_sign_3_lamp_on"),
                 Enable("spr_sign_3_boxkey_3", "spr_sign_3_caduceus"), AtFrame("anm_sign_3_open", 300),
                 Visible("anm_sign_3_lamp"),
                 Change({"anm_sign_3_lamp"}, [](const ObjectRef& lamp) { lamp.Play("lamp"); })))
      .When("win_picture_loc")
      .InLocation(If(
          Done(WIN), Remove("spr_carparkbybar_sign_3_mmg"),
          Visible("spr_carparkbybar_sign_3_open", "spr_carparkbybar_sign_3_light", "spr_carparkbybar_sign_3_light_1"),
          Opaque("spr_carparkbybar_mmg_finish")))
      .Then(CountWin("picture"));
}

}  // namespace curio::level3
