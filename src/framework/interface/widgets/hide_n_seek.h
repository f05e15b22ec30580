#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/interface/widgets/search_widget.h"

namespace curio {

// The line at the bottom of the screen that names the one thing to find next in a game of hide-and-seek. GameWidgets
// keeps the search's progress and drives it.
class HideNSeek : public SearchWidget {
 public:
  explicit HideNSeek(World& world) : SearchWidget(world, "int_hidenseek") {}

  void Init(double z) override;

  // Tasks count from 1; entry n of the table hides the object of task n.
  void Show(std::string_view hide_name, int current_task_number, std::vector<std::string> hint_table);
  void Hide();
  // After the last task the line is empty.
  void CompleteTask();

  std::optional<std::vector<HoHintTarget>> GetHint() const;
  void ShowHint() const { SendHint(GetHint()); }

 private:
  ObjectRef HidingObject() const;
  void SetTask() const;

  std::string search_;
  int task_ = 0;
  std::vector<std::string> hint_table_;
};

}  // namespace curio
