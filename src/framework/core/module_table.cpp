#include "framework/core/module_table.h"

#include <algorithm>
#include <stdexcept>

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
  if (chapter.name != MENU_CHAPTER && std::ranges::count(game_chapters_, chapter.name) == 0) {
    game_chapters_.push_back(chapter.name);
  }
  for (const LocationEntry& replay : chapter.replays) {
    const auto at = std::ranges::lower_bound(game_replays_, replay.name);
    if (at == game_replays_.end() || *at != replay.name) game_replays_.insert(at, replay.name);
  }
  if (chapter.starts) {
    std::string& first = first_chapters_.at(static_cast<size_t>(*chapter.starts));
    if (first.empty()) first = chapter.name;
  }
  if (companion_choice_.empty()) companion_choice_ = chapter.companion_choice;
  std::erase_if(chapters, [&](const ChapterEntry& entry) { return entry.name == chapter.name; });
  chapters.push_back(std::move(chapter));
}

const ChapterEntry* ModuleTable::FindChapter(std::string_view name) const { return FindNamed(chapters, name); }

const ChapterEntry* ModuleTable::FollowerOf(std::string_view name) const {
  const auto follows = [name](const ChapterEntry& chapter) {
    return chapter.follows && chapter.follows->chapter == name;
  };
  const auto found = std::ranges::find_if(chapters, follows);
  return found == chapters.end() ? nullptr : &*found;
}

void ModuleTable::CheckFollows() const {
  for (const ChapterEntry& chapter : chapters) {
    if (!chapter.follows || std::ranges::count(game_chapters_, chapter.follows->chapter) > 0) continue;
    throw std::logic_error("the chapter '" + chapter.name + "' follows '" + chapter.follows->chapter +
                           "', which is none of the game's chapters");
  }
}

bool ModuleTable::Lacks(std::string_view name) const {
  return std::ranges::count(game_chapters_, name) > 0 && !FindChapter(name);
}

std::string_view ModuleTable::FirstChapter(ProgressType type) const {
  return first_chapters_.at(static_cast<size_t>(type));
}

ProfileState ModuleTable::BlankProfile() const {
  ProfileState state;
  for (const ProgressType type : {ProgressType::Std, ProgressType::Ext, ProgressType::Scr}) {
    state.Progress(type).common.chapter = FirstChapter(type);
  }
  return state;
}

void ModuleTable::GatherReplays() {
  const auto replay_chapter = std::ranges::find(chapters, FirstChapter(ProgressType::Scr), &ChapterEntry::name);
  if (replay_chapter == chapters.end()) return;
  for (const ChapterEntry& chapter : chapters) {
    for (const LocationEntry& replay : chapter.replays) {
      if (!replay_chapter->FindLocation(replay.name)) replay_chapter->locations.push_back(replay);
    }
  }
}

}  // namespace curio
