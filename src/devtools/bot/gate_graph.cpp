/*
 * Builds a tree of places from gate objects in the scene and the order of opening steps, then
 * searches it depth first for the place from which a target is entered. BotMakeGateConnections has
 * to run before rooms can be found, and it clears zoom zones too, which join again when next asked
 * for.
 */
#include "devtools/bot/gate_graph.h"

#include "framework/core/chapter.h"
#include "framework/core/object_names.h"
#include "platform/format.h"

namespace curio {

std::string BotMakeGate(std::string_view from, std::string_view to) {
  // A target without a prefix gives a name that starts with "g_".
  return Cat("g", GetObjectPrefix(to).value_or(""), "_", BareName(from), "_", BareName(to));
}

void GateGraph::BotMakeGateConnections() {
  places_.clear();
  for (const std::string& room : game_.room_names) {
    if (!HasPrefix(room, "rm")) continue;
    // The reference survives the insertions below, because std::map does not move its elements.
    Place& place = places_[room];
    for (const std::string& other : game_.room_names) {
      if (&other == &room) continue;
      // A link needs both a gate and the right order: the place opened earlier becomes the parent.
      if (HasGate(room, other) && BotIsRoomChild(room, other)) {
        place.childs.push_back(other);
        places_[other].parent = room;
      }
      if (HasGate(other, room) && BotIsRoomChild(other, room)) place.parent = other;
    }
  }
}

void GateGraph::BotMakeZzGateConnections(const std::string& place) {
  // A zone already in the tree is left alone, so repeated calls add no duplicates.
  if (!place.starts_with("zz") || places_.contains(place)) return;
  for (const std::string& room : game_.room_names) {
    if (!room.starts_with("rm") || !HasGate(room, place)) continue;
    places_[place].parent = room;
    std::vector<std::string>& siblings = places_[room].childs;
    // At the front, the zone is searched before the child rooms. The first room with a gate to it
    // becomes its parent.
    siblings.insert(siblings.begin(), place);
    return;
  }
}

// With rm_hall leading to rm_shop and that to zz_showcase, asking for zz_showcase from rm_hall
// answers rm_shop, and asking for rm_shop answers rm_hall.
std::optional<std::string> GateGraph::BotGetConnectedZRM(const std::string& zrm, const std::string& room_step) {
  if (zrm == room_step) return room_step;
  BotMakeZzGateConnections(zrm);
  BotMakeZzGateConnections(room_step);
  std::set<std::string> visited;
  return Search(zrm, room_step, visited);
}

std::optional<std::string> GateGraph::Search(const std::string& sought, const std::string& from,
                                             std::set<std::string>& visited) {
  const auto found = places_.find(from);
  if (found == places_.end()) return std::nullopt;
  std::vector<std::string> neighbours = found->second.childs;
  if (found->second.parent) neighbours.push_back(*found->second.parent);

  for (const std::string& neighbour : neighbours) {
    // Links run both ways, from parent to child and back, so without this check the recursion
    // would not end.
    if (!visited.insert(neighbour).second) continue;
    if (neighbour == sought) return from;
    if (auto entrance = Search(sought, neighbour, visited)) return entrance;
  }
  return std::nullopt;
}

bool GateGraph::BotIsParentRoom(const std::string& now_room, std::string_view check_room) const {
  const auto found = places_.find(now_room);
  return found != places_.end() && found->second.parent == check_room;
}

bool GateGraph::BotIsRoomChild(std::string_view room1, std::string_view room2) const {
  const std::string first = "opn_" + BareName(room1);
  const std::string second = "opn_" + BareName(room2);
  for (const std::string& step : game_.progress_names) {
    // Whichever opening step is listed first decides; when neither is listed the answer is false.
    if (step == first || step == second) return step == first;
  }
  return false;
}

Value GateGraph::ToValue() const {
  Value tree = Value::Table{};
  for (const auto& [name, place] : places_) {
    Value& node = tree.Set(name, {});
    node.Set("childs", Value::List(place.childs.begin(), place.childs.end()));
    node.Set("parent", place.parent ? Value(*place.parent) : Value(false));
  }
  return tree;
}

bool GateGraph::HasGate(std::string_view from, std::string_view to) const {
  return scene_.Find(BotMakeGate(from, to)).Exists();
}

}  // namespace curio
