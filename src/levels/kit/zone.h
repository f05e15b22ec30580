#pragma once

#include <optional>
#include <string>

#include "framework/core/zoom_zone.h"
#include "levels/kit/action.h"

namespace curio {

class Zone;

struct ZoneTraits {
  std::optional<int> coin = {};            // must be taken too before the zone is finished
  FrameKind frame = FrameKind::OverFrame;  // when the zone is opened by a drop on its gate or by OpenZone
  std::optional<Vec2> button = {};         // its close button then
  std::optional<Vec2> from = {};           // the point that it grows from then; the pointer by default
  Vec2 place = ZONE_PLACE;                 // where it stands once open then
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
  // An ambience loop that plays while the zone is open: it starts as the zone begins to grow and stops once it has
  // closed, each with the fade.
  Zone& Loops(std::string path, double fade);
  // While it is the zone on top, from the start of its opening until its closing begins. On a phone the back key may
  // close it while a step in it plays, so what the step's end sets up for the zone's own contents asks this first.
  Condition IsOpen() const;

  const std::string name;
  const std::string gate;
  const ZoneTraits traits;

 private:
  Zone& Append(Callback ZoomZone::*moment, Action more);

  World& world_;
  ZoomZone& handlers_;
};

// Opens the zone as its traits say, as a drop on its gate would.
Action OpenZone(const Zone& zone);

}  // namespace curio
