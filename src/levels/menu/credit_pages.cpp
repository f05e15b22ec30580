/*
 * Shows the credits as an endless chain of pages: Screen retires the old page, fades it out, sets
 * the next and calls itself again when the fade in ends. Two pairs of groups, one coming in and
 * one going out, let both pages exist at once. The chain is broken by Clear, which empties the
 * groups and stops both fades.
 */
#include "levels/menu/credit_pages.h"

#include "platform/format.h"
#include "platform/strings.h"

namespace curio::menu {
namespace {

constexpr int TITLE_LOGO_FIRST = 1;
constexpr int TITLE_LOGO_SECOND = 8;
constexpr double MAX_HEIGHT = 340;

constexpr std::string_view PAGE_IN = "obj_credits_screen_to_show";
constexpr std::string_view BLOCKS_IN = "obj_credits_subscreen_to_show";
constexpr std::string_view PAGE_OUT = "obj_credits_screen_to_hide";
constexpr std::string_view BLOCKS_OUT = "obj_credits_subscreen_to_hide";

bool IsLogo(int screen) { return screen == TITLE_LOGO_FIRST || screen == TITLE_LOGO_SECOND; }

// The logos take no text index.
int TextIndex(int screen) { return screen - (screen < TITLE_LOGO_SECOND ? 1 : 2); }

}  // namespace

// With change_screen_ set, the first SetPage steps from screen 0 to 1, which is the first logo.
void CreditPages::Start(Callback on_end) {
  on_end_ = std::move(on_end);
  screen_current_ = 0;
  change_screen_ = true;
  Screen();
}

void CreditPages::Clear() {
  RetirePage();
  DiscardRetiredPage();
  Object(PAGE_OUT).StopAnimation(Property::Alpha);
  Object(PAGE_IN).StopAnimation(Property::Alpha);
}

// The outgoing page is placed by high_screen_ before SetPage overwrites it with the new height.
// The old page is gone after 0.9 and the new one starts to show at 1. The fade in is started
// before SetPage, so a Clear made from the end callback can still stop it.
void CreditPages::Screen() {
  RetirePage();
  Object(PAGE_OUT).Y(-high_screen_ / 2).Animate(Property::Alpha, {{0, 1}, {0.9, 0, Curve::EaseInOut}}, [this] {
    DiscardRetiredPage();
  });
  Object(PAGE_IN).Animate(Property::Alpha, {{0, 0}, {1, 0}, {5, 1}}, [this] { Screen(); });
  SetPage();
  Object(PAGE_IN).Y(-high_screen_ / 2);
}

void CreditPages::RetirePage() {
  for (const ObjectRef& block : Object(BLOCKS_IN).Children()) block.AttachTo(BLOCKS_OUT);
  for (const ObjectRef& heading : Object(PAGE_IN).Children()) {
    // The blocks' group is itself skipped, as the next page needs it in place.
    if (heading->name != BLOCKS_IN) heading.AttachTo(PAGE_OUT);
  }
}

// The logos are kept for the next showing.
void CreditPages::DiscardRetiredPage() {
  for (const ObjectRef& block : Object(BLOCKS_OUT).Children()) block.Delete();
  for (const ObjectRef& heading : Object(PAGE_OUT).Children()) {
    if (heading->kind == Kind::Sprite) {
      heading.Detach();
    } else if (heading->kind == Kind::Text) {
      heading.Delete();
    }
  }
}

// If change_screen_ is false, the last title still has blocks left: the screen number stays, no
// title is added and the blocks start at height 0. A logo leaves change_screen_ true, so the next
// page moves on.
void CreditPages::SetPage() {
  const bool begins_screen = change_screen_;
  high_screen_ = 0;
  if (begins_screen) {
    ++screen_current_;
    screen_sub_ = 1;
  }
  if (IsLogo(screen_current_)) {
    Object(Cat("spr_credits_logo_", screen_current_)).AttachTo(PAGE_IN);
    return;
  }

  // Screens 2 to 7 use texts 1 to 6, and screen 9 goes on with text 7.
  const int index = TextIndex(screen_current_);
  if (!platform.strings.Has(Cat("credits_title_", index))) return Call(on_end_);
  if (begins_screen) high_screen_ = AddText("title", Cat(index), PAGE_IN)->size.y;
  SetBlocks(index);
}

void CreditPages::SetBlocks(int index) {
  // Stops in one of two ways. A missing subtitle ends the title and sets change_screen_. A block
  // that does not fit is removed again without advancing screen_sub_, so it opens the next page:
  // at height 300 a block of 60 would reach 360, over the limit of 340.
  for (;; ++screen_sub_) {
    const std::string number = Cat(index, "_", screen_sub_);
    change_screen_ = !platform.strings.Has("credits_subtitle_" + number);
    if (change_screen_) return;

    const ObjectRef subtitle = AddText("subtitle", number, BLOCKS_IN).Y(high_screen_);
    const ObjectRef text = AddText("text", number, BLOCKS_IN).Y(high_screen_ + subtitle->size.y);
    const double bottom = text->pos.y + text->size.y;
    // A block too tall for any page gets one to itself.
    if (bottom > MAX_HEIGHT && high_screen_ > 0) {
      subtitle.Delete();
      text.Delete();
      return;
    }
    high_screen_ = bottom;
  }
}

// The clone's name and its text id share one number, as in txt_credits_text_2_1 and
// credits_text_2_1.
ObjectRef CreditPages::AddText(std::string_view part, const std::string& number, std::string_view group) {
  const std::string text_id = Cat("credits_", part, "_", number);
  return Object(Cat("txt_credits_", part)).CloneAs("txt_" + text_id).Text(text_id).AttachTo(group);
}

}  // namespace curio::menu
