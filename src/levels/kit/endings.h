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

// Points the profile at the room and switches to the chapter, whose load records it as the profile's chapter. Nothing
// is saved here. A chapter that this build lacks is recorded at once, so that the player goes on there once it exists.
Action SwitchChapter(NextChapter next);

// Enters the credits room, which counts the story in play as won when its last step is done.
Action EnterCredits();

// Where the end of the chapter in play leads: into the chapter whose entry says it follows this one, if the table holds
// one; else into `next`, or into the credits when there is none.
Action LeaveChapter(std::optional<NextChapter> next = {});

}  // namespace curio
