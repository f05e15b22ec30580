#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/value.h"

namespace curio {

struct ScriptCall {
  std::string name;
  std::vector<Value> arguments;
};

// Reads script text: calls whose arguments are texts in either quotes, numbers, true, false, nil and {lists}.
// Malformed text is a script error.
std::vector<ScriptCall> ParseScript(std::string_view text);

}  // namespace curio
