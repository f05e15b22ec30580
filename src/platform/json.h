#pragma once

// Reading and writing a Value as JSON.

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/load_error.h"
#include "platform/value.h"

namespace curio {

enum class JsonStyle { Compact, Indented };

// Throws LoadError, naming `source` and the line, for text that is malformed or nested absurdly deep.
Value ParseJson(std::string_view text, std::string_view source = "JSON");

// The result always parses: broken characters become U+FFFD and numbers that are not finite become null.
std::string ToJson(const Value& value, JsonStyle style = JsonStyle::Compact);
// The same for a table of these entries, without copying them into one.
std::string ToJson(std::initializer_list<std::pair<std::string_view, const Value*>> table, JsonStyle style);

}  // namespace curio
