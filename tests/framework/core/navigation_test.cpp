/*
 * Plays a small story and checks what moving between locations and opening zones over them does to
 * the screen, to input, to the save and to the order of events. A test makes a request through
 * go() or a script line, lets game time pass with wait or settle, and then reads Journal(), which
 * gives the entries since its last call, so each reading covers just the steps before it. Handlers
 * set with Upon run inside an event and show the state at that moment. The tests that count on
 * time depend on their waits adding up.
 */
#include "framework/core/navigation.h"

#include "framework/core/core_game.h"
#include "framework/core/reactions.h"
#include "framework/core/room_skin.h"
#include "framework/core/room_switcher.h"
#include "framework/core/zone_presenter.h"

namespace curio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The story begins in rm_lane, so that is the location each test leaves or opens its first zone
// over.
class NavigationTest : public CoreTest {
 protected:
  NavigationTest() { StartStory(); }

  Navigation& go() { return world().navigation; }
  // Both flags must be on: a location can be on show with its input off, as during a fade or under
  // a zone.
  bool IsAwake(std::string_view room) { return game.Object(room)->input && game.Object(room)->active; }
  // The shed is opened first, so it lies beneath the box. The journal is emptied at the end so
  // that a test sees only what it causes itself.
  void OpenBothZones() {
    game.Play("call cmn.GotoSubRoom('zz_shed')\n settle\n call cmn.GotoSubRoom('zz_box')\n settle");
    Journal();
  }
};

TEST_F(NavigationTest, ASwitchClosesSavesAndOpensThroughBlack) {
  world().reactions.CallEventHandler("get_key");
  // The two handlers pin the save between the events: the old location is still stored while it
  // closes, and the new one is already stored when it prepares to open.
  Upon("rm_lane.Close", [&] { EXPECT_EQ(Stored("progress.std.common.currentroom"), "rm_lane"); });
  Upon("rm_store.PreOpen", [&] { EXPECT_EQ(Stored("progress.std.common.currentroom"), "rm_store"); });

  go().GotoRoom("rm_store");
  game.Wait(0.2);
  EXPECT_THAT(Journal(), ElementsAre("instant get_key", "store get_key", "rm_lane.PreClose"));
  // From the request on, navigation names the target as current, while the room switcher keeps the
  // old location until the screen is black.
  EXPECT_EQ(world().room.GetCurrent(), "rm_lane");
  EXPECT_EQ(go().GetCurrentRoom(), "rm_store");
  EXPECT_EQ(go().GetPrevRoom(), "rm_lane");
  game.Play("expect prop spr_room_black_screen alpha 0.8\n expect not locked\n expect prop rm_lane input off");

  // At 0.45 s the locations have been exchanged under the black: rm_lane is parked under room_hub,
  // and rm_store is current but gets no input until its Open.
  game.Wait(0.25);
  EXPECT_THAT(Journal(), ElementsAre("rm_lane.Close", "rm_store.PreOpen"));
  game.Play("expect room rm_store\n expect prop rm_store input off\n expect prop rm_lane parent room_hub");

  game.Wait(0.1);
  EXPECT_THAT(Journal(), ElementsAre("rm_store.Open"));
  EXPECT_TRUE(IsAwake("rm_store"));
  game.Play("expect not shown spr_room_black_screen");
}

TEST_F(NavigationTest, ACrossFadeShowsBothLocationsAtOnce) {
  world().room.Skin().via_black_screen = false;
  go().GotoRoom("rm_store");
  game.Play("wait 0.25\n expect prop rm_lane alpha 0.5\n expect prop rm_store alpha 0.5\n settle");
  // Here rm_store.PreOpen comes before rm_lane.Close, the reverse of the way through black,
  // because both locations are on show during the fade.
  EXPECT_THAT(Journal(), ElementsAre("rm_lane.PreClose", "rm_store.PreOpen", "rm_lane.Close", "rm_store.Open"));
  EXPECT_EQ(Stored("progress.std.common.currentroom"), "rm_store");
}

TEST_F(NavigationTest, AnUnrecordedVisitSavesButKeepsTheLocationToResume) {
  // The field is set directly, so finding it in the store afterwards proves that the visit wrote
  // the save, although the stored location stays rm_lane.
  state().Progress().Step("get_key").done = true;
  go().GotoRoom("rm_credits", Visit::Unrecorded);
  game.Play("settle\n expect room rm_credits");
  EXPECT_EQ(go().GetCurrentRoom(), "rm_lane");
  EXPECT_EQ(Stored("progress.std.common.currentroom"), "rm_lane");
  EXPECT_EQ(Stored("progress.std.get_key.done"), 1);
}

// A zone waits behind a visit for the player's return to its location, and to no other.
TEST_F(NavigationTest, AZoneWaitsBehindAVisitOnlyForTheWayBackToItsLocation) {
  for (const char* back_to : {"rm_lane", "rm_store"}) {
    SCOPED_TRACE(back_to);
    go().GotoRoom("rm_lane");
    game.Play("settle\n call cmn.GotoSubRoom('zz_shed')\n settle");
    go().GotoRoom("rm_credits", Visit::Unrecorded);
    game.Play("settle\n expect zone zz_shed");
    go().GotoRoom(back_to);
    game.Play("settle");
    EXPECT_EQ(go().IsInSubRoom(), std::string_view(back_to) == "rm_lane");
    // After the return to rm_lane the shed is still open and would leak into the next pass. After
    // rm_store no zone is open, and the call has to cope with that.
    go().CloseSubRoomAll();
    game.Play("settle");
  }
}

TEST_F(NavigationTest, TheLaterRequestWinsWheneverItIsMade) {
  // The moments run from before the old location closes to the new one's Open, so the second
  // request meets the switch at different stages. Each must end in mg_screen with no black left
  // over.
  for (const char* moment :
       {"store get_key", "rm_lane.PreClose", "rm_lane.Close", "rm_store.PreOpen", "rm_store.Open"}) {
    SCOPED_TRACE(moment);
    world().reactions.AddSubscribersToQueue("get_key");
    Upon(moment, [&] { go().GotoRoom("mg_screen"); });
    go().GotoRoom("rm_store");
    game.Play("settle\n expect room mg_screen\n expect not shown rm_store\n expect not shown spr_room_black_screen");
    EXPECT_TRUE(IsAwake("mg_screen"));
    EXPECT_EQ(Stored("progress.std.common.currentroom"), "mg_screen");
    // Even a request made after rm_lane has closed must not close it again.
    EXPECT_THAT(Journal(), testing::Contains("rm_lane.Close").Times(1));
    // The next pass needs to start from rm_lane with an empty journal, or the count of closings
    // would include this one.
    game.Play("call cmn.GotoRoom('rm_lane')\n settle");
    Journal();
  }
}

TEST_F(NavigationTest, AFaultInALocationDoesNotStrandThePlayer) {
  Upon("rm_store.PreOpen", [] { throw ScriptError("broken"); });
  go().GotoRoom("rm_store");
  // The error thrown in PreOpen surfaces from the first Settle. The second one shows that the
  // switch still runs to its end and that the location wakes.
  EXPECT_THROW(game.Settle(), PlayFailure);
  game.Settle();
  EXPECT_TRUE(IsAwake("rm_store"));
  EXPECT_TRUE(Logged("Handle_Script_Error sError = \nwhat = 'in the chapter 'level1', rm_store.PreOpen: broken'"));
}

TEST_F(NavigationTest, AZoneGrowsFromThePointerAndShrinksBackWithoutSaving) {
  state().Progress().Step("get_key").done = true;
  // The zone starts at the pointer's x of 100 and is still locked at 0.4 s, when its scale is 1.1.
  // By 0.55 s it rests at y 364 and the lock is gone.
  game.Play(R"(move 100 200
               call cmn.GotoSubRoom('zz_shed')
               expect sound common/audio/aud_open_zz
               expect prop zz_shed x 100
               wait 0.4
               expect prop zz_shed scale 1.1
               expect locked)");
  EXPECT_THAT(Journal(), ElementsAre("zz_shed.PreOpen"));
  game.Play(
      "wait 0.15\n expect not locked\n expect prop zz_shed y 364\n expect prop spr_subroom_black_screen alpha 0.8");
  EXPECT_THAT(Journal(), ElementsAre("zz_shed.Open"));
  EXPECT_FALSE(IsAwake("rm_lane"));

  // A press on the zone leaves it open, and one beside it closes it. The zone stops counting as
  // open at once, while its shrinking goes on and the location below stays asleep.
  game.Play("settle\n down 512 364\n up\n expect zone zz_shed\n down 60 300\n up\n expect not zone\n wait 0.45");
  EXPECT_THAT(Journal(), ElementsAre("zz_shed.PreClose"));
  EXPECT_FALSE(IsAwake("rm_lane"));
  // It shrinks to x 100, where it grew from, and not to x 60, where the closing press was made.
  game.Play(
      "wait 0.1\n expect prop zz_shed x 100\n expect not shown zz_shed\n settle\n expect pressable spr_lane_lamp");
  EXPECT_THAT(Journal(), ElementsAre("zz_shed.Close"));
  // The step marked done in memory is still 0 in the store, so neither opening nor closing the
  // zone has saved.
  EXPECT_EQ(Stored("progress.std.get_key.done"), 0);
}

TEST_F(NavigationTest, AZoneWithoutAFrameStandsWhereItIsPutAndStillCloses) {
  // The last pair is an offset from the zone's place: 512 + 240 = 752 and 400 - 180 = 220, which
  // is where the press closes it.
  game.Play(R"(call cmn.GotoSubRoom('zz_shed', 'not_frame', {nil, {512, 400}}, {240, -180})
               settle
               expect prop zz_shed y 400
               expect not shown spr_int_frame_subroom_button_zz_shed
               down 752 220
               up
               expect not zone)");
}

TEST_F(NavigationTest, StackedZonesCloseOneByOneAndOnlyOnceEach) {
  OpenBothZones();
  game.Play("down 260 364\n up");  // on the shed, beside the box
  // The press has already begun to close the box. This further request, made while it shrinks,
  // must not pass on to the shed.
  go().CloseSubRoom();
  game.Play("settle\n expect zone zz_shed\n expect prop spr_subroom_black_screen alpha 0.8\n expect pressable zz_shed");
  EXPECT_THAT(Journal(), ElementsAre("zz_box.PreClose", "zz_box.Close"));
  EXPECT_FALSE(IsAwake("rm_lane"));

  game.Play("click obj_int_frame_subroom_button_zz_shed\n settle\n expect not zone");
  EXPECT_TRUE(IsAwake("rm_lane"));
}

TEST_F(NavigationTest, ClosingAllZonesGoesFromTheTopDown) {
  OpenBothZones();
  go().CloseSubRoomAll();
  // The list is empty as soon as the call returns, although the zones have yet to shrink.
  EXPECT_THAT(go().GetListSubRoom(), IsEmpty());
  game.Play("settle\n expect prop spr_subroom_black_screen alpha 0");
  // Both zones begin to close before either has finished, the upper one first each time.
  EXPECT_THAT(Journal(), ElementsAre("zz_box.PreClose", "zz_shed.PreClose", "zz_box.Close", "zz_shed.Close"));
  EXPECT_TRUE(IsAwake("rm_lane"));
}

TEST_F(NavigationTest, AClosingZoneGivesNoInputToALocationThatIsLeaving) {
  game.Play("call cmn.GotoSubRoom('zz_shed')\n settle");
  Upon("zz_shed.Close", [&] { go().GotoRoom("rm_store"); });
  // The end of a zone's closing would normally wake the location beneath. Here the handler has
  // already asked to leave, so rm_lane is still the current room but must stay without input.
  game.Play("call common.CloseSubRoom()\n wait 0.6\n expect room rm_lane\n expect prop rm_lane input off\n settle");
  EXPECT_TRUE(IsAwake("rm_store"));
}

TEST_F(NavigationTest, ARaiseRunsTheZonesReactionsBottomFirstAndThenTheLocations) {
  std::vector<std::string> ran;
  // The subscribers are added in an order unlike the expected one, so the result cannot come from
  // the order of subscription. The inv_bag reaction does not run on the plain raise and waits
  // until its place is named.
  for (const char* place : {"rm_lane", "zz_box", "inv_bag", "zz_shed"}) {
    world().reactions.AddSubscriber(
        "bell", [&ran, place] { ran.push_back(place); }, place);
  }
  OpenBothZones();
  world().reactions.CallEventHandler("bell");
  EXPECT_THAT(ran, ElementsAre("zz_shed", "zz_box", "rm_lane"));

  // The item's reaction has waited, and is not queued a second time.
  ran.clear();
  world().reactions.CallEventHandler("bell", "inv_bag");
  EXPECT_THAT(ran, ElementsAre("inv_bag"));
}

// A restore that runs as its place is entered may raise further events of that place while the old location is still
// shown: the pass that runs it picks them up, before the place opens.
TEST_F(NavigationTest, AReactionRaisedDuringAPassRunsInTheSamePass) {
  std::vector<std::string> ran;
  world().reactions.AddSubscriber(
      "restore",
      [&] {
        ran.push_back("restore");
        world().reactions.CallEventHandler("unmark");
        // This entry comes before "unmark" in the result, which shows that the inner raise only
        // queues its reaction and returns before it runs.
        ran.push_back("raised");
      },
      "rm_store");
  world().reactions.AddSubscriber(
      "unmark", [&] { ran.push_back("unmark"); }, "rm_store");
  Upon("rm_store.PreOpen", [&] { ran.push_back("opens"); });
  world().reactions.CallEventHandler("restore");
  EXPECT_THAT(ran, IsEmpty());
  game.Play("call cmn.GotoRoom('rm_store')\n settle");
  EXPECT_THAT(ran, ElementsAre("restore", "raised", "unmark", "opens"));
}

// A track that a location starts in its PreOpen plays through the fade from black, and one that the player walks away
// from ends, and calls back, while its location is parked.
TEST_F(NavigationTest, TracksRunThroughTheFadeAndWhileTheirLocationIsAway) {
  std::vector<std::string> ran;
  const auto where = [&](std::string_view what) {
    return [&ran, this, what = std::string(what)] {
      // The parent is looked up when the callback runs, not when it is made, so the text tells
      // whether rm_store was on show (level_root) or parked (room_hub) at that moment.
      ran.push_back(Cat(what, " in ", game.Object("rm_store").Parent()->name));
    };
  };
  Upon("rm_store.PreOpen", [&] { game.Object("anm_store_door").Play("open", where("opened")); });
  Upon("rm_store.Open", where("shown"));
  game.Play("call cmn.GotoRoom('rm_store')\n settle");
  EXPECT_THAT(ran, ElementsAre("opened in level_root", "shown in level_root"));

  ran.clear();
  // The track is started just before the player leaves, so its callback can only come once the
  // switch is under way.
  game.Object("anm_store_door").Play("shut", where("shut"));
  game.Play("call cmn.GotoRoom('rm_lane')\n settle\n expect room rm_lane");
  EXPECT_THAT(ran, ElementsAre("shut in room_hub"));
}

TEST_F(NavigationTest, ADropCountsOnlyWhereItsTargetLies) {
  const auto drops = [&](std::string_view target) {
    std::string counted;
    // Gives one letter for each kind of place, in this order: "yny" means that a drop on the lamp
    // counts anywhere and on the location, but not in a zone.
    for (const DropPlace place : {DropPlace::Anywhere, DropPlace::InZone, DropPlace::OnLocation}) {
      counted += go().ApplyObj(target, target, place) ? 'y' : 'n';
    }
    return counted;
  };
  EXPECT_EQ(drops("spr_lane_lamp"), "yny");
  std::string inside_open;
  // During the zone's own Open no drop counts yet. The answer is kept in a string and compared
  // after the zone has settled, when the same target gives "yyn".
  Upon("zz_box.Open", [&] { inside_open = drops("spr_box_key"); });
  game.Play("call cmn.GotoSubRoom('zz_box')\n settle");
  EXPECT_EQ(inside_open, "nnn");
  EXPECT_EQ(drops("spr_box_key"), "yyn");
  // Behind a window nothing can be reached, however an item came to be carried there.
  game.Play("call common.DialogWindowShow('options', 'game')\n settle");
  EXPECT_EQ(drops("spr_box_key"), "nnn");
}

}  // namespace
}  // namespace curio
