#pragma once

#include "framework/core/module.h"
#include "framework/rules/cursors.h"
#include "levels/kit/actions.h"
#include "levels/kit/saved_puzzle.h"
#include "platform/format.h"

namespace curio {

// What makes a board of numbered tokens on numbered places, where a press on a place slides its token into the empty
// place beside it, into one puzzle.
template <class Board>
struct SlidingTokensOf {
  std::string step;  // the win step, whose record keeps the board
  int places;
  std::string area;                         // with a place's number: its press area, where its token stands
  std::string token;                        // with a token's number: its object
  std::string sound;                        // of a move
  int (Board::*token_on)(int place) const;  // a token, or Board::EMPTY
  bool (Board::*is_won)() const;
  Board solved;  // what a skip lays out
  bool draws_at_init = false;
};

// The tokens of such a board. The arrangement is kept here while the puzzle is played and saved after every move that
// does not win; the winning move itself is not saved.
template <class Board>
class SlidingTokens : public Module {
 public:
  SlidingTokens(World& world, SlidingTokensOf<Board> of) : Module(world), of_(std::move(of)), saved_(world, of_.step) {}

  // The win plays `on_solved`, with the input locked from the winning move on.
  void Init(Action on_solved) {
    on_solved_ = std::move(on_solved);
    board_ = {};
    for (int place = 1; place <= of_.places; ++place) {
      constexpr Rect AREA{-25, -25, 50, 50};
      const ObjectRef area = Area(place).Input(true).InputRect(AREA);
      world.cursors.HintOver(area.OnPress([this, place] { Press(place); }), CURSOR_HAND);
    }
    if (of_.draws_at_init) Draw();
  }

  // Saves the arrangement unless one is saved.
  void Begin() const {
    if (!saved_.Exists()) saved_.Save(board_);
  }
  // Takes the saved arrangement back and lays it out.
  void Restore() {
    board_ = saved_.Load();
    Draw();
  }
  // Lays out the solved arrangement at once and wins.
  void Skip() {
    board_ = of_.solved;
    saved_.Save(board_);
    Draw();
    on_solved_.Run(world);
  }
  void Reset() {
    board_ = {};
    saved_.Save(board_);
    Draw();
  }

  // Puts every token on its place at once.
  void Draw() const {
    for (int place = 1; place <= of_.places; ++place) {
      if (const int token = (board_.*of_.token_on)(place); token != Board::EMPTY) Token(token).Pos(Area(place)->pos);
    }
  }

 private:
  static constexpr double MOVE_TIME = 0.3;

  void Press(int place) {
    const int to = board_.Slide(place);
    if (to != Board::NONE) Move(place, to);
  }

  void Move(int from, int to) {
    const std::string token(Token((board_.*of_.token_on)(to))->name);
    Sequence(Lock(true), Sfx(of_.sound),
             Animate(token, Property::Pos, {{0, Area(from)->pos}, {MOVE_TIME, Area(to)->pos}}))
        .Run(world, [this] {
          if ((board_.*of_.is_won)()) return on_solved_.Run(world);
          Lock(false).Run(world);
          saved_.Save(board_);
        });
  }

  ObjectRef Area(int place) const { return Object(Cat(of_.area, place)); }
  ObjectRef Token(int token) const { return Object(Cat(of_.token, token)); }

  const SlidingTokensOf<Board> of_;
  Board board_;
  const SavedPuzzle<Board> saved_;
  Action on_solved_;
};

}  // namespace curio
