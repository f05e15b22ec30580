#include "levels/kit/action.h"

#include <algorithm>

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/navigation.h"
#include "framework/core/profile_state.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/window_stack.h"
#include "framework/rules/delays.h"
#include "framework/rules/locks.h"
#include "framework/rules/steps.h"
#include "platform/scene.h"

namespace curio {

Performance Performance::Scoped() const {
  Performance scoped(world, owner_);
  scoped.cut_ = std::make_shared<bool>(false);
  return scoped;
}

void Performance::Cut() const {
  if (cut_) *cut_ = true;
}

Action Action::Instant(std::function<void(World&)> body) {
  return Timed([body = std::move(body)](const Performance& performance, Callback done) {
    body(performance.world);
    done();
  });
}

Action Action::Timed(Body body) {
  Action action;
  action.bodies_ = std::make_shared<std::vector<Body>>();
  action.bodies_->push_back(std::move(body));
  return action;
}

void Action::Run(const Performance& performance, Callback done) const {
  RunFrom(Bodies(bodies_), 0, performance, std::move(done));
}

void Action::RunFrom(const Bodies& bodies, size_t index, const Performance& performance, Callback done) {
  if (performance.IsCut()) return;
  if (!bodies || index == bodies->size()) return Call(std::move(done));
  // An action that waits goes on in a handler of its own, so each action is named as it runs, at no cost until one
  // throws.
  try {
    (*bodies)[index](performance, [=, done = std::move(done)] { RunFrom(bodies, index + 1, performance, done); });
  } catch (...) {
    if (!performance.owner_) throw;
    RethrowInChapter(performance.world, performance.owner_->Whose());
  }
}

Action& Action::operator+=(const Action& next) {
  if (!bodies_) return *this = next;
  if (!next.bodies_) return *this;
  if (bodies_.use_count() > 1) bodies_ = std::make_shared<std::vector<Body>>(*bodies_);
  // A sequence that is appended to itself copies what it held before.
  const size_t count = next.bodies_->size();
  bodies_->reserve(bodies_->size() + count);
  for (size_t i = 0; i < count; ++i) bodies_->push_back((*next.bodies_)[i]);
  return *this;
}

Condition operator!(Condition condition) {
  return Condition([=](World& world) { return !condition.Holds(world); });
}

Condition operator&&(Condition first, Condition second) {
  return Condition([=](World& world) { return first.Holds(world) && second.Holds(world); });
}

Condition operator||(Condition first, Condition second) {
  return Condition([=](World& world) { return first.Holds(world) || second.Holds(world); });
}

Condition AllDone(Names steps) {
  return Condition([steps = std::move(steps)](World& world) {
    return std::all_of(steps.begin(), steps.end(), [&](const auto& step) { return world.steps.IsEventDone(step); });
  });
}

Condition NotDone(std::string step) { return !Done(step); }

Condition UnderWay(std::string step) {
  return Condition([=](World& world) { return world.steps.IsEventStart(step) && !world.steps.IsEventDone(step); });
}

Condition InAnyZone() {
  return Condition([](World& world) { return world.navigation.IsInSubRoom(); });
}

// The choice is the story's, whichever progress is in play.
Condition WithCompanion() {
  return Condition([](World& world) {
    const std::string_view step = world.game.modules.CompanionChoice();
    const StepRecord* choice = step.empty() ? nullptr : world.profile_state.Progress(ProgressType::Std).Find(step);
    return choice && choice->use;
  });
}

namespace {

// A choice and a side branch are bodies of their own kinds, so that a look through a sequence can find what they run.
struct Choice {
  Condition condition;
  Action then;
  Action otherwise;

  void operator()(const Performance& performance, Callback done) const {
    (condition.Holds(performance.world) ? then : otherwise).Run(performance, std::move(done));
  }
};

struct SideBranch {
  Action branch;

  void operator()(const Performance& performance, Callback done) const {
    branch.Run(performance);
    done();
  }
};

}  // namespace

void Action::LookThrough(const std::function<void(const Body&)>& look) const {
  if (!bodies_) return;
  for (const Body& body : *bodies_) {
    look(body);
    if (const auto* choice = body.target<Choice>()) {
      choice->then.LookThrough(look);
      choice->otherwise.LookThrough(look);
    } else if (const auto* side = body.target<SideBranch>()) {
      side->branch.LookThrough(look);
    }
  }
}

Action IfElse(Condition condition, Action then, Action otherwise) {
  return Action::Timed(Choice{std::move(condition), std::move(then), std::move(otherwise)});
}

Action Wait(double seconds) {
  return Action::Timed([=](const Performance& it, Callback done) { it.world.delays.DelayFunc(seconds, done); });
}

Action Branch(Action branch) { return Action::Timed(SideBranch{std::move(branch)}); }

// The back key frees the input and opens the options, which hold the level still, over whatever was under way: a piece
// that the player was carrying may be let go beneath them. A lock taken then would cover the options, and what lifts it
// waits for the level to go on, so the game would stay shut. The level takes no lock while a window holds it still.
Action Lock(bool locked) {
  return Action::Instant([=](World& world) {
    const auto* windows = world.interface.Find<WindowStack>();
    if (locked && world.platform.scene.IsLevelPaused() && windows && !windows->IsEmpty()) return;
    world.locks.Lock(locked);
  });
}

}  // namespace curio
