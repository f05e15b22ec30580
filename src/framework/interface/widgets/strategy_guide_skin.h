#pragma once

#include <string>
#include <string_view>

#include "framework/interface/widget.h"
#include "framework/interface/widgets/guide_book.h"

namespace curio {

class StrategyGuide;

// Lays out the guide's pages, binds its buttons and plays its fades.
class StrategyGuideSkin : public WidgetSkin {
 public:
  static constexpr std::string_view IMAGE_WINDOW = "wnd_int_strategy_guide_image";
  static constexpr size_t CONTENTS_SLOTS = 10;

  StrategyGuideSkin(World& world, StrategyGuide& guide);

  void Init() override;

  void ShowAnim(Callback on_end) const;
  void HideAnim(Callback on_end) const;
  void PageShowAnim(const ObjectRef& view, Callback on_end) const;
  void PageHideAnim(const ObjectRef& view, Callback on_end) const;

  void FillContents(const std::vector<GuideBook::Entry>& entries) const;
  void FillPage(const GuideBook::Page& page) const;
  // Slots count from 1.
  ObjectRef ImageSlot(int slot) const;

 private:
  // Makes the object light up under the pointer.
  ObjectRef Control(const std::string& name) const;

  StrategyGuide& guide_;
};

}  // namespace curio
