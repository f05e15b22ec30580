#pragma once

#include <string_view>

#include "framework/interface/widget.h"

namespace curio {

class TextDialogSkin : public WidgetSkin {
 public:
  TextDialogSkin(World& world, Callback press);

  void Init() override;
  void SetText(std::string_view text_id) const;
  void ShowAnim(Callback on_end) const;
  void HideAnim(Callback on_end) const;

 private:
  Callback press_;
};

// A short message in a frame that fits it. Any click closes it.
class TextDialog : public Widget {
 public:
  explicit TextDialog(World& world);

  void Init(double z) override;
  void Show(std::string_view dialog_text, Vec2 pos = FIELD_CENTER);
  void Hide();
  void MouseDown() { Hide(); }
  void Dismiss() override { Hide(); }

 private:
  TextDialogSkin skin_;
};

}  // namespace curio
