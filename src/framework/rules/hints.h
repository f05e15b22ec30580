#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/module.h"
#include "framework/rules/hint_record.h"

namespace curio {

// The hint button's rule: chooses the next step that the player can do, and shows it or the way there.
class Hints : public Module {
 public:
  using Module::Module;

  void Init();

  // Replaces an earlier record of the step. A step without a record is never hinted.
  void Set(std::string_view step, HintRecord record);
  void Erase(std::string_view step);
  // For rewriting single fields as the story moves on; a missing record is a script error.
  HintRecord& Edit(std::string_view step);
  const HintRecord* Find(std::string_view step) const;

  const std::map<std::string, HintRecord, std::less<>>& Records() const { return hint_; }

  void ButtonHint_Click(bool charged);

  // The nearest step that can be done now; among equally near ones, the first of the walkthrough.
  std::optional<std::string> Hint_FoundPrgName() const;

  // The step that the hint dialog is open for. The dialog clears it when it hides or travels.
  std::optional<std::string> dialog;

 private:
  // Behind a gate that takes no press lies a step that can wait: it is hinted only when nothing else is left.
  enum class Distance { Here, OpenZone, OpenCloseUp, ZoneOfThisLocation, ThisLocation, Elsewhere, BehindAShutGate };

  std::optional<std::string> DueFirstHint() const;
  std::optional<std::string> NearestStep() const;
  Distance DistanceTo(const HintRecord& record) const;
  bool IsBehindAShutGate(const HintRecord& record) const;
  void MarkHintUsed(std::string_view location);
  bool ShowSearchHint(std::string_view location);
  bool ShowCloseUpSearchHint();
  void ShowWalkthroughHint(std::string_view location);
  void CheckRoomState(const HintRecord& record, std::string_view location);
  void CheckHintType(const HintRecord& record, bool deploy = false);
  void PointIntoCloseUp(const HintRecord& record);
  void PointFromZone(const HintRecord& record);
  void OfferTravel(const std::string& step, const HintRecord& record);
  void SpendCharge();

  std::map<std::string, HintRecord, std::less<>> hint_;
};

}  // namespace curio
