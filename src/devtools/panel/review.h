#pragma once

#include <optional>
#include <string_view>

#include "framework/core/module.h"

namespace curio {

// Review mode: freezes the level, lets the developer pin marks with notes on it, and ends with a screenshot.
class Review : public Module {
 public:
  using Module::Module;

  void InitReviewMode();
  void Destroy();

  // Enters the mode, or asks for the screenshot that ends it.
  void ReviewMode();
  // These resize the mark that is being dragged.
  void ReviewMarkUp() const;
  void ReviewMarkDown() const;
  // Finishes the note that is being typed.
  void ReviewTextEditingDone();

  bool IsEnabled() const { return reviewmode_enabled_; }
  bool IsEditing() const { return review_text_editing_; }

 private:
  // The objects of one mark.
  struct Pin {
    ObjectRef mark, back, link, field, timer, text;
  };

  void Enter();
  void ReleaseReview();
  void ReviewMark();
  ObjectRef CopyDefault(std::string_view prefix, std::string_view part) const;
  void ReviewBackUpdate();
  void AllowDragging(const Pin& pin);
  void ResizeDraggedMark(double change) const;
  static void ReviewLinkUpdatePos(const Pin& pin);

  bool reviewmode_enabled_ = false;
  bool review_text_editing_ = false;
  int review_mark_count_ = 0;
  Pin last_;
  ObjectRef review_mark_dragged_;
};

}  // namespace curio
