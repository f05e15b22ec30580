/*
 * Slides the narration bar in with one line and the figure that goes with it. `Show` on a free bar
 * sets the line and slides down; on an occupied one it slides the old line out first and changes
 * the text at the end of that. `isalreadyshow_` tells the two cases apart. A press on the bar's
 * area ends in `Hide`.
 */
#include "framework/interface/widgets/black_bar_text.h"

#include "framework/core/profile_state.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr std::string_view BAR = "obj_int_blackbartext";
constexpr double SHOW_ANIM_TIME = 0.3;
constexpr double HIDE_ANIM_TIME = 0.3;
constexpr double SHOW_POS = 150;
constexpr double HIDE_POS = -75;

constexpr std::string_view TALKING = "anm_blackbartext_lipsing_cyclical";
constexpr std::string_view THINKING = "anm_blackbartext_lipsing_thought";
constexpr std::string_view BOOK = "anm_blackbartext_lipsing_book";
constexpr std::string_view GRANDMA = "anm_blackbartext_lipsing_grandma";
constexpr std::string_view ALCHEMY = "spr_blackbartext_lipsing_ho";
constexpr std::string_view FIGURES[] = {TALKING, THINKING, BOOK, GRANDMA, ALCHEMY};

// "wrong" is tested first, so an id that contains both patterns gets the thinking figure.
std::string_view StoryFigure(std::string_view text_id) {
  if (Contains(text_id, "wrong")) return THINKING;
  return Contains(text_id, "str_book_voc") ? BOOK : TALKING;
}

std::string_view BonusChapterFigure(std::string_view text_id) {
  if (Contains(text_id, "bbt_book4_firstopen")) return BOOK;
  return Contains(text_id, "bbt_alchemical_firstopen") ? ALCHEMY : GRANDMA;
}

}  // namespace

BlackBarTextSkin::BlackBarTextSkin(World& world, Callback press)
    : WidgetSkin(world, "int_blackbartext_impl"), press_(std::move(press)) {}

void BlackBarTextSkin::Init() { Object("obj_int_blackbartext_transpanent").OnPress(press_); }

void BlackBarTextSkin::SetLine(std::string_view text_id) const {
  Object("txt_int_blackbartext").Text(text_id);
  const std::string_view in_story = StoryFigure(text_id);
  const bool in_bonus_chapter = world.profile_state.currentprogress == ProgressType::Ext;
  const std::string_view chosen = in_bonus_chapter ? BonusChapterFigure(text_id) : in_story;
  // Setting all five clears the figure of the line before.
  for (const std::string_view figure : FIGURES) Object(figure).Visible(figure == chosen);
  // The book's own lines show it in every chapter.
  if (in_story == BOOK) Object(BOOK).Visible(true);
}

void BlackBarTextSkin::ShowAnim(Callback on_end) const {
  Object(BAR).AnimateTo(Property::Y, SHOW_POS, SHOW_ANIM_TIME, Curve::EaseInOut, std::move(on_end));
}

void BlackBarTextSkin::HideAnim(Callback on_end) const {
  // The figures go only after the slide, so they leave together with the bar.
  Object(BAR).AnimateTo(Property::Y, HIDE_POS, HIDE_ANIM_TIME, Curve::EaseInOut, [this, on_end] {
    for (const std::string_view figure : FIGURES) Object(figure).Visible(false);
    Call(on_end);
  });
}

BlackBarText::BlackBarText(World& world) : Widget(world, "int_blackbartext"), skin_(world, [this] { MouseDown(); }) {}

void BlackBarText::Init(double z) {
  LoadImplementation(skin_);
  Attach(z);
}

void BlackBarText::Show(std::string_view text) {
  // Input comes back when the new line has arrived, so that a click during the slide does not
  // dismiss a line not yet read.
  Root().Input(false);
  if (isalreadyshow_) {
    // The text is copied, since the view may be gone by the time the slide ends.
    skin_.HideAnim([this, line = std::string(text)] { ShowLine(line); });
  } else {
    ShowLine(text);
  }
}

void BlackBarText::Hide() {
  if (!isalreadyshow_) return;
  // Cleared before the slide, so a second `Hide` does nothing and a `Show` during the slide brings
  // its line at once instead of waiting.
  isalreadyshow_ = false;
  Root().Input(false);
  skin_.HideAnim({});
}

void BlackBarText::ShowLine(std::string_view text) {
  isalreadyshow_ = true;
  skin_.SetLine(text);
  skin_.ShowAnim([this] { Root().Input(true); });
}

}  // namespace curio
