#pragma once

// The elf of chapter 1 comes along into the later chapters as an item; a player who never took him presses his places
// instead. These check a chapter's places either way.

#include <span>

#include "framework/rules/hint_record.h"

namespace curio {

class TestGame;

struct ElfPlace {
  const char* step;
  const char* place;
};

// Each place's step is hinted as this type of step, at its place.
void ExpectElfHints(TestGame& game, std::span<const ElfPlace> places, HintType type);

// The profile took the elf in chapter 1 and is saved so.
void GiveTheElfOfChapter1(TestGame& game);

}  // namespace curio
