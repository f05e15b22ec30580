/*
 * Runs the medal puzzle on top of MedalWall, which holds the rules. A press loads the saved wall,
 * changes that copy, saves it and updates the picture, so no second copy of the position can drift
 * from the saved one. A swap is saved only after its animation, and the win is checked then.
 * InitMmgWallofhonor has to come before a win or a skip, as both run the action it stores.
 */
#include "levels/level1/rm_hall/medal_case.h"

#include "framework/rules/audio.h"
#include "framework/rules/cursors.h"
#include "levels/kit/actions.h"
#include "platform/format.h"

namespace curio::level1 {
namespace {

// clang-format off
constexpr std::array<Vec2, MedalWall::POINTS> position{{
    {-107, 0}, {-79, -46}, {-24, -47}, {3, -93}, {57, -92}, {-79, 47}, {-52, 0}, {3, 0}, {30, -46},
    {84, -45}, {-53, 95}, {-25, 47}, {30, 48}, {58, 1}, {2, 94}, {84, 47}, {113, 0}}};
// clang-format on

constexpr Rect MEDAL_AREA{-15, -15, 30, 30};
constexpr double SWAP_TIME = 0.8;

// Two medals first step towards each other, or apart where they are in line, and so pass without meeting.
constexpr double delta_x = 20;
constexpr double delta_y = 20;

std::string MedalName(int medal) { return Cat("obj_wallofhonor_mmg_part_", medal); }

// Goes from one point to the other by way of side_step, reached at half of SWAP_TIME, that is
// after 0.4 seconds.
Action Travel(int medal, Vec2 from, Vec2 side_step, Vec2 to) {
  return Animate(MedalName(medal), Property::Pos,
                 Eased(Curve::EaseOut, {{0, from}, {SWAP_TIME / 2, side_step}, {SWAP_TIME, to}}));
}

}  // namespace

void MedalCase::InitMmgWallofhonor(Action on_solved) {
  on_solved_ = std::move(on_solved);
  for (int medal = 1; medal <= MedalWall::POINTS; ++medal) {
    // The press area is 30 by 30 around the medal's centre, small enough that medals on
    // neighbouring points do not overlap.
    const ObjectRef object = Object(MedalName(medal)).InputRect(MEDAL_AREA);
    world.cursors.HintOver(object.OnPress([=, this] { Wallofhonor_Clk(medal); }), CURSOR_HAND);
  }
  // Lays out the start position without saving it; Restore later shows the saved one.
  Show({});
}

void MedalCase::Begin() const {
  if (!saved_.Exists()) saved_.Save({});
}

void MedalCase::Wallofhonor_Reset() const {
  saved_.Save({});
  Show({});
}

void MedalCase::Wallofhonor_Clk(int medal) const {
  // With nothing selected, a press on 4 sets the flag to 4; a second press on 4 clears it to 0; a
  // press on 9 instead swaps the two.
  MedalWall wall = saved_.Load();
  if (wall.flag != MedalWall::NONE && wall.flag != medal) return Wallofhonor_Swap(medal, wall);

  wall.flag = wall.flag == medal ? MedalWall::NONE : medal;
  saved_.Save(wall);
  Show(wall);
  world.audio.PlaySfx("common/audio/level1/aud_clk_chip1");
}

void MedalCase::Wallofhonor_Swap(int medal, MedalWall wall) const {
  const int selected = wall.flag;
  const Vec2 here = Nth(position, wall.PointOf(medal));
  const Vec2 there = Nth(position, wall.PointOf(selected));
  // With here at {-107, 0} and there at {3, 0} the step is {20, 20}: the pressed medal goes by
  // {-87, 20} and the selected one by {-17, -20}, so they pass 40 apart in height.
  const Vec2 step{here.x <= there.x ? delta_x : -delta_x, here.y <= there.y ? delta_y : -delta_y};

  Highlight(selected).Alpha(0);
  // Both points were read above, as the swap changes what PointOf returns.
  wall.SwapWithSelected(medal);
  Locked(Sfx("common/audio/level1/aud_chip_replace1"), Meanwhile(Travel(selected, there, there - step, here)),
         Travel(medal, here, here + step, there))
      .Run(world, [=, this] {
        saved_.Save(wall);
        if (wall.Wallofhonor_CheckWin()) on_solved_.Run(world);
      });
}

void MedalCase::Show(const MedalWall& wall) const {
  for (const int medal : wall.elements) {
    Object(MedalName(medal)).Pos(Nth(position, wall.PointOf(medal)));
    Highlight(medal).Alpha(medal == wall.flag ? 1 : 0);
  }
}

ObjectRef MedalCase::Highlight(int medal) const { return Object(Cat("spr_wallofhonor_mmg_part_", medal, "_add")); }

}  // namespace curio::level1
