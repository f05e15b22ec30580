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

const std::vector<std::string>& Action::GivesInput() const {
  static const std::vector<std::string> NONE;
  return gives_input_ ? *gives_input_ : NONE;
}

Action& Action::GivingInput(const std::vector<std::string>& objects) {
  if (objects.empty()) return *this;
  auto joined = std::make_shared<std::vector<std::string>>(GivesInput());
  for (const std::string& object : objects) {
    if (std::ranges::count(*joined, object) == 0) joined->push_back(object);
  }
  gives_input_ = std::move(joined);
  return *this;
}

Action& Action::operator+=(const Action& next) {
  if (!bodies_) {
    const std::shared_ptr<const std::vector<std::string>> before = gives_input_;
    *this = next;
    if (before) GivingInput(*before);
    return *this;
  }
  GivingInput(next.GivesInput());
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

Action IfElse(Condition condition, Action then, Action otherwise) {
  Action choice = Action::Timed([=](const Performance& performance, Callback done) {
    (condition.Holds(performance.world) ? then : otherwise).Run(performance, std::move(done));
  });
  return choice.Runs(then).Runs(otherwise);
}

Action Wait(double seconds) {
  return Action::Timed([=](const Performance& it, Callback done) { it.world.delays.DelayFunc(seconds, done); });
}

Action Branch(Action branch) {
  Action side = Action::Timed([=](const Performance& performance, Callback done) {
    branch.Run(performance);
    done();
  });
  return side.Runs(branch);
}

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
