#pragma once

// The chapters whose saves are put to the test. Each needs a walkthrough of its own name.

#include <gtest/gtest.h>

namespace curio {

struct SavedChapter {
  const char* level;
  const char* early_step;
  const char* later_step;
};

inline constexpr SavedChapter SAVED_CHAPTERS[] = {{"level1", "get_knife", "use_goblet"},
                                                  {"level2", "get_mitten", "use_hexagon_2"},
                                                  {"level3", "win_picture", "win_entrancedoor"},
                                                  {"levelext", "win_electrolock", "win_signplate"}};

// The state of the only profile, in its folder.
inline constexpr char PROFILE_FILE[] = "profile-1.json";

inline void PrintTo(const SavedChapter& chapter, std::ostream* out) { *out << chapter.level; }

}  // namespace curio
