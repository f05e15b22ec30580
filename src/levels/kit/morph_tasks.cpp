/*
 * Runs the objects of a search that fade into a look-alike and back until they are found.
 * StartMorphTask starts a cycle for the tasks still open, and Find ends one. The number left is
 * saved in the search's win record, beside the finds, and the two have to agree.
 */
#include "levels/kit/morph_tasks.h"

#include "framework/rules/searches.h"
#include "platform/format.h"
#include "platform/random.h"

namespace curio {
namespace {

constexpr double CROSS_FADE_TIME = 0.5;
constexpr double GROUP_FADE_TIME = 0.6;

// From 1.5 to 3.0 in steps of a tenth; dividing by 10.0 keeps the fraction.
double DrawHoldTime(Random& random) { return random.Int(15, 30) / 10.0; }

}  // namespace

MorphTasks::MorphTasks(World& world, std::string search)
    : Module(world), search_(std::move(search)), saved_(world, "win_" + search_) {}

bool MorphTasks::IsSound() const {
  const std::optional<State> state = saved_.Read();
  // With five morph tasks and two of them found, the saved count has to be 3. A state that cannot
  // be read is not sound either.
  return state && state->count == std::ranges::count_if(state->morph, [this](auto& task) { return !IsFound(task); });
}

void MorphTasks::Restore() {
  for (const std::string& task : Tasks()) {
    if (IsFound(task)) Object(Part("obj", task)).Alpha(0).Input(false);
  }
}

void MorphTasks::StartMorphTask() {
  Object(Part("txt", "taskpanel_task")).AttachTo(Part("obj", "taskpanel")).Visible(true);
  ShowCount();
  for (const std::string& task : Tasks()) {
    if (!IsFound(task)) MorphTask(task);
  }
}

// The look-alike's animation starts the next round, so stopping it ends the cycle.
void MorphTasks::MorphTask(const std::string& task) {
  const ObjectRef object = Object(Part("spr", task));
  if (!object) return;

  const double appears = DrawHoldTime(platform.random);
  // With draws of 2.0 and 1.5, the object begins to appear at 2.0, stands alone from 2.5 to 4.0
  // and is gone at 4.5, when the next round draws new times.
  const double fades = appears + CROSS_FADE_TIME + DrawHoldTime(platform.random);
  const auto cycle = [=](double from, double to) {
    return Keys{
        {0, from}, {appears, from}, {appears + CROSS_FADE_TIME, to}, {fades, to}, {fades + CROSS_FADE_TIME, from}};
  };
  Object(Part("obj", task)).Input(true);
  object.Input(true).Animate(Property::Alpha, cycle(0, 1));
  Object(Part("spr", task + "_replace")).Animate(Property::Alpha, cycle(1, 0), [this, task] { MorphTask(task); });
}

void MorphTasks::Find(const std::string& task) {
  world.searches.HoTaskFind(Part("spr", task), task);
  // ShowCount reads the number back from the saved state, so the edit has to come before it.
  saved_.Edit([](State& state) { --state.count; });
  ShowCount();
  Object(Part("spr", task + "_replace")).StopAnimation(Property::Alpha);
  Object(Part("obj", task)).Animate(Property::Alpha, {{0, 1}, {GROUP_FADE_TIME, 0}});
}

void MorphTasks::ShowCount() {
  const ObjectRef counter = Object(Part("txt", "taskpanel_task"));
  counter.Text(std::string(counter->text.text), {Cat(saved_.Load().count)});
}

bool MorphTasks::IsFound(std::string_view task) const { return world.searches.IsFound(search_, task); }

std::string MorphTasks::Part(std::string_view prefix, std::string_view rest) const {
  return Cat(prefix, "_", search_, "_", rest);
}

}  // namespace curio
