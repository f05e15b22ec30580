/*
 * Declares the symbol base: glue goes on first, then three pieces in any order, and then the
 * finished symbol can be taken. All three pieces share one drop place, which the glue step enables
 * and the last piece removes. After the glue and after each piece, the plus mark goes off if
 * PartsLeft says so.
 */
#include "levels/level3/items/items.h"
#include "platform/format.h"

namespace curio::level3 {
namespace {

// The one place that takes all three pieces, once the glue is on.
constexpr const char* SOCKETS = "obj_symbolbase_use_symbolpiece_3_1";
// The frame at which each piece's animation rests once it is in.
constexpr double FITTED = 3000;

// For piece 1 this gives the steps of pieces 2 and 3.
Names OtherPieces(int piece) {
  Names others;
  for (int other = 1; other <= 3; ++other) {
    if (other != piece) others.push_back(Cat("use_symbolpiece_3_", other));
  }
  return others;
}

}  // namespace

void Items::DeclareSymbolbase() {
  ItemView& base = AddView("symbolbase");
  // A condition and not a fixed value, because the pieces taken and fitted change after the
  // declaration.
  const Condition plus = [this] { return PartsLeft("get_symbolpiece_3_", "use_symbolpiece_3_"); };

  base.Take("get_barsymbol", {.item = "inv_barsymbol", .from = "anm_symbolbase_barsymbol"},
            {"use_glue_3_2", "use_symbolpiece_3_3", "use_symbolpiece_3_2", "use_symbolpiece_3_1"})
      .Instantly(Remove("gfx_symbolbase_barsymbol", "gzz_carparkbybar_symbolbase"));

  // Until this step the shared place is not enabled, and the pieces' own Needs asks for the glue
  // as well.
  base.Use("use_glue_3_2", {.item = "inv_glue_3", .place = "obj_symbolbase_use_glue_3"})
      .Plays(Sfx("common/audio/level3/aud_use_glue_3_symbolbase"), Clip("anm_symbolbase_glue", "glue"))
      .InView(If(!plus, PlusOff("inv_symbolbase_plus")), Enable(SOCKETS),
              Opaque("spr_symbolbase_glue_1", "spr_symbolbase_glue_2", "spr_symbolbase_glue_3"),
              Remove("anm_symbolbase_glue"));

  // The check for the last piece asks only about the other two, so any order works. With 3 and 1
  // already in, fitting 2 finds both done, removes the shared place and lets the symbol be
  // pressed; after the first or second piece the place stays for the rest.
  for (const int piece : {3, 1, 2}) {
    const std::string step = Cat("use_symbolpiece_3_", piece);
    const std::string glue = Cat("spr_symbolbase_glue_", piece);
    const std::string detail = Cat("anm_symbolbase_detail_", piece);
    Step& use =
        base.UseShared(step, {.item = Cat("inv_symbolpiece_3_", piece), .place = SOCKETS})
            .Needs(Done("use_glue_3_2"))
            .Plays(Sfx("common/audio/level3/aud_use_symbolpiece_3_1_symbolbase"), Transparent(glue), Opaque(detail),
                   Clip(detail, Cat("detail_", piece)))
            .Instantly(Opaque(Cat("spr_inv_symbolbase_", piece)))
            .InView(If(!plus, PlusOff("inv_symbolbase_plus")), Remove(glue), Opaque(detail), AtFrame(detail, FITTED),
                    If(AllDone(OtherPieces(piece)), Remove(SOCKETS), InputOn("anm_symbolbase_barsymbol")));
    // A second place of the middle piece, which this scene does without.
    if (piece == 2) use.When(step + "_beg").InZone(Remove("obj_symbolbase_use_symbolpiece_3_2"));
  }
}

}  // namespace curio::level3
