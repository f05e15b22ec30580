#include "framework/core/module_table.h"

#include <algorithm>
#include <array>

namespace curio {
namespace {

constexpr std::array<std::string_view, 5> GAME_CHAPTERS{"level1", "level2", "level3", "levelext", "levelscr"};

template <class Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, std::string_view name) {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

const LocationEntry* ChapterEntry::FindLocation(std::string_view location) const {
  return FindNamed(locations, location);
}

void ModuleTable::Add(ChapterEntry chapter) {
  std::erase_if(chapters, [&](const ChapterEntry& entry) { return entry.name == chapter.name; });
  chapters.push_back(std::move(chapter));
}

const ChapterEntry* ModuleTable::FindChapter(std::string_view name) const { return FindNamed(chapters, name); }

bool ModuleTable::Lacks(std::string_view name) const {
  return std::ranges::count(GAME_CHAPTERS, name) > 0 && !FindChapter(name);
}

}  // namespace curio
