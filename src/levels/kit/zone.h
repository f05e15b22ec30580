#pragma once

#include <optional>
#include <string>

#include "framework/core/zoom_zone.h"
#include "levels/kit/action.h"

namespace curio {

class Zone;

struct ZoneTraits {
  std::optional<int> coin = {};            // must be taken too before the zone is finished
  FrameKind frame = FrameKind::OverFrame;  // when an item dropped on the gate opens the zone
  std::optional<Vec2> button = {};         // its close button then
  const Zone* inside = nullptr;            // the zone that its gate lies in
};

// A zoom zone of a location, and what happens as it opens and closes.
class Zone {
 public:
  Zone(World& world, std::string name, std::string gate, ZoneTraits traits);
  Zone(const Zone&) = delete;

  template <class... Actions>
  Zone& OnPreOpen(const Actions&... actions) {
    return Append(&ZoomZone::pre_open, Sequence(actions...));
  }
  template <class... Actions>
  Zone& OnOpen(const Actions&... actions) {
    return Append(&ZoomZone::open, Sequence(actions...));
  }
  template <class... Actions>
  Zone& OnPreClose(const Actions&... actions) {
    return Append(&ZoomZone::pre_close, Sequence(actions...));
  }
  template <class... Actions>
  Zone& OnClose(const Actions&... actions) {
    return Append(&ZoomZone::close, Sequence(actions...));
  }

  const std::string name;
  const std::string gate;
  const ZoneTraits traits;

 private:
  Zone& Append(Callback ZoomZone::*moment, Action more);

  World& world_;
  ZoomZone& handlers_;
};

}  // namespace curio
