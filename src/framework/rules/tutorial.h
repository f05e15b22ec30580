#pragma once

#include <string_view>
#include <vector>

#include "framework/core/module.h"
#include "framework/rules/tutorial_pages.h"

namespace curio {

// Pages ("tutorial_page_4") are offered when the player first meets what they explain. This decides whether one shows:
// once a profile, in the game modes that have a tutorial, and as far as the player's answers allow.
class Tutorial : public Module {
 public:
  using Module::Module;

  void Init();

  // Every story chapter calls this at its start; without it no page shows.
  void TutorialSetParams();
  void TutorialShow(std::string_view page);
  // The answer to the page shown last: "yes", "no", "skipall", or "empty" for a press beside the buttons.
  void Tutorial_Click(std::string_view button_id);
  void TutorialSetShown(std::string_view page);
  bool TutorialIsShown(std::string_view page) const;

 private:
  const TutorialPage* FindPage(std::string_view name) const;
  bool IsOnInThisMode() const;
  void CloseBarAfter(std::string_view page);
  void PrepareButtons(bool declined);
  void HideToastOf(std::string_view page);
  void ApplyAnswer(std::string_view button_id);

  std::vector<TutorialPage> tutorial_data_;  // empty outside the story chapters
};

}  // namespace curio
