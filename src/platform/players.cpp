#include "platform/players.h"

#include <algorithm>
#include <iterator>

#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/scene.h"

namespace curio {
namespace {

bool IsHeld(const Node& node) {
  if (node.stopwatch) return !node.active;
  for (const Node* link = &node; link; link = link->parent) {
    if (!link->active) return true;
  }
  return false;
}

}  // namespace

void Players::Update(const ObjectRef& object) {
  const auto is_it = [&](const Player& it) { return it.object == object; };
  std::erase_if(playing_, is_it);
  std::erase_if(held_, is_it);
  std::erase(ended_, object);
  if (object->playing && object->kind != Kind::Particles) playing_.push_back({object, started_++});
  Reconsider();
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
  for (Player& it : playing_) moved |= (it.held = it.object && IsHeld(*it.object));
  for (Player& it : held_) moved |= !(it.held = it.object && IsHeld(*it.object));
  if (!moved) return;

  sorting_.clear();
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
    if (!(node->kind == Kind::Timer ? AdvanceTimer(*node, seconds) : AdvanceTrack(*node, seconds))) return false;
    node->playing = false;
    ended_.push_back(player.object);
    return true;
  });
}

bool Players::AdvanceTimer(Node& timer, double seconds) {
  timer.time += timer.stopwatch ? seconds : -seconds;
  if (timer.stopwatch || timer.time > TIME_EPSILON) return false;
  timer.time = 0;
  return true;
}

bool Players::AdvanceTrack(Node& node, double seconds) {
  for (const Cue& cue : node.cues) {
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
    const ObjectRef object = ended_.front();
    ended_.erase(ended_.begin());
    if (object) platform_.Dispatch(object->on_end);
  }
}

void Players::ListBusy(std::vector<ObjectRef>& busy) const {
  std::vector<const Player*> all;
  for (const std::vector<Player>* players : {&playing_, &held_}) {
    for (const Player& player : *players) all.push_back(&player);
  }
  std::ranges::sort(all, {}, &Player::order);
  for (const Player* player : all) {
    const ObjectRef& it = player->object;
    if (it && !it->loop && !it->stopwatch && !IsHeld(*it) && !scene_.IsPaused(*it)) busy.push_back(it);
  }
}

}  // namespace curio
