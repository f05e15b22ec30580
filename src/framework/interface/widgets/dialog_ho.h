#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/interface/widget.h"

namespace curio {

class DialogHoSkin : public WidgetSkin {
 public:
  DialogHoSkin(World& world, Callback press);

  void Init() override;
  // A search may put a handler of its own on the three areas; this takes them back.
  void BindPresses() const;
  void ShowAnim(Callback on_end) const;
  void HideAnim(Callback on_end) const;

 private:
  Callback press_;
};

// The fanfare and the reward of a solved search. A click closes it and tells the game that the scene may be left.
class DialogHo : public Widget {
 public:
  explicit DialogHo(World& world);

  void Init(double z) override;
  // Takes in the picture "spr_<name without its prefix>_win" and keeps it: the reward flies to the bar from here.
  void Show(std::string_view ho_name);
  // Closes without telling anybody.
  void Hide();
  void MouseDown();

 private:
  DialogHoSkin skin_;
  std::optional<std::string> ho_name_;
};

}  // namespace curio
