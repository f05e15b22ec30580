#pragma once

// The chapters whose saves are put to the test. Each needs a walkthrough of its own name, unless it names the walk that
// makes its profile.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner/played_chapters.h"

namespace curio {

struct SavedChapter {
  const char* level;
  const char* early_step;
  const char* later_step;
  const char* walk = nullptr;

  const char* Walk() const { return walk ? walk : level; }
  // Such a profile holds the story, the bonus chapter and the replays, and each kind's part of it is put to the test.
  bool HasAllKinds() const { return walk != nullptr; }
};

// The two moments of each chapter at which its saves are taken.
inline constexpr SavedChapter SAVED_MOMENTS[] = {{"level1", "get_knife", "use_goblet"},
                                                 {"level2", "get_mitten", "use_hexagon_2"},
                                                 {"level3", "win_picture", "win_entrancedoor"},
                                                 {"levelext", "win_electrolock", "win_signplate"}};

// Every chapter of the game whose moments are given; a test names any chapter that lacks them.
inline std::vector<SavedChapter> SavedChapters() {
  std::vector<SavedChapter> chapters;
  for (const std::string& level : PlayedChapters()) {
    for (const SavedChapter& moments : SAVED_MOMENTS) {
      if (moments.level == level) chapters.push_back(moments);
    }
  }
  return chapters;
}

// The story in the middle of chapter 3, replays won and the bonus chapter begun again, by play. The moments are the
// bonus chapter's, with the other two kinds of progress in the file.
inline constexpr SavedChapter ALL_KINDS_OF_PROGRESS{"levelext", "get_toolbox_4", "get_electromagnet",
                                                    "profiles/three_kinds_of_progress"};

// The state of the only profile, in its folder.
inline constexpr char PROFILE_FILE[] = "profile-1.json";

inline void PrintTo(const SavedChapter& chapter, std::ostream* out) { *out << chapter.Walk(); }

}  // namespace curio
