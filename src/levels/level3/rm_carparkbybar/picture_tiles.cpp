/*
 * Runs the sign's picture puzzle, where nine tiles trade places and some lie face down. A press
 * asks the board what it means, and the handler then selects, deselects or swaps, while a press on
 * a back side turns tiles over. Animations run first, between Lock(true) and Lock(false), and the
 * board changes in their callbacks, so the picture and the state agree once input is back. The
 * selection is part of the saved board.
 */
#include "levels/level3/rm_carparkbybar/picture_tiles.h"

#include "framework/rules/cursors.h"
#include "levels/kit/actions.h"
#include "platform/format.h"

namespace curio::level3 {
namespace {

using Board = SignPicture;

// The centres of the positions in the board's space, column by column and row by row.
constexpr double COLUMNS[] = {-118, 2, 122};
constexpr double ROWS[] = {-54, 5, 64};

constexpr const char* PART_SOUND = "common/audio/level3/aud_clk_mosaik_part";
constexpr double HIGHLIGHT_TIME = 0.2;
constexpr double SWAP_TIME = 0.3;
constexpr double TURN_TIME = 0.3;

// Positions count from 1 to 9, row by row: position 6 gives column index 5 % 3 = 2 and row index 5
// / 3 = 1, so {122, 5}. Anything outside that range reads past the arrays.
Vec2 Centre(int position) { return {COLUMNS[(position - 1) % 3], ROWS[(position - 1) / 3]}; }

std::string TileName(int tile) { return Cat("spr_sign_3_mmg_tile_", tile); }
std::string HighlightName(int tile) { return Cat(TileName(tile), "_add"); }

}  // namespace

void PictureTiles::InitPicture(Action on_solved) {
  on_solved_ = std::move(on_solved);
  board_ = {};
  // Here n is a tile's number, not its position, so a handler stays with its tile wherever that
  // moves.
  for (int n = 1; n <= Board::POSITIONS; ++n) {
    world.cursors.HintOver(Tile(n).Input(true).OnPress([this, n] { ClkPictureTile(n); }), CURSOR_HAND);
    world.cursors.HintOver(Object(Cat("spr_sign_3_mmg_backside_", n)).Input(true).OnPress([this] { ClkPictureBack(); }),
                           CURSOR_HAND);
  }
}

// Writes only when no record exists, so a game under way is kept; PictureDefault overwrites it.
void PictureTiles::Begin() const {
  if (!saved_.Exists()) saved_.Save(Board::Blank());
}

void PictureTiles::PictureDefault() {
  board_ = {};
  Save();
  Show();
}

void PictureTiles::Restore() {
  board_ = saved_.Load();
  // A record that the board was never laid out in (the sign was only opened) holds no tiles: the start holds.
  if (!board_.IsLaidOut()) board_.state = Board::START;
  Show();
}

void PictureTiles::Show() const {
  for (int position = 1; position <= Board::POSITIONS; ++position) {
    const int tile = board_.TileOn(position);
    // A face-down tile is drawn at scale 0, the same end state that the turning animation leaves.
    Tile(tile).Pos(Centre(position)).Z(0).Scale(board_.IsFaceDown(position) ? 0 : 1);
    Highlight(tile).Alpha(tile == board_.clk ? 1 : 0);
  }
}

void PictureTiles::ClkPictureTile(int tile) {
  Sfx(PART_SOUND).Run(world);
  switch (board_.Pressed(tile)) {
    case Board::Press::Select:
      // The tile counts as selected only after its 0.2 s highlight, when the callback sets clk and
      // saves.
      Sequence(Lock(true), Animate(HighlightName(tile), Property::Alpha, {{0, 0}, {HIGHLIGHT_TIME, 1}}))
          .Run(world, [this, tile] {
            Lock(false).Run(world);
            board_.clk = tile;
            Save();
          });
      break;
    case Board::Press::Deselect:
      Highlight(tile).Alpha(0);
      board_.clk = Board::NONE;
      Save();
      break;
    case Board::Press::Swap: SwitchTile(tile); break;
  }
}

// The pressed tile flashes with the selected one, and the two trade places, the pressed one above.
void PictureTiles::SwitchTile(int tile) {
  // Both places are read before the board swaps, as the animation needs the old ones. The flash
  // takes 0.4 s and the move 0.3 s.
  const int selected = board_.clk;
  const Vec2 from = Centre(board_.PositionOf(selected));
  const Vec2 to = Centre(board_.PositionOf(tile));
  const std::string pressed = TileName(tile);
  const std::string other = TileName(selected);
  Sequence(Lock(true),
           Meanwhile(Animate(HighlightName(selected), Property::Alpha,
                             {{0, 1}, {HIGHLIGHT_TIME, 1}, {2 * HIGHLIGHT_TIME, 0}})),
           Sfx(PART_SOUND),
           Animate(HighlightName(tile), Property::Alpha, {{0, 0}, {HIGHLIGHT_TIME, 1}, {2 * HIGHLIGHT_TIME, 0}}),
           Sfx("common/audio/level3/aud_chip_replace4"), Set(pressed, Property::Z, 2), Set(other, Property::Z, 1),
           Meanwhile(Animate(other, Property::Pos, {{0, from}, {SWAP_TIME, to}})),
           Animate(pressed, Property::Pos, {{0, to}, {SWAP_TIME, from}}))
      .Run(world, [=, this] {
        Lock(false).Run(world);
        board_.Swap(tile, selected);
        Tile(tile).Z(0);
        Tile(selected).Z(0);
        // A solving swap returns before Save, so the record still holds the board from before it.
        if (board_.IsSolved()) return on_solved_.Run(world);
        Save();
      });
}

// Whichever back side is pressed, the face-down tiles turn up and the other outer four turn down.
void PictureTiles::ClkPictureBack() {
  Sfx("common/audio/level3/aud_inverse").Run(world);
  // The selection is dropped and saved before the turn, so no highlight stays on a tile that turns
  // down.
  if (board_.clk != Board::NONE) Highlight(board_.clk).Alpha(0);
  board_.clk = Board::NONE;
  Save();

  const Board::Group up = board_.backs;
  const Board::Group down = board_.NextBacks();
  Action turn = Lock(true);
  // Starts at 1 because the first tile of the group is animated last, without Meanwhile, so that
  // the callback waits out the whole turn.
  for (size_t i = 1; i < up.size(); ++i) {
    turn += Meanwhile(Animate(TileName(board_.TileOn(up.at(i))), Property::Scale, {{0, 0}, {TURN_TIME, 1}}));
  }
  for (const int position : down) {
    turn += Meanwhile(Animate(TileName(board_.TileOn(position)), Property::Scale, {{0, 1}, {TURN_TIME, 0}}));
  }
  turn += Animate(TileName(board_.TileOn(up.front())), Property::Scale, {{0, 0}, {TURN_TIME, 1}});
  turn.Run(world, [this] {
    Lock(false).Run(world);
    // The groups change only now, since the animations were built from the old ones.
    board_.TurnOver();
    Save();
  });
}

// Turns every tile face up, then lights them all: the highlights stay dark for the 0.3 s the turn
// takes. The board and its record are left alone.
Action PictureTiles::LightUp() const {
  Action light = Action::Instant([this](World&) {
    for (int tile = 1; tile <= Board::POSITIONS; ++tile) Tile(tile).AnimateTo(Property::Scale, 1, TURN_TIME);
  });
  for (int tile = Board::POSITIONS; tile >= 2; --tile) {
    light += Meanwhile(Animate(HighlightName(tile), Property::Alpha, {{0, 0}, {0.3, 0}, {0.6, 1}}));
  }
  // Tile 1 is kept out of the loop so that the action lasts until the lights are full.
  light += Animate(HighlightName(1), Property::Alpha, {{0, 0}, {0.3, 0}, {0.6, 1}});
  return light;
}

ObjectRef PictureTiles::Tile(int tile) const { return Object(TileName(tile)); }

ObjectRef PictureTiles::Highlight(int tile) const { return Object(HighlightName(tile)); }

}  // namespace curio::level3
