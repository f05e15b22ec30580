#pragma once

// What `expect` and `until` can ask about a game.

#include <string>

#include "runner/words.h"

namespace curio {

class TestGame;

// Takes a check, with or without "not" before it. Answers "" when it holds, or else what was found instead.
std::string Unmet(TestGame& game, Words& words);
// The same, for one that is asked again and again, as a wait does: whether it holds, without putting into words what
// is found.
bool Holds(TestGame& game, Words& words);

}  // namespace curio
