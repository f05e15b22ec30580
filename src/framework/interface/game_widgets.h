#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/events.h"
#include "framework/core/module.h"
#include "framework/interface/task_rows.h"

namespace curio {

enum class Difficulty;

// Adds the widgets that only this game has, and is how the rules and the chapters reach them. An operation on a widget
// that the chapter did not add does nothing, and a query then answers nothing.
class GameWidgets : public Module {
 public:
  using Hint = std::optional<std::vector<HoHintTarget>>;

  // Whether the interface looks frosted over in a location.
  struct FreezeRow {
    std::string room;
    bool frozen = false;
  };

  using Module::Module;

  void Init();

  // The input lock. Lock through `world.locks`, which calls these.
  void LockAdd();
  void LockShow();
  void LockHide();
  void CustomLockShow(std::string_view name);
  void CustomLockHide(std::string_view name);
  // Whether a lock of either kind is on.
  bool IsLocked() const;

  // The close-up view of a composite item, and its search list, which is added after it.
  void DeployInvAdd(double depth);
  void DeployMiniHOAdd(double depth);
  void DeployInvShow(std::string_view inv_obj);
  void DeployInvHide();
  // "deploy_inv_keycase" while that view is fully on screen, otherwise "".
  std::string GetCurrentInv() const;
  // The same, and also while it fades in; "" once its closing has begun.
  std::string GetOpenOrOpeningInv() const;

  void DialogHintAdd();
  void DialogHintShow(std::string_view room);
  void DialogHintHide();

  // Toasts.
  void AchievementsAdd(double depth);
  void BtnCollectiblesAdd(double depth);
  void BtnCollectibles2Add(double depth);
  void BtnMorphAdd(double depth);
  void ShowAchievements(std::string_view name);
  // Shows the number taken so far, if there are any.
  void ShowMorph();

  // Small searches. `scene` is the zone ("zz_bicycle"), or when empty the shown location.
  void WidgetTaskMiniPanelAdd(double depth);
  static void TaskMiniPanelTaskAdd(TaskRows& tasks, std::string_view task, int count, bool marked, HintPath hint);
  // Starts or resumes the search: what its step record holds as found is taken off the counts.
  void TaskMiniPanelShow(const TaskRows& tasks, std::string_view scene = {}, std::optional<Vec2> position = {});
  void TaskMiniPanelHide(std::string_view scene = {});
  void TaskMiniPanelTaskComplete(std::string_view scene, std::string_view task, std::string_view object,
                                 bool no_anim = false);
  void TaskMiniPanelTaskMark(std::string_view scene, std::string_view task);
  void TaskMiniPanelTaskUnmark(std::string_view scene, std::string_view task);
  Hint TaskMiniPanelGetHoHint();
  void TaskMiniPanelHoHintShow();

  // Hide-and-seek in the shown location. Entry n of `hint_table` hides the object of task n.
  void HideNSeekAdd(double depth);
  void HideNSeekShow(int tasks_count, std::vector<std::string> hint_table);
  void HideNSeekHide();
  void HideNSeekTaskComplete();
  Hint HideNSeekGetHint() const;
  void HideNSeekHintShow();

  void PuzzleHelpAdd(double depth);
  void PuzzleHelpShow(std::string_view text, Vec2 position = FIELD_CENTER);
  void PuzzleHelpHide();
  // Both deal in the fraction of the recharge that is still to run.
  void PuzzleHelpReload(double time_remain);
  double PuzzleHelpGetTime() const;

  void ChangeDifficultAdd(double depth);
  void ChangeDifficultUpdateGameMode(Difficulty mode);

  void BtnMiniHOAdd(double depth);
  void LoupeAdd(double depth);
  void LoupeextAdd(double depth);

  void WidgetPetAdd(double depth);
  void PetFuncUse(Callback func_use);
  std::optional<std::string> PetGetHintObj(std::string_view pet) const;

  // Gives the interface the look of the location's first row in the freeze table, if it has one.
  void SetFreeze(std::string_view room);
  std::vector<FreezeRow> freeze_table;

 private:
  std::string SearchName(std::string_view scene) const;
  std::string TaskMiniPanelGetTaskId(std::string_view search, std::string_view task) const;
  void FinishSmallSearch(const std::string& search);
  void SetInterfaceForHideNSeek(bool searching);

  int mini_objects_left_ = 0;
  int hidenseek_tasks_left_ = 0;
  std::optional<bool> freeze_state_;
};

}  // namespace curio
