/*
 * Filters the module table by name and keeps its order; besides the menu it drops the first
 * chapter listed under ProgressType::Scr.
 */
#include "runner/played_chapters.h"

#include "app/modules.h"

namespace curio {

std::vector<std::string> PlayedChapters() {
  const ModuleTable modules = GameModules();
  std::vector<std::string> chapters;
  for (const ChapterEntry& chapter : modules.chapters) {
    if (chapter.name != MENU_CHAPTER && chapter.name != modules.FirstChapter(ProgressType::Scr)) {
      chapters.push_back(chapter.name);
    }
  }
  return chapters;
}

}  // namespace curio
