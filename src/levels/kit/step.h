#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/rules/hint_record.h"
#include "levels/kit/action.h"
#include "levels/kit/zone.h"
#include "platform/object.h"

namespace curio {

class Step;

// Parts that go in in any order, such as the keys of a hatch, and what the last of them opens. Each part's step says
// PartOf(it) after its own actions.
struct OpenedByLast {
  Names parts;              // the steps that put them in
  Action plays = {};        // played by whichever part is last, after its own play
  Action in_location = {};  // the opened state, once every part is in
  Action in_zone = {};
  Action then = {};  // once, after the last part is done
};

// A clip and the track that it plays.
struct ClipTrack {
  std::string clip;
  std::string track;
};

// Something shut, such as a lid or a latch, that shakes at a press until its item comes and then opens where it shook:
// the shaking clip gives way to the opening one. The use's step says Opens(it) after its own play.
struct Shut {
  std::string text_id;  // said after the shaking
  std::string sound;    // of the shaking
  ClipTrack shakes;
  ClipTrack opens;
  // The frame at which the zone then shows the opening clip for good. Without it the step says what becomes of it.
  std::optional<double> open_frame = {};
};

// A reaction of a step under a sub-event of its own (see Step::When).
class SubEvent {
 public:
  SubEvent(Step& step, std::string event) : step_(step), event_(std::move(event)) {}

  template <class... Actions>
  Step& Instantly(const Actions&... actions);
  template <class... Actions>
  Step& InLocation(const Actions&... actions);
  template <class... Actions>
  Step& InZone(const Actions&... actions);
  // In another location ("rm_grimglade") or zone.
  template <class... Actions>
  Step& In(std::string_view place, const Actions&... actions);
  template <class... Actions>
  Step& In(const Zone& zone, const Actions&... actions);

 private:
  Step& step_;
  std::string event_;
};

// One step of the walkthrough, as its owner describes it. A shape (PickUp, Use, Click, ...) makes the step and wires
// its handler, hint and reactions; the operations here add what is particular to it. Each may be called again to add
// more.
//
// What the step *plays* happens once, before the player's eyes. Its *reactions* set the state that it leaves behind,
// and run again after every load, so they must not depend on the playing.
class Step final : public Owner {
 public:
  // `home` tells where the step is done: the room, zone and gate of its hint.
  Step(World& world, std::string_view name, HintRecord home);
  Step(const Step&) = delete;

  // Before the step is marked done. A step that is won in its puzzle is never played, and refuses both.
  template <class... Actions>
  Step& Plays(const Actions&... actions) {
    return Played("Plays", plays_, Sequence(actions...));
  }
  // After it is done and its reactions have run.
  template <class... Actions>
  Step& Then(const Actions&... actions) {
    return Played("Then", then_, Sequence(actions...));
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
    return ReactUnder(name + "_loc", zone, Sequence(actions...));
  }
  // A reaction in another location or zone, under the step's name alone: replayed at a load, and run when that place
  // is next on screen after the step is raised.
  template <class... Actions>
  Step& In(std::string_view place, const Actions&... actions) {
    return ReactUnder({}, place, Sequence(actions...));
  }
  template <class... Actions>
  Step& In(const Zone& zone, const Actions&... actions);

  // A reaction under a sub-event of the step, named whole ("clk_bankofsnow_end"): When(...).InLocation(...). A load
  // replays it with the step's others; during play it runs only when something raises the sub-event, such as
  // Plays(Raise("clk_helicopter_handle_beg")), RaisesInstead(...), or a zone's OnClose.
  SubEvent When(std::string event) { return {*this, std::move(event)}; }

  // The answer to a press on the step's place before its item is there, or, for a step that a press starts, while its
  // Needs do not hold: the actions, locked, and then the text, if any. It goes quiet once the step is done.
  template <class... Actions>
  Step& Refuses(std::string text_id, const Actions&... actions) {
    return RefuseWith(place_, std::move(text_id), Sequence(actions...));
  }
  // The same answer on another object.
  template <class... Actions>
  Step& RefusesAt(std::string_view object, std::string text_id, const Actions&... actions) {
    return RefuseWith(object, std::move(text_id), Sequence(actions...));
  }

  // One of the parts: the last of them plays the opening, and each part's reactions leave it open once all are in.
  Step& PartOf(const OpenedByLast& whole);
  // The use that opens it: its refusal until then, the opening after the step's own play, and in the zone the place
  // and the shaking clip gone, and the opening clip shown open if it has an open frame.
  Step& Opens(const Shut& shut);

  // A drop counts, or a press starts the step, only while this holds.
  Step& Needs(Condition condition);
  // A drop on the place counts only while this holds, but a drop on the zone's gate opens the zone without it.
  Step& NeedsAtPlace(Condition condition);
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
  void Start() const { start_.Run(Performance(world_, this)); }
  // Whether what it plays or leaves behind turns the object's input on, as far as the words of its actions tell.
  bool GivesInput(std::string_view object) const;

  const std::string name;

  // Its location or item module and its name, for the report of a fault in what it plays or leaves behind.
  std::string Whose() const override;

 private:
  friend class ItemView;
  friend class StoryLocation;
  friend class SubEvent;

  struct Reaction {
    std::string place;
    Action first = {};  // the shape's own share
    Action action = {};
    bool registered = false;
  };

  Step& Append(Action& sequence, const Action& more);
  Step& Played(std::string_view part, Action& sequence, const Action& more);
  Step& React(Reaction& reaction, const Action& more);
  // Under the step's name and, if given, under the sub-event too.
  Step& ReactUnder(std::string_view event, std::string_view place, const Action& action);
  Step& RefuseWith(std::string_view object, std::string text_id, const Action& actions);

  // Once its module is declared: a step that the player sets going, by a press, a drop or its puzzle's win, needs a row
  // of the chapter's walkthrough, which keeps its record. Without one it could not be done. `location` is where the row
  // says that it is done, "" in an item.
  void CheckWalkthroughRow(std::string_view module, std::string_view location, bool played = false) const;
  // Once its module is declared: a drop of the item that the step uses runs what the item's scene binds, and only that,
  // so that binding must call `module.step`. An item that binds none is used by hand, as chapter 1's ruler is, and then
  // no hint may send the player to drop it.
  void CheckDrop(std::string_view module) const;
  // For the shapes. Registers a reaction under the step's name plus a suffix, by default for its own place.
  void Register(Reaction& reaction, std::string_view suffix = "", std::string_view place = "");
  // Plays, marks the step done, raises it and goes on: with the input locked while it plays, or not. `before_then`
  // runs between the raise and what follows, and may hold the rest back.
  Action Course(bool locked, Action before_then = {});

  World& world_;
  HintRecord home_;
  std::string place_;  // what is pressed, or dropped on
  Condition needs_;
  Condition needs_at_place_;
  Action start_;
  bool pressed_ = false;        // by StartedBy
  bool won_elsewhere_ = false;  // by its puzzle, which marks it done and raises it
  Action refusal_;
  Action plays_;
  Action raises_;
  Action then_;
  Reaction instant_;
  Reaction in_location_;
  Reaction in_zone_;
  std::vector<Action> sub_events_;  // their reactions
};

template <class... Actions>
Step& SubEvent::Instantly(const Actions&... actions) {
  return step_.ReactUnder(event_, step_.instant_.place, Sequence(actions...));
}
template <class... Actions>
Step& SubEvent::InLocation(const Actions&... actions) {
  return step_.ReactUnder(event_, step_.home_.room, Sequence(actions...));
}
template <class... Actions>
Step& SubEvent::InZone(const Actions&... actions) {
  return step_.ReactUnder(event_, step_.in_zone_.place, Sequence(actions...));
}
template <class... Actions>
Step& SubEvent::In(std::string_view place, const Actions&... actions) {
  return step_.ReactUnder(event_, place, Sequence(actions...));
}
template <class... Actions>
Step& SubEvent::In(const Zone& zone, const Actions&... actions) {
  return In(zone.name, actions...);
}
template <class... Actions>
Step& Step::In(const Zone& zone, const Actions&... actions) {
  return In(zone.name, actions...);
}

// The item that the step `call` (LOCATION.STEP) takes, once the chapter's item scene has loaded. An item that no scene
// declares is a slip in the name, and no drop of it would ever count: that stops the chapter's load.
ObjectRef DeclaredItem(World& world, std::string_view call, std::string_view item);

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
