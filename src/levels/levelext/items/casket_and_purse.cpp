#include "levels/levelext/items/items.h"

namespace curio::levelext {
namespace {

constexpr double PAPER_TIME = 0.3;
constexpr double OPENED = 750;

// A paper in an opened item: a first press brings it up in place of what lies there, a second puts it away.
struct Paper {
  const char* bring_up;  // the first press's step and place
  const char* bring_up_place;
  const char* put_away;
  const char* put_away_place;
  const char* lying;  // the picture that the first press takes away
  const char* up;     // the paper brought up, at scale 0 until then
  const char* sound;
  const char* text;  // shown once the paper is up
};

Action Shrink(std::string object) {
  return Animate(std::move(object), Property::Scale, {{0, 1}, {PAPER_TIME, 1}, {2 * PAPER_TIME, 0}});
}

Action Swell(std::string object) {
  return Animate(std::move(object), Property::Scale, {{0, 0}, {PAPER_TIME, 0}, {2 * PAPER_TIME, 1}});
}

Step& BringUp(ItemView& view, const Paper& paper) {
  return view.ClickAway(paper.bring_up, paper.bring_up_place)
      .Plays(Sfx(paper.sound), Meanwhile(Swell(paper.up)), Shrink(paper.lying))
      .InView(InputOn(paper.put_away_place), Remove(paper.lying), Set(paper.up, Property::Scale, 1))
      .Then(Say(paper.text));
}

Step& PutAway(ItemView& view, const Paper& paper) {
  return view.ClickAway(paper.put_away, paper.put_away_place)
      .Plays(Sfx(paper.sound), Shrink(paper.up))
      .InView(Remove(paper.up));
}

}  // namespace

// The glassy casket: the science symbol opens its lock, and the king lies under the book inside.
void Items::DeclareGlassycasket() {
  ItemView& casket = AddView("glassycasket");

  casket.Use("use_sciencesymbol", {.item = "inv_sciencesymbol", .place = "obj_glassycasket_use_sciencesymbol"})
      .Refuses("bbt_glassycasket_use_sciencesymbol", Sfx("common/audio/levelext/aud_xx_casket"),
               Clip("anm_glassycasket_click", "click"))
      .Plays(Sfx("common/audio/levelext/aud_use_sciencesymbol_glassycasket"),
             Clip("anm_glassycasket_use_amulet", "use_amulet"), Transparent("anm_glassycasket_click"),
             Opaque("anm_glassycasket_open"), Clip("anm_glassycasket_open", "open"))
      .Instantly(casket.Icon("inv_glassycasket_2_3"))
      .InView(Enable("obj_glassycasket_clk_book"), Opaque("anm_glassycasket_use_amulet", "anm_glassycasket_open"),
              AtFrame("anm_glassycasket_use_amulet", OPENED), AtFrame("anm_glassycasket_open", OPENED),
              Remove("anm_glassycasket_click"));

  const Paper book{.bring_up = "clk_book",
                   .bring_up_place = "obj_glassycasket_clk_book",
                   .put_away = "clk_book_1",
                   .put_away_place = "obj_glassycasket_clk_book_1",
                   .lying = "spr_glassycasket_book_inside",
                   .up = "spr_glassycasket_book_1",
                   .sound = "common/audio/aud_paper_open",
                   .text = "bbt_glassycasket_note"};
  BringUp(casket, book);
  PutAway(casket, book).InView(InputOn("spr_glassycasket_base"), Enable("spr_glassycasket_king"));

  casket
      .Take("get_king", {.item = "inv_king", .from = "spr_glassycasket_king"},
            {"use_sciencesymbol", "clk_book", "clk_book_1"})
      .Instantly(Remove("gfx_glassycasket_king", "gzz_hall_glassycasket"));
}

// The purse: the diamond-shaped sign opens its clasp. The card key can be taken at once; the note beside it is only
// there to be read.
void Items::DeclarePurse() {
  ItemView& purse = AddView("purse");

  purse.Use("use_diamondshapedsign", {.item = "inv_diamondshapedsign", .place = "obj_purse_use_diamondshapedsign"})
      .Refuses("bbt_purse_use_diamondshapedsign", Sfx("common/audio/levelext/aud_xx_purse"),
               Clip("anm_purse_click", "click"))
      .Plays(Sfx("common/audio/levelext/aud_use_diamondshapedsign_purse"), Clip("anm_purse_amulet", "amulet"),
             Transparent("anm_purse_click"), Remove("anm_purse_amulet"), Opaque("anm_purse_open"),
             Clip("anm_purse_open", "open"))
      .Instantly(purse.Icon("inv_purse_op"))
      .InView(InputOn("obj_purse_clk_purse_1"), Remove("anm_purse_click", "anm_purse_amulet"),
              Opaque("spr_purse_back_open"), AtFrame("spr_purse_back_open", OPENED), Enable("spr_purse_cardkey_4"))
      // The flap stays up after a load as it did after the opening.
      .InView(Opaque("anm_purse_open"));

  const Paper note{.bring_up = "clk_purse_1",
                   .bring_up_place = "obj_purse_clk_purse_1",
                   .put_away = "clk_purse_2",
                   .put_away_place = "obj_purse_clk_purse_2",
                   .lying = "spr_purse_note_mini",
                   .up = "spr_purse_note_big",
                   .sound = "common/audio/level1/aud_clk_wire_1",
                   .text = "bbt_purse_note"};
  BringUp(purse, note).Instantly(purse.Icon("inv_purse_op_2"));
  PutAway(purse, note);

  // Taken before the note was read, the key leaves the note's steps behind as done, or the hint would keep pointing
  // into a purse that has left the bar.
  purse
      .Take("get_cardkey_4", {.item = "inv_cardkey_4", .from = "spr_purse_cardkey_4"},
            {"use_diamondshapedsign", "clk_purse_1", "clk_purse_2"})
      .Instantly(Remove("gfx_purse_cardkey_4", "gzz_darkgate_purse"))
      .Then(If(NotDone("clk_purse_1"), MarkDone("clk_purse_1")), If(NotDone("clk_purse_2"), MarkDone("clk_purse_2")));
}

}  // namespace curio::levelext
