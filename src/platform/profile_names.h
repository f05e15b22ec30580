#pragma once

#include <string>
#include <string_view>

namespace curio {

// True for a name that holds a control character (tab, escape, delete, a line separator...) or an invisible
// formatting one (a zero-width space, a right-to-left mark or override...): a player cannot see what such a name says.
// Joiners, variation selectors and tags are part of what shows where they sit within the text: a joiner between two
// characters that show (in a Persian word, a Hindi conjunct or joined emoji), a selector right after one (an emoji
// heart, a keycap), tags after a black flag and closed by the cancel tag (the flag of a region). Anywhere else they
// are hidden.
bool HasHiddenCharacters(std::string_view name);

// The form in which two names are compared: each way of writing the same letters is one (a letter and its accents
// together or apart, in any order, or a sign that stands for a letter, such as the angstrom sign for "Å"), invisible
// formatting characters count for nothing (but for the tags that say which flag a black flag is), every kind of space
// is a plain one, a run of them counts as one and none counts at either end, and letter case is ignored in every
// script. A name that looks blank, such as one of accents alone, compares as empty. Only this form is compared: a name
// is kept as it was typed.
std::string ComparableName(std::string_view name);

}  // namespace curio
