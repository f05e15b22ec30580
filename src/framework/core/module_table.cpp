#include "framework/core/module_table.h"

#include <algorithm>

namespace curio {
namespace {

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

}  // namespace curio
