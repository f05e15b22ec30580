#pragma once

// The rules of the trailer's pairs: covers are opened two at a time, and two of one kind make a couple.

#include <string>
#include <string_view>
#include <vector>

#include "levels/kit/puzzle_format.h"

namespace curio::level2 {

inline constexpr int COUPLE_COUNT = 6;
inline constexpr std::array<std::string_view, COUPLE_COUNT> PAIR_KINDS{"key",      "float",   "rodpart",
                                                                       "webfloat", "spinner", "boat"};

struct Couples {
  // What a press does, told by the couples so far; the kind of the cover decides only between the last two.
  enum class Move { FIRST_COVER, SCREW, MATCH, REFUSAL };

  // The couples in the order begun, each one kind once (one cover open) or twice (matched); only the last may be
  // open. `covers` holds the cover objects opened for each, in press order.
  std::vector<std::vector<std::string>> couples;
  std::vector<std::vector<std::string>> covers;
  int completed = 0;

  static void Describe(auto& io, auto& state) {
    constexpr format::ListOf<format::ListOf<format::Text>> LISTS{};
    io("couples", state.couples, LISTS);
    io("name_task_objects", state.covers, LISTS);
    io("completed_couples", state.completed, format::Whole{0, COUPLE_COUNT});
  }
  bool IsSound() const;
  bool operator==(const Couples&) const = default;

  Move Judge(std::string_view kind) const;
  bool IsOpen() const { return !couples.empty() && couples.back().size() == 1; }
  // The kind of the open cover, or "".
  std::string Choose() const { return IsOpen() ? couples.back().front() : ""; }
  // Counts the open couple as begun.
  int Left() const { return COUPLE_COUNT - static_cast<int>(couples.size()); }
  int Matched() const;

  void Open(std::string_view kind, std::string_view cover);
  void Match(std::string_view kind, std::string_view cover);
  // Forgets the open couple, and answers its cover.
  std::string Refuse();
};

}  // namespace curio::level2
