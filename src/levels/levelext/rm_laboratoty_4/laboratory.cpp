/*
 * Sets up the room's two close-ups, the case and the portrait, and links them through what the
 * player carries. The portrait's last step frees the wings symbol, which the case needs along with
 * the swords symbol, so the case cannot open before the portrait has. The case's second symbol
 * then enables the gate to the search. What has been done is kept as named steps, and the
 * conditions ask for these with Done and NotDone, so a step's name must be spelled alike wherever
 * it is used.
 */
#include "levels/levelext/rm_laboratoty_4/laboratory.h"

namespace curio::levelext {
namespace {

constexpr const char* AMBIENCE = "common/audio/levelext/aud_laboratoty_4_env";

// The case as the laboratory shows it once both symbols are in: open, with the way to its search.
Action OpenCase() {
  // Both symbol steps use this, since either may be the second. The gate enabled here is the one
  // handed to PuzzleBehind in Declare, so the two names must stay the same.
  return Sequence(Remove("spr_laboratoty_4_case_4_close"), Opaque("spr_laboratoty_4_case_4_open"),
                  Enable("gho_laboratoty_4_ofcase"));
}

// The lid lifts after whichever symbol goes in second.
Action LidLifts() {
  // The two waiting glows and the refusal clip are hidden before the opening clip is shown, or
  // they would stay drawn over or beside the lifting lid.
  return Sequence(Sfx("common/audio/levelext/aud_case_open"),
                  Transparent("anm_case_4_wings_add", "anm_case_4_swards_add", "anm_case_4_xx"),
                  Opaque("anm_case_4_open"), Clip("anm_case_4_open", "anm_open"));
}

}  // namespace

void Laboratory::Declare() {
  // The music is tied to the opening not yet being done, while the ambience below has no such
  // condition.
  BeforeVisit(If(NotDone("opn_laboratoty_4"), Music("common/audio/aud_tention1_mus")));
  OnOpen(Ambience({AMBIENCE}));

  DeclareCase();
  DeclarePortrait();
  MorphingObject("get_collect_morph_item_4_8", "spr_laboratoty_4_collect_morph_item", "obj_laboratoty_4_morph");
  PuzzleBehind("win_ofcase", "ho_ofcase", "gho_laboratoty_4_ofcase");
}

void Laboratory::DeclareCase() {
  const Zone& box =
      AddZone("zz_case_4", "gzz_laboratoty_4_case_4", {"get_chisel", "use_swordssymbol", "use_wingssymbol"});

  PickUp("get_chisel", box, {.item = "inv_chisel", .from = "spr_case_4_chisel"}).InZone(Remove("gfx_case_4_chisel"));

  // Both symbols go into one place, in either order; the first glows there until the second is in. The place refuses
  // until then, whichever symbol came first.
  OnPress("obj_case_4_use_symbol",
          If(!Done("use_swordssymbol", "use_wingssymbol"),
             Locked(Sfx("common/audio/levelext/aud_xx_case1"), Clip("anm_case_4_xx", "anm_hh")),
             Say("bbt_case_4_use_symbol_4_1")));
  // The swords step asks only about the wings, and the wings step only about the swords. Put in
  // first, the swords find the wings not done: the lid stays shut and the swords' glow is shown.
  // The wings then find the swords done, so the lid lifts, the room shows the open case and the
  // swords' glow goes out.
  Use("use_swordssymbol", box, {.item = "inv_swordssymbol", .place = "obj_case_4_use_symbol"})
      .Plays(Sfx("common/audio/levelext/aud_use_swordssymbol_laboratoty_4"), Clip("anm_case_4_swards", "anm_swords"),
             If(Done("use_wingssymbol"), Transparent("anm_case_4_swards"), LidLifts()))
      .InLocation(If(Done("use_wingssymbol"), OpenCase()))
      .InZone(Opaque("spr_case_4_swordssymbol", "spr_case_4_swords_sh"), Remove("anm_case_4_swards"),
              If(NotDone("use_wingssymbol"), Opaque("anm_case_4_swards_add")),
              If(Done("use_wingssymbol"), Transparent("anm_case_4_wings_add")));

  // Mirror of the swords step with the names exchanged; a change to one needs its counterpart in
  // the other, or the result would depend on which symbol came first.
  Use("use_wingssymbol", box, {.item = "inv_wingssymbol", .place = "obj_case_4_use_symbol"})
      .Plays(Sfx("common/audio/levelext/aud_use_swordssymbol_laboratoty_4"), Clip("anm_case_4_wings", "anm_wings"),
             If(Done("use_swordssymbol"), Transparent("anm_case_4_wings"), LidLifts()))
      .InLocation(If(Done("use_swordssymbol"), OpenCase()))
      .InZone(Opaque("spr_case_4_wingssymbol", "spr_case_4_wings_sh"), Remove("anm_case_4_wings"),
              If(NotDone("use_swordssymbol"), Opaque("anm_case_4_wings_add")),
              If(Done("use_swordssymbol"), Transparent("anm_case_4_swards_add")));
}

// The steps form a chain: the signature turns on input at the place for the missing piece, and the
// piece enables the wings symbol's sprite.
void Laboratory::DeclarePortrait() {
  const Zone& portrait =
      AddZone("zz_portrait_4", "gzz_laboratoty_4_portrait_4",
              {"get_scientisthead", "get_wingssymbol", "use_signature", "use_portraitpiece"}, {.coin = 32});
  Coin(32, portrait, "spr_portrait_4_collect2_8");

  PickUp("get_scientisthead", portrait, {.item = "inv_scientisthead", .from = "spr_portrait_4_scientisthead"})
      .InLocation(Remove("spr_laboratoty_4_portrait_4_scientisthead"))
      .InZone(Remove("gfx_portrait_4_scientisthead"));

  PickUp("get_wingssymbol", portrait, {.item = "inv_wingssymbol", .from = "spr_portrait_4_wingssymbol"})
      .InLocation(Remove("spr_laboratoty_4_portrait_4_wings"))
      .InZone(Remove("gfx_portrait_4_wingssymbol"));

  // The signature is the glass door's key; behind the glass the portrait lacks a piece.
  Use("use_signature", portrait, {.item = "inv_signature", .place = "obj_portrait_4_use_signature"})
      .Plays(Sfx("common/audio/levelext/aud_use_signature_laboratoty_4"))
      .Opens({.text_id = "bbt_portrait_4_use_signature",
              .sound = "common/audio/levelext/aud_xx_glass_picture",
              .shakes = {"anm_portrait_4_door_glass_hh", "door_glass_hh"},
              .opens = {"anm_portrait_4_door_glass_open", "door_glass_open"}})
      .InLocation(Remove("spr_laboratoty_4_portrait_4_glass"), Opaque("spr_laboratoty_4_portrait_4_signature"))
      .InZone(Remove("anm_portrait_4_door_glass_open"), Opaque("anm_portrait_4_door_hh", "spr_portrait_4_signature"),
              InputOn("obj_portrait_4_use_portraitpiece"));

  // Unlike the glass, whose opening clip is removed afterwards, this door's clip stays and takes
  // input once open. In the room, the picture is moved to a fixed position to match.
  Use("use_portraitpiece", portrait, {.item = "inv_portraitpiece", .place = "obj_portrait_4_use_portraitpiece"})
      .Needs(Done("use_signature"))
      .Plays(Sfx("common/audio/levelext/aud_use_portraitpiece_laboratoty_4"))
      .Opens({.text_id = "bbt_portrait_4_use_portraitpiece",
              .sound = "common/audio/levelext/aud_xx_portrait",
              .shakes = {"anm_portrait_4_door_hh", "door_hh"},
              .opens = {"anm_portrait_4_door_open", "door_open1"},
              .open_frame = 750})
      .InLocation(Opaque("spr_laboratoty_4_portrait_4_part"),
                  Set("spr_laboratoty_4_portrait_4_picture", Property::Pos, Vec2{230, 334}))
      .InZone(Enable("spr_portrait_4_wingssymbol"), InputOn("anm_portrait_4_door_open"));
}

}  // namespace curio::levelext
