/*
 * Declares the toolbox's view from the locked lid to the wrench: two badges open the lock in
 * either order, the tile puzzle follows, and winning it opens the box. The panel handles the tiles
 * and reports back through the action it is given, which starts the win_toolbox_4 event declared
 * further down. A badge's end picture is also set directly, apart from the animation that leads to
 * it.
 */
#include "levels/kit/puzzle_actions.h"
#include "levels/levelext/items/items.h"
#include "platform/format.h"

namespace curio::levelext {
namespace {

constexpr const char* PUZZLE = "obj_toolbox_4_mmg";
// Both badges go into the one lock, which goes with the second.
constexpr const char* LOCK = "obj_toolbox_4_use_locksmithbadge";
constexpr const char* CLOSED_LID = "spr_toolbox_4_open_small";
constexpr const char* BOX = "anm_toolbox_4_open";

std::string BadgeStep(int badge) { return Cat("use_locksmithbadge_4_", badge); }

}  // namespace

void Items::DeclareToolbox() {
  ItemView& box = AddView("toolbox_4");
  // A solved board and a skip both run this action, so they end in the same event.
  toolbox_panel_.Init_Toolbox_Mmg(box.Start("win_toolbox_4"));

  toolbox_ = {.name = "toolbox_4",
              .restore = [this] { toolbox_panel_.Toolbox_Load(); },
              .skip = [this] { toolbox_panel_.Toolbox_Skip(); },
              .reset = [this] { toolbox_panel_.Toolbox_Reset(); }};
  PuzzleIn(box, toolbox_);

  // The press handler keeps its own copy of this action, because the local one is gone when the
  // function returns.
  const Action refusal =
      Sequence(Locked(Sfx("common/audio/levelext/aud_xx_toolbox1"), Clip("anm_toolbox_4_click", "click")),
               Say("bbt_toolbox_4_use_locksmithbadge_4_1"));
  Object(LOCK).OnPress([this, refusal] { refusal.Run(world); });

  const Names badges{BadgeStep(1), BadgeStep(2)};
  for (int badge = 1; badge <= 2; ++badge) {
    const int other = 3 - badge;
    const std::string clip = Cat("anm_toolbox_4_use_amulet", badge);
    // Only the other badge is asked about, because a badge's own step does not count as done while
    // its clip still plays. Whichever goes in second finds this true and opens the lock.
    const Condition other_in = Done(BadgeStep(other));
    // Badge 1 alone gives the icon inv_toolbox_2, badge 2 alone inv_toolbox_2_2, and both
    // inv_toolbox_2_3 in either order. After the first badge the tiles are merely put on their
    // cells; after the second the puzzle is entered.
    box.UseShared(BadgeStep(badge), {.item = Cat("inv_locksmithbadge_4_", badge), .place = LOCK})
        .Plays(
            Sfx("common/audio/levelext/aud_use_locksmithbadge_4_1_toolbox_4"), Opaque(clip),
            Clip(clip, Cat("use_amulet", badge)),
            // The second badge opens the lock, and the tiles come up.
            If(other_in, Transparent("anm_toolbox_4_click", "anm_toolbox_4_use_amulet1", "anm_toolbox_4_use_amulet2"),
               Opaque("anm_toolbox_4_open_lock"), Clip("anm_toolbox_4_open_lock", "open_lock"),
               Animate(PUZZLE, Property::Scale, {{0, 0}, {0.3, 1}})))
        .InView(Opaque(Cat("spr_toolbox_4_use_amulet", badge), Cat("spr_toolbox_4_amulet_", badge, "_shadow")),
                Remove(clip),
                If(other_in,
                   Remove("anm_toolbox_4_click", Cat("anm_toolbox_4_use_amulet", other), "anm_toolbox_4_open_lock"),
                   InputOn(PUZZLE), Set(PUZZLE, Property::Scale, 1)),
                If(NotDone(Cat("get_locksmithbadge_4_", other)), PlusOff("inv_toolbox_4_plus")))
        .Instantly(
            IfElse(other_in, box.Icon("inv_toolbox_2_3"), box.Icon(badge == 1 ? "inv_toolbox_2" : "inv_toolbox_2_2")))
        .When(BadgeStep(badge) + "_beg")
        .InZone(If(other_in, Remove(LOCK)))
        .Then(If(other_in, toolbox_.Enter(), [this] { toolbox_panel_.ToolboxSetState(); }));
  }

  // The win event uses this one sequence for its view and for its instant result, both times under
  // the test that the puzzle is won, so the two cannot drift apart. The box clip is set to frame
  // 750 without being played.
  const Action opened =
      Sequence(box.Icon("inv_toolbox_2_4"), InputOn("spr_toolbox_4_wrench_4"), Activate("spr_toolbox_4_wrench_4"),
               Remove(PUZZLE, CLOSED_LID), InputOn(BOX), Opaque(BOX), AtFrame(BOX, 750));
  box.Opener("Open_Toolbox", {.before = [this] { toolbox_panel_.CreateUnlessSaved(); },
                              .opened = toolbox_.Enter(AllDone(badges)),
                              .after = [this] { toolbox_panel_.ShowSelection(); }});

  // The hint leads only to the toolbox: in its view the puzzle's buttons stand in the hint button's place.
  box.Event("win_toolbox_4")
      .HintAt("")
      .Plays(Locked(Remove(CLOSED_LID), Animate(PUZZLE, Property::Scale, {{0, 1}, {0.3, 0}}),
                    Sfx("common/audio/levelext/aud_toolbox_open1"), Clip(BOX, "open")),
             HidePuzzle("toolbox_4"))
      .InView(If(Done("win_toolbox_4"), opened))
      .Instantly(If(Done("win_toolbox_4"), opened))
      .Then(CountWin("toolbox_4"));

  // The list of badge steps is const and holds just those two, so it is copied before the win is
  // added as the third name for the wrench.
  Names inside = badges;
  inside.push_back("win_toolbox_4");
  box.Take("get_wrench_4", {.item = "inv_wrench_4", .from = "spr_toolbox_4_wrench_4"}, inside)
      .Instantly(Remove("gfx_toolbox_4_wrench_4", "gzz_cablewaystop_4_toolbox_4"));
}

}  // namespace curio::levelext
