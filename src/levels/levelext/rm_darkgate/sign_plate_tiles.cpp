/*
 * Plays the sign plate's tiles on the screen and keeps board_ and the saved copy in step with
 * them. A press goes through ClkTile, which picks, turns or swaps; the change reaches board_ only
 * when the animation ends, and after a turn or swap Settled runs on_solved_ or saves.
 * InitSignplate has to come first, since it binds the presses and stores on_solved_. Restore lays
 * the tiles out without the pick's marker, which ShowPick adds.
 */
#include "levels/levelext/rm_darkgate/sign_plate_tiles.h"

#include "framework/rules/cursors.h"
#include "levels/kit/actions.h"
#include "platform/format.h"

namespace curio::levelext {
namespace {

constexpr const char* MARKER = "spr_signplate_mmg_tile_turn";
constexpr const char* TILES = "obj_signplate_mmg_tiles";
constexpr double MOVE_TIME = 0.3;
constexpr double HIGHLIGHT_TIME = 0.3;
// A full turn: the picture goes on turning the same way, and its next turn starts from nothing again.
constexpr double FULL_TURN = -6.28;

// By turn: unturned, then a quarter turn more each time.
constexpr std::array<double, SignPlateBoard::TURNS> ANGLES{0, -1.57, -3.14, -4.71};

// The centre of slot n, on the board: three rows of four.
Vec2 SlotCentre(int slot) {
  // Slot 6 is row 1, column 1, so its centre is (-60, -10).
  const int row = (slot - 1) / 4;
  const int column = (slot - 1) % 4;
  return {-176.0 + 116 * column, -126.0 + 116 * row};
}

std::string Highlight(int tile) { return Cat("spr_signplate_mmg_tile_", tile, "_add"); }
std::string SwapMark(int tile) { return Cat("spr_signplate_mmg_tile_", tile, "_move"); }

}  // namespace

void SignPlateTiles::InitSignplate(Action on_solved) {
  on_solved_ = std::move(on_solved);
  board_ = {};
  for (int tile = 1; tile <= SignPlateBoard::TILES; ++tile) {
    Area(tile)
        .OnPress([this, tile] { ClkTile(tile); })
        .OnHover([this, tile] { TileEnter(tile); }, [this, tile] { TileLeave(tile); });
  }
  Draw();
}

void SignPlateTiles::Begin() const {
  // Coming back to a plate already begun must not write the start over its saved moves.
  if (!saved_.Exists()) saved_.Save(board_);
}

void SignPlateTiles::Restore() {
  board_ = saved_.Load();
  Draw();
}

void SignPlateTiles::ShowPick() const {
  if (board_.first == SignPlateBoard::NONE) return;
  Object(MARKER).AttachTo(Area(board_.first)).Pos(0, 0).Alpha(1);
}

// Leaves board_ unsolved: the win shows a finished picture of its own, so the tiles need not be
// arranged.
void SignPlateTiles::SignplateSkip() { on_solved_.Run(world); }

void SignPlateTiles::SignplateReset() {
  board_ = {};
  saved_.Save(board_);
  for (int tile = 1; tile <= SignPlateBoard::TILES; ++tile) {
    Object(Highlight(tile)).StopAnimation(Property::Alpha).Alpha(0);
    Object(SwapMark(tile)).StopAnimation(Property::Alpha).Alpha(0);
  }
  Object(MARKER).StopAnimation(Property::Alpha).Alpha(0).AttachTo(TILES);
  Draw();
}

void SignPlateTiles::ClkTile(int tile) {
  if (board_.first == tile) return TileTurn(tile);
  if (board_.first != SignPlateBoard::NONE) return SwitchTile(tile);
  Lock(true).Run(world);
  Sfx("common/audio/level1/aud_clk_chip1").Run(world);
  Object(MARKER).AttachTo(Area(tile)).Pos(0, 0).Animate(Property::Alpha, {{0, 0}, {0.2, 1}}, [this, tile] {
    Lock(false).Run(world);
    board_.first = tile;
    // Only the pick is edited, as picking a tile changes nothing in the layout.
    saved_.Edit([tile](SignPlateBoard& saved) { saved.first = tile; });
  });
}

void SignPlateTiles::TileTurn(int tile) {
  const int turn = board_.TurnOf(tile);
  const int next = SignPlateBoard::NextTurn(turn);
  // From the fourth turn the angle runs on from -4.71 to -6.28; going to 0 would spin the tile
  // back through three quarters. The next turn starts at 0, which looks the same.
  const double to = next == 1 ? FULL_TURN : Nth(ANGLES, next);
  Lock(true).Run(world);
  Sfx("common/audio/levelext/aud_chip_turn").Run(world);
  Picture(tile).Animate(Property::Angle, {{0, Nth(ANGLES, turn)}, {MOVE_TIME, to}}, [this, tile] {
    Lock(false).Run(world);
    board_.Turn(tile);
    Settled();
  });
}

void SignPlateTiles::SwitchTile(int tile) {
  const int picked = board_.first;
  const int from = board_.SlotOf(picked);
  const int to = board_.SlotOf(tile);
  Lock(true).Run(world);
  // The marker goes back to the board, or it would ride along with the picked tile.
  Object(MARKER).Alpha(0).AttachTo(TILES);
  // Both moving tiles are raised above the rest, the pressed one on top, until the swap ends.
  Area(tile).Z(2);
  Area(picked).Z(1);
  Area(picked).Animate(Property::Pos, {{0, SlotCentre(from)}, {MOVE_TIME, SlotCentre(to)}});
  Area(tile).Animate(Property::Pos, {{0, SlotCentre(to)}, {MOVE_TIME, SlotCentre(from)}}, [this, tile, picked] {
    Lock(false).Run(world);
    board_.Swap(picked, tile);
    Area(tile).Z(0);
    Area(picked).Z(0);
    board_.first = SignPlateBoard::NONE;
    // Saved apart from the layout, because Settled writes nothing when this swap is the winning
    // one, and the old pick would stay in the save.
    saved_.Edit([](SignPlateBoard& saved) { saved.first = SignPlateBoard::NONE; });
    Settled();
  });
  Sfx("common/audio/level3/aud_chip_replace4").Run(world);
  Sfx("common/audio/level1/aud_clk_chip1").Run(world);
}

// The end of a turn or a swap: the plate is whole, or the layout is kept. The winning move writes nothing.
void SignPlateTiles::Settled() {
  if (board_.IsSolved()) return on_solved_.Run(world);
  saved_.Save(board_);
}

void SignPlateTiles::TileEnter(int tile) const {
  Object(Highlight(tile)).AnimateTo(Property::Alpha, 1, HIGHLIGHT_TIME);
  if (board_.first != SignPlateBoard::NONE && board_.first != tile) {
    Object(SwapMark(tile)).AnimateTo(Property::Alpha, 1, HIGHLIGHT_TIME);
  }
  world.cursors.SetCursor(CURSOR_HAND);
}

void SignPlateTiles::TileLeave(int tile) const {
  // The swap mark goes too when the pick was let go of meanwhile, by a swap with this very tile.
  Object(Highlight(tile)).AnimateTo(Property::Alpha, 0, HIGHLIGHT_TIME);
  Object(SwapMark(tile)).AnimateTo(Property::Alpha, 0, HIGHLIGHT_TIME);
  world.cursors.SetCursor(CURSOR_DEFAULT);
}

void SignPlateTiles::Draw() const {
  for (int slot = 1; slot <= SignPlateBoard::TILES; ++slot) {
    const int tile = Nth(board_.array, slot).tile;
    Area(tile).StopAnimation(Property::Pos).Pos(SlotCentre(slot));
    // The loop's number means a slot above and a tile here: at the start, pass 8 puts tile 1 in
    // slot 8 and turns tile 8 to -1.57.
    Picture(slot).StopAnimation(Property::Angle).Angle(Nth(ANGLES, board_.TurnOf(slot)));
  }
}

// Positions and the marker go to the area and turns to the picture, so a turn does not turn the
// marker.
ObjectRef SignPlateTiles::Area(int tile) const { return Object(Cat("obj_signplate_mmg_tile_", tile)); }

ObjectRef SignPlateTiles::Picture(int tile) const { return Object(Cat("spr_signplate_mmg_tile_", tile)); }

}  // namespace curio::levelext
