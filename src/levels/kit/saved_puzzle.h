#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "levels/kit/puzzle_format.h"

namespace curio {

class World;

// A puzzle's own fields in the record of its win step, untyped.
class PuzzleFields {
 public:
  PuzzleFields(World& world, std::string step) : world_(world), step_(std::move(step)) {}

  bool Exists() const { return Fields().Size() > 0; }

 protected:
  Value& Fields() const;
  // Whether the record holds each of these fields, with the same value.
  bool Holds(const Value& fields) const;
  void ReportDamage() const;

 private:
  World& world_;
  std::string step_;
};

// Keeps a board in the record of its win step. A default Board is the start position, and names its saved fields:
//
//   static void Describe(auto& io, auto& board) { io("order", board.order, format::PERMUTATION); }
//   bool IsSound() const;  // optional: what no single field can tell
template <class Board>
class SavedPuzzle : public PuzzleFields {
 public:
  using PuzzleFields::PuzzleFields;

  void Save(const Board& board) const { Fields() = FORMAT.Write(board); }

  // The start position if nothing is saved. A record with a missing or impossible field is logged and starts afresh.
  Board Load() const {
    if (!Exists()) return {};
    if (const std::optional<Board> board = Read()) return *board;
    ReportDamage();
    Save({});
    return {};
  }

  // Nothing unless a whole and possible board is saved.
  std::optional<Board> Read() const {
    Board board;
    format::ReadContext context;
    FORMAT.Read(Fields(), board, context);
    if (context.bad_fields.empty() && Holds(FORMAT.Write(board)) && IsSound(board)) return board;
    return std::nullopt;
  }

  void Edit(const std::invocable<Board&> auto& edit) const {
    Board board = Load();
    edit(board);
    Save(board);
  }

 private:
  static constexpr format::Record FORMAT{[](auto& io, auto& board) { Board::Describe(io, board); }};

  static bool IsSound(const Board& board) {
    if constexpr (requires { board.IsSound(); }) return board.IsSound();
    return true;
  }
};

}  // namespace curio
