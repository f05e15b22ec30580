#include <array>

#include "framework/rules/close_ups.h"
#include "framework/rules/cursors.h"
#include "framework/rules/notes.h"
#include "framework/rules/steps.h"
#include "levels/kit/small_search.h"
#include "levels/levelext/items/items.h"
#include "platform/format.h"

namespace curio::levelext {
namespace {

constexpr const char* VIEW = "deploy_inv_travelingbag";
constexpr const char* BAG = "inv_travelingbag";
constexpr const char* PLUS = "inv_travelingbag_plus";
// The one socket that takes all three parts of the eagle; a press on it only rattles the clasp.
constexpr const char* SOCKET = "obj_travelingbag_use_eagle_4";
constexpr const char* OPEN_BAG = "anm_travelingbag_open";
constexpr const char* NOTE = "spr_travelingbag_note";
constexpr int OBJECTS = 6;
constexpr double OPENED = 750;

// The parts of the eagle, each with the clip that sets it in the socket and the picture that it leaves there.
struct EaglePart {
  const char* taken;
  const char* step;
  const char* item;
  const char* clip;
  const char* track;
  const char* placed;
};
constexpr std::array<EaglePart, 3> PARTS{{
    {"get_eaglewing_4", "use_eaglewing_4", "inv_eaglewing_4", "anm_travelingbag_use_wing2", "use_wing2",
     "spr_travelingbag_part_1"},
    {"get_eaglehead_4", "use_eaglehead_4", "inv_eaglehead_4", "anm_travelingbag_use_wing1", "use_wing1",
     "spr_travelingbag_part_3"},
    {"get_eagleclutch", "use_eagleclutch", "inv_eagleclutch", "anm_travelingbag_use_body", "use_body",
     "spr_travelingbag_part_2"},
}};

Names OtherParts(const EaglePart& part) {
  Names others;
  for (const EaglePart& other : PARTS) {
    if (other.step != part.step) others.emplace_back(other.step);
  }
  return others;
}

}  // namespace

// The travelling bag: the three parts of an eagle in its clasp open it, and six things are to be found inside. The
// search gives the ink developer.
void Items::DeclareTravelingbag() {
  ItemView& bag = AddView("travelingbag");
  const SearchInView& search = world.Add<SearchInView>("travelingbag", OBJECTS);
  Names all_parts;
  for (const EaglePart& part : PARTS) all_parts.emplace_back(part.step);
  const Condition all_in = AllDone(all_parts);
  Expose("levelext_inv.OpnTravelingbag", [this, open = search.Open(all_in)] { open.Run(world); });

  bag.Event("win_mini_ho_travelingbag")
      .Hint({.type = HintType::Win, .inv_obj = BAG, .room = CLOSE_UP_ROOM, .zz = VIEW, .zz_gate = BAG})
      .Instantly(If(Done("win_mini_ho_travelingbag"), Opaque("spr_travelingbag_win"),
                    Give("inv_inkdeveloper", "spr_travelingbag_win"), TakeAway(BAG)));

  // The bag's own pick-up of the ink developer, which its search has taken the place of: nothing offers it, and it is
  // no step of the walkthrough.
  bag.Event("get_inkdeveloper")
      .Hint({.type = HintType::Get,
             .get_obj = "spr_travelingbag_inkdeveloper",
             .room = CLOSE_UP_ROOM,
             .zz = VIEW,
             .zz_gate = BAG})
      .Plays(PickUpSound())
      .Instantly(Give("inv_inkdeveloper", "spr_travelingbag_inkdeveloper"),
                 Remove("gfx_travelingbag_inkdeveloper", "gzz_mansion_4_travelingbag"))
      .Then([this] { world.close_ups.HideDeployInv(); });

  const Action refusal = Sequence(Locked(Sfx("common/audio/level1/aud_xx_bag"), Clip("anm_travelingbag_xx", "xx")),
                                  Say("bbt_travelingbag_use_eagle_4"));
  Object(SOCKET).OnPress([this, refusal] { refusal.Run(world); });

  // The note is read whenever the view is open.
  Object(NOTE).OnPress([this] {
    world.notes.NoteScale(NoteAction::Open, NOTE);
    Say("bbt_travelingbag_note").Run(world);
  });
  Object(Cat(NOTE, "_big")).OnPress([this] { world.notes.NoteScale(NoteAction::Close, NOTE); });
  for (const std::string& note : {std::string(NOTE), Cat(NOTE, "_big")}) {
    world.cursors.HintOver(Object(note), CURSOR_LOUPE);
  }

  // The plus mark stays lit while a part waits in the bar, and once all three are in, for the search inside.
  const Condition plus_lit = [this] {
    int held = 0;
    int fitted = 0;
    for (const EaglePart& part : PARTS) {
      held += world.steps.IsEventDone(part.taken) ? 1 : 0;
      fitted += world.steps.IsEventDone(part.step) ? 1 : 0;
    }
    return fitted == 3 || held > fitted;
  };
  Action open_bag =
      Sequence(Opaque("obj_travelingbag_mini_ho_objects"), InputOn("obj_travelingbag_mini_ho_objects"),
               Remove(SOCKET, "anm_travelingbag_xx"), Opaque(OPEN_BAG), InputOn(OPEN_BAG), AtFrame(OPEN_BAG, OPENED),
               bag.Icon("inv_travelingbag_op"), Remove("spr_travelingbag_anim_note"));
  for (const EaglePart& part : PARTS) open_bag += Remove(part.clip);
  for (int thing = 1; thing <= OBJECTS; ++thing) open_bag += Remove(Cat("spr_travelingbag_obj", thing));

  // Whichever part is the last opens the bag before it counts as placed, and the search begins.
  const Action opening = Sequence(Sfx("common/audio/levelext/aud_bag_open"),
                                  Transparent("anm_travelingbag_use_body", "anm_travelingbag_use_wing1",
                                              "anm_travelingbag_use_wing2", "anm_travelingbag_xx"),
                                  Opaque(OPEN_BAG), Clip(OPEN_BAG, "open"));
  for (const EaglePart& part : PARTS) {
    Step& placed =
        bag.UseShared(part.step, {.item = part.item, .place = SOCKET})
            .Plays(Sfx("common/audio/levelext/aud_use_eaglewing_4_travelingbag"), Opaque(part.clip),
                   Clip(part.clip, part.track), If(AllDone(OtherParts(part)), opening))
            .InView(If(!plus_lit, PlusOff(PLUS)), Opaque(part.placed), Remove(part.clip), If(all_in, open_bag))
            .Then(If(all_in, search.Begin()));
    if (std::string_view(part.step) == "use_eagleclutch") {
      placed.When("use_eagleclutch_beg").InZone(Remove("obj_travelingbag_use_eagleclutch"));
    }
  }
}

}  // namespace curio::levelext
