/*
 * Rewires each companion place for a chapter played without him, by changing its hint, its press
 * and its pointer when the action runs.
 */
#include "levels/kit/companion.h"

#include <vector>

#include "framework/rules/hints.h"
#include "levels/kit/actions.h"
#include "platform/format.h"

namespace curio {

Action PressInsteadOfCompanion(std::span<const CompanionPlace> places) {
  // Copies the places but not their text: the string views must point to something that outlives
  // the action, such as literals.
  return Action::Instant([places = std::vector(places.begin(), places.end())](World& world) {
    for (const CompanionPlace& it : places) {
      HintRecord& hint = world.hints.Edit(it.step);
      hint.type = HintType::Click;
      hint.use_place = it.place;
      const ObjectRef place = world.platform.scene.Find(it.place);
      // Each press runs the step as a new performance, apart from the sequence that set it up.
      place.OnPress([&world, start = Perform(Cat(it.location, ".", it.step))] { start.Run(world); });
      world.cursors.HintOver(place, it.pointer);
    }
  });
}

}  // namespace curio
