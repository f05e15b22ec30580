/*
 * Moves on the objects that play over time, other than particle systems, and calls back for those
 * that ended. They sit in two lists, playing_ and held_, both in the order they were started; a
 * held one stands still. Advance only collects ends and cues, and RunEndCallbacks delivers them
 * afterwards, because a callback may start or stop players and so change the lists. Ring notes
 * which timer is calling back, so that Rearmed can make up for its lateness.
 */
#include "platform/players.h"

#include <algorithm>
#include <iterator>

#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/scene.h"

namespace curio {

// Starting again counts as new: the object loses its old place and any end not yet called back,
// and goes last in the order.
void Players::Update(const ObjectRef& object, bool from_file) {
  const auto is_it = [&](const Player& it) { return it.object == object; };
  std::erase_if(playing_, is_it);
  std::erase_if(held_, is_it);
  std::erase_if(ended_, [&](const End& it) { return it.object == object; });
  if (object->playing && object->kind != Kind::Particles) {
    playing_.push_back({.object = object, .order = started_++, .waits_to_show = from_file});
  }
  Reconsider();
}

double Players::Rearmed(const ObjectRef& timer, double seconds) {
  if (!ringing_ || ringing_->timer != timer) return seconds;
  const double left = seconds - ringing_->late;
  ringing_->due_again.reset();
  if (left <= TIME_EPSILON && seconds > TIME_EPSILON) ringing_->due_again = -left;
  return std::max(left, 0.0);
}

bool Players::IsHeld(const Player& player) const {
  const Node* node = player.object.Get();
  if (!node) return false;
  if (!node->active) return true;
  bool chain_active = true;
  const Node* top = node;
  for (; top->parent; top = top->parent) chain_active = chain_active && top->active;
  chain_active = chain_active && top->active;  // the storage root never is
  const std::vector<Node*>& layers = scene_.layers_;
  // Under the first layer, or detached from them all, an inactive parent holds only a player that
  // still waits to be shown; under the other layers it holds every one.
  if (!chain_active && std::find(layers.begin() + 1, layers.end(), top) != layers.end()) return true;
  return player.waits_to_show && !chain_active;
}

void Players::Clear() {
  playing_.clear();
  held_.clear();
  ended_.clear();
  due_cues_.clear();
}

void Players::SortOutHolds() {
  // Most changes to the tree are far from any player, and move none of them.
  bool moved = false;
  for (std::vector<Player>* players : {&playing_, &held_}) {
    for (Player& it : *players) {
      const bool was_held = players == &held_;
      it.held = IsHeld(it);
      // Being let go once is enough: the flag stays off until Update takes the object in anew.
      if (!it.held) it.waits_to_show = false;
      moved |= it.held != was_held;
    }
  }
  if (!moved) return;

  sorting_.clear();
  // Both lists are sorted by order, so merging them gives the start order back, and the split
  // below keeps it.
  std::ranges::merge(playing_, held_, std::back_inserter(sorting_), {}, &Player::order, &Player::order);
  playing_.clear();
  held_.clear();
  for (const Player& it : sorting_) (it.held ? held_ : playing_).push_back(it);
}

void Players::Advance(double seconds) {
  if (std::exchange(holds_are_stale_, false)) SortOutHolds();
  std::erase_if(playing_, [&](const Player& player) {
    Node* node = scene_.Resolve(player.object);
    if (!node) return true;
    if (scene_.IsPaused(*node)) return false;
    double late = 0;
    if (!(node->kind == Kind::Timer ? AdvanceTimer(*node, seconds, late) : AdvanceTrack(*node, seconds))) return false;
    node->playing = false;
    ended_.push_back({player.object, late});
    return true;
  });
}

bool Players::AdvanceTimer(Node& timer, double seconds, double& late) {
  timer.time += timer.stopwatch ? seconds : -seconds;
  if (timer.stopwatch || timer.time > TIME_EPSILON) return false;
  late = std::max(-timer.time, 0.0);
  timer.time = 0;
  return true;
}

bool Players::AdvanceTrack(Node& node, double seconds) {
  for (const Cue& cue : node.cues) {
    // The range takes in its start but not its end, so a cue on the border of two steps is sent in
    // the later one only.
    if (cue.time >= node.time && cue.time < node.time + seconds) due_cues_.push_back(cue);
  }
  const double duration = node.Duration();
  node.time += seconds;
  const bool at_end = node.time >= duration - TIME_EPSILON;
  if (at_end) node.time = node.loop ? 0 : duration;
  node.frame = duration > 0 ? node.last_frame * (node.time / duration) : node.last_frame;
  return at_end && !node.loop;
}

void Players::RunEndCallbacks() {
  for (const Cue& cue : std::exchange(due_cues_, {})) {
    platform_.Dispatch([&] { platform_.bus.Send(msg::Subtitle{!cue.text_id.empty(), cue.text_id}); });
  }
  while (!ended_.empty()) {
    // Taken one at a time from the front, as a callback may remove waiting ends or cause one to be
    // put in.
    const End end = ended_.front();
    ended_.erase(ended_.begin());
    if (end.object) Ring(end);
  }
}

void Players::Ring(const End& end) {
  if (end.object->kind != Kind::Timer) return platform_.Dispatch(end.object->on_end, end.object, "the end of");
  const std::optional<Ringing> outer = std::exchange(ringing_, Ringing{end.object, end.late});
  platform_.Dispatch(end.object->on_end, end.object, "the end of");
  const Ringing ringing = *std::exchange(ringing_, outer);
  // Re-armed for a step shorter than the overrun, the timer was due again before this tick ended.
  Node* timer = scene_.Resolve(ringing.timer);
  if (!ringing.due_again || !timer || !timer->playing || timer->stopwatch || timer->time > TIME_EPSILON) return;
  if (IsHeld({.object = ringing.timer}) || scene_.IsPaused(*timer)) return;
  timer->playing = false;
  const auto is_it = [&](const Player& it) { return it.object == ringing.timer; };
  std::erase_if(playing_, is_it);
  std::erase_if(held_, is_it);
  // In front, so that it rings again before the other ends that wait. A timer set to 0.005 seconds
  // and restarted each time by its callback rings three times in a step of 1/60: 0.0117, 0.0067
  // and 0.0017 late.
  ended_.insert(ended_.begin(), {ringing.timer, *ringing.due_again});
}

void Players::ListBusy(std::vector<ObjectRef>& busy) {
  const auto is_busy = [&](const Player& player) {
    const Node* node = scene_.Resolve(player.object);
    return node && !node->loop && !node->stopwatch && !scene_.IsPaused(*node);
  };
  // Once the holds are sorted out, the players that run are those that do not wait apart, already in start order.
  if (!holds_are_stale_) {
    for (const Player& player : playing_) {
      if (is_busy(player)) busy.push_back(player.object);
    }
    return;
  }
  // Otherwise any of them may have been held or let go since. Most are held, parked with a location that is not
  // shown: only the few that run are put in order.
  running_.clear();
  for (const std::vector<Player>* players : {&playing_, &held_}) {
    for (const Player& player : *players) {
      if (is_busy(player) && !IsHeld(player)) running_.push_back(&player);
    }
  }
  // Each list is in start order, but their players may alternate, so what was gathered from both
  // needs sorting. The pointers hold only until a list changes, and are used up within this call.
  std::ranges::sort(running_, {}, &Player::order);
  for (const Player* player : running_) busy.push_back(player->object);
}

}  // namespace curio
