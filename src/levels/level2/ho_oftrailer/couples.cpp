/*
 * Keeps the record of covers opened and paired: Judge names what a press means, and Open, Match or
 * Refuse then carries it out on couples and covers together, so that both lists keep the same
 * shape. Match and Refuse work on the last couple and need it to be open, which the answers MATCH
 * and REFUSAL imply.
 */
#include "levels/level2/ho_oftrailer/couples.h"

#include <algorithm>

namespace curio::level2 {
namespace {

bool IsKind(std::string_view kind) { return std::ranges::count(PAIR_KINDS, kind) > 0; }

}  // namespace

bool Couples::IsSound() const {
  if (couples.size() != covers.size() || couples.size() > COUPLE_COUNT) return false;
  for (size_t i = 0; i < couples.size(); ++i) {
    const std::vector<std::string>& couple = couples[i];
    const bool last = i + 1 == couples.size();
    if (couple.size() != covers[i].size() || couple.empty() || couple.size() > 2) return false;
    if (couple.size() == 1 && !last) return false;
    if (!IsKind(couple.front()) || couple.front() != couple.back()) return false;
    // Each kind makes one couple only.
    if (std::ranges::count_if(couples, [&](const auto& other) { return other.front() == couple.front(); }) > 1) {
      return false;
    }
  }
  return true;
}

Couples::Move Couples::Judge(std::string_view kind) const {
  // With four couples matched and no cover open the answer is FIRST_COVER; with six it is SCREW.
  // While a "boat" is open, "boat" gives MATCH and "key" gives REFUSAL.
  if (!IsOpen()) return couples.size() < COUPLE_COUNT ? Move::FIRST_COVER : Move::SCREW;
  return couples.back().front() == kind ? Move::MATCH : Move::REFUSAL;
}

int Couples::Matched() const {
  return static_cast<int>(std::ranges::count_if(couples, [](const auto& couple) { return couple.size() == 2; }));
}

void Couples::Open(std::string_view kind, std::string_view cover) {
  couples.push_back({std::string(kind)});
  covers.push_back({std::string(cover)});
}

void Couples::Match(std::string_view kind, std::string_view cover) {
  couples.back().emplace_back(kind);
  covers.back().emplace_back(cover);
}

std::string Couples::Refuse() {
  // Copied out first, because pop_back destroys the string it comes from.
  std::string cover = covers.back().front();
  couples.pop_back();
  covers.pop_back();
  return cover;
}

}  // namespace curio::level2
