/*
 * Builds a walkthrough step out of actions and ties it to presses, hints and reactions. The course
 * made in the constructor refers to the step's own play, raise and follow-up actions, so whatever
 * a later builder call adds becomes part of the run. A run plays, marks the step done, raises it
 * and goes on; the raise reaches the handlers that were subscribed under the step's name. Those
 * handlers point back at the step, so it must outlive them. The checks throw a ScriptError when a
 * finished step does not fit the chapter's walkthrough or its item's drop binding.
 */
#include "levels/kit/step.h"

#include <algorithm>

#include "framework/core/chapter_loader.h"
#include "framework/core/object_names.h"
#include "framework/core/reactions.h"
#include "framework/rules/hints.h"
#include "levels/kit/actions.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "platform/script_table.h"

namespace curio {
namespace {

// An action that is still being added to when the shape is put together.
Action Later(const Action& action) {
  // Holds the action by reference and reads it when the performance runs, so the action must
  // outlive the result. Step passes its own members.
  return Action::Timed([&action](const Performance& it, Callback done) { action.Run(it, std::move(done)); });
}

// The scene file that declares the chapter's items.
std::string ItemsFile(const World& world) {
  const std::string& chapter = world.chapter.Level();
  return FilesOf(chapter, Cat(chapter, "_inv")).SceneFile();
}

}  // namespace

// Course can run before plays_, raises_ and then_ are constructed because it takes only references
// to them; name, which it reads at once, is declared ahead of start_. The zone reaction lies at
// the gate for a close-up, else in the sub-zone if there is one, else in the zone.
Step::Step(World& world, std::string_view name, HintRecord home)
    : name(name),
      world_(world),
      home_(std::move(home)),
      start_(Course(false)),
      instant_{std::string(INSTANT)},
      in_location_{home_.room},
      in_zone_{home_.room == CLOSE_UP_ROOM ? home_.zz_gate
               : home_.subzz.empty()       ? home_.zz
                                           : home_.subzz} {
  raises_ = Raise(this->name);
}

Step& Step::Needs(Condition condition) {
  needs_ = needs_ && std::move(condition);
  return *this;
}

Step& Step::NeedsAtPlace(Condition condition) {
  needs_at_place_ = needs_at_place_ && std::move(condition);
  return *this;
}

// Sets place_ and pressed_, which Refuses and Opens read, so a pressed step calls this before
// them. The needs are tested at each press, so conditions added later count too.
Step& Step::StartedBy(std::string_view object) {
  place_ = object;
  pressed_ = true;
  world_.platform.scene.Find(object).OnPress(
      [this] { needs_.Holds(world_) ? Start() : refusal_.Run(Performance(world_, this)); });
  return HintAt(object);
}

Step& Step::HintAt(std::string_view object) {
  // A Get hint keeps its target in get_obj, the other types in use_place; a step with no type yet
  // becomes a click.
  if (home_.type == HintType::None) home_.type = HintType::Click;
  (home_.type == HintType::Get ? home_.get_obj : home_.use_place) = object;
  return Hint(home_);
}

// Leaves home_ as it was, so a later HintAt starts from home_ and not from this record.
Step& Step::Hint(HintRecord record) {
  world_.hints.Set(name, std::move(record));
  return *this;
}

Step& Step::WithoutHint() {
  world_.hints.Erase(name);
  return *this;
}

Step& Step::PartOf(const OpenedByLast& whole) {
  Names others;
  for (const std::string& part : whole.parts) {
    if (part != name) others.push_back(part);
  }
  // For the parts a, b, c and the step b, others holds a and c, two against three. Equal sizes
  // mean that the name was not found.
  if (others.size() == whole.parts.size()) throw ScriptError(Cat(name, " is none of the parts"));
  // As the step plays it is not done yet: it is the last once the others are.
  if (!whole.plays.IsEmpty()) Plays(If(AllDone(others), whole.plays));
  // Reactions run once the step is marked done, so here it counts itself among the parts.
  if (!whole.in_location.IsEmpty()) InLocation(If(AllDone(whole.parts), whole.in_location));
  if (!whole.in_zone.IsEmpty()) InZone(If(AllDone(whole.parts), whole.in_zone));
  if (!whole.then.IsEmpty()) Then(If(AllDone(whole.parts), whole.then));
  return *this;
}

// Needs place_ to be set: it is both the object that refuses and the one removed in the zone.
Step& Step::Opens(const Shut& shut) {
  const std::string& open = shut.opens.clip;
  return Refuses(shut.text_id, Sfx(shut.sound), Clip(shut.shakes.clip, shut.shakes.track))
      .Plays(Transparent(shut.shakes.clip), Opaque(open), Clip(open, shut.opens.track))
      .InZone(Remove(place_, shut.shakes.clip),
              shut.open_frame ? Sequence(Opaque(open), AtFrame(open, *shut.open_frame)) : Action{});
}

Step& Step::WithoutZoneCheck() {
  // The registered handler reads this share when it runs, so clearing it also works after
  // registration. What InLocation added stays.
  in_location_.first = {};
  return *this;
}

// A close-up step of a chapter ch is reported as ch_inv.name, any other under its room.
std::string Step::Whose() const {
  return Cat(home_.room == CLOSE_UP_ROOM ? Cat(world_.chapter.Level(), "_inv") : home_.room, ".", name);
}

void Step::CheckWalkthroughRow(std::string_view module, std::string_view location, bool played) const {
  const std::optional<ChapterTable>& table = world_.chapter.game;
  if (!(played || pressed_ || won_elsewhere_ || home_.type == HintType::Use) || !table) return;
  if (std::ranges::find(table->progress_names, name) != table->progress_names.end()) return;
  const std::string& chapter = world_.chapter.Level();
  throw ScriptError(Cat(module, ".", name, " has no walkthrough row: add {\"", name, "\", \"", location,
                        "\", Names{...}} to the walkthrough of '", chapter, "', src/levels/", chapter,
                        "/walkthrough.cpp, where it comes in the story, with what must be done first"));
}

ObjectRef DeclaredItem(World& world, std::string_view call, std::string_view item) {
  if (ObjectRef object = world.platform.scene.Find(item)) return object;
  throw ScriptError(Cat(call, " takes the item '", item, "', which no scene declares: declare it in ", ItemsFile(world),
                        ", where the chapter's items are, or take one that it declares"));
}

void Step::CheckDrop(std::string_view module) const {
  if (home_.type != HintType::Use) return;
  const std::string& item = home_.inv_obj;
  const std::string call = Cat(module, ".", name);
  const Callback drop = DeclaredItem(world_, call, item).Handler(On::Drop);
  // No value or true ends the check. False leads to an error, except where the item has no drop
  // handler and the step no hint.
  const std::optional<bool> calls = ScriptTable::Calls(drop, call);
  if (!calls || *calls || (!drop && !world_.hints.Find(name))) return;
  const std::string file = ItemsFile(world_);
  if (drop) {
    throw ScriptError(Cat(call, " takes the item '", item, "', but a drop of the item does not call it: add ", call,
                          "() to the drop= of ", item, " in ", file));
  }
  throw ScriptError(Cat(call, " takes the item '", item, "', and the hint sends the player to drop it there, but ",
                        item, " has no drop= in ", file, ": give it drop=\"", call, "()\""));
}

Step& Step::Append(Action& sequence, const Action& more) {
  sequence += more;
  return *this;
}

Step& Step::Played(std::string_view part, Action& sequence, const Action& more) {
  // PartOf and Opens add their plays through here, so they are refused in the same way.
  if (won_elsewhere_) {
    throw ScriptError(Cat(name, " is done by its puzzle and never played, so its ", part,
                          " would never run: what the win leaves goes in InLocation, and what plays after it in a ",
                          "CutScene that waits for it (CutScene(step, Done(\"", name, "\")))"));
  }
  return Append(sequence, more);
}

Step& Step::React(Reaction& reaction, const Action& more) {
  // Subscribes at the first addition only; the handler refers to the reaction and so sees what is
  // appended later.
  if (!reaction.registered) Register(reaction);
  return Append(reaction.action, more);
}

Step& Step::ReactUnder(std::string_view event, std::string_view place, const Action& action) {
  if (place.empty()) throw ScriptError(Cat(name, " lies in no zone"));
  // For the step clk_bankofsnow, clk_bankofsnow_end passes, while clk_bankofsnow_ fails because
  // nothing follows the underscore.
  if (!event.empty() && (!event.starts_with(name + "_") || event.size() == name.size() + 1)) {
    throw ScriptError(Cat(event, " is no sub-event of ", name));
  }
  sub_events_.push_back(action);
  const auto react = [this, action] { action.Run(Performance(world_, this)); };
  world_.reactions.AddSubscriber(name, react, place);
  if (!event.empty()) world_.reactions.AddSubscriber(event, react, place);
  return *this;
}

Step& Step::RefuseWith(std::string_view object, std::string text_id, const Action& actions) {
  const Action refusal = If(NotDone(name), Locked(actions), text_id.empty() ? Action{} : Say(text_id));
  // The handler from StartedBy already chooses between starting and refusal_, so the answer is
  // only stored for it, in place of an earlier one.
  if (pressed_ && object == place_) {
    refusal_ = refusal;
  } else {
    world_.platform.scene.Find(object).OnPress([this, refusal] { refusal.Run(Performance(world_, this)); });
  }
  return *this;
}

bool Step::GivesInput(std::string_view object) const {
  // start_ is not listed, since it only refers to plays_, raises_ and then_.
  std::vector<const Action*> actions{&plays_, &raises_, &then_};
  for (const Reaction* reaction : {&instant_, &in_location_, &in_zone_}) {
    actions.push_back(&reaction->first);
    actions.push_back(&reaction->action);
  }
  for (const Action& action : sub_events_) actions.push_back(&action);
  return std::ranges::any_of(actions, [object](const Action* action) { return curio::GivesInput(*action, object); });
}

// The handler refers to the reaction, which must therefore be a member of this step. The suffix
// _loc on win_porch subscribes win_porch_loc. A given place replaces the reaction's own, which may
// not be empty even then.
void Step::Register(Reaction& reaction, std::string_view suffix, std::string_view place) {
  if (reaction.place.empty()) throw ScriptError(Cat(name, " lies in no zone"));
  reaction.registered = true;
  const auto react = [this, &reaction] {
    reaction.first.Run(Performance(world_, this));
    reaction.action.Run(Performance(world_, this));
  };
  world_.reactions.AddSubscriber(Cat(name, suffix), react, place.empty() ? reaction.place : place);
}

// The lock covers the play alone. The mark comes before the raise so that reactions find the step
// done, as PartOf relies on. before_then is copied in when the course is built, unlike the three
// actions read later.
Action Step::Course(bool locked, Action before_then) {
  return Sequence(locked ? Locked(Later(plays_)) : Later(plays_), MarkDone(name), Later(raises_), before_then,
                  Later(then_));
}

Action PickUpSound() { return Sfx("common/audio/aud_get_inv_sfx"); }

Action Give(const PickUpOf& it) {
  return it.picture.empty() ? Give(it.item, it.from) : GiveComposite(it.item, it.from, it.picture);
}

}  // namespace curio
