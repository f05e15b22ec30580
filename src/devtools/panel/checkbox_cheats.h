#pragma once

#include <string_view>
#include <vector>

#include "devtools/panel/panel_part.h"
#include "devtools/panel/scene_cheats.h"

namespace curio {

// The numbered one-press cheats that drop down under the panel's main button.
class CheckboxCheats : public PanelPart {
 public:
  explicit CheckboxCheats(World& world) : PanelPart(world), scene_cheats_(world) {}

  void CheboxaryInit();
  // Rows count from 1. Any other number does nothing.
  void Run(int number) const;

 private:
  void AddRows();
  void CheboxaryListAdd(std::string_view name, std::string_view description, Callback cheat);
  void CheboxaryListShow() const;

  void FPS_lower();
  void Brake();
  void TimeWarp();
  void ShowCount(std::string_view label, int count) const;

  SceneCheats scene_cheats_;
  std::vector<ObjectRef> rows_;
  bool fps_lower_on_ = false;
  bool time_warp_on_ = false;
};

}  // namespace curio
