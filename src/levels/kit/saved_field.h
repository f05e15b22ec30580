#pragma once

#include <climits>
#include <string>
#include <type_traits>

#include "framework/core/record_format.h"
#include "levels/kit/action.h"

namespace curio {

// The table of a step's own fields. Locations go through SavedField; this is for it and for tests.
Value& StepFields(World& world, const std::string& step);

namespace format {

template <class T>
struct Of;
template <>
struct Of<bool> {
  static constexpr Flag FORMAT = FLAG;
};
template <>
struct Of<int> {
  static constexpr Whole FORMAT{INT_MIN, INT_MAX};
};
template <>
struct Of<std::string> {
  static constexpr Text FORMAT = TEXT;
};

}  // namespace format

// A field that a location keeps in the record of one of its steps, beside `done`, and that is saved with the profile:
//
//   const SavedField<bool> door_open{"opn_settlementgate", "clk_door"};
//   Event("opn_settlementgate").InLocation(If(door_open.Is(true), Remove("anm_doorwithwindow_clk_door")));
//   OnPress("obj_doorwithwindow_clk_door_sam", Locked(...), door_open.Set(true), Raise("opn_settlementgate_loc"));
//
// A missing field, or one of another type, reads as the default. Only these words write into a record.
template <class T>
class SavedField {
 public:
  SavedField(std::string step, std::string field, T fallback = {})
      : step_(std::move(step)), field_(std::move(field)), fallback_(std::move(fallback)) {}

  Condition Is(T value) const {
    return Condition([field = *this, value](World& world) { return field.Read(world) == value; });
  }
  Action Set(T value) const {
    return Action::Instant([field = *this, value](World& world) { field.Write(world, value); });
  }
  // A number goes up or down by so much.
  Action Add(T amount) const requires std::is_same_v<T, int> {
    return Action::Instant([field = *this, amount](World& world) { field.Write(world, field.Read(world) + amount); });
  }

  T Read(World& world) const {
    T value = fallback_;
    format::ReadContext context;
    format::Of<T>::FORMAT.Read(StepFields(world, step_)[field_], value, context);
    return value;
  }
  void Write(World& world, const T& value) const { StepFields(world, step_).Set(field_, Write(value)); }

 private:
  static Value Write(const T& value) { return format::Of<T>::FORMAT.Write(value); }

  std::string step_;
  std::string field_;
  T fallback_;
};

}  // namespace curio
