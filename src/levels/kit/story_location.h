#pragma once

#include <deque>
#include <set>

#include "framework/core/location.h"
#include "levels/kit/actions.h"
#include "levels/kit/cutscenes.h"
#include "levels/kit/endings.h"
#include "levels/kit/placed_puzzle.h"
#include "levels/kit/step.h"
#include "levels/kit/zone.h"

namespace curio {

// An item made of parts that share one place in the bar, with the number taken on it ("2/3"), and the picture of the
// whole once every part is taken, if it has one.
struct CountedItem {
  std::string item;
  std::string counter;
  Names parts;              // the steps that take them
  std::string whole = {};   // the resource of its picture then
  std::string flight = {};  // the picture that each part flies into the bar as, if not its own

  Condition AllTaken() const { return AllDone(parts); }
};

// When a cut-scene that was cut short by quitting starts again: after the fade from black, or under it.
enum class Resume { OnOpen, AfterVisit };

// A location of the story, written as a list of its zones and steps. See docs/adding-a-location.md.
//
// Every step can be started by its full name ("rm_street.use_wrench"), from a scene file or with Perform.
class StoryLocation : public Location, public Owner {
 public:
  using Location::Location;

  // Its name, for the report of a fault in one of its own sequences.
  std::string Whose() const override { return name; }

  void Init() final;
  void PreOpen() override;
  void Open() override;

  // The rules' skip and reset buttons, for the puzzles in the location's zones.
  void Skip(std::string_view step) override { puzzles_.Skip(world, step); }
  void Reset(std::string_view step) override { puzzles_.Reset(world, step); }

  // The steps whose actions turn the object's input on, as far as their words tell.
  Names StepsGivingInput(std::string_view object) const;

 protected:
  // Where a step lies: in a zone, or HERE in the location itself.
  class Where {
   public:
    constexpr Where() : zone(nullptr) {}
    Where(const Zone& zone) : zone(&zone) {}
    const Zone* zone;
  };
  static const Where HERE;

  virtual void Declare() = 0;

  // The zone is finished, and its gate goes, once all the steps are done.
  Zone& AddZone(std::string zone, std::string gate, Names steps, ZoneTraits traits = {});
  // One that is never finished.
  Zone& AddLastingZone(std::string zone, std::string gate, ZoneTraits traits = {});

  // A press takes an item. Without an item, the step's own instant reaction decides what is given.
  Step& PickUp(std::string_view step, Where where, PickUpOf pick_up);
  // A press takes one part of a counted item from the object.
  Step& PickUpPart(std::string_view step, Where where, const CountedItem& item, std::string from);
  // An item is dropped on its place and leaves the bar; dropped on the zone's gate, it opens the zone.
  Step& Use(std::string_view step, Where where, UseOf use);
  // A use of the elf, whom the step's own actions take and give back. Without him it starts with no drop at all.
  Step& CompanionUse(std::string_view step, Where where, UseOf use);
  // A press on a place plays an animation.
  Step& Click(std::string_view step, Where where, std::string_view place);
  // A step of no fixed shape: a cut-scene, a conversation, a puzzle in a zone. It plays without a lock, is marked done
  // and is raised under its own name. It has a hint only if it is given one.
  Step& Event(std::string_view step, Where where = HERE);
  // An Event that marks its step only at its end, such as a film: it starts again at every entry while `after` holds
  // and the step is not done, so that a player who quit halfway sees it again. Those of a location start in the order
  // of their declaration, before its own OnOpen or AfterVisit.
  Step& CutScene(std::string_view step, Condition after = {}, Resume resume = Resume::OnOpen);
  // The win of a hidden-object scene or mini-game, whose gate then goes.
  Step& PuzzleBehind(std::string_view step, std::string puzzle, std::string gate);
  // A puzzle played in a zone: its start position saved and its buttons shown at each opening while its step is under
  // way, hidden at each closing, its board restored at a load, and the skip and reset buttons sent to it. Its win is an
  // Event of the zone. It tells `puzzle` where it is played, so its Enter comes after.
  void PuzzleIn(Zone& zone, PlacedPuzzle& puzzle);
  void PuzzleIn(Zone& zone, PlacedPuzzle&& puzzle) { PuzzleIn(zone, puzzle); }
  // The Enter of a puzzle listed with PuzzleIn, for a step declared before it.
  Action EnterPuzzle(std::string name) const;

  // A press on the gate marks the step done and goes on in the next chapter, or in one that says it follows this one.
  Step& ChapterExit(std::string_view step, std::string_view gate, NextChapter next);
  // The step that ends the story or the bonus chapter, usually its last film: once it is done the player is taken to
  // the credits, and an entry that finds it done (the game was left during the credits) goes there again. While a
  // chapter says it follows this one, the step leads into that chapter instead.
  Step& Ending(std::string_view step);
  // The same for a step of another shape, such as a CutScene.
  Step& Ending(Step& step);

  Step& Coin(int number, Where where, std::string sprite);
  Step& CollectibleItem(std::string step, std::string sprite);
  Step& MorphingObject(std::string step, std::string sprite, std::string holder);

  // A press that completes no step.
  template <class... Actions>
  void OnPress(std::string_view object, const Actions&... actions) {
    Object(object).OnPress(AsCallback(Sequence(actions...)));
  }
  // The same with the actions locked and a text after them.
  template <class... Actions>
  void Remark(std::string_view object, std::string text_id, const Actions&... actions) {
    OnPress(object, Locked(actions...), Say(std::move(text_id)));
  }
  // A note that opens to be read, with a remark, and closes at the next press.
  void Note(std::string note, std::string text_id);
  // The same in a zone, which puts the note back small as it closes.
  void Note(std::string note, std::string text_id, Zone& zone);
  // Gives a sequence a name of its own ("rm_shop.ClkUseElf"), for scene files and other locations.
  void Offer(std::string_view operation, Action action);

  // The step "opn_<location>", which is raised at every entry and moves the player's marker on the map.
  Step& Opening() { return steps_.front(); }
  // For a location that the player only walks through: its opening has no hint, is never marked done, and is raised
  // in Open, after the location's own OnOpen.
  void PassThrough();
  // Under the black screen: before the opening step is marked and raised, and after. OnOpen follows the fade.
  template <class... Actions>
  void BeforeVisit(const Actions&... actions) {
    before_visit_ += Meanwhile(actions...);
  }
  template <class... Actions>
  void AfterVisit(const Actions&... actions) {
    after_visit_ += Meanwhile(actions...);
  }
  template <class... Actions>
  void OnOpen(const Actions&... actions) {
    on_open_ += Meanwhile(actions...);
  }

  // Starts a step of this location, without waiting for it.
  Action Start(std::string_view step) const;
  Action StartIfOpen(std::string step) const;
  // Closes the zone and removes its gate if it is finished. Pick-ups, uses, clicks and coins do so by themselves.
  Action CheckZone(const Zone& zone) const;
  Callback AsCallback(Action action) const;
  // The location is the one on screen.
  bool IsShown() const;
  // Goes on at once while the location is on screen, or else once the player is back.
  Action WhenShown() const;

  // Made inactive in the reduced performance mode.
  Names effects;

 private:
  Step& Animated(std::string_view step, Where where);
  Step& Dropped(std::string_view step, Where where, const UseOf& use, Condition needs_drop);
  // Once the location is declared: a drop of the item that a step takes calls that step.
  bool IsDroppedOnPlace(const UseOf& use, const Zone* zone) const;
  void OpenIfDroppedOnGate(const UseOf& use, const Zone& zone);
  void ApplyPerformanceMode();
  void CheckFilms(const Step& ending) const;

  std::deque<Zone> zones_;
  std::deque<Step> steps_;
  std::vector<const Step*> endings_;
  bool passed_through_ = false;
  // Cut-scenes that came due while the player was elsewhere, and those that are playing now.
  std::set<std::string> due_;
  std::set<std::string> playing_;
  mutable std::vector<Callback> on_return_;
  Action resumed_after_visit_;
  Action resumed_on_open_;
  PuzzleRoutes puzzles_;
  Action before_visit_;
  Action after_visit_;
  Action on_open_;

  // Names one of the location's own sequences, "rm_street.OnOpen", for the report of a fault in it.
  class OwnSequence final : public Owner {
   public:
    OwnSequence(const StoryLocation& location, const char* sequence) : location_(location), sequence_(sequence) {}
    std::string Whose() const override { return location_.name + "." + sequence_; }

   private:
    const StoryLocation& location_;
    const char* sequence_;
  };
  const OwnSequence before_visit_owner_{*this, "BeforeVisit"};
  const OwnSequence after_visit_owner_{*this, "AfterVisit"};
  const OwnSequence on_open_owner_{*this, "OnOpen"};
};

}  // namespace curio
