#include "devtools/panel/progress_list.h"

#include "devtools/panel/step_executor.h"
#include "framework/rules/cursors.h"

namespace curio {
namespace {

constexpr std::pair<std::string_view, Color> KIND_COLORS[] = {
    {"use_", {1, 0.8, 0.8}},   {"get_", {0.8, 1, 0.8}},   {"opn_", BLACK},
    {"win_", {0.9, 0.3, 0.9}}, {"mmg_", {1, 0.65, 0.65}}, {"dlg_", {0, 0.8, 0.8}},
};
constexpr double DONE_SHADE = 0.4;
constexpr double HOVER_SHADE = 0.2;

template <class Change>
Color EachChannel(Color color, Change change) {
  return {change(color.r), change(color.g), change(color.b)};
}

Color ColorOf(std::string_view step, bool done) {
  Color color = WHITE;
  for (const auto& [prefix, of_kind] : KIND_COLORS) {
    if (step.starts_with(prefix)) color = of_kind;
  }
  return EachChannel(color, [done](double value) { return done && value > DONE_SHADE ? value - DONE_SHADE : value; });
}

}  // namespace

void ProgressList::ProgressCheckDown() {
  is_show_done_ = !is_show_done_;
  Object("txt_cheater_progress_check").RawText(is_show_done_ ? "hide done" : "show done");
  Show();
}

std::vector<RecordList::Record> ProgressList::Records() {
  const Walkthrough walkthrough(world);
  std::vector<Record> records;
  for (int number = 1; number <= walkthrough.Count(); ++number) {
    const std::string& step = walkthrough.Step(number);
    const bool done = walkthrough.IsDone(step);
    if (done && !is_show_done_) continue;
    const auto run = [this, walkthrough, number] { executor_.ProgressExecute(walkthrough.ProgressFind(), number); };
    records.push_back({step, ColorOf(step, done), step.starts_with("opn_") ? WHITE : BLACK, run});
  }
  return records;
}

// Shades every row up to this one: the steps that a press would complete.
void ProgressList::Hover(int row, bool over) {
  world.cursors.SetDirectly(over ? CURSOR_HAND : CURSOR_DEFAULT);
  const double change = over ? -HOVER_SHADE : HOVER_SHADE;
  const auto shade = [change](double value) { return value > HOVER_SHADE ? value + change : 0; };
  for (int i = FirstRowInView(); i <= row; ++i) {
    if (const ObjectRef back = Back(i)) back.Tint(EachChannel(back->tint, shade));
  }
  TintChannel(Object("spr_cheater_progress_arrow_left"), &Color::r, over ? 0 : 1);
}

}  // namespace curio
