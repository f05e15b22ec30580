#pragma once

// Finds where on the screen a press really gets to an object.

#include <optional>
#include <string>
#include <vector>

#include "platform/object.h"

namespace curio {

class Platform;

// As near to its middle as possible. An object without an area of its own is reached through what it holds.
std::optional<Vec2> FindPressPoint(Platform& platform, const ObjectRef& object);
// Where a press within the area of one object reaches another.
std::optional<Vec2> FindPressPointWithin(Platform& platform, const ObjectRef& area, const ObjectRef& object);
// Why an object cannot be seen, or cannot be pressed; "" when it can.
std::string WhyNotShown(Platform& platform, std::string_view name);
std::string WhyNotPressable(Platform& platform, std::string_view name);
// The object, itself or one that holds it, that keeps it from being pressed by taking no input; "" when none does.
std::string WithoutInput(Platform& platform, std::string_view name);
// Whether it can be pressed, without the words, which cost more than the search; and where to press when it can.
bool IsPressable(Platform& platform, std::string_view name);
bool IsPressable(Platform& platform, std::string_view name, Vec2& press_point);

// What lies over the middle of an object that could be pressed but for it; none when the object is pressable or
// cannot be pressed for another reason.
ObjectRef Cover(Platform& platform, std::string_view name);
// Whether a press on it would do something.
bool Responds(const Node& node);

// Everything that can be pressed now and would do something, back to front.
std::vector<ObjectRef> Pressables(Platform& platform);

// The middle of what an object covers, in game space.
Vec2 Middle(const Node& node);

}  // namespace curio
