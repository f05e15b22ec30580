/*
 * Picks the replays of one kind out of the module table, in the table's order, and turns story
 * names into replay names by looking at their words between underscores.
 */
#include "levels/kit/replay_list.h"

#include <algorithm>

#include "framework/core/module_table.h"
#include "framework/core/object_names.h"

namespace curio {
namespace {

constexpr std::string_view REPLAY_WORD = "scr";

bool IsNumber(std::string_view word) {
  // An empty word is no number, though all_of alone would accept it; a doubled or trailing
  // underscore makes one.
  return !word.empty() && std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> ReplaysOfKind(const ModuleTable& modules, std::string_view kind) {
  std::vector<std::string> replays;
  for (const std::string& replay : modules.ReplayNames()) {
    if (HasPrefix(replay, kind)) replays.push_back(replay);
  }
  return replays;
}

}  // namespace

std::vector<std::string> SearchReplays(const ModuleTable& modules) { return ReplaysOfKind(modules, "ho"); }
std::vector<std::string> MiniGameReplays(const ModuleTable& modules) { return ReplaysOfKind(modules, "mg"); }

std::string ReplayName(std::string_view story_name) {
  std::string name(story_name);
  const size_t first_end = name.find('_');
  const size_t second_end = first_end == std::string::npos ? first_end : name.find('_', first_end + 1);
  // With fewer than three words the mark goes at the end: "ho_nest" becomes "ho_nest_scr".
  if (second_end == std::string::npos) return name + "_" + std::string(REPLAY_WORD);
  const size_t third_end = std::min(name.find('_', second_end + 1), name.size());
  // In "ho_ofvan_4" the third word runs from 9 to the end at 10 and is replaced. Any third word
  // made of digits alone is taken for the chapter's number, so names that differ only there share
  // one replay name.
  if (IsNumber(std::string_view(name).substr(second_end + 1, third_end - second_end - 1))) {
    return name.replace(second_end + 1, third_end - second_end - 1, REPLAY_WORD);
  }
  return name.insert(second_end, "_" + std::string(REPLAY_WORD));
}

}  // namespace curio
