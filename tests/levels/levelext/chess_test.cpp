// The rules of the hall's chessboard, without a scene: the spread of the pieces, then the strokes.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>

#include "levels/levelext/mg_ofchess/chess_record.h"

namespace curio::levelext {
namespace {

using testing::ElementsAre;
using Grid = PieceBoard::Grid;
using Columns = std::array<int, PieceBoard::SIZE>;

// Every spread of one piece a row that no queen's move could cross and that keeps off the blocked squares.
std::vector<Columns> SafeSpreads() {
  std::vector<Columns> found;
  Columns columns{};
  const std::function<void(int)> place = [&](int row) {
    if (row > PieceBoard::SIZE) return found.push_back(columns);
    for (int column = 1; column <= PieceBoard::SIZE; ++column) {
      if (PieceBoard::IsBlocked({row, column})) continue;
      bool threatened = false;
      for (int above = 1; above < row; ++above) {
        const int other = Nth(columns, above);
        threatened = threatened || other == column || std::abs(other - column) == row - above;
      }
      if (threatened) continue;
      Nth(columns, row) = column;
      place(row + 1);
    }
  };
  place(1);
  return found;
}

// Moves every piece, one after another, from the start onto the spread; pieces in the way are set aside first.
PieceBoard SpreadWith(const Columns& columns, const std::array<int, PieceBoard::SIZE>& piece_of_row) {
  PieceBoard board;
  for (int piece = 1; piece <= PieceBoard::PIECES; ++piece) board.Lift(piece);
  for (int row = 1; row <= PieceBoard::SIZE; ++row) board.Put(Nth(piece_of_row, row), {row, Nth(columns, row)});
  return board;
}

TEST(ChessPieces, OfTheTwelveSafeSpreadsOnlyTheThreeWithTheRedSquareCount) {
  const std::vector<Columns> safe = SafeSpreads();
  ASSERT_EQ(safe.size(), 12u);
  std::vector<Columns> with_mark;
  for (const Columns& columns : safe) {
    const bool marked = Nth(columns, PieceBoard::MARKED.row) == PieceBoard::MARKED.column;
    if (marked) with_mark.push_back(columns);
    EXPECT_EQ(SpreadWith(columns, {1, 2, 3, 4, 5, 6, 7, 8}).IsSolved(), marked) << testing::PrintToString(columns);
  }
  std::vector<Columns> accepted(PieceBoard::ACCEPTED_COLUMNS.begin(), PieceBoard::ACCEPTED_COLUMNS.end());
  std::ranges::sort(accepted);
  EXPECT_EQ(with_mark, accepted);
}

TEST(ChessPieces, WhichPieceStandsWhereDoesNotMatter) {
  for (const Columns& columns : PieceBoard::ACCEPTED_COLUMNS) {
    for (const auto& order : {std::array{1, 2, 3, 4, 5, 6, 7, 8}, std::array{8, 6, 4, 2, 7, 5, 3, 1}}) {
      const PieceBoard board = SpreadWith(columns, order);
      EXPECT_TRUE(board.IsSolved());
      EXPECT_TRUE(board.IsSound());
    }
  }
  EXPECT_FALSE(PieceBoard{}.IsSolved());
}

TEST(ChessPieces, ALiftedPieceLeavesItsSquareFreeAndTakesOnlyAFreeOne) {
  PieceBoard board;
  EXPECT_EQ(board.PieceAt({8, 3}), 1);
  EXPECT_EQ(board.Lift(1), (Square{8, 3}));
  EXPECT_TRUE(board.IsFree({8, 3}));
  EXPECT_EQ(board.SquareOf(1), std::nullopt);
  EXPECT_EQ(board.Lift(1), std::nullopt);

  board.Put(1, {8, 8});  // blocked
  board.Put(1, {8, 5});  // piece 2's
  EXPECT_EQ(board.SquareOf(1), std::nullopt);
  EXPECT_EQ(board.PieceAt({8, 5}), 2);
  EXPECT_EQ(board.PieceAt({8, 8}), PieceBoard::BLOCKED);

  board.Put(1, {8, 3});
  EXPECT_EQ(board.state, PieceBoard{}.state);
  EXPECT_FALSE(board.IsFree({4, 4}));
}

TEST(ChessPieces, ABoardIsSoundOnlyWithEveryPieceOnceOffTheDiagonalsAndBothGridsAgreeing) {
  const auto damaged = [](const std::function<void(PieceBoard::Grid&, PieceBoard::Grid&)>& damage) {
    PieceBoard board;
    damage(board.state[0], board.state[1]);
    return board;
  };
  EXPECT_TRUE(PieceBoard{}.IsSound());
  const PieceBoard cases[] = {
      damaged([](Grid&, Grid& pieces) { pieces[7][4] = 1; }),                         // piece 1 twice
      damaged([](Grid& taken, Grid& pieces) { taken[7][2] = pieces[7][2] = 0; }),     // piece 1 missing
      damaged([](Grid& taken, Grid&) { taken[0][1] = 1; }),                           // taken, but by nothing
      damaged([](Grid& taken, Grid& pieces) { taken[0][1] = 1, pieces[0][1] = 9; }),  // a ninth piece
      damaged([](Grid& taken, Grid& pieces) { taken[0][0] = pieces[0][0] = 0; }),     // a diagonal opened
      damaged([](Grid& taken, Grid& pieces) {
        std::swap(taken[7][2], taken[0][0]), std::swap(pieces[7][2], pieces[0][0]);
      }),
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_FALSE(cases[i].IsSound()) << i;
}

TEST(ChessPieces, TheStageTwoRoundIsKeptOnlyOnceTheBoardIsBehind) {
  EXPECT_TRUE(ChessRecord{}.IsSound());
  EXPECT_TRUE((ChessRecord{.is_win = true, .round = 2}.IsSound()));
  EXPECT_FALSE((ChessRecord{.is_win = true}.IsSound()));
  EXPECT_FALSE((ChessRecord{.round = 1}.IsSound()));
}

// The strokes

Stroke Drawn(std::initializer_list<Square> squares) {
  Stroke stroke;
  for (const Square square : squares) stroke.Enter(square);
  return stroke;
}

TEST(ChessStrokes, EachFigureIsAChainOfNeighboursOverEveryRowAndColumn) {
  const size_t lengths[] = {15, 17, 15};
  for (int round = 1; round <= Stroke::ROUNDS; ++round) {
    const std::vector<Square>& figure = Nth(Stroke::FIGURES, round);
    EXPECT_EQ(figure.size(), lengths[round - 1]);
    std::set<std::pair<int, int>> squares, rows_and_columns;
    for (size_t i = 0; i < figure.size(); ++i) {
      EXPECT_TRUE(Stroke::IsOnGrid(figure[i]));
      squares.insert({figure[i].row, figure[i].column});
      rows_and_columns.insert({figure[i].row, 0});
      rows_and_columns.insert({0, figure[i].column});
      if (i > 0) {
        EXPECT_TRUE(Stroke::AreNeighbours(figure[i - 1], figure[i])) << round << ": " << i;
      }
    }
    EXPECT_EQ(squares.size(), figure.size()) << round;
    EXPECT_EQ(rows_and_columns.size(), size_t(Stroke::ROWS + Stroke::COLUMNS)) << round;
  }
}

TEST(ChessStrokes, AStrokeMatchesTheFigureInAnyOrderButNotWithASquareMoreOrLess) {
  const std::vector<Square>& figure = Nth(Stroke::FIGURES, 1);
  Stroke forwards;
  forwards.path = figure;
  Stroke backwards;
  backwards.path.assign(figure.rbegin(), figure.rend());
  Stroke twice = forwards;
  twice.path.insert(twice.path.end(), figure.begin(), figure.begin() + 3);
  Stroke one_more = forwards;
  one_more.path.push_back({1, 2});
  Stroke one_less = forwards;
  one_less.path.pop_back();
  EXPECT_TRUE(forwards.Matches(1));
  EXPECT_TRUE(backwards.Matches(1));
  EXPECT_TRUE(twice.Matches(1));
  EXPECT_FALSE(one_more.Matches(1));
  EXPECT_FALSE(one_less.Matches(1));
  EXPECT_FALSE(forwards.Matches(2));
}

TEST(ChessStrokes, OnlyANeighbourOfTheEndJoinsAndDiagonalsAreSteps) {
  Stroke stroke;
  EXPECT_EQ(stroke.Enter({1, 1}).kind, Stroke::Change::ADDED);
  EXPECT_EQ(stroke.Enter({1, 1}).kind, Stroke::Change::NOTHING);
  EXPECT_EQ(stroke.Enter({1, 3}).kind, Stroke::Change::NOTHING);
  EXPECT_EQ(stroke.Enter({3, 3}).kind, Stroke::Change::NOTHING);
  EXPECT_EQ(stroke.Enter({2, 2}).kind, Stroke::Change::ADDED);
  EXPECT_THAT(stroke.path, ElementsAre(Square{1, 1}, Square{2, 2}));
  EXPECT_THAT(stroke.corners, ElementsAre(Square{1, 1}));
}

TEST(ChessStrokes, DotsStayOnTheStartTheCornersAndTheEnd) {
  Stroke stroke = Drawn({{1, 1}, {1, 2}});
  // Straight on: the square passed through loses its dot.
  Stroke::Change change = stroke.Enter({1, 3});
  EXPECT_EQ(change.passed, (Square{1, 2}));
  // A turn keeps it, and the start never loses its own.
  change = stroke.Enter({2, 4});
  EXPECT_EQ(change.passed, std::nullopt);
  EXPECT_THAT(stroke.corners, ElementsAre(Square{1, 1}, Square{1, 3}));
  // Crossing itself, the stroke shows the dot again; a square passed through earlier may be passed again.
  stroke = Drawn({{1, 1}, {1, 2}, {1, 3}, {2, 3}, {2, 2}});
  change = stroke.Enter({2, 1});
  EXPECT_EQ(change.passed, (Square{2, 2}));
  EXPECT_EQ(stroke.path.size(), 6u);
}

TEST(ChessStrokes, SteppingBackTakesOffTheEndAndUnmarksACornerThatBecomesTheEnd) {
  // A turn at (1, 2), then back onto it.
  Stroke stroke = Drawn({{1, 1}, {1, 2}, {2, 2}});
  EXPECT_THAT(stroke.corners, ElementsAre(Square{1, 1}, Square{1, 2}));
  Stroke::Change change = stroke.Enter({1, 2});
  EXPECT_EQ(change.kind, Stroke::Change::STEPPED_BACK);
  EXPECT_EQ(change.square, (Square{1, 2}));
  EXPECT_EQ(change.left, (Square{2, 2}));
  EXPECT_THAT(stroke.path, ElementsAre(Square{1, 1}, Square{1, 2}));
  EXPECT_THAT(stroke.corners, ElementsAre(Square{1, 1}));
  // Straight on from there hides its dot; turning there marks it again.
  EXPECT_EQ(Stroke(stroke).Enter({1, 3}).passed, (Square{1, 2}));
  stroke.Enter({2, 3});
  EXPECT_THAT(stroke.corners, ElementsAre(Square{1, 1}, Square{1, 2}));

  // Back onto the start: it stays the one corner.
  stroke = Drawn({{1, 1}, {1, 2}});
  EXPECT_EQ(stroke.Enter({1, 1}).left, (Square{1, 2}));
  EXPECT_THAT(stroke.path, ElementsAre(Square{1, 1}));
  EXPECT_THAT(stroke.corners, ElementsAre(Square{1, 1}));

  // The end left is a corner further back as well, so its dot stays.
  stroke = Drawn({{1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 2}});
  change = stroke.Enter({2, 1});
  EXPECT_EQ(change.kind, Stroke::Change::STEPPED_BACK);
  EXPECT_EQ(change.left, std::nullopt);
  EXPECT_THAT(stroke.corners, ElementsAre(Square{1, 1}, Square{1, 2}, Square{2, 2}));
}

}  // namespace
}  // namespace curio::levelext
