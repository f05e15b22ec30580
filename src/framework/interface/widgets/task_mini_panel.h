#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/interface/task_rows.h"
#include "framework/interface/widgets/search_widget.h"

namespace curio {

// The task list beside the zone of a small search. It chooses what a hint points at, and asks for the completion dialog
// when the effect of the last find has ended. GameWidgets keeps the search's progress and drives it.
class TaskMiniPanel : public SearchWidget {
 public:
  // Unlike the close-up list, the panel keeps the click sounds of a find off; only the hide sound plays.
  explicit TaskMiniPanel(World& world) : SearchWidget(world, "int_taskminipanel") { sound_clk_play = false; }

  void Init(double z) override;

  // The rows are named by their text ids.
  void Show(const TaskRows& tasks, std::optional<Vec2> position);
  void Hide();
  void CompleteTask(std::string_view scene_name, std::string_view text_id, std::string_view object, bool no_anim);
  void SetTaskMark(std::string_view text_id, bool marked);

  // The objects of one open task, chosen by chance.
  std::optional<std::vector<HoHintTarget>> GetHoHint();
  void ShowHoHint() { SendHint(GetHoHint()); }

  // From the last find until the completion dialog has been closed.
  bool IsEnding() const { return shown_ && IsAllFound(); }

 private:
  size_t RowOf(std::string_view text_id) const;
  void SetTask(size_t row) const;
  void WriteText(size_t row, Color color) const;
  void ShowAnim(std::optional<Vec2> position);
  void CompleteTaskAnim(const ObjectRef& object, size_t row, Callback on_end);
  void EndCompletion(const std::string& scene_name, size_t row);
  bool IsAllFound() const;

  TaskRows tasks_;
  bool shown_ = false;
  int effects_running_ = 0;
};

}  // namespace curio
