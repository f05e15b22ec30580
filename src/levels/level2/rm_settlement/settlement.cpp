/*
 * Sets up the story steps of the settlement: Sam's talk and departure, the front of the car, the
 * porch, the graveyard and the camper. Declare calls one method per area, and the steps made there
 * say in chained calls what plays, what becomes of the location and what becomes of the zone.
 * Steps and pictures find one another by string names, so a name in Done, Start or a parts list
 * has to match the declared step. Progress runs through items and through objects that one step
 * enables for the next. The sliding puzzle keeps its state in camper_.
 */
#include "levels/level2/rm_settlement/settlement.h"

#include "levels/kit/puzzle_actions.h"
#include "levels/kit/small_search.h"
#include "platform/device_bridge.h"
#include "platform/format.h"

namespace curio::level2 {
namespace {

// Two pick-ups turn on this mark, get_hacksaw_2 on the porch and get_sawweb in the camper, so both
// have to name the same object.
constexpr const char* HACKSAW_PLUS = "inv_hacksaw_2_plus";

// Sam's lips follow his head.
Action SamLips(int phrase, const char* pose) {
  // Phrase 1 gives vid_settlement_pleased_sam_1. The lambda runs when the talk reaches the phrase,
  // long after this function has returned, and it holds just the pointer: pose has to be a string
  // literal or something else that lives as long as the action.
  return Change({Cat("vid_settlement_pleased_sam_", phrase)},
                [pose](const ObjectRef& video) { video.Anchor("head1").AttachTo(pose); });
}

// The dove and the angel go into the gravestone in either order; the second one slides its lower stone away.
constexpr const char* FIGURES[] = {"dove", "angel"};

}  // namespace

// DeclareCamperPuzzle is missing from this list because it needs the camper's zone; DeclareCamper
// calls it with the zone it has just added.
void Settlement::Declare() {
  DeclareEntry();
  DeclareSam();
  DeclareFrontOfCar();
  DeclarePorch();
  DeclareGraveyard();
  DeclareCamper();

  CollectibleItem("get_collect_item_2_3", "spr_settlement_collect_item");
  MorphingObject("get_collect_morph_item_2_4", "spr_settlement_collect_morph_item", "obj_settlement_morph");

  // The cat may be bothered as often as the player likes.
  OnPress("obj_settlement_clk_cat",
          Locked(Sfx("common/audio/level2/aud_xx_cat1"), InputOff("obj_settlement_clk_cat"),
                 Transparent("anm_settlement_cat"), Opaque("anm_settlement_cat_click"),
                 Clip("anm_settlement_cat_click", "cat_click")),
          Say("bbt_graveyard_cat"), Opaque("anm_settlement_cat"), Transparent("anm_settlement_cat_click"),
          AtFrame("anm_settlement_cat_click", 0), InputOn("obj_settlement_clk_cat"));
}

// The aud_chiken sound depends on opn_settlement not being done yet, so it drops out once the
// opening is over, while the ambience and the loop carry no condition.
void Settlement::DeclareEntry() {
  // There is no way back across the river.
  Opening().Instantly(LockOnMap("greenhouse_2"), LockOnMap("riverside"), LockOnMap("hall_2"), LockOnMap("mansion_2"));
  // The ambience starts before a walk of Sam's that was cut short plays again. The hum of the wires comes in at once.
  BeforeVisit(If(NotDone("opn_settlement"), Sfx("common/audio/level2/aud_chiken")),
              Ambience({"common/audio/level2/aud_settlement_env"}), Loop("common/audio/level2/aud_electr2_env"));
}

// Two events make up the scene. The talk ends by starting see_sam_go, which also has
// Done("see_pleased_sam") as its own condition, and that is what lets the walk be made up for at a
// later entry. Inside the walk, see_sam_go_beg is raised before the clip, so that the walking
// figure is opaque by the time it moves; the see_sam_go_end part then removes both the walking and
// the standing Sam.
void Settlement::DeclareSam() {
  // Phrase 3 is said with the amulet base in hand: once that pose has shown it, the lips move over to it.
  const Action lips_on_item = Sequence(
      Change({"vid_settlement_pleased_sam_3"},
             [](const ObjectRef& video) { video.Anchor("head1").Visible(true).AttachTo("anm_settlement_sem2"); }),
      Change({"anm_settlement_sem2"}, [](const ObjectRef& pose) { pose.Play("sem1"); }));
  // The third phrase, "item", brings no lips action of its own, unlike the two before it. Its lips
  // come from lips_on_item, which waits for the clip of anm_settlement_sem2 to end; the wait is
  // placed ahead of Talk so that it is already set when that pose plays.
  Event("see_pleased_sam")
      .StartedBy("obj_settlement_clk_see_sam")
      .Plays(Transparent("anm_settlement_sam_loc_static"), WhenClipEnds("anm_settlement_sem2", lips_on_item),
             Talk("pleased_sam",
                  {{"talk", SamLips(1, "anm_settlement_sem0")}, {"talk", SamLips(2, "anm_settlement_sem0")}, {"item"}}),
             Say("bbt_settlement_see_pleased_sam"))
      .InLocation(Remove("obj_settlement_clk_see_sam"))
      .Instantly(GiveComposite("inv_amuletbase", "", ""))
      .Then(Start("see_sam_go"));

  // He walks off; a player who quit meanwhile sees him go at the next entry.
  CutScene("see_sam_go", Done("see_pleased_sam"), Resume::AfterVisit)
      .Plays(Locked(Sfx("common/audio/level2/aud_sam_leaves"), Raise("see_sam_go_beg"),
                    Transparent("anm_settlement_sam_loc_static"), Clip("anm_settlement_sam_go", "sam_go")))
      .When("see_sam_go_beg")
      .InLocation(Opaque("anm_settlement_sam_go"))
      .When("see_sam_go_end")
      .InLocation(Remove("anm_settlement_sam_go", "anm_settlement_sam_loc_static"))
      .Then(NewObjective("see_pleased_sam"));
}

void Settlement::DeclareFrontOfCar() {
  // The three steps form a chain at the end: the amulet turns on input for
  // obj_frontpartofcar_clk_frontpartofcar, and a press there lowers the stairs and removes the
  // press area. InZone repeats what Plays has already shown, such as the open car at frame 350, so
  // the finished look does not depend on the animation having been played.
  const Zone& car = AddZone("zz_frontpartofcar", "gzz_settlement_frontpartofcar",
                            {"get_crossheadscrewdriver", "use_amuletwithskull", "clk_frontpartofcar"});

  // The screwdriver is drawn twice, small in the location and large in the zone, so a picture has
  // to go from both. It is used at the statue of the settlement gate.
  PickUp("get_crossheadscrewdriver", car,
         {.item = "inv_crossheadscrewdriver", .from = "spr_frontpartofcar_crossheadscrewdriver"})
      .InLocation(Remove("spr_settlement_frontpartofcar_screwdriver"))
      .InZone(Remove("gfx_frontpartofcar_crossheadscrewdriver"));

  // The amulet opens the car's front, and the way to the hiding place with it.
  Use("use_amuletwithskull", car, {.item = "inv_amuletwithskull", .place = "obj_frontpartofcar_use_amuletwithskull"})
      .Refuses("", Say("bbt_frontpartofcar_use_amuletwithskull"), Sfx("common/audio/level2/aud_xx_car"),
               Clip("anm_frontpartofcar_car_xx", "xx"))
      .Instantly(Remove("spr_frontpartofcar_cap"), Opaque("anm_frontpartofcar_amulet"))
      .Plays(Sfx("common/audio/level2/aud_use_amuletwithskull_settlement"), Transparent("anm_frontpartofcar_car_xx"),
             Opaque("anm_frontpartofcar_amulet"), Clip("anm_frontpartofcar_amulet"),
             Transparent("anm_frontpartofcar_amulet"), Opaque("anm_frontpartofcar_car_open"),
             Clip("anm_frontpartofcar_car_open"))
      .InLocation(Enable("grm_settlement_hidingplace"), GlowOn("grm_settlement_hidingplace_focus"),
                  Opaque("spr_settlement_frontpartofcar_open"))
      .InZone(Remove("anm_frontpartofcar_car_xx", "anm_frontpartofcar_amulet"), Opaque("anm_frontpartofcar_car_open"),
              AtFrame("anm_frontpartofcar_car_open", 350), Remove("obj_frontpartofcar_use_amuletwithskull"),
              InputOn("obj_frontpartofcar_clk_frontpartofcar"))
      .Then(Say("bbt_frontpartofcar_open"));

  // The location's share comes first here, then the zone's.
  Click("clk_frontpartofcar", car, "obj_frontpartofcar_clk_frontpartofcar")
      .RaisesInstead(Raise("clk_frontpartofcar_loc"), Raise("clk_frontpartofcar_zz", car.name))
      .Plays(Sfx("common/audio/level2/aud_clk_stair"), Clip("anm_frontpartofcar_stairs", "stairs"))
      .InZone(Remove("obj_frontpartofcar_clk_frontpartofcar"), Opaque("anm_frontpartofcar_stairs"),
              AtFrame("anm_frontpartofcar_stairs", 600));
}

void Settlement::DeclarePorch() {
  // The coin number 14 stands here and again in the Coin call below; the two have to agree. The
  // zone is not const, because the search is built upon it.
  Zone& porch = AddZone("zz_porch", "gzz_settlement_porch", {"win_porch", "get_hacksaw_2", "use_crowbar_2"},
                        {.coin = 14, .frame = FrameKind::UnderFrame});
  // The search is made before use_crowbar_2 because that step ends with search.Begin(), and the
  // reference returned by world.Add is what it calls. Seven objects share three visible slots on
  // the Y axis: starting at -110 with a pitch of 110, they lie at -110, 0 and 110.
  SearchInZone& search = world.Add<SearchInZone>(
      porch, SearchInZoneOf{.search = "porch",
                            .objects = 7,
                            .slots = {.axis = Property::Y, .first = -110, .pitch = 110, .shown = 3},
                            .panel = {-300, -20}});
  Coin(14, porch, "spr_porch_collect14");

  // The plus mark is skipped once clk_bladeold is done. The test is made at the moment of the
  // pick-up, so the hacksaw can be taken before or after that step.
  PickUp("get_hacksaw_2", porch,
         {.item = "inv_hacksaw_2",
          .from = "spr_porch_hacksaw_2",
          .picture = "assets/levels/level2/rm_settlement/zz_porch/inv/inv_hacksaw_2"})
      .Instantly(If(NotDone("clk_bladeold"), PlusOn(HACKSAW_PLUS)))
      .InLocation(Remove("spr_settlement_porch_obj"))
      .InZone(Remove("gfx_porch_hacksaw_2"));

  // The crowbar lifts the stone plate, and the search among the porch's things begins.
  Use("use_crowbar_2", porch, {.item = "inv_crowbar_2", .place = "obj_porch_use_crowbar_2"})
      .Plays(Sfx("common/audio/level2/aud_use_crowbar_2_settlement"))
      .Opens({.text_id = "bbt_porch_use_crowbar_2",
              .sound = "common/audio/level2/aud_xx_stone_plate",
              .shakes = {"anm_porch_xx", "xx"},
              .opens = {"anm_porch_scrap", "scrap"}})
      .InLocation(Remove("spr_settlement_porch_cap"))
      .InZone(Enable("spr_porch_signet_2", "obj_porch_ho"), Visible("obj_porch_ho"), Remove("anm_porch_scrap"))
      .Then(search.Begin());

  // Both handlers test Done("win_porch") for themselves: if they run while the search is
  // unfinished, no signet is given and the zone is not checked. Keep the test on anything added
  // here. The signet won here is what the box in the gate's tent takes.
  Event("win_porch", porch)
      .HintAt("obj_porch_ho")
      .Instantly(If(Done("win_porch"), Give("inv_signet_2", "spr_porch_win")))
      .InLocation(If(Done("win_porch"), CheckZone(porch)));
}

void Settlement::DeclareGraveyard() {
  // Two separate chains share this zone. The portrait enables the wind rose, and the dove with the
  // angel enables the top of the skull. The angel lies in the camper and the dove in the tent of
  // the settlement gate, so the zone cannot be finished in one go from here.
  const Zone& graveyard =
      AddZone("zz_graveyard", "gzz_settlement_graveyard",
              {"get_windrose", "get_repairsign_2_2", "get_topofskull", "use_dove_2", "use_angel_2", "use_portrait_2"},
              {.coin = 15});
  Coin(15, graveyard, "spr_graveyard_collect15");

  PickUp("get_repairsign_2_2", graveyard, {.item = "inv_repairsign_2_2", .from = "spr_graveyard_repairsign_2_2"})
      .InZone(Remove("gfx_graveyard_repairsign_2_2"));

  // The portrait on the headstone bares the wind rose.
  Use("use_portrait_2", graveyard, {.item = "inv_portrait_2", .place = "obj_graveyard_use_portrait_2"})
      .Refuses("bbt_graveyard_use_portrait_2", Sfx("common/audio/level2/aud_xx_stone_plate_smal"),
               Clip("anm_graveyard_s_xx", "s_xx"))
      .Instantly(Remove("anm_graveyard_s_xx"), Opaque("anm_graveyard_s"))
      .Plays(Sfx("common/audio/level2/aud_use_portrait_2_settlement"), Clip("anm_graveyard_s", "s"))
      .InLocation(Remove("spr_settlement_graveyard_cap_1"), AtFrame("anm_graveyard_s", 999999))
      .InZone(Enable("spr_graveyard_windrose"), Remove("obj_graveyard_use_portrait_2", "obj_graveyard_cap_1"));

  // The sprite picked up here is enabled by use_portrait_2, which is the step that puts the rose
  // within reach. The wind rose then goes into the showcase of the gate's statue.
  PickUp("get_windrose", graveyard, {.item = "inv_windrose", .from = "spr_graveyard_windrose"})
      .InLocation(Remove("spr_settlement_graveyard_rose"))
      .InZone(Remove("gfx_graveyard_windrose"));

  // The names in parts have to equal the step names that the loop below puts together, or the
  // stone would wait for a step that does not exist. The actions here belong to the pair; what a
  // single figure changes stays in its own Use.
  const OpenedByLast lower_stone{
      .parts = {"use_dove_2", "use_angel_2"},
      .plays = Sequence(Sfx("common/audio/level2/aud_stone_slide"), Remove("anm_graveyard_niz_xx"),
                        Opaque("anm_graveyard_niz"), Clip("anm_graveyard_niz", "niz")),
      .in_location = Sequence(Remove("anm_graveyard_niz_xx", "spr_settlement_graveyard_cap_2"),
                              AtFrame("anm_graveyard_niz", 999999), Opaque("anm_graveyard_niz")),
      .in_zone = Sequence(Remove("obj_graveyard_cap_2"), Enable("spr_graveyard_topofskull"))};
  // Both figures run through the same declaration, so a new figure would need its name in FIGURES,
  // its step in the zone's list and its step in the parts of lower_stone.
  for (const char* figure : FIGURES) {
    // For "dove" the names come out as step use_dove_2, item inv_dove_2, place
    // obj_graveyard_use_dove_2 and clip anm_graveyard_dove. The clip name has no _2, and the
    // figure alone names the track within it.
    const std::string step = Cat("use_", figure, "_2");
    const std::string place = Cat("obj_graveyard_", step);
    const std::string clip = Cat("anm_graveyard_", figure);
    // A figure removes its own drop place but leaves anm_graveyard_niz_xx alone. The other figure
    // still needs that animation for its refusal, so lower_stone takes it away once both are in.
    Use(step, graveyard, {.item = Cat("inv_", figure, "_2"), .place = place})
        .Refuses(Cat("bbt_graveyard_", step), Sfx("common/audio/level2/aud_xx_stone_plate_smal"),
                 Clip("anm_graveyard_niz_xx", "niz_xx"))
        .Plays(Sfx("common/audio/level2/aud_use_angel_2_settlement"), Clip(clip, figure))
        .InLocation(AtFrame(clip, 999999), Opaque(Cat("spr_settlement_graveyard_", figure)))
        .InZone(Remove(place))
        .PartOf(lower_stone);
  }

  // The skull goes with the amulet base that Sam gave, hence the plus mark there. The rating
  // prompt stands in Then, apart from the changes to the location and the zone, so that it belongs
  // to the taking of the skull and not to the state it leaves behind.
  PickUp("get_topofskull", graveyard, {.item = "inv_topofskull", .from = "spr_graveyard_topofskull"})
      .Instantly(PlusOn("inv_amuletbase_plus"))
      .InLocation(Remove("spr_settlement_graveyard_skull"))
      .InZone(Remove("gfx_graveyard_topofskull"))
      .Then([this] { world.platform.bridge.ShowRatingPrompt(); });
}

void Settlement::DeclareCamper() {
  // The steps build on one another: the two symbols bring up the board, winning it frees the
  // angel, the saw blade and the place for the gear, and the gear frees the tin owl. The zone
  // stays non-const because DeclareCamperPuzzle asks for it that way.
  Zone& camper = AddZone("zz_camper", "gzz_settlement_camper",
                         {"get_repairsign_2_3", "get_angel_2", "get_sawweb", "get_tinowl", "use_campingsymbol_2_1",
                          "use_campingsymbol_2_2", "use_gear", "win_camping"});

  PickUp("get_repairsign_2_3", camper, {.item = "inv_repairsign_2_3", .from = "spr_camper_repairsign_2_3"})
      .InZone(Remove("gfx_camper_repairsign_2_3"));

  // The two symbols go onto one door in either order; the second drops its cover and raises the puzzle board.
  const OpenedByLast door{
      .parts = {"use_campingsymbol_2_1", "use_campingsymbol_2_2"},
      .plays = Sequence(Remove("anm_camper_door_xx"), Opaque("anm_camper_open_door", "anm_camper_cap_door_open"),
                        Sfx("common/audio/level2/aud_cover_fall"),
                        Meanwhile(Clip("anm_camper_cap_door_open", "cap_door_open")),
                        Animate("obj_camper_mmg", Property::Scale, {{0, 0}, {0.4, 0}, {0.8, 1}})),
      .in_location = Sequence(Remove("spr_settlement_camper_amulet_1", "spr_settlement_camper_amulet_2",
                                     "spr_settlement_camper_cap", "anm_camper_cap_door_open", "anm_camper_door_xx"),
                              Opaque("anm_camper_open_door")),
      .in_zone = Sequence(Remove("obj_camper_use_campingsymbol"), Set("obj_camper_mmg", Property::Scale, 1),
                          InputOn("obj_camper_mmg")),
      .then = EnterPuzzle("camping")};
  // Symbol 1 gives step use_campingsymbol_2_1 and cover picture spr_camper_cap_amulet_1. Both
  // symbols are dropped on the same place, so a single symbol must not remove it; the in_zone part
  // of door does so after the second. The board's scale then stays at 0 until 0.4 and grows to 1
  // at 0.8, which leaves time for the cover to fall.
  for (int symbol = 1; symbol <= 2; ++symbol) {
    Use(Cat("use_campingsymbol_2_", symbol), camper,
        {.item = Cat("inv_campingsymbol_2_", symbol), .place = "obj_camper_use_campingsymbol"})
        .Plays(Sfx("common/audio/level2/aud_use_campingsymbol_2_1_settlement"),
               FadeIn(Cat("spr_camper_cap_amulet_", symbol)))
        .InLocation(Opaque(Cat("spr_settlement_camper_amulet_", symbol)))
        .InZone(Opaque(Cat("spr_camper_cap_amulet_", symbol)))
        .PartOf(door);
  }
  // The door refuses a press until both symbols are on it, whichever came first.
  Remark("obj_camper_use_campingsymbol", "bbt_camper_use_campingsymbol_2_1",
         Sfx("common/audio/level1/aud_xx_door_metal1"), Clip("anm_camper_door_xx", "door_xx"));

  // The win_camping step declared in there enables the sprites of the angel and the saw blade and
  // turns on input for the gear's place, so the steps that follow depend on it.
  DeclareCamperPuzzle(camper);

  PickUp("get_angel_2", camper, {.item = "inv_angel_2", .from = "spr_camper_angel_2"})
      .InLocation(Remove("spr_settlement_camper_angel"))
      .InZone(Remove("gfx_camper_angel_2"));
  // Turns on the same mark as the porch hacksaw, here without asking about clk_bladeold.
  PickUp("get_sawweb", camper, {.item = "inv_sawweb", .from = "spr_camper_sawweb"})
      .Instantly(PlusOn(HACKSAW_PLUS))
      .InLocation(Remove("spr_settlement_camper_blade"))
      .InZone(Remove("gfx_camper_sawweb"));

  // The gear from the hiding place fits the box beside the door, once the door is open.
  Use("use_gear", camper, {.item = "inv_gear", .place = "obj_camper_use_gear"})
      .Needs(Done("win_camping"))
      .Refuses("bbt_camper_use_gear", Sfx("common/audio/level2/aud_xx_cabinet_door"),
               Clip("anm_camper_cap_xx", "cap_xx"))
      .Instantly(Remove("anm_camper_cap_xx"), Opaque("anm_camper_open_cap"))
      .Plays(Sfx("common/audio/level2/aud_use_gear_settlement"), Clip("anm_camper_detail", "detail"),
             Remove("anm_camper_detail"), Opaque("vid_camper_gears"), Video("vid_camper_gears"),
             Remove("vid_camper_gears"), Opaque("spr_camper_lock_obj"), Clip("anm_camper_open_cap", "open_cap"))
      .InLocation(Remove("spr_settlement_camper_box_door_cl", "spr_camper_lock_obj", "anm_camper_detail"),
                  Opaque("spr_settlement_camper_box_door_open"), AtFrame("anm_camper_open_cap", 99999))
      .InZone(Opaque("spr_camper_cap_open"), Enable("spr_camper_tinowl"),
              Remove("obj_camper_use_gear", "spr_camper_cap", "vid_camper_gears"));

  // The owl's sprite is enabled by use_gear, which itself needs win_camping, so this pick-up
  // closes the camper's chain.
  PickUp("get_tinowl", camper, {.item = "inv_tinowl", .from = "spr_camper_tinowl"})
      .InLocation(Remove("spr_settlement_camper_owl"))
      .InZone(Remove("gfx_camper_tinowl"));
}

void Settlement::DeclareCamperPuzzle(Zone& camper) {
  // The puzzle is handed its consequence as an action and need not know the story. Start names
  // win_camping before the event is declared further down, so the two spellings have to be kept
  // alike.
  camper_.InitMmgCamping(Start("win_camping"));
  // A load lays the saved tokens out as the location is entered, before the zone is opened.
  PuzzleIn(camper, {.name = "camping",
                    .restore = [this] { camper_.Restore(); },
                    .skip = [this] { camper_.CampingSkip(); },
                    .reset = [this] { camper_.CampingReset(); },
                    .save_start = [this] { camper_.Begin(); },
                    .restore_in = "rm_settlement"});

  // The board holds its size until 0.3 and shrinks to nothing at 0.6, and after that the door
  // opens. The win raises win_camping_end first and win_camping_loc second, so the opened door and
  // the enabled items are in place before the zone is checked. Both parts ask for
  // Done("win_camping") again and change nothing if they are raised before the win.
  Event("win_camping", camper)
      .HintAt("obj_camper_mmg")
      .Plays(Locked(Animate("obj_camper_mmg", Property::Scale, {{0, 1}, {0.3, 1}, {0.6, 0}}),
                    Sfx("common/audio/level2/aud_open_metal_door_slide1"), Clip("anm_camper_open_door", "open_door")),
             HidePuzzle("camping"))
      .RaisesInstead(Raise("win_camping_end"), Raise("win_camping_loc"))
      .When("win_camping_loc")
      .InLocation(CheckZone(camper), If(Done("win_camping"), Remove("spr_settlement_camper_door_1")))
      .When("win_camping_end")
      .InLocation(If(Done("win_camping"), AtFrame("anm_camper_open_door", 99999),
                     Enable("spr_camper_sawweb", "spr_camper_angel_2"), InputOn("obj_camper_use_gear"),
                     Remove("obj_camper_mmg", "spr_camper_door_1")))
      .Then(CountWin("camping"));
}

}  // namespace curio::level2
