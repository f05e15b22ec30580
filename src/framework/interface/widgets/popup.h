#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/interface/widget.h"

namespace curio {

// Where a tooltip of that size comes to rest, so that it is on screen and clear of the pointer.
Vec2 PlacePopup(Vec2 pointer, Vec2 size, double app_width);

class PopupSkin : public WidgetSkin {
 public:
  explicit PopupSkin(World& world) : WidgetSkin(world, "int_popup_impl") {}

  // Answers the size of the text with its border.
  Vec2 SetText(std::string_view text_id, std::vector<std::string> params) const;
  void ShowAnim(Vec2 pos_beg, Vec2 pos_end) const;
  void HideAnim() const;
};

// The tooltip. It grows out of the pointer a moment after it was asked for; titles have a fixed place instead.
class Popup : public Widget {
 public:
  explicit Popup(World& world) : Widget(world, "int_popup"), skin_(world) {}

  void Init(double z) override;
  void Show(std::string_view popup_text, std::vector<std::string> params = {});
  void Hide();

 private:
  void Appear(std::string_view text, const std::vector<std::string>& params);

  PopupSkin skin_;
  bool ishide_ = true;
};

}  // namespace curio
