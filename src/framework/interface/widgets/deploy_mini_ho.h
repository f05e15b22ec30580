#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/interface/widgets/search_widget.h"
#include "framework/rules/searches.h"

namespace curio {

// The list of a search inside a close-up view, and the effect of each find. The search's progress is the rules'.
class DeployMiniHo : public SearchWidget {
 public:
  explicit DeployMiniHo(World& world) : SearchWidget(world, "int_deploy_mini_ho") {}

  void Init(double z) override;

  // The rows count what is still to find. The list appears once the view of the item ("fannybag") is open.
  void Show(std::vector<MiniHoRow> ho_tasks, std::string_view item);
  void Hide();
  void CompleteTask(std::string_view object_name, std::string_view task_name);
  bool IsMiniHoStart() const { return mini_ho_start_; }
  // From the last find until the win is taken: the view must stay open meanwhile, for the win is given in it.
  bool IsEnding() const { return ending_; }
  void WinTaken() { ending_ = false; }

  // Hides the list with "obj_" + ho_name + "_deploy_mini_ho" inside it, and shows it again without.
  void HideTextPanel(std::string_view ho_name);
  void ShowTextPanel(std::string_view ho_name);

 private:
  void OnViewOpened(std::string_view item);
  void Appear();
  void PutAway();
  void SetTask(size_t row) const;
  void CompleteTaskAnim(const ObjectRef& object, size_t row);
  bool IsAllFound() const;

  std::vector<MiniHoRow> rows_;
  std::string item_;
  bool waits_for_view_ = false;
  bool mini_ho_start_ = false;
  bool ending_ = false;
  int effects_running_ = 0;
};

}  // namespace curio
