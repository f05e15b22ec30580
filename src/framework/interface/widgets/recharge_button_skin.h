/*
 * Describes a recharging button as a table of object names and switches, and declares the skin
 * that drives those objects. One skin class can thus serve several buttons that differ only in
 * their layout.
 */
#pragma once

#include <string_view>

#include "framework/interface/widget.h"

namespace curio {

// The objects of a recharging button, and how it answers the pointer.
struct RechargeLayout {
  std::string_view skin;
  std::string_view panel;
  std::string_view button;
  std::string_view ready_look;
  std::string_view ready_animation;
  std::string_view reload_look;
  // Both are set to the same frame, so they advance together.
  std::string_view fills[2];
  std::string_view normal_frame;
  std::string_view hardcore_look;
  std::string_view spent_animation;
  std::string_view glow;
  std::string_view animated_glow;
  std::string_view videos[2];
  std::string_view timer;
  std::string_view tick_timer;

  bool hovers_on_desktop_only = false;
  // When set, hovering during a recharge passes a Hover without the glow names.
  bool glows_only_when_ready = false;
  bool hardcore_refuses_presses = false;
};

// The looks of the hint and skip buttons: ready, recharging and hardcore.
class RechargeButtonSkin : public WidgetSkin {
 public:
  RechargeButtonSkin(World& world, const RechargeLayout& layout, Callback press);

  void Init() override;

  void ShowAnim(Callback on_end) const;
  void HideAnim(Callback on_end) const;

  void ChangeToStatic();
  void ChangeToReload();
  void ShowCharge(double elapsed, double period) const;
  void SetHardcore(bool is_hardcore) const;
  void StartAnimReload() const;

 private:
  void ShowLook(bool ready);
  Hover Glow() const;
  void MouseEnterAnim() const;
  void MouseLeaveAnim() const;

  // Held by reference, so the layout must outlive the skin.
  const RechargeLayout& layout_;
  Callback press_;
  bool ready_ = true;
};

}  // namespace curio
