/*
 * Compares the chapters that have save moments with the played ones, in order, so one without
 * moments or with two entries fails.
 */
#include "app/saved_chapters.h"

#include "runner/played_chapters.h"

namespace curio {
namespace {

TEST(SavedChapters, EveryChapterOfTheGameHasItsMomentsToBeSavedAt) {
  std::vector<std::string> covered;
  for (const SavedChapter& chapter : SavedChapters()) covered.emplace_back(chapter.level);
  EXPECT_EQ(covered, PlayedChapters()) << "each chapter needs its two moments in tests/app/saved_chapters.h";
}

}  // namespace
}  // namespace curio
