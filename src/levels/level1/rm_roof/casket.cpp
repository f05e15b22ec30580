/*
 * Runs a puzzle in which dropping one tile on another swaps the two, and lamps light up for tiles
 * that are home. The order of the tiles is kept in tiles_, and the scene is laid out from it. A
 * press notes the tile and its cell in drag_, dragging moves the tile from cell to cell, and the
 * drop swaps the cells in tiles_. Drops, restores, skips and resets all end in CasketCheck, which
 * sets the lamps and then either reports the win or saves.
 */
#include "levels/level1/rm_roof/casket.h"

#include "framework/rules/audio.h"
#include "framework/rules/control_feedback.h"
#include "framework/rules/cursors.h"
#include "levels/kit/actions.h"
#include "platform/format.h"
#include "platform/pointer.h"

namespace curio::level1 {
namespace {

// Dragged in place of the tile, which jumps from cell to cell and does not follow the pointer.
constexpr const char* DRAG_HANDLE = "obj_window_mmg_drag";

constexpr double SWAP_TIME = 0.3;
constexpr double LIFTED_Z = 2;

std::string TileName(int part) { return Cat("spr_window_mmg_part_", part); }

}  // namespace

void Casket::InitMmgCasket(Action on_solved) {
  on_solved_ = std::move(on_solved);
  for (int part = 1; part <= CasketTiles::PARTS; ++part) {
    Tile(part)
        .OnPress([=, this] { CasketTryStartDrag(part); })
        .OnHover([=, this] { MouseEnterAnim(part); }, [=, this] { MouseLeaveAnim(part); });
  }
  Object(DRAG_HANDLE)
      .Bind(On::DragStart, [this] { CasketStartDrag(); })
      .Bind(On::Drag, [this] { CasketDrag(); })
      .Bind(On::Drop, [this] { CasketDrop(); });
}

void Casket::Begin() const {
  if (!saved_.Exists()) CasketSave();
}

void Casket::Restore() {
  tiles_ = saved_.Load();
  CasketSetState();
}

void Casket::CasketSetState() {
  for (int part = 1; part <= CasketTiles::PARTS; ++part) Tile(part).Pos(tiles_.FoundCellByPart(part).Pos());
  CasketCheck();
}

// Goes through the same layout and check as a restored position, so the win needs no call of its
// own here.
void Casket::CasketSkip() {
  tiles_.current_state = CasketTiles::win_state;
  CasketSetState();
}

void Casket::CasketReset() {
  tiles_ = {};
  CasketSetState();
}

void Casket::MarkOpen() const {
  saved_.Edit([](CasketTiles& tiles) { tiles.open = true; });
}

void Casket::CasketTryStartDrag(int part) {
  // Filled before the drag starts, because the handlers for the drag's start, moves and drop all
  // read drag_ and would throw on an empty one.
  drag_.emplace(part, tiles_.FoundCellByPart(part));
  platform.pointer.StartDrag(Object(DRAG_HANDLE));
}

void Casket::CasketStartDrag() const {
  world.audio.PlaySfx("common/audio/level1/aud_clk_chip");
  Tile(drag_.value().cur_part).Z(LIFTED_Z);
}

void Casket::CasketDrag() {
  TileDrag& drag = drag_.value();
  // The pointer is brought into the board's own coordinates, which are those of the cell
  // positions.
  drag.Follow(Object("obj_window_mmg").ToLocal(platform.pointer.Pos()));
  Tile(drag.cur_part).Pos(drag.target.Pos());
}

void Casket::CasketDrop() {
  // Empties drag_ and keeps a copy, which the closure below needs once the animation is over.
  const TileDrag drag = std::exchange(drag_, std::nullopt).value();
  // The tile lying in the target cell slides to the cell that the dragged one came from. It is
  // looked up while tiles_ still has the old order. If the target is the start cell, the tile
  // moves nowhere and the swap changes nothing.
  const Action make_way = Animate(TileName(tiles_.PartAt(drag.target)), Property::Pos,
                                  {{0, drag.target.Pos()}, {SWAP_TIME, drag.start_cell.Pos()}});
  Sequence(Sfx("common/audio/level1/aud_chip_replace"), Locked(make_way)).Run(world, [=, this] {
    Tile(drag.cur_part).Z(0);
    tiles_.Swap(drag.start_cell, drag.target);
    CasketCheck();
  });
}

void Casket::CasketCheck() const {
  for (int part = 1; part <= CasketTiles::PARTS; ++part) Highlight(part).Alpha(0);

  bool any_lit = false;
  for (int lamp = 1; lamp <= CasketTiles::LAMPS; ++lamp) {
    const bool lit = tiles_.IsLit(lamp);
    Object(Cat("spr_window_mmg_light_", lamp)).Alpha(lit ? 1 : 0);
    any_lit |= lit;
  }
  if (any_lit) world.audio.PlaySfx("common/audio/level1/aud_lamp_shines");

  // A solved position is not saved here; the action takes over instead.
  tiles_.IsSolved() ? on_solved_.Run(world) : CasketSave();
}

void Casket::MouseEnterAnim(int part) const {
  world.cursors.SetCursor(CURSOR_HAND);
  const ObjectRef highlight = Highlight(part);
  // The time shrinks with the way left to go, so the speed stays alike when the pointer comes back
  // halfway through a fade. From alpha 0.25 it takes three quarters of animtime.
  highlight.AnimateTo(Property::Alpha, 1, animtime * (1 - highlight->alpha), Curve::EaseOut);
}

void Casket::MouseLeaveAnim(int part) const {
  world.cursors.SetCursor(CURSOR_DEFAULT);
  const ObjectRef highlight = Highlight(part);
  highlight.AnimateTo(Property::Alpha, 0, animtime * highlight->alpha, Curve::EaseIn);
}

ObjectRef Casket::Tile(int part) const { return Object(TileName(part)); }

ObjectRef Casket::Highlight(int part) const { return Object(TileName(part) + "_add"); }

}  // namespace curio::level1
