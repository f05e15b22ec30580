#pragma once

#include <string>
#include <string_view>

#include "framework/interface/widget.h"

namespace curio {

class BlackBarTextSkin : public WidgetSkin {
 public:
  BlackBarTextSkin(World& world, Callback press);

  void Init() override;
  // Sets the line, and beside it the figure that suits it.
  void SetLine(std::string_view text_id) const;
  void ShowAnim(Callback on_end) const;
  void HideAnim(Callback on_end) const;

 private:
  Callback press_;
};

// The narration bar at the top of the screen. A line stays until it is clicked away or the next replaces it.
class BlackBarText : public Widget {
 public:
  explicit BlackBarText(World& world);

  void Init(double z) override;
  void Show(std::string_view text);
  void Hide();
  void MouseDown() { Hide(); }

 private:
  void ShowLine(std::string_view text);

  BlackBarTextSkin skin_;
  bool isalreadyshow_ = false;
};

}  // namespace curio
