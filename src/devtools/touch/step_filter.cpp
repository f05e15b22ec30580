/*
 * Builds up a short text from key taps and dims the open steps' rows that lack it. Each change
 * ends in Apply, which rewrites the typed text, the result line and the row tints together.
 * Closing clears the text first, so that the rows are bright again.
 */
#include "devtools/touch/step_filter.h"

#include "devtools/touch/touch_list.h"
#include "devtools/walkthrough.h"
#include "platform/format.h"
#include "platform/sound.h"

namespace curio {
namespace {

constexpr size_t LONGEST_TEXT = 15;
constexpr double DIMMED = 0.3;
constexpr Color YELLOW{1, 1, 0};
constexpr Color RED{1, 0, 0};

}  // namespace

void StepFilter::Init() {
  Expose("cheater_ios.CheIOS_ButtonTap", [this](const std::string& key) { CheIOS_ButtonTap(key); });
  Expose("cheater_ios.CheIOS_BackspaceTap", [this] { CheIOS_BackspaceTap(); });
}

void StepFilter::Show(bool shown) const { Reveal(Object("obj_dialog_cheater_keyboard"), shown).Enabled(shown); }

void StepFilter::Close() {
  text_.clear();
  Apply();
  Show(false);
}

void StepFilter::CheIOS_ButtonTap(const std::string& key) {
  last_key_ = Object("wnd_cheater_ios_keyboard_" + key);
  CheIOS_ButtonFadeOn();
  // A full text still gets the sound and the fade. The check for an empty key must stay ahead of
  // back(), which needs at least one character.
  if (key.empty() || text_.size() >= LONGEST_TEXT) return;
  // Just the last character of the key's name is typed, so a key named key_a adds a.
  text_ += key.back();
  Apply();
}

void StepFilter::CheIOS_BackspaceTap() {
  CheIOS_ButtonFadeOn();
  if (!text_.empty()) text_.pop_back();
  Apply();
}

void StepFilter::CheIOS_ButtonFadeOn() const {
  platform.sound.Play(key_sound_, SoundChannel::Effects);
  last_key_.Animate(Property::Tint, {{0, 1}, {0.15, 0.6}, {0.3, 1}});
}

void StepFilter::Apply() const {
  Object("txt_dialog_cheater_keyboard").RawText(text_);
  // Yellow is set anew each time, or the red of an earlier miss would remain.
  const ObjectRef result = Object("txt_dialog_cheater_keyboard_info").TextColor(YELLOW);
  const int found = DimRowsWithout(text_);
  if (text_.empty()) {
    result.RawText("");
  } else if (found > 0) {
    result.RawText(Cat("Found: ", found));
  } else {
    result.RawText("Not Found").TextColor(RED);
    // An empty part is contained in every step, so a miss leaves the rows bright instead of
    // dimming them all.
    DimRowsWithout("");
  }
}

// Answers how many open steps contain the part.
int StepFilter::DimRowsWithout(std::string_view part) const {
  const Walkthrough walkthrough(world);
  int found = 0;
  for (int number = 1; number <= walkthrough.Count(); ++number) {
    const std::string& step = walkthrough.Step(number);
    // Finished steps are neither counted nor tinted.
    if (!walkthrough.IsOpen(step)) continue;
    const bool matches = Contains(step, part);
    if (matches) ++found;
    // A matching step without a row on screen is still counted.
    if (const ObjectRef row = Object(Cat("obj_dialog_cheater_progress_", number))) {
      row.Set(Property::Tint, matches ? 1 : DIMMED);
    }
  }
  return found;
}

}  // namespace curio
