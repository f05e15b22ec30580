#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/module.h"

namespace curio {

struct ProgressRecord;
struct StepRecord;
struct WalkthroughRow;

// The flags of the walkthrough's steps, in the progress type of the loaded chapter.
class Steps : public Module {
 public:
  using Module::Module;

  void Init();

  // Runs no reaction: the caller raises the step, or its sub-events, next.
  void SetEventDone(std::string_view step);
  void SetEventStart(std::string_view step);
  // Both answer false for a step without a record.
  bool IsEventDone(std::string_view step) const;
  bool IsEventStart(std::string_view step) const;
  bool AreAllDone(const std::vector<std::string>& steps) const;
  // Whether the step is still to do and waits for no other.
  bool CanBeDone(const WalkthroughRow& row) const;

  // Null for a step that the walkthrough lacks. A load replaces the records: keep neither pointer nor reference.
  StepRecord* Find(std::string_view step) const;
  // The same, where a missing record is a script error.
  StepRecord& Record(std::string_view step) const;

  // Once every step of the zone is done and its coin is taken: deletes the zone's gate and closes the open zone.
  void CheckZz(std::string_view location, std::string_view zone, std::optional<int> coin = {});

  // Logs every prerequisite of the walkthrough that is not one of its steps.
  void CheckPrgRules() const;

 private:
  ProgressRecord& Progress() const;
};

}  // namespace curio
