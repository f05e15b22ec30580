/*
 * Draws the toolbox's tiles and turns presses into moves on the board. A press on a tile selects
 * it and switches on its target cells; a press on such a cell sends the tile there, and the board
 * changes only when the animation has ended. Each change is then saved, except for the winning
 * move, which runs the stored action instead. Cells take input only while they are targets, and
 * ToolboxSetPath is what switches them.
 */
#include "levels/levelext/items/toolbox_panel.h"

#include "framework/rules/cursors.h"
#include "levels/kit/actions.h"
#include "platform/format.h"

namespace curio::levelext {
namespace {

constexpr const char* CELLS = "obj_toolbox_4_mmg_obj";
constexpr const char* LAYERS = "assets/levels/levelext/inv_deploy/inv_toolbox_4/layers/mmg/";
constexpr double TOOLBOX_START_X = -82;
constexpr double TOOLBOX_START_Y = -135;
constexpr double TOOLBOX_DIFF_X = 83;
constexpr double TOOLBOX_DIFF_Y = 70;
constexpr double CELL_SIZE = 70;
constexpr double FADE = 0.3;
constexpr double LEG = 0.3;  // each of the three legs of a move
constexpr int ADDITIVE = 2;

using Cell = ToolboxBoard::Cell;

// Cell {1, 1} lies at (-82, -135) and cell {5, 3} at (84, 145), since rows and columns count from
// 1.
Vec2 Centre(Cell cell) {
  return {TOOLBOX_START_X + TOOLBOX_DIFF_X * (cell.column - 1), TOOLBOX_START_Y + TOOLBOX_DIFF_Y * (cell.row - 1)};
}

std::string CellName(Cell cell) { return Cat("obj_toolbox_4_mmg_cell_", cell.row, "_", cell.column); }
std::string Focus(Cell cell) { return Cat("spr_toolbox_4_mmg_cell_", cell.row, "_", cell.column, "_focus"); }
std::string Tile(int tile) { return Cat("spr_toolbox_4_mmg_tile_", tile); }
std::string Highlight(int tile) { return Tile(tile) + "_add"; }

template <class Function>
void ForEachCell(const Function& function) {
  for (int row = 1; row <= ToolboxBoard::ROWS; ++row) {
    for (int column = 1; column <= ToolboxBoard::COLUMNS; ++column) function(Cell{row, column});
  }
}

Action Fade(int tile, double from, double to) {
  return Animate(Highlight(tile), Property::Alpha, {{0, from}, {FADE, to}});
}

}  // namespace

void ToolboxPanel::Init_Toolbox_Mmg(Action on_solved) {
  on_solved_ = std::move(on_solved);
  board_ = {};
  // Cells start without input and with an invisible focus, because no tile is selected yet.
  ForEachCell([this](Cell cell) {
    const ObjectRef area = scene.Create(Kind::Group, CellName(cell), CELLS)
                               .Pos(Centre(cell))
                               .Input(false)
                               .InputRect(Rect::Around({0, 0}, {CELL_SIZE, CELL_SIZE}))
                               .OnPress([this, cell] { ToolboxClkObj(cell); });
    world.cursors.HintOver(area, CURSOR_HAND);
    scene.Create(Kind::Sprite, Focus(cell), CellName(cell))
        .Resource(Cat(LAYERS, "add_sector"))
        .Size({CELL_SIZE, CELL_SIZE - 8})
        .Input(false)
        .Alpha(0)
        .Blend(ADDITIVE);
  });
  for (int tile = 1; tile <= ToolboxBoard::TILES; ++tile) {
    world.cursors.HintOver(Object(Tile(tile)).OnPress([this, tile] { ToolboxClkButton(tile); }), CURSOR_HAND);
  }
}

void ToolboxPanel::CreateUnlessSaved() const {
  if (!saved_.Exists()) saved_.Save({});
}

void ToolboxPanel::ShowSelection() const {
  // The guard matters because 0 also stands for an empty cell: Find(0) would return the first one,
  // and targets could light up with nothing selected.
  if (board_.clk > 0) ToolboxSetPath(true);
  ToolboxCheck();
}

void ToolboxPanel::ToolboxSetState() const {
  for (int tile = 1; tile <= ToolboxBoard::TILES; ++tile) Object(Tile(tile)).Pos(Centre(board_.Find(tile)));
}

// Brings back the tiles and the selected tile's highlight, but not its target cells; ShowSelection
// lights those.
void ToolboxPanel::Toolbox_Load() {
  board_ = saved_.Load();
  ToolboxSetState();
  if (board_.clk != 0) Object(Highlight(board_.clk)).Alpha(1);
}

// The board is reset first, since the tile positions are read from it. Each highlight also gets
// its own picture back, as a tile in the third column had the one for the end.
void ToolboxPanel::Toolbox_Reset() {
  board_ = {};
  Save();
  ToolboxSetState();
  ToolboxSetPath(false);
  for (int tile = 1; tile <= ToolboxBoard::TILES; ++tile) {
    Object(Highlight(tile)).Alpha(0).Resource(Cat(LAYERS, "add_button_", tile));
  }
}

// A press selects the tile, or lets it go again, or takes the selection over from another. Each fade holds the input,
// so that no move can start from targets that are about to change.
void ToolboxPanel::ToolboxClkButton(int tile) {
  const int before = board_.clk;
  // With tile 2 selected, a press on 2 gives 0 and a press on 3 gives 3.
  const int after = before == tile ? 0 : tile;
  Action fade;
  if (before == 0) {
    fade = Fade(tile, 0, 1);
  } else if (before == tile) {
    fade = Fade(tile, 1, 0);
  } else {
    fade = Sequence(Meanwhile(Fade(before, 1, 0)), Fade(tile, 0, 1));
  }
  // The selection is set before ToolboxSetPath, which reads it to find the targets. After a
  // release, ToolboxCheck lights a tile in the third column again, as the fade has just put its
  // highlight out.
  const Action select = [this, after] {
    board_.clk = after;
    Save();
    ToolboxSetPath(after != 0);
    if (after == 0) ToolboxCheck();
  };
  Sequence(Sfx("common/audio/level1/aud_clk_chip"), Locked(fade), select).Run(world);
}

void ToolboxPanel::ToolboxClkObj(Cell cell) {
  const int tile = board_.clk;
  if (tile == 0 || !board_.CanMove(tile, cell)) return;
  // The four corners get the times 0, 0.3, 0.6 and 0.9, so a move lasts 0.9 seconds however far
  // the tile goes.
  Keys way;
  double time = 0;
  for (const Cell corner : board_.Path(tile, cell)) {
    way.push_back({time, Centre(corner)});
    time += LEG;
  }
  // The selection is cleared before the save, so the record of a finished move holds no selected
  // tile. The win is tested last, on the board with the tile already moved.
  const Action land = [this, tile, cell] {
    board_.Move(tile, cell);
    ToolboxSetPath(false);
    board_.clk = 0;
    ToolboxCheck();
    board_.IsSolved() ? on_solved_.Run(world) : Save();
  };
  Sequence(Locked(Sfx("common/audio/levelext/aud_chip_replace7"), Transparent(Highlight(tile)),
                  Animate(Tile(tile), Property::Pos, way)),
           land)
      .Run(world);
}

void ToolboxPanel::ToolboxSetPath(bool show) const {
  // Every cell is switched off first, or the targets of an earlier selection would still take
  // presses.
  ForEachCell([this](Cell cell) {
    Object(CellName(cell)).Input(false);
    Object(Focus(cell)).Alpha(0);
  });
  if (!show) return;
  for (const Cell target : board_.Targets(board_.clk)) {
    Object(CellName(target)).Input(true);
    Object(Focus(target)).Alpha(1);
  }
}

// A tile at home in the third column keeps its highlight, in the picture of the end.
void ToolboxPanel::ToolboxCheck() const {
  for (int tile = 1; tile <= ToolboxBoard::TILES; ++tile) {
    const ObjectRef highlight = Object(Highlight(tile));
    if (board_.At({tile, ToolboxBoard::GOAL_COLUMN}) == tile) {
      highlight.Alpha(1).Resource(Cat(LAYERS, "add_button_end"));
    } else {
      // Only the picture changes here; the alpha is left alone, so a selected tile outside the
      // third column stays lit.
      highlight.Resource(Cat(LAYERS, "add_button_", tile));
    }
  }
}

}  // namespace curio::levelext
