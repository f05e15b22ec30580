#pragma once

#include <string_view>
#include <vector>

#include "devtools/touch/touch_list.h"

namespace curio {

// The rows of the tap panel's two lists for testers.
class TestActions : public Module {
 public:
  using Module::Module;

  std::vector<TouchList::Entry> Examples();
  // Each tells the marketing module of the placement that it is named after.
  std::vector<TouchList::Entry> Placements();

 private:
  Callback Logging(std::string_view line, Callback action = {}) const;
  void EarnAchievements(std::string_view except = {}) const;
  void LogPortSteps() const;
  void TestMark();

  size_t counter_test_mark_ = 0;
};

}  // namespace curio
