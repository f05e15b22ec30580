#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace curio {

class World;
struct ProgressRecord;

// The loaded chapter's steps and places as the cheat panels see them. Steps count from 1; the menu has none.
class Walkthrough {
 public:
  explicit Walkthrough(World& world) : world_(world) {}

  std::span<const std::string> GetProgressNames() const;
  std::span<const std::string> GetRoomNames() const;
  // The records of the progress type in play.
  ProgressRecord& GetGlobalProgress() const;

  int Count() const { return static_cast<int>(GetProgressNames().size()); }
  const std::string& Step(int number) const;
  std::optional<int> NumberOf(std::string_view step) const;

  // A step without a record is neither.
  bool IsOpen(std::string_view step) const;
  bool IsDone(std::string_view step) const;
  std::optional<int> FirstOpen() const;
  // The first open step, or the last step once all are done.
  int ProgressFind() const { return FirstOpen().value_or(Count()); }

 private:
  World& world_;
};

}  // namespace curio
