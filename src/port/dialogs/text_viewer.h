#pragma once

#include <string_view>

#include "port/dialogs/port_dialog.h"

namespace curio::port {

enum class LegalText { Terms, Policy };

// Shows the terms of use or the privacy policy, scrolled by dragging the text or the thumb beside it.
class TextViewer : public PortDialog {
 public:
  static constexpr std::string_view NAME = "privacy";

  explicit TextViewer(World& world) : PortDialog(world, NAME) {}

  void Open(std::string_view param, Vec2 pos_beg) override;
  void Close() override;
  // The consent window opens it before the first profile exists.
  bool TakesBackKeyBeforeProfiles() const override { return true; }

  LegalText type = LegalText::Policy;

 private:
  void Press(std::string_view) override { Close(); }
  // Answers the height of all the lines.
  double SetLines(std::string_view text) const;
  void BindDragging();

  void BeginDrag();
  void DragProcess();
  void EndDrag() { DragProcess(); }
  void BeginScrollDrag() { BeginDrag(); }
  void DragScrollProcess();
  void EndScrollDrag();
  void ScrollTo(double y) const;

  double overflow_ = 0;  // by how much the content is higher than the view
  double privacy_cursor_y_ = 0;
  bool dragging_thumb_ = false;
};

}  // namespace curio::port
