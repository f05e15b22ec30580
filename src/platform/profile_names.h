#pragma once

#include <string>
#include <string_view>

namespace curio {

// True for a name that holds a control character (tab, escape, delete, a line separator...) or an invisible
// formatting one (a zero-width space, a right-to-left mark or override...): a player cannot see what such a name says.
bool HasHiddenCharacters(std::string_view name);

// The form in which two names are compared: a letter typed with a separate accent is the same as the accented letter,
// invisible formatting characters count for nothing, every kind of space is a plain one, a run of them counts as one
// and none counts at either end, and letter case is ignored. A name that looks blank, such as one of accents alone,
// compares as empty.
std::string ComparableName(std::string_view name);

}  // namespace curio
