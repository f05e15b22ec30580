#pragma once

#include "levels/kit/hidden_object_scene.h"
#include "levels/level2/ho_oftrailer/couples.h"

namespace curio::level2 {

// In the trailer at the riverside, twelve covers hide six pairs. Two covers of one kind make a couple and both
// objects count as found; two of different kinds close again. After the sixth couple the propelling screw is last.
// The task panel shows the couples left and the silhouettes of the covers open.
class Trailer : public HiddenObjectSceneWith<Couples> {
 public:
  Trailer(World& world, std::string_view name);

  void Open() override;
  void Close() override;

 private:
  enum class PanelAnimation { NOT_COMPLETED_COUPLE, RIGHT_COMPLETED_COUPLE, WRONG_COMPLETED_COUPLE };

  void SetUp() override;
  TaskRows Tasks() const override;
  Action Reward() const override;
  void Restore() override;
  void Present(const TaskRows& rows) override;
  bool IsSound() const override;

  void TaskComplete(const std::string& cover, const std::string& kind);
  void PressScrew();
  void StoreAndHint(const Couples& couples);
  void MoveCoveringObjects(const std::string& cover, bool open, bool no_sound = false);
  void TaskPanelUpdate();
  void TaskPanel(PanelAnimation animation, const std::string& kind);
  void ShowScrewShadow(bool animated);
  void ShowCount(double scale) const;

  std::string Cover(std::string_view kind, int n) const;
  // "obj_int_taskpanel_oftrailer", whose replay's name ends in "_scr".
  std::string Panel() const;
  std::string ShadowOf(std::string_view kind, int n) const;

  bool matching_ = false;  // a matched couple waits to be found
};

}  // namespace curio::level2
