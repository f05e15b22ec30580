#pragma once

#include <string>
#include <string_view>

#include "framework/core/module.h"

namespace curio::menu {

// Sets the credits, page by page, from numbered texts, each page fading in as the last fades out. A screen is a logo,
// or a title with its blocks, which may run over several pages.
class CreditPages : public Module {
 public:
  using Module::Module;

  // Calls back at the first screen that has no title.
  void Start(Callback on_end);
  void Clear();

 private:
  void Screen();
  void RetirePage();
  void DiscardRetiredPage();
  void SetPage();
  void SetBlocks(int index);
  ObjectRef AddText(std::string_view part, const std::string& number, std::string_view group);

  Callback on_end_;
  double high_screen_ = 0;  // the height of the page set last
  int screen_current_ = 0;
  int screen_sub_ = 1;  // the next block of the current title
  bool change_screen_ = true;
};

}  // namespace curio::menu
