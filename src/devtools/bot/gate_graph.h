#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace curio {

class Scene;
class Value;
struct ChapterTable;

// The name that the gate from one place to another has, if there is one: "gzz_shop_showcase".
std::string BotMakeGate(std::string_view from, std::string_view to);

// The tree of a chapter's places, worked out from the gates that exist and the order in which the walkthrough opens
// the places. Zoom zones join it when they are first asked for.
class GateGraph {
 public:
  GateGraph(Scene& scene, const ChapterTable& game) : scene_(scene), game_(game) {}

  void BotMakeGateConnections();
  void BotMakeZzGateConnections(const std::string& place);

  // The neighbour of `zrm` on the way from `room_step`; nothing when there is no way.
  std::optional<std::string> BotGetConnectedZRM(const std::string& zrm, const std::string& room_step);
  bool BotIsParentRoom(const std::string& now_room, std::string_view check_room) const;
  // Whether the walkthrough opens `room1` before `room2`.
  bool BotIsRoomChild(std::string_view room1, std::string_view room2) const;

  Value ToValue() const;

 private:
  struct Place {
    std::vector<std::string> childs;
    std::optional<std::string> parent;
  };

  bool HasGate(std::string_view from, std::string_view to) const;
  std::optional<std::string> Search(const std::string& sought, const std::string& from, std::set<std::string>& visited);

  Scene& scene_;
  const ChapterTable& game_;
  std::map<std::string, Place> places_;
};

}  // namespace curio
