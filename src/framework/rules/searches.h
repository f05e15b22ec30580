#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/module.h"

namespace curio {

struct StepRecord;

// A row of the list of a search inside a close-up view.
struct MiniHoRow {
  std::string name;
  int count = 1;
};

// Keeps the finds of every search for hidden objects, and ends it. A `search` is a scene's or a zone's name without
// its prefix ("pantry", "bicycle"), an `item` a composite item's ("fannybag").
class Searches : public Module {
 public:
  using Module::Module;

  void Init();

  // Hidden-object scenes, and small searches in zones.
  void InitHo(std::string_view search);
  void HoTaskFind(std::string_view object, std::string_view task, bool no_animation = false);
  // The owner is the zone ("zz_bicycle"), or by default the shown location.
  void MiniHoTaskFind(std::string_view object, std::string_view task, std::string_view owner = {},
                      bool no_animation = false);
  bool HoTaskIsFound(std::string_view search, std::string_view object) const;
  bool IsFound(std::string_view search, std::string_view task) const;
  // Removes the objects found so far.
  void ProcessHoStart(std::string_view search);

  // Tasks whose row stays covered until the player reveals it.
  void SetMarkedTask(std::string_view search, std::string_view task);
  void UnmarkTask(std::string_view search, std::string_view task);
  bool IsUnmarkedTask(std::string_view search, std::string_view task) const;

  // Searches inside a close-up view. The owner is the inventory item ("inv_fannybag").
  void InitMiniHo(std::string_view item);
  static void MiniHoTaskPanelTaskAdd(std::vector<MiniHoRow>& list, std::string_view task, int count);
  void MiniHoTaskPanelShow(std::vector<MiniHoRow> list, std::string_view owner);
  void MiniHoDeployTaskFind(std::string_view object, std::string_view task, std::string_view owner);
  bool IsMiniHoTaskFound(std::string_view item, std::string_view task) const;
  void ProcessMiniHoStart(std::string_view item);
  void MiniHoHintShow(std::string_view item);

  // Everything is found: shows the completion dialog. `ho_name` is the scene or zone, by default the shown location.
  void DialogHo_Show(std::string_view ho_name = {});
  // The dialog was clicked: gives the reward and leaves.
  void DialogHo_Hide(std::string_view ho_name = {});

 private:
  StepRecord& Record(std::string_view search) const;
  void RecordFind(std::string_view search, std::string_view object, std::string_view task);
  void FinishCloseUpSearch(std::string_view item);
  void FinishScene(const std::string& module);
  void ShowCompletion(const std::string& module);
  void ReturnToReplaySelector();
  std::string OrShownLocation(std::string_view module) const;

  int objects_left_ = 0;  // of the close-up search
};

}  // namespace curio
