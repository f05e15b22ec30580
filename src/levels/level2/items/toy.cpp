/*
 * Declares the toy, which is played in two stages. First three parts go into the sockets of a
 * board that opens and shuts over the toy; the last part removes the sockets and the open and
 * close places, and the same board becomes a puzzle of buttons run by the toy panel. Solving it
 * starts the win step, which shrinks the board away and frees the scissors. The done steps decide
 * which stage holds, and the hints follow the board as it opens and shuts.
 */
#include "framework/core/reactions.h"
#include "framework/interface/game_widgets.h"
#include "framework/rules/hints.h"
#include "framework/rules/steps.h"
#include "levels/kit/puzzle_actions.h"
#include "levels/level2/items/items.h"
#include "platform/format.h"

namespace curio::level2 {
namespace {

constexpr const char* VIEW = "deploy_inv_toy_2";
constexpr const char* TOY = "inv_toy_2";
constexpr const char* BOARD = "obj_toy_2_mmg";
constexpr const char* OPENER = "obj_toy_2_clk_open";
constexpr const char* CLOSER = "obj_toy_2_clk_close";
// One place on the open board takes all three parts.
constexpr const char* SOCKETS = "obj_toy_2_use_toypart_2_1";
constexpr double BOARD_TIME = 0.4;

const Names PARTS_USED{"use_toypart_2_1", "use_toypart_2_2", "use_toypart_2_3"};
// The buttons that the parts are, and where they show on the toy.
const std::array<std::string, 3> PART_BUTTONS{"spr_toy_2_mmg_part_1_1", "spr_toy_2_mmg_part_1_3",
                                              "spr_toy_2_mmg_part_3_3"};

// Leaves the given part out, so AllDone of the result gives the same answer before and after that
// part's own step is marked done. For part 2 it lists the steps of parts 1 and 3.
Names OtherParts(int part) {
  Names others;
  for (int other = 1; other <= 3; ++other) {
    if (other != part) others.push_back(Cat("use_toypart_2_", other));
  }
  return others;
}

Action Scale(double from, double to, double seconds) {
  return Animate(BOARD, Property::Scale, {{0, from, Curve::EaseInOut}, {seconds, to, Curve::EaseInOut}});
}

}  // namespace

void Items::DeclareToy() {
  ItemView& toy = AddView("toy_2");

  Object(OPENER).OnPress([this] { OpenBoard().Run(world); });
  Object(CLOSER).OnPress([this] { CloseBoard().Run(world); });
  const Action refusal = Sequence(Locked(Sfx("common/audio/level2/aud_xx_toy"), Clip("anm_toy_2_xx", "click")),
                                  Say("bbt_toy_2_use_toypart_2_1"));
  Object(SOCKETS).OnPress([this, refusal] { refusal.Run(world); });

  // Filled in before the parts are declared, because each of them asks it for an Enter action.
  toy_ = {.name = "toy_2",
          .restore = [this] { toy_panel_.Toy_2_Load(); },
          .skip = [this] { toy_panel_.Toy_2_Skip(); },
          .reset = [this] { toy_panel_.Toy_2_Reset(); }};
  PuzzleIn(toy, toy_);
  for (int part = 1; part <= 3; ++part) DeclareToyPart(toy, part);

  const Action solved = Sequence(Enable("spr_toy_2_scissors_2"), Visible("anm_toy_2_head", "anm_toy_2_free_scissors"),
                                 AtFrame("anm_toy_2_free_scissors", 300), Remove("anm_toy_2_xx", BOARD));
  toy.Event("win_toy_2")
      .HintAt("")
      // The board shrinks away while the toy already lets the scissors go.
      .Plays(Locked(Sfx("common/audio/level2/aud_win_toy_2"),
                    Meanwhile(Animate(BOARD, Property::Scale, {{0, 1}, {0.2, 0}})),
                    Visible("anm_toy_2_free_scissors", "anm_toy_2_head"), Invisible("anm_toy_2_xx"),
                    Clip("anm_toy_2_free_scissors", "geeving")),
             HidePuzzle("toy_2"))
      .InView(If(Done("win_toy_2"), solved))
      .Instantly(If(Done("win_toy_2"), solved))
      .Then(CountWin("toy_2"));

  // The record has to exist before the puzzle can load it. Entering waits for all three parts;
  // until then the view opens with the board as a place for parts.
  toy.Opener("Open_Toy_2",
             {.before = [this] { toy_panel_.CreateUnlessSaved(); }, .opened = toy_.Enter(AllDone(PARTS_USED))});

  Names inside = PARTS_USED;
  inside.push_back("win_toy_2");
  toy.Take("get_scissors_2", {.item = "inv_scissors_2", .from = "spr_toy_2_scissors_2"}, inside)
      .Instantly(Remove("gfx_toy_2_scissors_2", "gzz_settlementgate_toy_2"));

  toy_panel_.Init_Toy_2_Mmg(toy.Start("win_toy_2"));
}

// Not the kit's use of a part: the three share one place, which goes only with the last of them, and a part dropped on
// the closed board opens it.
void Items::DeclareToyPart(const ItemView& toy, int part) {
  const std::string step = Cat("use_toypart_2_", part);
  const std::string item = Cat("inv_toypart_2_", part);
  // Parts count from 1 and the array from 0, so part 3 reads index 2. A part outside 1 to 3 throws
  // here.
  const std::string& button = PART_BUTTONS.at(static_cast<size_t>(part - 1));
  const Condition last = AllDone(OtherParts(part));
  const Condition plus = [this] { return Toy_2_PlusCheck(); };

  const Action beg = If(last, Remove(SOCKETS), toy.Icon("inv_toy_3"));
  const Action spend = TakeAway(item);
  // Once the last part is in, nothing is left that could open the board, so its scale is set to 1
  // here.
  const Action end = Sequence(Opaque(button, Cat("spr_toy_2_part_", part)), If(!plus, PlusOff("inv_toy_2_plus")),
                              If(last, Opaque("spr_toy_2_mmg_start"), Remove(CLOSER, OPENER),
                                 Set(BOARD, Property::Scale, 1), InputOn("obj_toy_2_mmg_back")));
  const auto react = [this](const std::string& event, const Action& action, std::string_view place = INSTANT) {
    world.reactions.AddSubscriber(
        event, [this, action] { action.Run(world); }, place);
  };
  // The step's own event carries the whole change. The events with a suffix carry it in portions,
  // which lets the insertion below put its animation between them.
  react(step, beg, TOY);
  // The bar shows the whole toy from the load on, not only once its view has been opened again.
  react(step, If(last, toy.Icon("inv_toy_3")));
  react(step, spend);
  react(step, end);
  react(step, end, TOY);
  react(step + "_inv", spend);
  react(step + "_beg", beg, TOY);
  react(step + "_end", end, TOY);

  // The board starts shut, so the hint starts at the opener; opening and closing the board move
  // it.
  world.hints.Set(
      step,
      {.type = HintType::Use, .inv_obj = item, .use_place = OPENER, .room = CLOSE_UP_ROOM, .zz = VIEW, .zz_gate = TOY});

  // The step must be marked before its _end event, whose plus check counts used parts. With two
  // parts taken and the second going in, the count is then 2 against 2 and the plus goes off;
  // unmarked it would be 2 against 1 and the plus would stay. Scaling from 1 to 1 moves nothing
  // and just holds the last part's scene.
  const Action insert =
      Sequence(Raise(step + "_beg", TOY), Raise(step + "_inv"),
               Locked(Sfx("common/audio/level2/aud_use_toypart_2_1_toy_2"),
                      Animate(button, Property::Alpha, {{0, 0}, {0.3, 1}}), If(last, Scale(1, 1, 0.3))),
               MarkDone(step), Raise(step + "_end", TOY), toy_.Enter(last));
  const auto dropped_on = [this, item](const char* place) {
    return world.game_widgets.GetCurrentInv() == VIEW && Object(item).Overlaps(Object(place));
  };
  Expose(Cat("level2_inv.", step), [this, insert, dropped_on] {
    // The sockets are tried first. A drop on the shut board opens it without using the part, which
    // then has to be dropped again, and a drop anywhere else does nothing.
    if (dropped_on(SOCKETS)) {
      insert.Run(world);
    } else if (const ObjectRef opener = Object(OPENER); opener && opener->input && dropped_on(OPENER)) {
      // Only a shut panel opens: one already open would spring back from nothing.
      OpenBoard().Run(world);
    }
  });
}

Action Items::OpenBoard() {
  // Input changes hands only after the scaling ends, so neither place answers while the board is
  // moving.
  return Sequence(Locked(Scale(0, 1, BOARD_TIME)), InputOn(SOCKETS, CLOSER), InputOff(OPENER), [this] {
    for (const std::string& step : PARTS_USED) world.hints.Edit(step).use_place = SOCKETS;
  });
}

Action Items::CloseBoard() {
  return Sequence(Locked(Scale(1, 0, BOARD_TIME)), InputOff(SOCKETS, CLOSER), InputOn(OPENER), [this] {
    for (const std::string& step : PARTS_USED) world.hints.Edit(step).use_place = OPENER;
  });
}

bool Items::Toy_2_PlusCheck() const {
  int taken = 0;
  int used = 0;
  for (int part = 1; part <= 3; ++part) {
    taken += world.steps.IsEventDone(Cat("get_toypart_2_", part)) ? 1 : 0;
    used += world.steps.IsEventDone(Cat("use_toypart_2_", part)) ? 1 : 0;
  }
  // The plus stays while some taken part is still unused. It also stays when all three are in,
  // where 3 against 3 would otherwise turn it off.
  return used == 3 || taken > used;
}

}  // namespace curio::level2
