/*
 * Checks the stage in play and moves the fight's board to and from the fields of its win step.
 */
#include "levels/level3/mg_fightwithvillain/fight_board.h"

#include <algorithm>

namespace curio::level3 {
namespace {

// Reading and writing share Describe, so a field added there is handled both ways.
constexpr format::Record FORMAT{[](auto& io, auto& board) { FightBoard::Describe(io, board); }};

}  // namespace

bool FightBoard::IsStageDone() const {
  return std::ranges::all_of(Nth(state, stage), [](bool found) { return found; });
}

// Clear leaves false in this field, which is no list, so a cleared board counts as none.
bool SavedFight::HasBoard() const {
  const Value* state = Fields().Find("state");
  return state && state->AsList();
}

FightBoard SavedFight::Load() const {
  FightBoard board;
  if (!HasBoard()) {
    Save(board);
    return board;
  }
  format::ReadContext context;
  FORMAT.Read(Fields(), board, context);
  if (!context.bad_fields.empty()) {
    ReportDamage();
    // A failed read may have filled some fields already, so the whole board is replaced.
    board = {};
    Save(board);
  }
  return board;
}

void SavedFight::Save(const FightBoard& board) const {
  const Value written = FORMAT.Write(board);
  // Field by field, so that the intro's flag beside the board survives.
  for (const auto& [key, value] : written.Fields()) Fields().Set(key, value);
}

void SavedFight::Clear() const { Fields().Set("state", false); }

bool SavedFight::SawIntro() const { return Fields()["anim"].AsBool() == true; }

void SavedFight::SetSawIntro(bool saw) const { Fields().Set("anim", saw); }

}  // namespace curio::level3
