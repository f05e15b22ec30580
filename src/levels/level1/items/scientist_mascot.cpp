/*
 * Declares the mascot's view: two symbols are put in, the note is clicked, and the code is taken.
 * DeclareSymbol serves both symbols with the same steps, and each checks whether the other is in
 * to decide between the half-filled picture and the open one. Object and sound names are built
 * from the symbol's name and socket, so they have to match those patterns.
 */
#include "levels/level1/items/items.h"
#include "platform/format.h"

namespace curio::level1 {
namespace {

// The two symbols go in in either order; the second one opens the mascot.
struct Symbol {
  const char* name;
  const char* other;
  int socket;
  const char* icon_alone;
};

void DeclareSymbol(ItemView& mascot, const Symbol& symbol) {
  const std::string step = Cat("use_", symbol.name);
  const std::string track = Cat("amulet_", symbol.socket);
  const std::string clip = "anm_scientistmascot_" + track;
  // For atomicsymbol this tests use_moleculesymbol, and the other way round, so whichever is used
  // second finds it true.
  const Condition other_is_in = Done(Cat("use_", symbol.other));

  // The opening animation takes over from this symbol's clip only when the symbol is the second
  // one. In the view the lone icon is set first and inv_scientistmascot_4 after it, so with both
  // in the full icon comes last.
  mascot.Use(step, {.item = Cat("inv_", symbol.name), .place = "obj_scientistmascot_" + step})
      .Refuses("bbt_scientistmascot_" + step, Clip("anm_scientistmascot_xx", "xx"))
      .Plays(Sfx(Cat("common/audio/level1/aud_", step, "_scientistmascot")), Visible(clip),
             Invisible("anm_scientistmascot_xx"), Clip(clip, track),
             IfElse(other_is_in,
                    Sequence(Visible("anm_scientistmascot_open"), Invisible(clip),
                             Sfx("common/audio/level1/aud_open_amulet"), Clip("anm_scientistmascot_open", "open")),
                    Visible("anm_scientistmascot_xx")))
      .InView(Opaque("spr_scientistmascot_xx_" + track, "spr_scientistmascot_" + track), Remove(clip),
              If(other_is_in, InputOn("spr_scientistmascot_note"), Visible("anm_scientistmascot_open"),
                 AtFrame("anm_scientistmascot_open", 200), Remove("anm_scientistmascot_xx")),
              mascot.Icon(symbol.icon_alone), If(other_is_in, mascot.Icon("inv_scientistmascot_4")),
              If(NotDone(Cat("get_", symbol.other)), PlusOff("inv_scientistmascot_plus")));
}

}  // namespace

void Items::DeclareScientistMascot() {
  ItemView& mascot = AddView("scientistmascot");
  DeclareSymbol(mascot, {"atomicsymbol", "moleculesymbol", 1, "inv_scientistmascot_2"});
  DeclareSymbol(mascot, {"moleculesymbol", "atomicsymbol", 2, "inv_scientistmascot_3"});

  // The note shrinks beside the growing code, 0.3 for each; InView then sets the same end state
  // directly.
  mascot.Click("clk_scientistmascot", "spr_scientistmascot_note")
      .Plays(Sfx("common/audio/aud_paper_open"),
             Meanwhile(Animate("spr_scientistmascot_note", Property::Scale, {{0, 1}, {0.3, 0}})),
             Animate("spr_scientistmascot_code", Property::Scale, {{0, 0}, {0.3, 1}}))
      .InView(Remove("spr_scientistmascot_note"), InputOn("spr_scientistmascot_code"),
              Set("spr_scientistmascot_code", Property::Scale, 1), Activate("gfx_scientistmascot_code"));

  mascot
      .Take("get_code", {.item = "inv_code", .from = "spr_scientistmascot_code"},
            {"use_atomicsymbol", "use_moleculesymbol", "clk_scientistmascot"})
      .Instantly(Remove("gfx_scientistmascot_code", "gzz_mansion_scientistmascot"));
}

}  // namespace curio::level1
