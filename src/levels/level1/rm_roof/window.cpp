/*
 * Runs the roof's window and the casket puzzle set inside it. Opening the window enables the elf's
 * place, the box element's place and the way into the casket; the elf brings out a sign for the
 * shop's showcase, and two box elements supply the puzzle's lamps. Winning and opening are kept
 * apart: win_casket is done in the inner zone, but the lid rises in the window, and
 * casket_.IsOpen() tells whether it has. The diode is enabled after that.
 */
#include "framework/core/trace.h"
#include "levels/kit/puzzle_actions.h"
#include "levels/level1/rm_roof/roof.h"

namespace curio::level1 {

void Roof::DeclareWindow() {
  Zone& window =
      AddZone("zz_window", "gzz_roof_window", {"get_dangersign", "get_diode", "use_elf_1_2", "use_boxelement_1_1"});
  Note("spr_window_note", "bbt_window_note");

  Click("clk_window", window, "obj_window_clk_window")
      .Plays(Sfx("common/audio/level1/aud_open_window"), Clip("anm_window_open_window", "open_window"))
      .InZone(Remove("obj_window_clk_window"),
              Enable("obj_window_use_elf_1", "obj_window_use_boxelement_1_1", "gzz_window_gotommg"),
              InputOn("spr_window_note"), AtFrame("anm_window_open_window", 200))
      .InLocation(Opaque("obj_roof_windows"));

  // Besides the open window, the step waits until the enlarged note no longer takes input. With
  // the companion, the elf item is taken away for the video and given back afterwards; without,
  // both halves are skipped, yet the sign is still enabled and its pick-up started.
  Step& elf = CompanionUse("use_elf_1_2", window, {.item = "inv_elf_1", .place = "obj_window_use_elf_1"})
                  .Needs(Done("clk_window") && [this] { return !Object("spr_window_note_big")->input; })
                  .Plays(If(WithCompanion(), TakeAway("inv_elf_1"), Sfx("common/audio/level1/aud_use_elf_1_roof"),
                            Video("vid_window_use_elf")))
                  .InZone(Enable("spr_window_dangersign"), Visible("spr_window_dangersign"),
                          Remove("obj_window_use_elf_1", "vid_window_use_elf"))
                  .Then(If(WithCompanion(), Opaque("spr_window_elf_end"), Give("inv_elf_1", "spr_window_elf_end")),
                        Start("get_dangersign"));
  // Every drop and press says in the debug log which way the elf's place works.
  Expose("rm_roof.use_elf_1_2", [this, &elf] {
    world.trace.Debug(WithCompanion().Holds(world) ? "USE ELF VidFunc" : "USE ELF AnimFunc");
    // elf is a reference, so the capture refers to the step itself and not to this function's
    // local name; it stays valid after DeclareWindow returns for as long as the step exists.
    elf.Start();
  });

  PickUp("get_dangersign", window, {.item = "inv_dangersign", .from = "spr_window_dangersign"})
      .InLocation(Remove("spr_roof_window_symbol"))
      .InZone(Remove("gfx_window_dangersign"));

  DeclareCasket(window);

  PickUp("get_diode", window, {.item = "inv_diode", .from = "spr_window_diode"})
      .InLocation(Remove("spr_roof_window_diod"))
      .InZone(Remove("gfx_window_diode"));
}

void Roof::DeclareCasket(Zone& window) {
  Zone& casket =
      AddLastingZone("zz_window_mmg", "gzz_window_gotommg", {.frame = FrameKind::NotFrame, .inside = &window});
  casket_.InitMmgCasket(Start("win_casket"));
  AfterVisit([this] { casket_.Begin(); });

  const Action lay_out = [this] { casket_.CasketSetState(); };
  const Action put_down = Sequence(DragGesture(true), HidePuzzle("casket"));
  // The tiles are laid out before the zone shows. The drag gesture goes off if win_casket is under
  // way, and the close has to turn it back on, or it would stay off in the window.
  casket
      .OnPreOpen(lay_out, InputOff("pnt_int_frame_subroom_rgt_top_zz_window_mmg"),
                 If(UnderWay("win_casket"), DragGesture(false)))
      .OnPreClose(If(UnderWay("win_casket"), DragGesture(true)));
  PlacedPuzzle puzzle{.name = "casket",
                      .restore = [this] { casket_.Restore(); },
                      .skip = [this] { casket_.CasketSkip(); },
                      .reset = [this] { casket_.CasketReset(); },
                      .restore_in = "zz_window"};
  PuzzleIn(casket, puzzle);
  // The pieces are dragged, so a touch screen's own drag gesture is off while the puzzle is shown.
  const Action take_up = Sequence(If(puzzle.PlayedNow(), DragGesture(false)), puzzle.Enter());

  Use("use_boxelement_1_1", casket, {.item = "inv_boxelement_1_1", .place = "obj_window_use_boxelement_1_1"})
      .Needs(Done("get_boxelement_1_1", "get_boxelement_1_2"))
      .Refuses("bbt_window_use_boxelement_1_1", Sfx("common/audio/level1/aud_xx_box"),
               Clip("anm_window_box_xx", "click_box"))
      .Plays(Sfx("common/audio/level1/aud_use_boxelement_1_1_roof"), FadeIn("spr_window_mmg_lamps"))
      .InLocation(CheckZone(window), Visible("spr_roof_window_box_lamp_1"))
      .AlsoIn("zz_window", Opaque("spr_window_box_cap_element_1"), Remove("obj_window_use_boxelement_1_1"))
      .InZone(Remove("obj_window_use_boxelement_1_1"), InputOn("obj_window_mmg"), Opaque("spr_window_mmg_lamps"))
      .Then(take_up, lay_out);

  // The step is raised only once the lid has risen, which it does back in the window.
  const Condition is_open = [this] { return casket_.IsOpen(); };
  const Action stands_open =
      Sequence(Enable("spr_window_diode"), Visible("anm_window_box_open"), AtFrame("anm_window_box_open", 200),
               Remove("obj_window_box", "anm_window_box_xx", "gzz_window_gotommg", "spr_roof_window_box"));
  // Right after the win is_open is still false, so the window keeps its closed box. RaisesInstead
  // gets an empty action because lid_rises does the raising, and CloseZone leads there by way of
  // the casket's OnClose.
  Event("win_casket", casket)
      .HintAt("obj_window_mmg")
      .Plays(put_down)
      .RaisesInstead(Action{})
      .AlsoIn("zz_window", If(Done("win_casket") && is_open, stands_open))
      .Then(CountWin("casket"), CloseZone("zz_window_mmg"));

  // MarkOpen has to come before Raise: the raised step tests is_open, and in the reverse order it
  // would find the lid closed and leave out stands_open.
  const Action lid_rises = If(
      Done("win_casket") && !is_open,
      Locked(Visible("anm_window_box_open"), Invisible("anm_window_box_xx"), Sfx("common/audio/level1/aud_open_casket"),
             Clip("anm_window_box_open", "open_box")),
      [this] { casket_.MarkOpen(); }, Raise("win_casket", "zz_window"));
  casket.OnClose(lid_rises);
  // This catches a win whose lid did not rise when the casket closed. Once it has risen, is_open
  // keeps the action from repeating.
  window.OnOpen(lid_rises);
}

}  // namespace curio::level1
