// The sign plate's slats trade places with what they touch as drawn, and with nothing else: a slat let go squarely on
// one of the other colour, or just clear of one of its own, stays where it was.

#include <gtest/gtest.h>

#include "levels/kit/saved_puzzle.h"
#include "levels/level2/rm_hidingplace/sign_plate.h"
#include "platform/format.h"
#include "runner/test_game.h"

namespace curio {
namespace {

using level2::SignPlate;

constexpr Vec2 SLAT{90, 34};
// How far inside or outside the edge of another slat a slat is let go.
constexpr double MARGIN = 2;

std::string Slat(int n) { return Cat("spr_signplate_2_mmg_", n); }

class SignPlateDrops : public testing::Test {
 protected:
  SignPlateDrops() {
    game.Play(R"(start level2
                 settle
                 call common_impl.TutorialShow('tutorial_page_1')
                 click obj_int_tutorial_buttons_right
                 call cmn.SetEventDone('see_movement_top'); cmn.GotoRoom('rm_hidingplace')
                 settle
                 call interface.InventoryItemAdd('inv_signplatepart_2_1'); interface.InventoryItemAdd('inv_signplatepart_2_2'); interface.InventoryItemAdd('inv_signplatepart_2_3')
                 click gzz_hidingplace_signplate_2
                 drag inv_signplatepart_2_1 obj_signplate_2_use_signplatepart_2_1
                 drag inv_signplatepart_2_2 obj_signplate_2_use_signplatepart_2_2
                 drag inv_signplatepart_2_3 obj_signplate_2_use_signplatepart_2_3
                 settle
                 expect started win_signplate_2
                 expect prop obj_signplate_2_mmg alpha 1)");
  }

  // Lets the slat go with its middle `offset` away from the middle of `onto`, and answers the slat that it traded
  // with, or 0. A trade is taken back with the reset button.
  int TradeOf(int slat, int onto, Vec2 offset = {}) {
    const Vec2 at = game.Object(Slat(onto)).GamePos() + offset;
    game.Play(Cat("drag ", Slat(slat), " ", at.x, " ", at.y, "\nsettle"));
    const SignPlate plate = SavedPuzzle<SignPlate>(game.world(), "win_signplate_2").Load();
    std::vector<int> moved;
    for (int n = 1; n <= SignPlate::FRAGMENTS; ++n) {
      if (plate.SlotOf(n) != Nth(SignPlate::START, n)) moved.push_back(n);
    }
    if (moved.empty()) return 0;
    game.Play("click obj_int_button_reset_impl\nsettle");
    // One trade moves two slats: the one let go and its partner.
    EXPECT_EQ(moved.size(), 2u) << Slat(slat) << " let go at " << at.x << " " << at.y;
    return moved.front() == slat ? moved.back() : moved.front();
  }

  TestGame game;
};

bool OneLayer(int a, int b) { return SignPlate::GroupOf(a) == SignPlate::GroupOf(b); }

// Each slat let go squarely on each other one: it trades with that one if it is of its colour, and else with none of
// the slats of its colour that lie close by, such as 5 with 2 on dropping 5 on 11.
TEST_F(SignPlateDrops, SquarelyOnASlatTradesWithThatOneOrNone) {
  for (int slat = 1; slat <= SignPlate::FRAGMENTS; ++slat) {
    for (int onto = 1; onto <= SignPlate::FRAGMENTS; ++onto) {
      if (onto == slat) continue;
      EXPECT_EQ(TradeOf(slat, onto), OneLayer(slat, onto) ? onto : 0) << Slat(slat) << " on " << Slat(onto);
    }
  }
}

// Above, below and beside a slat of its colour, just touching it as drawn or just clear of it. Beside, only from the
// outer columns outwards: between two columns a slat touches one of them whatever it does.
TEST_F(SignPlateDrops, ASlatTouchingOneOfItsColourAsDrawnTradesWithItAndOneJustClearDoesNot) {
  struct Edge {
    Vec2 offset;
    bool touches;
  };
  for (int slat = 1; slat <= SignPlate::FRAGMENTS; ++slat) {
    for (int onto = 1; onto <= SignPlate::FRAGMENTS; ++onto) {
      if (onto == slat || !OneLayer(slat, onto)) continue;
      std::vector<Edge> edges;
      for (const double side : {-1.0, 1.0}) {
        edges.push_back({{0, side * (SLAT.y - MARGIN)}, true});
        edges.push_back({{0, side * (SLAT.y + MARGIN)}, false});
      }
      // On the board, the columns stand at about -115, 35 and 185.
      const double x = game.Object(Slat(onto))->pos.x;
      const double outwards = x < -40 ? -1 : x > 110 ? 1 : 0;
      if (outwards != 0) {
        edges.push_back({{outwards * (SLAT.x - MARGIN), 0}, true});
        edges.push_back({{outwards * (SLAT.x + MARGIN), 0}, false});
      }
      for (const Edge& edge : edges) {
        EXPECT_EQ(TradeOf(slat, onto, edge.offset), edge.touches ? onto : 0)
            << Slat(slat) << " at " << edge.offset.x << " " << edge.offset.y << " from " << Slat(onto);
      }
    }
  }
}

}  // namespace
}  // namespace curio
