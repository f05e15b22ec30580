#pragma once

#include "devtools/touch/test_actions.h"
#include "devtools/touch/touch_panel.h"

namespace curio {

// The full tap panel. It adds the test actions, the marketing placements, a highlight switch, and a frame-rate readout
// that can stay on screen.
class PortTouchPanel : public TouchPanel {
 public:
  explicit PortTouchPanel(World& world) : TouchPanel(world, "assets/levels/common/port/"), actions_(world) {}

  void Init() override;

 private:
  void RunExample() override;
  void ShowButtons() override;
  void HideButtons() override;
  bool KeepsReadout() const override { return show_fps_; }

  void CheIOS_fpsChange();
  void PlaceReadout(std::string_view parent, double y) const;
  void hightlight();
  void hightlightUpdateState() const;

  TestActions actions_;
  bool show_fps_ = false;
  bool hightlight_ = false;
};

}  // namespace curio
