#include "levels/levelext/rm_xiaosstudy/study.h"

#include "levels/kit/cutscenes.h"
#include "levels/kit/puzzle_actions.h"

namespace curio::levelext {
namespace {

constexpr const char* AMBIENCE = "common/audio/levelext/aud_xiaosstudy_env";

// The dark pictures of the desk give way to the lit ones just as the lamp comes on.
Action LampFade(std::string object, double from, double to) {
  return Meanwhile(Animate(std::move(object), Property::Alpha, {{0, from}, {1.55, from}, {1.7, to}}));
}

}  // namespace

void Study::Declare() {
  // The first visit brings a tense piece of music and no film.
  BeforeVisit(If(NotDone("opn_xiaosstudy"), Music("common/audio/aud_tention1_mus")));
  AfterVisit(Ambience({AMBIENCE}));

  DeclareDesk();
  DeclareComputer();
  DeclareSafe();
  CollectibleItem("get_collect_item_4_2", "spr_xiaosstudy_collect_item");
  MorphingObject("get_collect_morph_item_4_5", "spr_xiaosstudy_collect_morph_item", "obj_xiaosstudy_morph");
}

void Study::DeclareDesk() {
  Zone& desk =
      AddZone("zz_table", "gzz_xiaosstudy_table", {"get_redfolder", "get_keyboard_4", "use_bulb", "use_technosign"},
              {.frame = FrameKind::UnderFrame});
  Note("spr_table_note_dark", "bbt_table_note");
  // The desk never comes back with its note enlarged. A note still open as a zone starts to close is put back by the
  // zone itself, the dark one here and the code in the safe as well: left open, it would refuse every drop.
  Note("spr_table_note", "bbt_table_note", desk);

  PickUp("get_redfolder", desk, {.item = "inv_redfolder", .from = "spr_table_redfolder"})
      .InLocation(Remove("spr_xiaosstudy_table_book"))
      .InZone(Remove("gfx_table_redfolder"));

  // The keyboard can be taken in the dark as well.
  PickUp("get_keyboard_4", desk, {.item = "inv_keyboard_4", .from = "spr_table_keyboard_4"})
      .InLocation(Remove("spr_xiaosstudy_table_keyboard"))
      .InZone(Remove("gfx_table_keyboard_4", "gfx_table_keyboard_4_dark", "spr_table_keyboard_4_dark_2",
                     "spr_table_keyboard_4_dark", "spr_table_keyboard_4"));
  OnPress("spr_table_keyboard_4_dark", Start("get_keyboard_4"));

  Use("use_bulb", desk, {.item = "inv_bulb", .place = "obj_table_use_bulb"})
      .Plays(Sfx("common/audio/levelext/aud_use_bulb_xiaosstudy"), LampFade("spr_table_keyboard_4_dark_2", 1, 0),
             LampFade("spr_table_note_dark_2", 1, 0), LampFade("spr_table_keyboard_4", 0, 1),
             LampFade("spr_table_note", 0, 1))
      .Opens({.text_id = "bbt_table_use_bulb",
              .sound = "common/audio/levelext/aud_xx_metal_creak",
              .shakes = {"anm_table_xx_darklamp", "xx_dark"},
              .opens = {"anm_table_use_bulb", "lamp_use"},
              .open_frame = 300})
      .InLocation(Visible("spr_xiaosstudy_table_bulb"))
      .InZone(Remove("spr_table_add_lamp_1", "spr_table_add_lamp_2", "spr_table_note_dark_2",
                     "spr_table_keyboard_4_dark_2"),
              InputOn("obj_table_use_technosign"), InputOn("anm_table_use_bulb"),
              Change({"anm_table_back_light"}, [](const ObjectRef& it) { it.Alpha(1).Playing(true); }),
              InputOn("spr_table_note", "spr_table_keyboard_4"), Opaque("spr_table_note", "spr_table_keyboard_4"));

  // Without light the drawer's slot cannot be seen, so the sign goes nowhere, also not by the desk's gate.
  Use("use_technosign", desk, {.item = "inv_technosign", .place = "obj_table_use_technosign"})
      .Needs(Done("use_bulb"))
      .Refuses("bbt_table_use_technosign", Sfx("common/audio/levelext/aud_xx_drawer3"), Clip("anm_table_xx", "xx"))
      .Plays(Sfx("common/audio/levelext/aud_use_technosign_xiaosstudy"), Opaque("anm_table_open"),
             Transparent("anm_table_xx"), Clip("anm_table_open", "box_open"))
      .InLocation(Visible("spr_xiaosstudy_table_open"))
      .InZone(InputOn("anm_table_open"), Opaque("anm_table_open"), AtFrame("anm_table_open", 600),
              Enable("spr_table_redfolder"), Remove("obj_table_use_technosign"))
      // After a load the closed drawer is not drawn beneath the open one either.
      .InZone(Transparent("anm_table_xx"));
}

void Study::DeclareComputer() {
  Zone& computer = AddZone("zz_computer", "gzz_xiaosstudy_computer",
                           {"get_patternpiece_4_1", "get_diagram", "use_mouse", "use_keyboard_4", "print_list"},
                           {.frame = FrameKind::UnderFrame});
  const Condition set_up = Done("use_mouse", "use_keyboard_4");

  // Once mouse and keyboard are in place the computer is its game, until that is won.
  computer.OnClose(If(set_up && NotDone("win_ofcomputer"), GoTo("mg_ofcomputer")));

  PickUpPart("get_patternpiece_4_1", computer, PATTERN_PIECE, "spr_computer_patternpiece_4_1")
      .InLocation(Remove("spr_xiaosstudy_computer_flower"))
      .InZone(Remove("gfx_computer_patternpiece_4_1"));

  const Action on_in_location = Sequence(Visible("anm_xiaosstudy_monitor"), Disable("gzz_xiaosstudy_computer"),
                                         Enable("gmg_xiaosstudy_ofcomputer"));
  const Action on_in_zone = Sequence(Remove("spr_computer_add_1"), AtFrame("anm_computer_mg", 500),
                                     Opaque("anm_computer_off", "anm_computer_on"));
  const Action power_on =
      Sequence(Sfx("common/audio/levelext/aud_computer_poweron"),
               Meanwhile(FadeIn("anm_computer_off"), FadeOut("spr_computer_add_1"), FadeIn("anm_computer_on")),
               Clip("anm_computer_mg", "screen_on"));

  Use("use_mouse", computer, {.item = "inv_mouse", .place = "obj_computer_use_mouse"})
      .Plays(Sfx("common/audio/levelext/aud_use_mouse_xiaosstudy"), FadeIn("anm_computer_use_mouse"),
             Clip("anm_computer_use_mouse", "use_mouse"), If(Done("use_keyboard_4"), power_on))
      .InLocation(Visible("spr_xiaosstudy_computer_mouse"), If(Done("use_keyboard_4"), on_in_location))
      .InZone(Remove("anm_computer_use_mouse", "obj_computer_use_mouse"), Opaque("anm_computer_add_mouse"),
              If(Done("use_keyboard_4"), on_in_zone))
      .Then(If(set_up, CloseZone("zz_computer")));

  Use("use_keyboard_4", computer, {.item = "inv_keyboard_4", .place = "obj_computer_use_keyboard_4"})
      .Plays(Sfx("common/audio/levelext/aud_use_keyboard_4_xiaosstudy"),
             Clip("anm_computer_use_keyboard", "use_keyboard"), If(Done("use_mouse"), power_on))
      .InLocation(Visible("spr_xiaosstudy_computer_keyboard"), If(Done("use_mouse"), on_in_location))
      .InZone(AtFrame("anm_computer_use_keyboard", 300), Remove("obj_computer_use_keyboard_4"),
              If(Done("use_mouse"), on_in_zone))
      .Then(If(set_up, CloseZone("zz_computer")));

  PuzzleBehind("win_ofcomputer", "mg_ofcomputer", "gmg_xiaosstudy_ofcomputer")
      .InLocation(If(Done("win_ofcomputer"), Enable("gzz_xiaosstudy_computer"), Visible("spr_xiaosstudy_computer_code"),
                     Opaque("spr_computer_screen_won"), Transparent("anm_computer_mg")));

  // Xiao's message, at the first entry after the game is won; then the computer opens and prints.
  CutScene("see_videomessage", Done("win_ofcomputer"))
      .Plays(StopMusic(),
             Film("vid_xiaosstudy_videomessage", {"common/audio/levelext/aud_xiaosstudy_videomessage",
                                                  "common/audio/levelext/aud_xiaosstudy_videomessage_voc"}))
      .Then(Say("bbt_xiaosstudy_see_videomessage"), OpenZone(computer), Music("common/audio/aud_danger3_mus"));

  // The printing runs at every opening until it has ended; the player may look on meanwhile.
  const Action printed = If(Done("print_list"), Enable("spr_computer_diagram"), Opaque("spr_computer_diagram"),
                            AtFrame("anm_computer_printer", 300));
  Event("print_list", computer)
      .WithoutHint()
      .Plays(Sfx("common/audio/levelext/aud_print"), Clip("anm_computer_printer", "printer"))
      .InLocation(printed)
      .InZone(printed);
  computer.OnOpen(If(Done("see_videomessage") && NotDone("print_list"), Start("print_list")));

  PickUp("get_diagram", computer, {.item = "inv_diagram", .from = "spr_computer_diagram"})
      .InLocation(Remove("spr_xiaosstudy_computer_code"))
      .InZone(Remove("gfx_computer_diagram"));
}

void Study::DeclareSafe() {
  Zone& safe =
      AddZone("zz_safe_4", "gzz_xiaosstudy_safe_4",
              {"get_patternpiece_4_2", "get_lasercutter", "get_chinesedragon", "use_safeturningknob", "use_diagram"},
              {.coin = 29});
  Coin(29, safe, "spr_safe_4_collect_2_5");
  Note("spr_safe_4_code", "bbt_safe_4_code");

  dial_.SafeInit(Start("win_safe_4"));
  const Condition dial_up = Done("use_safeturningknob", "use_diagram");
  // The dial is tested where it stands at every opening: resting on the due mark, it lights that lamp at once.
  safe.OnPreOpen(If(NotDone("win_safe_4"), [this] { dial_.SafeSetState(); }),
                 If(dial_up && NotDone("win_safe_4"), DragGesture(false)))
      .OnClose(DragGesture(true));

  // The dial is turned by dragging, so a touch screen's own drag gesture is off while it is up in the open safe.
  const Action dial_comes_up = Sequence(If(safe.IsOpen(), DragGesture(false)), FadeIn("obj_safe_4_mmg"));
  const Action dial_is_up = If(dial_up, InputOn("obj_safe_4_mmg"), Opaque("obj_safe_4_mmg"));
  const auto refusal = [] { return Sequence(Sfx("common/audio/level1/aud_xx_safe"), Clip("anm_safe_4_xx", "xx")); };

  PickUpPart("get_patternpiece_4_2", safe, PATTERN_PIECE, "spr_safe_4_patternpiece_4_2")
      .InLocation(Remove("spr_xiaosstudy_safe_4_flower"))
      .InZone(Remove("gfx_safe_4_patternpiece_4_2"));

  Use("use_safeturningknob", safe, {.item = "inv_safeturningknob", .place = "obj_safe_4_use_safeturningknob"})
      .Refuses("bbt_safe_4_use_safeturningknob", refusal())
      .Plays(Sfx("common/audio/levelext/aud_use_safeturningknob_xiaosstudy"),
             Clip("anm_safe_4_use_turn", "twister_use"), If(Done("use_diagram"), dial_comes_up))
      .InLocation(Visible("spr_xiaosstudy_safe_4_close_turn"))
      .InZone(Opaque("spr_safe_4_door_twister", "spr_safe_4_door_twister_sh"),
              Remove("anm_safe_4_use_turn", "obj_safe_4_use_safeturningknob"), dial_is_up);

  Use("use_diagram", safe, {.item = "inv_diagram", .place = "obj_safe_4_use_diagram"})
      .Refuses("bbt_safe_4_use_diagram", refusal())
      .Plays(Sfx("common/audio/levelext/aud_use_diagram_xiaosstudy"), Clip("anm_safe_4_use_code", "paper_use"),
             If(Done("use_safeturningknob"), dial_comes_up))
      .InLocation(Opaque("spr_xiaosstudy_safe_4_code"))
      .InZone(Opaque("spr_safe_4_note"), Remove("anm_safe_4_use_code", "obj_safe_4_use_diagram"), dial_is_up);

  Event("win_safe_4", safe)
      .HintAt("obj_safe_4_mmg")
      .Plays(DragGesture(true),
             Locked(FadeOut("obj_safe_4_mmg"), Sfx("common/audio/level1/aud_open_safe"), Visible("anm_safe_4_open"),
                    Invisible("anm_safe_4_xx"), Clip("anm_safe_4_open", "open")))
      .InLocation(Enable("spr_safe_4_lasercutter", "spr_safe_4_chinesedragon"), InputOn("spr_safe_4_code"),
                  Remove("obj_safe_4_mmg", "spr_xiaosstudy_safe_4_close", "anm_safe_4_xx"),
                  Visible("spr_xiaosstudy_safe_4_open", "anm_safe_4_open"), AtFrame("anm_safe_4_open", 300))
      // An open safe shows its three lamps green, also after a load, which forgets how they were lit.
      .InLocation(
          Opaque("spr_xiaosstudy_safe_4_green_1", "spr_xiaosstudy_safe_4_green_2", "spr_xiaosstudy_safe_4_green_3"),
          Transparent("spr_xiaosstudy_safe_4_red_1", "spr_xiaosstudy_safe_4_red_2", "spr_xiaosstudy_safe_4_red_3"));

  PickUp("get_lasercutter", safe, {.item = "inv_lasercutter", .from = "spr_safe_4_lasercutter"})
      .InZone(Remove("gfx_safe_4_lasercutter"));
  PickUp("get_chinesedragon", safe, {.item = "inv_chinesedragon", .from = "spr_safe_4_chinesedragon"})
      .InLocation(Remove("spr_xiaosstudy_safe_4_amulet"))
      .InZone(Remove("gfx_safe_4_chinesedragon"));
}

}  // namespace curio::levelext
