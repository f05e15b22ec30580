#pragma once

// The grammar of content. An Action is something that happens, at once or over time; a list of them is a sequence in
// which each waits for the one before. The words are in actions.h and cutscenes.h; any lambda serves as one too.

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/callback.h"

namespace curio {

class World;

// Whose sequences they are, such as a step's: a fault in one of its actions is reported under its name.
class Owner {
 public:
  // "rm_street.use_wrench"; asked only once an action has thrown.
  virtual std::string Whose() const = 0;

 protected:
  ~Owner() = default;
};

// One showing of a sequence. Cutting it short drops whatever has not begun yet, also on its side branches.
class Performance {
 public:
  explicit Performance(World& world, const Owner* owner = nullptr) : world(world), owner_(owner) {}

  // A showing within this one, which can be cut short by itself.
  Performance Scoped() const;
  void Cut() const;
  bool IsCut() const { return cut_ && *cut_; }

  World& world;

 private:
  friend class Action;

  std::shared_ptr<bool> cut_;
  const Owner* owner_;
};

class [[nodiscard]] Action {
 public:
  // Must call `done` once, unless the level ends first.
  using Body = std::function<void(const Performance&, Callback done)>;

  Action() = default;
  template <std::invocable Function>
  Action(Function function) : Action(Instant([function](World&) { function(); })) {}

  static Action Instant(std::function<void(World&)> body);
  static Action Timed(Body body);

  void Run(const Performance& performance, Callback done = {}) const;
  void Run(World& world, Callback done = {}) const { Run(Performance(world), std::move(done)); }

  // Appends to the sequence.
  Action& operator+=(const Action& next);
  // Whether it does nothing at all.
  bool IsEmpty() const { return !bodies_ || bodies_->empty(); }

  // Shows `look` each of its actions, and those that a choice or a side branch among them would run, without running
  // any: what a chapter's load or a test asks of a sequence to find a slip in it, never while the game plays.
  void LookThrough(const std::function<void(const Body&)>& look) const;

 private:
  using Bodies = std::shared_ptr<const std::vector<Body>>;

  static void RunFrom(const Bodies& bodies, size_t index, const Performance& performance, Callback done);

  // Shared by copies of the action and by its showings, and changed only while no other holds it.
  std::shared_ptr<std::vector<Body>> bodies_;
};

// A question about the game, asked when its turn comes.
class Condition {
 public:
  Condition() = default;  // always holds
  explicit Condition(std::function<bool(World&)> test) : test_(std::move(test)) {}
  template <std::predicate Function>
  Condition(Function function) : test_([function](World&) { return function(); }) {}

  bool Holds(World& world) const { return !test_ || test_(world); }

 private:
  std::function<bool(World&)> test_;
};

Condition operator!(Condition condition);
Condition operator&&(Condition first, Condition second);
Condition operator||(Condition first, Condition second);

// One name or several: Remove("spr_lock") and Remove("spr_lock", "spr_chain").
using Names = std::vector<std::string>;

Condition AllDone(Names steps);
template <class... Steps>
Condition Done(Steps... steps) {
  return AllDone({std::string(steps)...});
}
Condition NotDone(std::string step);
// Started and not yet done.
Condition UnderWay(std::string step);
Condition InAnyZone();
// The player took the elf along, as the step that a chapter names for the choice records it.
Condition WithCompanion();

template <class... Actions>
Action Sequence(const Actions&... actions) {
  Action sequence;
  ((sequence += actions), ...);  // also with none
  return sequence;
}

Action IfElse(Condition condition, Action then, Action otherwise);
template <class... Actions>
Action If(Condition condition, const Actions&... actions) {
  return IfElse(std::move(condition), Sequence(actions...), {});
}

Action Wait(double seconds);

// Starts a side branch and goes on without waiting for it.
Action Branch(Action branch);
template <class... Actions>
Action Meanwhile(const Actions&... actions) {
  return Branch(Sequence(actions...));
}
template <class... Actions>
Action After(double seconds, const Actions&... actions) {
  return Meanwhile(Wait(seconds), actions...);
}

Action Lock(bool locked);
// Holds the input lock while the actions run.
template <class... Actions>
Action Locked(const Actions&... actions) {
  return Sequence(Lock(true), actions..., Lock(false));
}

}  // namespace curio
