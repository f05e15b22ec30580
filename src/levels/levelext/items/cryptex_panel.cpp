/*
 * Shows the cryptex's rings and takes the presses that roll them. A press runs a locked sound, a
 * tint of the hidden faces and the twist clip, then rolls the data and repaints, and last either
 * wins or saves. Init_Cryptex_4_Mmg has to run first, since it binds the buttons and stores the
 * action that a win or a skip runs.
 */
#include "levels/levelext/items/cryptex_panel.h"

#include "levels/kit/actions.h"
#include "platform/format.h"

namespace curio::levelext {
namespace {

// The tint of each colour; the faces are white, so the second shows them as they are.
constexpr std::array<Color, CryptexRings::COLOURS> COLOUR_TINTS{{
    {0.55, 0.55, 1.0},
    {1, 1, 1},
    {0.224, 0.709, 0.29},
    {0.62, 0.32, 0.17},
    {1, 0.2, 0.2},
}};

std::string Face(int row, int column) { return Cat("spr_cryptex_4_mmg_", row, "_", column); }
std::string Roll(int column) { return Cat("anm_cryptex_4_mmg_roll_", column); }

}  // namespace

void CryptexPanel::Init_Cryptex_4_Mmg(Action on_solved) {
  on_solved_ = std::move(on_solved);
  rings_ = {};
  for (int column = 1; column <= CryptexRings::COLUMNS; ++column) {
    const ObjectRef button = Object(Cat("obj_cryptex_4_mmg_clk_", column));
    button.OnPress([this, column] { Cryptex_4_ClkButton(column); });
  }
}

void CryptexPanel::CreateUnlessSaved() const {
  if (!saved_.Exists()) saved_.Save({});
}

void CryptexPanel::Cryptex_4_Reset() {
  rings_ = {};
  Save();
  Cryptex_4_Colorize();
}

void CryptexPanel::Cryptex_4_Skip() const {
  Paint(CryptexRings::SOLVED_PICTURE);
  on_solved_.Run(world);
}

void CryptexPanel::Cryptex_4_ClkButton(int column) {
  // The clip returns to its first frame in the same step that rolls the data and repaints the
  // faces, so the ring seems to stay put; without the repaint the old colours would come back.
  const Action rolled = [this, column] {
    Object(Roll(column)).Frame(0);
    rings_.Roll(column);
    Cryptex_4_Colorize();
  };
  // A winning press runs the action in place of the save, so it does not write the solved layout
  // itself.
  const Action check = [this] { rings_.IsSolved() ? on_solved_.Run(world) : Save(); };
  Sequence(Locked(
               Sfx("common/audio/levelext/aud_use_cryptexpart_roll"),
               [this, column] { Cryptex_4_ColorizePart(column); }, Clip(Roll(column), "twist"), rolled),
           check)
      .Run(world);
}

// At the start ring 1 reads 1, 4, 2, 5, 3, 2 downwards, so faces 4 to 6 take 2, 1, 4, which is
// what rows 1 to 3 hold after Roll.
void CryptexPanel::Cryptex_4_ColorizePart(int column) const {
  const auto tint = [&](int face, int colour_of) {
    Object(Face(face, column)).Tint(Nth(COLOUR_TINTS, rings_.At(colour_of, column)));
  };
  tint(4, 6);
  tint(5, 1);
  tint(6, 2);
}

void CryptexPanel::Paint(const CryptexRings::Layout& layout) const {
  for (int row = 1; row <= CryptexRings::ROWS; ++row) {
    for (int column = 1; column <= CryptexRings::COLUMNS; ++column) {
      Object(Face(row, column)).Tint(Nth(COLOUR_TINTS, CryptexRings::At(layout, row, column)));
    }
  }
}

}  // namespace curio::levelext
