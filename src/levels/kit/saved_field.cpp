/*
 * Hands out the step's own fields by reference, so a write changes the record itself.
 */
#include "levels/kit/saved_field.h"

#include "framework/core/profile_state.h"
#include "framework/rules/steps.h"

namespace curio {

Value& StepFields(World& world, const std::string& step) { return world.steps.Record(step).own; }

}  // namespace curio
