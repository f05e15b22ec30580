/*
 * Declares the wallet's close-up view: three parts go into one shared place, and the last one
 * opens the wallet. A press then unfolds the note, a second press folds it away, and the
 * decoration behind it can be taken. Plays holds what is seen while a step happens, InView the
 * lasting result, so each change made by a clip or animation needs its counterpart there.
 */
#include "levels/level3/items/items.h"
#include "platform/format.h"

namespace curio::level3 {
namespace {

// The one place that takes all three parts; a press on it only shakes the wallet.
constexpr const char* SETTINGS = "obj_wallet_3_use_walletpart";
// The unfolded note is both the result of the first click and the object that takes the second.
constexpr const char* BIG_NOTE = "spr_wallet_3_note_big";
// Shared by the small note's fade and the big note's growth, so that both end together.
constexpr double NOTE_TIME = 0.3;
// The frame at which the opening clip stands in a view whose wallet is already open.
constexpr double OPENED = 300;

// The stem is a parameter because the wallet asks about both the use and the get steps of the
// other parts.
Names OtherParts(std::string_view stem, int part) {
  Names others;
  for (int other = 1; other <= 3; ++other) {
    if (other != part) others.push_back(Cat(stem, other));
  }
  return others;
}

}  // namespace

void Items::DeclareWallet() {
  ItemView& wallet = AddView("wallet_3");
  const Action shake = Locked(Clip("anm_wallet_3_click", "click"));
  Object(SETTINGS).OnPress([this, shake] { shake.Run(world); });

  wallet
      .Take("get_triangledecoration", {.item = "inv_triangledecoration", .from = "spr_wallet_3_triangledecoration"},
            {"use_walletpart_3_1", "use_walletpart_3_2", "use_walletpart_3_3", "clk_wallet_3_note_1",
             "clk_wallet_3_note_2"})
      .Instantly(Remove("gfx_wallet_3_triangledecoration", "gzz_home_wallet_3"));

  // The note grows out of the open wallet; its text shows at the press.
  wallet.Click("clk_wallet_3_note_1", "obj_wallet_3_clk_walletpart_note_1")
      .Plays(Sfx("common/audio/level1/aud_remove_cylinder"), Say("bbt_wallet_3_note"),
             Meanwhile(Animate("spr_wallet_3_note", Property::Alpha, {{0, 1}, {NOTE_TIME, 0}})),
             Animate(BIG_NOTE, Property::Scale, {{0, 0}, {NOTE_TIME, 1}}))
      .InView(Remove("obj_wallet_3_clk_walletpart_note_1"), InputOn(BIG_NOTE), Set(BIG_NOTE, Property::Scale, 1),
              Remove("spr_wallet_3_note"));

  // Needs no check that the first click is done: that step is what gives the big note its input.
  wallet.Click("clk_wallet_3_note_2", BIG_NOTE)
      .Plays(Sfx("common/audio/level1/aud_remove_cylinder"),
             Animate(BIG_NOTE, Property::Scale, {{0, 1}, {NOTE_TIME, 0}}))
      .InView(Remove(BIG_NOTE), Enable("spr_wallet_3_triangledecoration"));

  // Includes the part being fitted, so it suits the lasting view; during the clip that part does
  // not count yet, and the other two are asked about instead.
  const Condition all_in = Done("use_walletpart_3_1", "use_walletpart_3_2", "use_walletpart_3_3");
  // The open wallet without its clip, in the state that the clip leads to. Removing the shared
  // place also ends the shaking on a press.
  const Action open =
      Sequence(Remove(SETTINGS), InputOn("obj_wallet_3_clk_walletpart_note_1"), Visible("anm_wallet_3_open"),
               AtFrame("anm_wallet_3_open", OPENED), Remove("anm_wallet_3_click"), wallet.Icon("inv_wallet_op"));
  for (int part = 1; part <= 3; ++part) {
    const std::string amulet = Cat("anm_wallet_3_amulet", part);
    // The last part opens the wallet before it counts as fitted.
    const Action opening = Sequence(Sfx("common/audio/level3/aud_open_wallet"), Invisible(amulet, "anm_wallet_3_click"),
                                    Visible("anm_wallet_3_open"), Clip("anm_wallet_3_open", "open"));
    wallet.UseShared(Cat("use_walletpart_3_", part), {.item = Cat("inv_walletpart_3_", part), .place = SETTINGS})
        .Plays(Sfx("common/audio/level3/aud_use_walletpart_3_1_wallet_3"), Clip(amulet, Cat("amulet", part)),
               If(AllDone(OtherParts("use_walletpart_3_", part)), opening))
        .Instantly(Opaque(Cat("spr_wallet_3_wallet_", part)),
                   If(!AllDone(OtherParts("get_walletpart_3_", part)), PlusOff("inv_wallet_3_plus")))
        .InView(Opaque(Cat("spr_wallet_3_flower_", part)), Remove(amulet), If(all_in, open));
  }
}

}  // namespace curio::level3
