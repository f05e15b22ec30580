// The rules of the trailer's pairs, without a scene.

#include <gmock/gmock.h>

#include "levels/level2/ho_oftrailer/couples.h"

namespace curio::level2 {
namespace {

using Move = Couples::Move;

// All but the last kind matched.
Couples FiveMatched() {
  Couples couples;
  for (size_t i = 0; i + 1 < PAIR_KINDS.size(); ++i) {
    const std::string kind(PAIR_KINDS.at(i));
    couples.Open(kind, kind + "_1_cover");
    couples.Match(kind, kind + "_2_cover");
  }
  return couples;
}

TEST(Couples, TheCouplesSoFarSayWhatAPressDoes) {
  Couples couples;
  EXPECT_EQ(couples.Judge("key"), Move::FIRST_COVER);
  couples.Open("key", "spr_key_2_cover");
  EXPECT_EQ(couples.Choose(), "key");
  EXPECT_EQ(couples.Left(), 5);
  EXPECT_EQ(couples.Judge("key"), Move::MATCH);
  EXPECT_EQ(couples.Judge("webfloat"), Move::REFUSAL);

  EXPECT_EQ(couples.Refuse(), "spr_key_2_cover");
  EXPECT_EQ(couples, Couples{});
  EXPECT_EQ(couples.Choose(), "");

  Couples all = FiveMatched();
  EXPECT_EQ(all.Judge("boat"), Move::FIRST_COVER);
  all.Open("boat", "b1");
  EXPECT_EQ(all.Left(), 0);
  all.Match("boat", "b2");
  EXPECT_EQ(all.Matched(), 6);
  EXPECT_EQ(all.Choose(), "");
  // Every cover is open then, so whatever is pressed is the screw.
  EXPECT_EQ(all.Judge("boat"), Move::SCREW);
}

TEST(Couples, ASavedRecordMustBeOneTheGameCanMake) {
  const auto damaged = [](auto change) {
    Couples couples = FiveMatched();
    couples.Open("boat", "b1");
    change(couples);
    return !couples.IsSound();
  };
  EXPECT_FALSE(damaged([](Couples&) {}));
  EXPECT_TRUE(damaged([](Couples& c) { c.covers.pop_back(); }));
  EXPECT_TRUE(damaged([](Couples& c) { c.covers.back().push_back("b2"); }));
  EXPECT_TRUE(damaged([](Couples& c) { c.couples.front().pop_back(); }));  // open, and not the last
  EXPECT_TRUE(damaged([](Couples& c) { c.couples.front() = {"key", "float"}; }));
  EXPECT_TRUE(damaged([](Couples& c) { c.couples.back() = {"key"}; }));  // a kind twice
  EXPECT_TRUE(damaged([](Couples& c) { c.couples.back() = {"anchor"}; }));
  EXPECT_TRUE(damaged([](Couples& c) { c.Open("key", "k3"); }));  // seven
}

}  // namespace
}  // namespace curio::level2
