/*
 * Compares a loaded chapter with what is expected of it: its widgets against a model game, its
 * modules and steps against given lists, its progress record against the walkthrough. Failures
 * name the widget, module or step concerned.
 */
#include "levels/chapter_checks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/core/chapter_loader.h"
#include "framework/core/profile_state.h"
#include "framework/interface/interface.h"
#include "framework/interface/interface_widget.h"
#include "runner/test_game.h"

namespace curio {

void ExpectTheWidgetsAndLayersOf(TestGame& model, TestGame& game) {
  // Walks the enum by number up to Diary, so a widget added after that one would not be compared.
  for (int widget = 0; widget <= static_cast<int>(InterfaceWidget::Diary); ++widget) {
    const auto type = static_cast<InterfaceWidget>(widget);
    const Node* expected = model.world().interface.WidgetGetParams(type);
    const Node* root = game.world().interface.WidgetGetParams(type);
    // Stops this function at the first mismatch, but the calling test goes on.
    ASSERT_EQ(root != nullptr, expected != nullptr) << widget;
    if (root) {
      EXPECT_EQ(root->z, expected->z) << root->name;
    }
  }
}

void ExpectModulesInOrder(const ChapterTable& table, const std::vector<std::string>& order,
                          const std::vector<WalkthroughRow>& walkthrough) {
  auto next = order.begin();
  for (const std::string& module : table.room_names) {
    // The search resumes at the last match, so modules may be left out but not swapped: with the
    // order a, b, c, the list a, c passes and c, a fails.
    next = std::find(next, order.end(), module);
    ASSERT_NE(next, order.end()) << module << " is out of order or no module of the chapter";
  }
  std::vector<std::string> steps;
  for (const WalkthroughRow& row : walkthrough) steps.push_back(row.step);
  EXPECT_EQ(table.progress_names, steps);
}

void ExpectARecordForEveryRow(const ProgressRecord& progress, const std::vector<WalkthroughRow>& walkthrough,
                              const std::string& chapter, const std::string& room) {
  for (const WalkthroughRow& row : walkthrough) EXPECT_NE(progress.Find(row.step), nullptr) << row.step;
  EXPECT_EQ(progress.common.chapter, chapter);
  EXPECT_EQ(progress.common.currentroom, room);
}

}  // namespace curio
