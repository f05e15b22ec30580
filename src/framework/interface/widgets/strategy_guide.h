/*
 * Turns the player's page requests into page numbers for the guide book. The next and previous
 * buttons ask the book for the neighbour of current_page_num_, while the contents and chapter
 * buttons name their page directly; the four of them meet in GoTo. The skin calls these handlers
 * from its button bindings and is handed the pages to draw.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/interface/widgets/guide_book.h"
#include "framework/interface/widgets/strategy_guide_skin.h"

namespace curio {

class Log;

// The walkthrough book. It reads its document at the first opening and notes the page last shown in the profile.
class StrategyGuide : public Widget {
 public:
  // The skin receives the guide while the guide's later members are still unbuilt, so its
  // constructor may do no more than keep the reference.
  explicit StrategyGuide(World& world) : Widget(world, "int_strategy_guide"), skin_(world, *this) {}

  void Init(double z) override;

  void Show(int page = GuideBook::CONTENTS);
  void Hide();
  void Dismiss() override { Hide(); }
  bool isActive() const { return active_strategy_guide_; }

  void ButtonNextMouseDown() { GoTo(Book().Next(current_page_num_)); }
  void ButtonPrevMouseDown() { GoTo(Book().Previous(current_page_num_)); }
  void ButtonTOCMouseDown() { GoTo(GuideBook::CONTENTS); }
  void ButtonChapterMouseDown(int chapter_page) { GoTo(chapter_page); }
  void ButtonCloseMouseDown() { Hide(); }
  // Enlarges the page's screenshot of that number, from 1.
  void ImageShow(int res_id);
  void ImageHide();

 private:
  const GuideBook& Book();
  std::vector<GuideBook::Source> Sources(const std::string& language, const Log& log) const;
  void CheckContents(const std::string& language) const;
  void CheckScreenshots(const std::string& language);
  void LoadScreenshotCards(std::string_view resource);
  void GoTo(int page);
  void ShowView(int page);
  void OpenView(std::string_view view, std::string_view title, int page);

  StrategyGuideSkin skin_;
  std::optional<GuideBook> book_;
  int current_page_num_ = GuideBook::CONTENTS;
  ObjectRef shown_view_;
  std::vector<std::string> page_images_res_;
  bool active_strategy_guide_ = false;
};

}  // namespace curio
