#pragma once

// The braces of scene files: parameters, arithmetic and repeats. Faults are thrown as script errors.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace curio {

// Name and value, both kept alive by the caller; a later entry hides an earlier one.
using Parameters = std::vector<std::pair<std::string_view, std::string_view>>;

// Fills in {name} and {= arithmetic}. Other braces (repeats, the lists of script text) stay.
std::string Substitute(std::string_view text, const Parameters& parameters);
// The same, answering `text` itself when it has no braces and `buffer` otherwise, which saves a copy.
std::string_view Substitute(std::string_view text, const Parameters& parameters, std::string& buffer);

// "1..3" or "a,b,c".
std::vector<std::string> RepeatValues(std::string_view repeat);

// `*` stands for any text.
bool MatchesPattern(std::string_view pattern, std::string_view name);

}  // namespace curio
