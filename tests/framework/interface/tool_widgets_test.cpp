// The companion and the lenses.

#include "framework/interface/parlour_test.h"
#include "framework/interface/widgets/loupe.h"
#include "framework/interface/widgets/pet.h"

namespace curio {
namespace {

// Starts each test with a raccoon in the pet's slot, and uses it as a player would: press at 60
// 580, drag, hold for half a second, let go. The widget has to be added before pet() can find it.
class PetTest : public ParlourTest {
 protected:
  PetTest() {
    widgets().WidgetPetAdd(11);
    pet().AddPet("raccoon", PetStyle::Normal);
  }

  Pet& pet() { return Find<Pet>(); }
  bool Plays(const std::string& kind) { return game.Object("anm_raccoon_" + kind + "_normal")->playing; }
  void CarryTo(const std::string& point) { game.Play("down 60 580\n move " + point + "\n wait 0.5\n up"); }
};

TEST_F(PetTest, FliesAndReturnsWhenTheDropActs) {
  bool back = false;
  // The calls are nested because each step begins when the one before reports its end; back turns
  // true after the whole chain.
  widgets().PetFuncUse([&] { pet().PetFly([&] { pet().PetReturn([&] { back = true; }); }); });
  CarryTo("500 400");
  EXPECT_TRUE(Plays("use"));
  game.Wait(2);
  EXPECT_TRUE(back);
  // Either of two resting animations may be playing by then.
  EXPECT_TRUE(Plays("static") || Plays("static2"));
  game.Play("expect prop obj_int_pet input 1");
}

TEST_F(PetTest, AWrongUseOnItsOwnPlaceOnlyCancels) {
  // No use is set here. A drop ten units from where the drag began cancels, while one far away
  // counts as wrong and is heard.
  CarryTo("70 570");
  EXPECT_TRUE(Plays("cancel"));
  game.Wait(1);
  CarryTo("500 400");
  EXPECT_TRUE(Plays("wrong"));
  game.Play("expect sound assets/levels/common/audio/aud_pet_wrong_action");
}

TEST_F(PetTest, ARefusedDropKeepsItInHandAndQuiet) {
  // DoNotDrop is called from inside the drop, so letting go leaves the pet in hand and it keeps
  // following the pointer.
  widgets().PetFuncUse([&] { pet().DoNotDrop(); });
  CarryTo("500 400");
  game.Play("move 600 300");
  EXPECT_TRUE(pet().IsGetPet());
  EXPECT_EQ(game.Object(Pet::GetUseObj()).GamePos(), (Vec2{600, 300}));
  // A pet in hand must ignore the disturbance: its callback fails the test if it runs within the
  // two seconds.
  pet().PetDisturbed("raccoon", [] { ADD_FAILURE(); });
  game.Wait(2);
}

TEST_F(PetTest, ALockedOneTakesTheSlotButCannotBeUsed) {
  pet().AddPet("falcon", PetStyle::Lock);
  EXPECT_FALSE(game.Object("obj_int_pet_raccoon").IsOnScreen());
  // A signal must not make the locked pet usable; the click on its lock takes nothing in hand.
  pet().PetSignal();
  game.Play("expect prop obj_int_pet input 1\n click obj_falcon_clk_lock");
  EXPECT_FALSE(pet().IsGetPet());
}

TEST_F(PetTest, FreezesWithTheInterfaceInListedLocations) {
  widgets().freeze_table = {{"rm_terrace", true}, {"rm_parlour", false}};
  // The order matters: rm_other is not in the table and is asked right after rm_terrace, with the
  // freeze still on. The listed false of rm_parlour then lifts it.
  for (const auto& [room, frozen] : {std::pair{"rm_terrace", true}, {"rm_other", true}, {"rm_parlour", false}}) {
    widgets().SetFreeze(room);
    EXPECT_EQ(game.Object("spr_int_pet_freeze")->visible, frozen) << room;
  }
}

using LensTest = ParlourTest;

TEST_F(LensTest, ShowsTheHiddenLayerWhileDraggedAndRevealsTheSpot) {
  bool revealed = false;
  // Stands in for the room's own script, so that the test sees the call.
  game.platform().scripts.Define("rm_terrace.use_wondermagnifier_2", [&] { revealed = true; });
  widgets().LoupeAdd(0);
  GoTo("mg_superpuzzle_clock");
  // In this puzzle the lens refuses to show.
  Find<Loupe>().Show();
  EXPECT_FALSE(Find<Loupe>().show);

  GoTo("rm_terrace");
  game.Play("down 60 600\n move 300 300\n wait 0.5");
  EXPECT_TRUE(game.Object("rm_terrace_loupe").IsOnScreen());
  // Two seconds over the spot come before the release; afterwards the lens is put away and the
  // hidden layer belongs to its room again.
  game.Play("move 700 450\n wait 2\n up");
  EXPECT_TRUE(revealed);
  EXPECT_FALSE(Find<Loupe>().show);
  EXPECT_EQ(game.Object("rm_terrace_loupe").Parent()->name, "rm_terrace");
}

TEST_F(LensTest, TheLivingRoomsSecretOpensTheCassette) {
  widgets().LoupeextAdd(0);
  GoTo("rm_livingroom");
  // The unfinished step goes first, because the finished one leaves the cassette open.
  for (const bool done : {false, true}) {
    Step("vid_livingroom_loupe").done = done;
    Find<Loupeext>().Show();
    Find<Loupeext>().Hide();
    game.Settle();
    EXPECT_EQ(widgets().GetCurrentInv(), done ? "deploy_inv_cubiccassette" : "");
  }
}

}  // namespace
}  // namespace curio
