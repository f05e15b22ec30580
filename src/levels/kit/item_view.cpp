/*
 * Turns the declared steps of a close-up view into reactions, script operations and hints. Event
 * makes the bare step, Animated gives it a course with names raised around it, and Use, Click and
 * their variants build on that, while Take builds on Event directly. The variants wrap a step's
 * start and end actions in layers, so the order of the wrapping decides the order of play.
 */
#include "levels/kit/item_view.h"

#include "framework/core/item_module.h"
#include "framework/core/reactions.h"
#include "framework/interface/game_widgets.h"
#include "framework/rules/close_ups.h"
#include "platform/format.h"

namespace curio {

ItemView::ItemView(World& world, ItemModule& owner, std::string module, std::string item, std::string icon_folder)
    : world_(world),
      owner_(owner),
      module_(std::move(module)),
      item_(std::move(item)),
      inventory_item_("inv_" + item_),
      view_("deploy_" + inventory_item_),
      icon_folder_(std::move(icon_folder)) {}

Step& ItemView::Event(std::string_view step_name) {
  // The lambdas here and below keep a reference to this step. A deque leaves such references valid
  // as further steps are appended, which a vector would not.
  Step& step = steps_.emplace_back(world_, step_name,
                                   HintRecord{.room = CLOSE_UP_ROOM, .zz = view_, .zz_gate = inventory_item_});
  world_.platform.scripts.Define(Cat(module_, ".", step_name), [&step] { step.Start(); });
  return step.RaisesInstead(Raise(step.name, inventory_item_));
}

void ItemView::CheckSteps() const {
  for (const Step& step : steps_) {
    step.CheckWalkthroughRow(module_, "");
    step.CheckDrop(module_);
  }
}

Step& ItemView::Animated(std::string_view step_name) {
  Step& step = Event(step_name);
  step.start_ = step.Course(true);
  // The view's reaction answers to the plain name and to "_end", the instant one to the plain name
  // and to "_inv". In play the step raises "_end" in place of the plain name, so the bar can
  // change at another moment than the view.
  step.Register(step.in_zone_, "", INSTANT);
  step.Register(step.in_zone_);
  step.Register(step.in_zone_, "_end");
  step.Register(step.instant_);
  step.Register(step.instant_, "_inv");
  return step.RaisesInstead(Raise(step.name + "_end", inventory_item_));
}

void ItemView::RemovePlaceAtStart(Step& step, std::string_view place) {
  const auto remove = [this, place = std::string(place)] { world_.platform.scene.Find(place).Delete(); };
  // Bound to two names: "_beg" removes the place as the step starts in play, and the plain name
  // removes it where the step's result is set up without that start.
  world_.reactions.AddSubscriber(step.name, remove, inventory_item_);
  world_.reactions.AddSubscriber(step.name + "_beg", remove, inventory_item_);
  step.start_ = Sequence(Raise(step.name + "_beg", inventory_item_), step.start_);
}

Step& ItemView::Use(std::string_view step_name, UseOf use, Spent spent) {
  return Dropped(step_name, std::move(use), spent, true);
}

Step& ItemView::UseShared(std::string_view step_name, UseOf use, Spent spent) {
  return Dropped(step_name, std::move(use), spent, false);
}

Step& ItemView::Dropped(std::string_view step_name, UseOf use, Spent spent, bool place_goes) {
  Step& step = Animated(step_name).Instantly(TakeAway(use.item));
  step.place_ = use.place;
  step.home_.type = HintType::Use;
  step.home_.inv_obj = use.item;

  // Raising "_inv" runs the instant reaction, which takes the part from the bar. For a step "fix",
  // AtOnce gives fix_beg, fix_inv, course, fix_end; BeforeEnd gives fix_beg, course, fix_inv,
  // fix_end; AfterEnd puts fix_inv last.
  const Action spend = Raise(step.name + "_inv");
  switch (spent) {
    case Spent::AtOnce: step.start_ = Sequence(spend, step.start_); break;
    case Spent::BeforeEnd: step.raises_ = Sequence(spend, step.raises_); break;
    case Spent::AfterEnd: step.raises_ += spend; break;
  }
  if (place_goes) {
    RemovePlaceAtStart(step, use.place);
  } else {
    // The place stays, but "_beg" is still raised, so that a reaction of the view can remove it at
    // that moment.
    step.start_ = Sequence(Raise(step.name + "_beg", inventory_item_), step.start_);
  }
  // Wrapped last, around everything above: a drop that misses, or comes before the step's needs
  // are met, raises neither "_beg" nor "_inv", and the part stays in the bar.
  step.start_ = If([this, use, &step] { return ObjIntersectCheck(use) && step.needs_.Holds(world_); }, step.start_);
  return step.HintAt(use.place);
}

Step& ItemView::Click(std::string_view step_name, std::string_view place) {
  Step& step = Animated(step_name).StartedBy(place);
  step.raises_ += Raise(step.name + "_inv");
  return step;
}

Step& ItemView::ClickAway(std::string_view step_name, std::string_view place) {
  Step& step = Click(step_name, place);
  RemovePlaceAtStart(step, place);
  return step;
}

Step& ItemView::Take(std::string_view step_name, PickUpOf reward, Names inside_steps) {
  Step& step = Event(step_name);
  step.home_.type = HintType::Get;
  rewards_.push_back(step.name);
  owner_.deploy_inventory.push_back({item_, std::move(inside_steps), step.name, [&step] { step.Start(); }});

  // The list is read when the condition is asked, so rewards declared after this one count too.
  // With two rewards, the first one taken leaves the item in the bar and the view open, and the
  // second uses the item up.
  const Condition is_last = [this] { return AllDone(rewards_).Holds(world_); };
  return step.StartedBy(reward.Pressed())
      .Plays(PickUpSound())
      .Instantly(Give(reward), If(is_last, TakeAway(inventory_item_)))
      .Then(If(is_last, [this] { world_.close_ups.HideDeployInv(); }));
}

void ItemView::Opener(std::string_view operation, Opening opening) {
  const Action open = Action::Timed([this, opened = opening.opened](const Performance& performance, Callback done) {
    // Reporting the end at once lets the sequence go on to `after` although the view did not open.
    if (!world_.close_ups.ShowDeployInv(inventory_item_)) return done();
    opened.Run(performance, std::move(done));
  });
  world_.platform.scripts.Define(Cat(module_, ".", operation),
                                 [this, whole = Sequence(opening.before, open, opening.after)] { whole.Run(world_); });
}

Condition ItemView::IsOpen() const {
  return Condition([view = view_](World& world) { return world.game_widgets.GetOpenOrOpeningInv() == view; });
}

Action ItemView::Icon(std::string_view file) const { return Picture(inventory_item_, Cat(icon_folder_, file)); }

Action ItemView::Start(std::string_view step) const { return Perform(Cat(module_, ".", step)); }

bool ItemView::ObjIntersectCheck(const UseOf& use) const {
  Scene& scene = world_.platform.scene;
  return world_.game_widgets.GetCurrentInv() == view_ && scene.Find(use.item).Overlaps(scene.Find(use.place));
}

}  // namespace curio
