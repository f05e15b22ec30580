#pragma once

// What the bot sees of the game. A place is a location, a hidden-object scene, a mini-game, a zoom zone or an item's
// close-up view.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/core/world.h"
#include "platform/object.h"

namespace curio {

// The walkthrough's open steps, strictly in its order: prerequisites play no part.
class BotAgenda {
 public:
  explicit BotAgenda(const World& world) : world_(world) {}

  std::optional<std::string> BotGetNextProgresName() const;
  void PassOver(const std::string& step) { passed_over_.insert(step); }

 private:
  const World& world_;
  std::set<std::string> passed_over_;
};

// The open close-up view, else the top zone, else the location.
std::string BotGetCurrentPlace(const World& world);

// Whether the object exists with its own input flag on.
bool HasInputOn(const ObjectRef& object);

bool BotIsAnyObjDraging(Scene& scene);
// Whether the object lies anywhere below `parent`, or without one is in hand.
bool BotIsObjDragNow(Scene& scene, const ObjectRef& obj, std::optional<ObjectRef> parent = {});
// The object, or its ancestor, that hangs directly in the carry holder.
ObjectRef BotGetRealDragingObj(Scene& scene, ObjectRef obj);

// What answers a press below `root`, parents first. Gates and what takes no input are left out with all they hold.
std::vector<std::string> BotToucherGetObjs(const ObjectRef& root, std::vector<std::string> list = {});

}  // namespace curio
