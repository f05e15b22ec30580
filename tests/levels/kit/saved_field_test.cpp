// What a step's saved field makes of a record that another version, or a damaged file, left behind.

#include <gtest/gtest.h>

#include "levels/kit/saved_field.h"
#include "runner/test_game.h"

namespace curio {
namespace {

// Checks that a typed field of a step's record survives bad data and leaves its neighbours alone.
// The tests write raw values through the record itself, then read them back through the typed
// fields.
class KitSavedField : public testing::Test {
 protected:
  KitSavedField() { game.Play("start harbour\n settle"); }

  Value& Fields() { return StepFields(game.world(), "opn_boathouse"); }

  TestGame game;
  const SavedField<bool> door{"opn_boathouse", "clk_door"};
  const SavedField<int> visits{"opn_boathouse", "visits"};
};

TEST_F(KitSavedField, ReadsAMissingOrMistypedFieldAsTheDefault) {
  EXPECT_FALSE(door.Read(game.world()));
  EXPECT_TRUE(door.Is(false).Holds(game.world()));
  Fields().Set("clk_door", "yes");
  // A fraction is not cut down to a whole number: 2.5 reads as the default 0, not as 2.
  Fields().Set("visits", 2.5);
  EXPECT_FALSE(door.Read(game.world()));
  EXPECT_EQ(visits.Read(game.world()), 0);
}

TEST_F(KitSavedField, WritesOnlyItsOwnField) {
  Fields().Set("other", "kept");
  // The two additions build on each other from the missing field's default: 0 + 2 + 1 = 3.
  game.Act([&] { Sequence(door.Set(true), visits.Add(2), visits.Add(1)).Run(game.world()); });
  EXPECT_TRUE(door.Is(true).Holds(game.world()));
  EXPECT_EQ(visits.Read(game.world()), 3);
  EXPECT_EQ(Fields()["clk_door"].AsBool(), true);
  EXPECT_EQ(Fields()["other"].AsString(), "kept");
}

}  // namespace
}  // namespace curio
