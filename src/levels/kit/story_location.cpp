/*
 * Turns the zones and steps that a subclass declares into a running location. Init makes the
 * opening step, calls Declare, and then checks what was declared. At an entry, PreOpen and Open
 * run the sequences that the declarations have added to, with resumed cut-scenes ahead of the
 * location's own AfterVisit or OnOpen. Closures keep references to steps and zones, which works
 * because both live in deques that grow at the end and leave existing elements in place. The
 * members due_, playing_ and on_return_ carry cut-scenes from one visit to the next.
 */
#include "levels/kit/story_location.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/core/reactions.h"
#include "framework/core/room_switcher.h"
#include "framework/rules/collectibles.h"
#include "framework/rules/cursors.h"
#include "framework/rules/hints.h"
#include "framework/rules/map_rules.h"
#include "framework/rules/notes.h"
#include "framework/rules/steps.h"
#include "levels/kit/puzzle_actions.h"
#include "platform/display.h"
#include "platform/format.h"
#include "platform/script_table.h"

namespace curio {

const StoryLocation::Where StoryLocation::HERE;

void StoryLocation::Init() {
  const std::string bare = BareName(name);
  world.reactions.AddSubscriber(
      "update_performance_mode_" + bare, [this] { ApplyPerformanceMode(); }, name);
  // This has to be the first Event, because Opening() is steps_.front() and Declare may already
  // use it, as PassThrough does.
  Event("opn_" + bare).HintAt(Cat("grm_", bare, "_")).Instantly([this, bare] { world.map.VisitMapRoom(bare); });
  Declare();
  // The opening is done as the location opens, unless the player only passes through.
  Opening().CheckWalkthroughRow(name, name, !passed_through_);
  // The checks wait until Declare has returned, since a step goes on being changed by the calls
  // chained to it after it is added.
  for (const Step& step : steps_) {
    step.CheckDrop(name);
    step.CheckWalkthroughRow(name, name);
  }
  for (const Step* ending : endings_) CheckFilms(*ending);
}

// The ending's film is the last that the chapter shows, and one that no scene declares would pass unseen: the progress
// would be won without it.
void StoryLocation::CheckFilms(const Step& step) const {
  for (const Action* played : {&step.plays_, &step.then_}) {
    for (const std::string& film : FilmsIn(*played)) {
      if (scene.Declares(film)) continue;
      throw ScriptError(Cat(name, ".", step.name, ", the chapter's ending, plays the film ", film,
                            ", but no scene declares it: declare it in ",
                            FilesOf(world.chapter.Level(), name).SceneFile(), ", the scene of ", name,
                            ", or name in the Film the video that the scene declares"));
    }
  }
}

// The order matters: on a first visit BeforeVisit runs while the opening step is still unmarked,
// then come the opening's reactions, the callbacks left waiting, the resumed cut-scenes, and
// AfterVisit last.
void StoryLocation::PreOpen() {
  world.collectibles.MorphItemMorphing();
  before_visit_.Run(Performance(world, &before_visit_owner_));
  if (!passed_through_) {
    // The mark is set at the first visit and precedes the call, so reactions to the opening
    // already find the step done.
    if (!world.steps.IsEventDone(Opening().name)) world.steps.SetEventDone(Opening().name);
    world.reactions.CallEventHandler(Opening().name);
  }
  // The list is emptied before the calls, so a callback that has to wait again joins a fresh list
  // and does not change the one being walked.
  for (const Callback& then : std::exchange(on_return_, {})) Call(then);
  resumed_after_visit_.Run(Performance(world, this));
  after_visit_.Run(Performance(world, &after_visit_owner_));
}

void StoryLocation::Open() {
  resumed_on_open_.Run(Performance(world, this));
  on_open_.Run(Performance(world, &on_open_owner_));
  if (passed_through_) world.reactions.CallEventHandler(Opening().name);
}

Names StoryLocation::StepsGivingInput(std::string_view object) const {
  Names steps;
  for (const Step& step : steps_) {
    if (step.GivesInput(object)) steps.push_back(step.name);
  }
  return steps;
}

// To be called from Declare: the opening step exists by then, and Init reads the flag afterwards
// to decide how the opening's walkthrough row is checked.
void StoryLocation::PassThrough() {
  passed_through_ = true;
  Opening().WithoutHint();
}

void StoryLocation::ApplyPerformanceMode() {
  for (const std::string& effect : effects)
    Object(effect).Active(platform.display.Performance() == PerformanceMode::Full);
}

Zone& StoryLocation::AddZone(std::string zone, std::string gate, Names steps, ZoneTraits traits) {
  room_events[zone] = std::move(steps);
  return AddLastingZone(std::move(zone), std::move(gate), traits);
}

Zone& StoryLocation::AddLastingZone(std::string zone, std::string gate, ZoneTraits traits) {
  return zones_.emplace_back(world, std::move(zone), std::move(gate), traits);
}

void StoryLocation::PuzzleIn(Zone& zone, PlacedPuzzle& puzzle) {
  puzzle.place_open = zone.IsOpen();
  const std::string win_step = puzzle.WinStep();
  // A puzzle with buttons shows them at an opening only while its win step is under way; without
  // buttons, only its start is saved.
  if (puzzle.buttons) {
    zone.OnPreOpen(puzzle.save_start, If(UnderWay(win_step), ShowPuzzle(puzzle.name)))
        .OnPreClose(If(UnderWay(win_step), HidePuzzle(puzzle.name)));
  } else {
    zone.OnPreOpen(puzzle.save_start);
  }
  const Action restore = puzzle.RestoreUnlessWon();
  world.reactions.AddSubscriber(
      win_step, [this, restore] { restore.Run(Performance(world, this)); },
      puzzle.restore_in.empty() ? zone.name : puzzle.restore_in);
  puzzles_.Add(puzzle);
}

// The puzzle is looked up when the action runs, which lets a step refer to it before PuzzleIn
// lists it. The name "bolts" is sought as "win_bolts", and a name that was not listed throws at
// that moment.
Action StoryLocation::EnterPuzzle(std::string name) const {
  return Action::Instant([this, name](World&) {
    const PlacedPuzzle* puzzle = puzzles_.Find("win_" + name);
    if (!puzzle) throw std::logic_error("no puzzle " + name + " lies in " + this->name);
    puzzle->Enter().Run(Performance(world, this));
  });
}

Step& StoryLocation::Event(std::string_view step_name, Where where) {
  HintRecord home{.room = name};
  if (const Zone* zone = where.zone) {
    // For a zone whose gate lies in another, zz is the outer zone and subzz the zone itself: a box
    // inside a cupboard gives zz = cupboard and subzz = box. A zone that lies in no other fills zz
    // alone.
    const Zone& outer = zone->traits.inside ? *zone->traits.inside : *zone;
    home.zz = outer.name;
    home.zz_gate = outer.gate;
    if (zone != &outer) {
      home.subzz = zone->name;
      home.subzz_gate = zone->gate;
    }
  }
  Step& step = steps_.emplace_back(world, step_name, std::move(home));
  Expose(Cat(name, ".", step_name), [&step] { step.Start(); });
  return step;
}

Step& StoryLocation::ChapterExit(std::string_view step, std::string_view gate, NextChapter next) {
  return Event(step).StartedBy(gate).Then(LeaveChapter(std::move(next)));
}

Step& StoryLocation::Ending(std::string_view step_name) { return Ending(Event(step_name)); }

Step& StoryLocation::Ending(Step& step) {
  world.chapter.DeclareEnding(step.name, name);
  endings_.push_back(&step);
  OnOpen(If(Done(step.name), LeaveChapter()));
  return step.Then(LeaveChapter());
}

Step& StoryLocation::PickUp(std::string_view step_name, Where where, PickUpOf pick_up) {
  Step& step = Event(step_name, where);
  step.home_.type = HintType::Get;
  // An empty item adds no gift here, leaving that to the caller's own Instantly, as PickUpPart
  // does.
  step.StartedBy(pick_up.Pressed()).Plays(PickUpSound()).Instantly(pick_up.item.empty() ? Action{} : Give(pick_up));
  step.Register(step.in_location_);
  if (where.zone) step.in_location_.first = CheckZone(*where.zone);
  return step;
}

Step& StoryLocation::PickUpPart(std::string_view step, Where where, const CountedItem& item, std::string from) {
  // The item is left out of the PickUpOf so that PickUp gives nothing itself. With three parts,
  // the picture of the whole is set when all three steps are done, and not at all if `whole` is
  // empty.
  return PickUp(step, where, {.from = from})
      .Instantly(Give(item.item, from, item.flight), Opaque(item.item), CountParts(item.counter, item.parts),
                 item.whole.empty() ? Action{} : If(item.AllTaken(), Picture(item.item, item.whole)));
}

// What uses and clicks share: the lock, and reactions that are raised one by one as sub-events.
Step& StoryLocation::Animated(std::string_view step_name, Where where) {
  Step& step = Event(step_name, where);
  step.start_ = step.Course(true);
  // The reaction is registered under two names: for "use_wrench" these are "use_wrench" and
  // "use_wrench_loc". A step in a zone adds a second reaction, under "use_wrench" and
  // "use_wrench_zz".
  step.Register(step.in_location_);
  step.Register(step.in_location_, "_loc");
  step.raises_ = Raise(step.name + "_loc");
  if (where.zone) {
    step.in_location_.first = CheckZone(*where.zone);
    step.Register(step.in_zone_);
    step.Register(step.in_zone_, "_zz");
  }
  return step;
}

Step& StoryLocation::Click(std::string_view step_name, Where where, std::string_view place) {
  Step& step = Animated(step_name, where).StartedBy(place);
  if (where.zone) step.RaisesInstead(Raise(step.name + "_zz", where.zone->name), step.raises_);
  return step;
}

Step& StoryLocation::Use(std::string_view step_name, Where where, UseOf use) {
  return Dropped(step_name, where, use, {}).Instantly(use.kept ? Action{} : TakeAway(use.item));
}

Step& StoryLocation::CompanionUse(std::string_view step_name, Where where, UseOf use) {
  return Dropped(step_name, where, use, WithCompanion());
}

Step& StoryLocation::Dropped(std::string_view step_name, Where where, const UseOf& use, Condition needs_drop) {
  DeclaredItem(world, Cat(name, ".", step_name), use.item);
  const Zone* zone = where.zone;
  Step& step = Animated(step_name, where);
  step.place_ = use.place;
  step.home_.type = HintType::Use;
  step.home_.inv_obj = use.item;
  step.HintAt(use.place);
  step.Register(step.instant_);
  step.Register(step.instant_, "_inv");
  if (zone) step.raises_ += Raise(step.name + "_zz", zone->name);

  // This copies the start action that Animated made. Reading step.start_ inside the closure below
  // would find the closure itself and recurse without end.
  const Action course = Sequence(Raise(step.name + "_inv"), step.start_);
  step.start_ = [=, this, &step] {
    if (!step.needs_.Holds(world)) return;
    // An unmet needs_ ignores the drop altogether. A drop on the right place with needs_at_place_
    // unmet also ends here, without trying the gates.
    if (!needs_drop.Holds(world) || IsDroppedOnPlace(use, zone)) {
      if (step.needs_at_place_.Holds(world)) course.Run(Performance(world, &step));
      return;
    }
    if (zone) OpenIfDroppedOnGate(use, *zone);
  };
  return step;
}

bool StoryLocation::IsDroppedOnPlace(const UseOf& use, const Zone* zone) const {
  return world.navigation.ApplyObj(use.item, use.place, zone ? DropPlace::InZone : DropPlace::OnLocation);
}

void StoryLocation::OpenIfDroppedOnGate(const UseOf& use, const Zone& zone) {
  // Finding the zone on top ends the search. With a box in a cupboard and the player outside both,
  // a drop on the cupboard's gate fails for the box's gate, recurs, and opens the cupboard; a
  // later drop can open the box. If the cupboard is already on top and the drop misses the box's
  // gate, the recursion stops here.
  if (world.navigation.GetCurrentSubRoom() == zone.name) return;
  const Zone* outer = zone.traits.inside;
  if (world.navigation.ApplyObj(use.item, zone.gate, outer ? DropPlace::InZone : DropPlace::OnLocation)) {
    OpenZone(zone).Run(Performance(world, this));
  } else if (outer) {
    OpenIfDroppedOnGate(use, *outer);
  }
}

// A cut-scene shows this location's own scene, its films and conversations, so it plays only while the location is on
// screen. One that is started while the player is elsewhere waits for the next entry, and what follows it waits too
// when the player has left while it played. A start while it plays is passed over.
Step& StoryLocation::CutScene(std::string_view step_name, Condition after, Resume resume) {
  Step& step = Event(step_name);
  const std::string name_of_step = step.name;
  // WhenShown goes into the course so that what follows the film waits in on_return_ if the player
  // has left.
  const Action course = step.Course(false, WhenShown());
  step.start_ = [this, &step, name_of_step, course] {
    if (!IsShown()) {
      due_.insert(name_of_step);
      return;
    }
    due_.erase(name_of_step);
    // insert reports false for a name already in the set, which is how a second start is passed
    // over. The name is removed when the whole course has ended, so a run that waits for the
    // player's return still counts as playing.
    if (!playing_.insert(name_of_step).second) return;
    course.Run(Performance(world, &step), [this, name_of_step] { playing_.erase(name_of_step); });
  };
  // A missed start makes the condition hold even where `after` does not, so the next entry plays
  // it.
  const Condition due = [this, name_of_step] { return due_.contains(name_of_step); };
  (resume == Resume::OnOpen ? resumed_on_open_ : resumed_after_visit_) +=
      If(std::move(after) || due, StartIfOpen(step.name));
  return step;
}

Step& StoryLocation::PuzzleBehind(std::string_view step_name, std::string puzzle, std::string gate) {
  if (std::ranges::count(world.chapter.LocationNames(), puzzle) == 0) {
    throw ScriptError(Cat(name, ".", step_name, " is won in '", puzzle,
                          "', which is none of the chapter's locations: add it to the entry's .locations"));
  }
  // A puzzle that was only started is replayed at a load as well.
  Step& step = Event(step_name)
                   .Hint({.type = HintType::Win, .room = name, .zz = std::move(puzzle), .zz_gate = gate})
                   .InLocation(If(Done(step_name), Remove(gate)));
  step.won_elsewhere_ = true;
  return step;
}

Step& StoryLocation::Coin(int number, Where where, std::string sprite) {
  // The press goes to the collectibles and does not start the step directly. Coin 3 belongs to the
  // step "get_collect2_obj_3", whose reaction removes the sprite and checks the zone, if there is
  // one.
  Object(sprite).OnPress([=, this] { world.collectibles.GetCollect2(number, sprite); });
  return Event(Cat("get_collect2_obj_", number), where)
      .InLocation(Remove(sprite), where.zone ? CheckZone(*where.zone) : Action{});
}

Step& StoryLocation::CollectibleItem(std::string step, std::string sprite) {
  Object(sprite).OnPress([=, this] { world.collectibles.GetCollectItem(step); });
  return Event(step).InLocation(Remove(sprite));
}

Step& StoryLocation::MorphingObject(std::string step, std::string sprite, std::string holder) {
  Object(sprite).OnPress([=, this] { world.collectibles.GetMorphItem(step); });
  return Event(step).InLocation(Remove(holder));
}

void StoryLocation::Note(std::string note, std::string text_id) {
  const std::string big = note + "_big";
  OnPress(
      note, [=, this] { world.notes.NoteScale(NoteAction::Open, note); }, Say(std::move(text_id)));
  OnPress(big, [=, this] { world.notes.NoteScale(NoteAction::Close, note); });
  for (const std::string& view : {note, big}) world.cursors.HintOver(Object(view), CURSOR_LOUPE);
}

void StoryLocation::Note(std::string note, std::string text_id, Zone& zone) {
  Note(note, std::move(text_id));
  zone.OnClose([this, note] { world.notes.NoteScaleClose(note); });
}

void StoryLocation::Offer(std::string_view operation, Action action) {
  Expose(Cat(name, ".", operation), [this, action] { action.Run(Performance(world, this)); });
}

Action StoryLocation::Start(std::string_view step) const { return Perform(Cat(name, ".", step)); }

// The player may walk off while an objective's notice is up. What was to follow it then waits for the next visit.
Action StoryLocation::StartIfOpen(std::string step) const {
  const Condition is_shown = [this] { return IsShown(); };
  return If(is_shown && NotDone(step), Start(step));
}

bool StoryLocation::IsShown() const { return world.room.GetCurrent() == name; }

Action StoryLocation::WhenShown() const {
  // The wait is kept in memory alone until PreOpen releases it. It is lost when the game closes,
  // and a cut-scene then starts again through its `after` condition.
  return Action::Timed([this](const Performance&, Callback done) {
    if (IsShown()) return Call(done);
    on_return_.push_back(std::move(done));
  });
}

Action StoryLocation::CheckZone(const Zone& zone) const {
  return [this, &zone] { world.steps.CheckZz(name, zone.name, zone.traits.coin); };
}

Callback StoryLocation::AsCallback(Action action) const {
  return [this, action] { action.Run(Performance(world, this)); };
}

}  // namespace curio
