/*
 * Reads and writes the flags of the story's steps, which lie in the progress record that the
 * loaded chapter selects. Writing goes through Record, which throws for a step without a record,
 * while the questions go through Find and take such a step as neither started nor done. CheckZz
 * builds on the done flags to retire a finished zone, and CheckPrgRules looks for prerequisites
 * that name no step.
 */
#include "framework/rules/steps.h"

#include <algorithm>

#include "framework/core/chapter_loader.h"
#include "framework/core/location.h"
#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/core/trace.h"
#include "framework/rules/collectibles.h"
#include "framework/rules/lists.h"
#include "framework/rules/touch.h"
#include "platform/device_bridge.h"

namespace curio {
namespace {

constexpr int LOCATION_OPENED_EVENT = 13;
constexpr int ITEM_TAKEN_EVENT = 16;

}  // namespace

void Steps::Init() {
  // Scripts reach the same handlers under either hub name, so a change here reaches both.
  for (const std::string hub : {"common_impl.", "cmn."}) {
    Expose(hub + "SetEventDone", [this](const std::string& step) { SetEventDone(step); });
    Expose(hub + "SetEventStart", [this](const std::string& step) { SetEventStart(step); });
    Expose(hub + "CheckZz", [this](const std::string& location, const std::string& zone, std::optional<int> coin) {
      CheckZz(location, zone, coin);
    });
  }
  Expose("common_impl.CheckPrgRules", [this] { CheckPrgRules(); });
}

void Steps::SetEventDone(std::string_view step) {
  const bool opens_location = HasPrefix(step, "opn");
  if (world.port.inDevices()) {
    if (opens_location) platform.bridge.ReportEvent(LOCATION_OPENED_EVENT, BareName(step));
    if (HasPrefix(step, "get")) platform.bridge.ReportEvent(ITEM_TAKEN_EVENT, BareName(step));
  }
  // Record throws for an unknown step, so the placement below is asked for only once the flag is
  // set.
  Record(step).done = true;
  // Unlike the reports above, this does not depend on inDevices.
  if (opens_location) platform.bridge.ShowPlacement("unlock_new_location", {}, BareName(step));
}

void Steps::SetEventStart(std::string_view step) { Record(step).start = true; }

bool Steps::IsEventDone(std::string_view step) const {
  const StepRecord* record = Find(step);
  return record && record->done;
}

bool Steps::IsEventStart(std::string_view step) const {
  const StepRecord* record = Find(step);
  return record && record->start;
}

bool Steps::AreAllDone(const std::vector<std::string>& steps) const {
  return std::ranges::all_of(steps, [this](const std::string& step) { return IsEventDone(step); });
}

bool Steps::CanBeDone(const WalkthroughRow& row) const {
  // A row without a list of prerequisites waits for nothing, and neither does one whose list is
  // empty, since AreAllDone is true for no steps.
  return !IsEventDone(row.step) && (!row.prerequisites || AreAllDone(*row.prerequisites));
}

StepRecord* Steps::Find(std::string_view step) const { return Progress().Find(step); }

// The load has made a record for every row of the chapter's walkthrough, so a step without one lacks its row.
StepRecord& Steps::Record(std::string_view step) const {
  if (StepRecord* record = Find(step)) return *record;
  const std::string& chapter = world.chapter.Level();
  throw ScriptError(Cat("the step '", step,
                        "' has no record, for it has no walkthrough row: add one to the walkthrough of '", chapter,
                        "', src/levels/", chapter, "/walkthrough.cpp, where it comes in the story"));
}

ProgressRecord& Steps::Progress() const {
  // With no chapter loaded, the profile's own current progress stands in.
  return world.profile_state.Progress(world.chapter.current.value_or(world.profile_state.currentprogress));
}

void Steps::CheckZz(std::string_view location, std::string_view zone, std::optional<int> coin) {
  const Location* owner = world.chapter.FindLocation(location);
  if (!owner) return;
  const auto listed = owner->room_events.find(zone);
  // A zone that the location does not list is left alone, and so is one with a single step still
  // to do.
  if (listed == owner->room_events.end() || !AreAllDone(listed->second)) return;
  if (!world.collectibles.IsGetCollect2(coin)) return;

  // The gate's name joins both bare names: location "rm_street" and zone "zz_switchboard" give
  // "gzz_street_switchboard".
  Delete(Cat("gzz_", BareName(location), "_", BareName(zone)));
  if (world.navigation.IsInSubRoom()) world.navigation.CloseSubRoom();
}

void Steps::CheckPrgRules() const {
  if (!world.chapter.game) return;
  const ChapterTable& game = *world.chapter.game;
  for (const WalkthroughRow& row : game.progress_names_room) {
    if (!row.prerequisites) continue;
    for (const std::string& rule : *row.prerequisites) {
      // An index of 0 means that the name was not found. The check only logs, so play goes on.
      if (FindIndex(game.progress_names, rule) == 0) world.trace.Debug(Cat("Error: rule ", rule, " does not exist"));
    }
  }
}

}  // namespace curio
