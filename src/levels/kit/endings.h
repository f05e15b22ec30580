#pragma once

// How a chapter ends: in the next chapter, or in the credits.

#include <optional>
#include <string>

#include "levels/kit/action.h"

namespace curio {

struct NextChapter {
  std::string chapter;  // "level3"
  std::string room;     // where it begins, "rm_xiaosroom"
};

// Where the end of the chapter in play leads: into the chapter whose entry says it follows this one, if the table holds
// one; else into `next`, or into the credits when there is none. It is the one way out of a chapter, so that no end
// passes a follower by.
//
// A switch points the profile at the room, and the chapter's load records it as the profile's chapter; nothing is saved
// here. A chapter that this build lacks is recorded at once, so that the player goes on there once it exists.
Action LeaveChapter(std::optional<NextChapter> next = {});

}  // namespace curio
