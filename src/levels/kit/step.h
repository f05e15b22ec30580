#pragma once

#include <string>
#include <string_view>

#include "framework/rules/hint_record.h"
#include "levels/kit/action.h"

namespace curio {

// One step of the walkthrough, as its owner describes it. A shape (PickUp, Use, Click, ...) makes the step and wires
// its handler, hint and reactions; the operations here add what is particular to it. Each may be called again to add
// more.
//
// What the step *plays* happens once, before the player's eyes. Its *reactions* set the state that it leaves behind,
// and run again after every load, so they must not depend on the playing.
class Step {
 public:
  // `home` tells where the step is done: the room, zone and gate of its hint.
  Step(World& world, std::string_view name, HintRecord home);
  Step(const Step&) = delete;

  // Before the step is marked done.
  template <class... Actions>
  Step& Plays(const Actions&... actions) {
    return Append(plays_, Sequence(actions...));
  }
  // After it is done and its reactions have run.
  template <class... Actions>
  Step& Then(const Actions&... actions) {
    return Append(then_, Sequence(actions...));
  }

  // Reactions: wherever the player is; in the location; in the step's zone or close-up view.
  template <class... Actions>
  Step& Instantly(const Actions&... actions) {
    return React(instant_, Sequence(actions...));
  }
  template <class... Actions>
  Step& InLocation(const Actions&... actions) {
    return React(in_location_, Sequence(actions...));
  }
  template <class... Actions>
  Step& InZone(const Actions&... actions) {
    return React(in_zone_, Sequence(actions...));
  }
  template <class... Actions>
  Step& InView(const Actions&... actions) {
    return InZone(actions...);
  }

  // For a use or click that changes a second zone too.
  template <class... Actions>
  Step& AlsoIn(std::string_view zone, const Actions&... actions) {
    return ReactElsewhere(zone, Sequence(actions...));
  }

  // The answer to a press on the step's place before its item is there: the actions, locked, and then the text, if any.
  template <class... Actions>
  Step& Refuses(std::string text_id, const Actions&... actions) {
    return RefuseWith(std::move(text_id), Sequence(actions...));
  }

  // A drop counts only while this holds.
  Step& Needs(Condition condition);
  // A press on the object starts the step, and the hint points at it.
  Step& StartedBy(std::string_view object);
  // The hint points here, in place of the object that is pressed.
  Step& HintAt(std::string_view object);
  Step& Hint(HintRecord record);
  Step& WithoutHint();

  // Departures from the shape: what is raised once the step is marked done; a location reaction without the zone check.
  template <class... Actions>
  Step& RaisesInstead(const Actions&... actions) {
    raises_ = Sequence(actions...);
    return *this;
  }
  Step& WithoutZoneCheck();

  // Starts the step as the player's press or drop does.
  void Start() const { start_.Run(world_); }

  const std::string name;

 private:
  friend class ItemView;
  friend class StoryLocation;

  struct Reaction {
    std::string place;
    Action first = {};  // the shape's own share
    Action action = {};
    bool registered = false;
  };

  Step& Append(Action& sequence, const Action& more);
  Step& React(Reaction& reaction, const Action& more);
  Step& ReactElsewhere(std::string_view zone, const Action& action);
  Step& RefuseWith(std::string text_id, const Action& actions);

  // For the shapes. Registers a reaction under the step's name plus a suffix, by default for its own place.
  void Register(Reaction& reaction, std::string_view suffix = "", std::string_view place = "");
  // Plays, marks the step done, raises it and goes on: with the input locked while it plays, or not.
  Action Course(bool locked);

  World& world_;
  HintRecord home_;
  std::string place_;  // what is pressed, or dropped on
  Condition needs_;
  Action start_;
  Action plays_;
  Action raises_;
  Action then_;
  Reaction instant_;
  Reaction in_location_;
  Reaction in_zone_;
};

// The names that a use step is made of.
struct UseOf {
  std::string item;
  std::string place;
  bool kept = false;  // the item stays in the bar
};

struct PickUpOf {
  std::string item;
  std::string from;
  std::string picture = {};  // given for a composite item, which flies in as this picture and is opened, not dragged
  std::string pressed = {};  // when it is not the object that flies

  const std::string& Pressed() const { return pressed.empty() ? from : pressed; }
};

// What every pick-up does: its sound, and the item's flight into the bar.
Action PickUpSound();
Action Give(const PickUpOf& pick_up);

}  // namespace curio
