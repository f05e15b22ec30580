/*
 * Draws the guide's contents list and pages into a fixed set of scene objects and sends presses on
 * them back to the guide. Init binds what stays the same for every page; FillContents adds the
 * chapter presses, whose page numbers are known only with the entries. FillPage picks a layout by
 * the number of screenshots, then places the used slots and disables the rest. ShowAnim and
 * HideAnim work as a pair: the first lists the widget with the interface and stops the current
 * room, the second undoes both.
 */
#include "framework/interface/widgets/strategy_guide_skin.h"

#include <algorithm>
#include <array>

#include "framework/core/room_switcher.h"
#include "framework/interface/hud.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/strategy_guide.h"
#include "framework/rules/cursors.h"
#include "framework/rules/delays.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/strings.h"

namespace curio {
namespace {

constexpr double SHOW_ANIM_TIME = 0.6;
constexpr double PAGE_CHANGE_ANIM_TIME = 0.2;
constexpr size_t IMAGE_SLOTS = 6;

constexpr double TEXT_WIDTH_1 = 400, TEXT_WIDTH_2 = 470, TEXT_WIDTH_3 = 650;
constexpr double IMAGE_COLUMN_1 = -75, IMAGE_COLUMN_2 = 115, IMAGE_COLUMN_3 = 65;
constexpr double IMAGE_ROW_1 = -110, IMAGE_ROW_2 = 20, IMAGE_ROW_3 = 150;

using ImagePlaces = std::array<Vec2, IMAGE_SLOTS>;

// With five screenshots the fifth is alone in the bottom row, so its x is a parameter: 65 in that
// layout, and -75 in the layouts for four and six.
constexpr ImagePlaces TwoColumns(double fifth_x) {
  return {{{IMAGE_COLUMN_1, IMAGE_ROW_1},
           {IMAGE_COLUMN_2, IMAGE_ROW_1},
           {IMAGE_COLUMN_1, IMAGE_ROW_2},
           {IMAGE_COLUMN_2, IMAGE_ROW_2},
           {fifth_x, IMAGE_ROW_3},
           {IMAGE_COLUMN_2, IMAGE_ROW_3}}};
}
// Gives three places; the other three are zero and are not read, because this layout serves pages
// of one to three screenshots.
constexpr ImagePlaces ONE_COLUMN{
    {{IMAGE_COLUMN_3, IMAGE_ROW_1}, {IMAGE_COLUMN_3, IMAGE_ROW_2}, {IMAGE_COLUMN_3, IMAGE_ROW_3}}};

// One entry of the table below. The index is the screenshot count, so the table needs IMAGE_SLOTS
// + 1 entries, from 0 to 6.
struct PageLayout {
  double text_width;
  ImagePlaces images;
};

// By the number of screenshots on the page.
constexpr std::array<PageLayout, IMAGE_SLOTS + 1> PAGE_CONTENT_DATA{{
    {TEXT_WIDTH_3, {}},
    {TEXT_WIDTH_2, ONE_COLUMN},
    {TEXT_WIDTH_2, ONE_COLUMN},
    {TEXT_WIDTH_2, ONE_COLUMN},
    {TEXT_WIDTH_1, TwoColumns(IMAGE_COLUMN_1)},
    {TEXT_WIDTH_1, TwoColumns(IMAGE_COLUMN_3)},
    {TEXT_WIDTH_1, TwoColumns(IMAGE_COLUMN_1)},
}};

std::string ContentsSlot(int slot) { return Cat("obj_int_strategy_guide_toc_chapter_", slot); }

}  // namespace

StrategyGuideSkin::StrategyGuideSkin(World& world, StrategyGuide& guide)
    : WidgetSkin(world, "int_strategy_guide_impl"), guide_(guide) {}

void StrategyGuideSkin::Init() {
  Control("btn_int_strategy_guide_button_close").OnPress([this] { guide_.ButtonCloseMouseDown(); });
  Control("btn_int_strategy_guide_button_toc").OnPress([this] { guide_.ButtonTOCMouseDown(); });
  Control("btn_int_strategy_guide_button_next").OnPress([this] { guide_.ButtonNextMouseDown(); });
  Control("btn_int_strategy_guide_button_prev").OnPress([this] { guide_.ButtonPrevMouseDown(); });
  // Only the hover is bound here; FillContents binds the press.
  for (int slot = 1; slot <= static_cast<int>(CONTENTS_SLOTS); ++slot) Control(ContentsSlot(slot));
  for (int slot = 1; slot <= static_cast<int>(IMAGE_SLOTS); ++slot) {
    // The slot number is captured by value, since the loop variable is gone when the press comes.
    ImageSlot(slot).OnPress([this, slot] { guide_.ImageShow(slot); });
  }
  world.cursors.ShowOver(Object(IMAGE_WINDOW).OnPress([this] { guide_.ImageHide(); }), CURSOR_DOWN);
}

void StrategyGuideSkin::ShowAnim(Callback on_end) const {
  world.interface.AddIntToList(guide_.Name());
  Root().Alpha(0).AnimateTo(Property::Alpha, 1, SHOW_ANIM_TIME, std::move(on_end));
  PlaySfx("common/audio/aud_pask_journal_open");
  world.room.SetCurrentRoomActive(false);
}

void StrategyGuideSkin::HideAnim(Callback on_end) const {
  // Takes no name, so it relies on the matching AddIntToList in ShowAnim.
  world.interface.RemoveIntFromList();
  Root().Alpha(1).AnimateTo(Property::Alpha, 0, SHOW_ANIM_TIME, [this, on_end] {
    // The guide's own end runs first, and the timers start again after it.
    Call(on_end);
    world.delays.SetTimerActive(true);
  });
  PlaySfx("common/audio/aud_pask_journal_close");
  // The room is active again from the start of the fade, not from its end.
  world.room.SetCurrentRoomActive(true);
}

void StrategyGuideSkin::PageShowAnim(const ObjectRef& view, Callback on_end) const {
  view.AnimateTo(Property::Alpha, 1, PAGE_CHANGE_ANIM_TIME, Curve::EaseOut, std::move(on_end));
  PlaySfx("common/audio/aud_turn_page");
}

void StrategyGuideSkin::PageHideAnim(const ObjectRef& view, Callback on_end) const {
  view.AnimateTo(Property::Alpha, 0, PAGE_CHANGE_ANIM_TIME, Curve::EaseIn, std::move(on_end));
}

void StrategyGuideSkin::FillContents(const std::vector<GuideBook::Entry>& entries) const {
  int number = 0;
  for (const GuideBook::Entry& entry : entries) {
    // The number goes up before the check, so a missing slot does not shift the rest: without slot
    // 3, the fourth entry still lands in slot 4.
    const ObjectRef slot = Object(ContentsSlot(++number));
    if (!slot || !slot->visible) {
      platform.log.Write("[ interface.ERROR ][ int_strategy_guide ] Object < ", ContentsSlot(number), " > missing!");
      continue;
    }
    const ObjectRef text = Object(Cat("txt_int_strategy_guide_toc_chapter_", number));
    text.RawText(platform.strings.Format(entry.text));
    // The press area is taken from the text's size, so it must be set after the text.
    slot.InputRect(Rect::Around({}, text->size)).OnPress([this, page = entry.page] {
      guide_.ButtonChapterMouseDown(page);
    });
  }
}

// Screenshots beyond the last slot are left out.
void StrategyGuideSkin::FillPage(const GuideBook::Page& page) const {
  // The count is capped at the last table entry: a page with 8 screenshots uses layout 6 and shows
  // its first six.
  const PageLayout& layout = PAGE_CONTENT_DATA.at(std::min(page.images.size(), IMAGE_SLOTS));
  const ObjectRef text = Object("txt_int_strategy_guide_page").Wrap(layout.text_width).RawText(page.text);
  // Moves the text down by half its height, for example 150 for a text 300 high. The height
  // depends on the wrap width and the text, so both are set before this.
  text.DrawOffset({0, text->size.y / 2});
  for (size_t index = 0; index < IMAGE_SLOTS; ++index) {
    const int slot = static_cast<int>(index) + 1;
    const bool used = index < page.images.size();
    // Unused slots must be switched off, or screenshots of the page shown before would stay.
    ImageSlot(slot).Enabled(used);
    if (!used) continue;
    ImageSlot(slot).Pos(layout.images.at(index));
    Object(Cat("spr_int_strategy_guide_page_image_", slot)).Resource(page.images.at(index));
  }
}

ObjectRef StrategyGuideSkin::ImageSlot(int slot) const {
  return Object(Cat("obj_int_strategy_guide_page_image_", slot));
}

// Returns the object so that a press can be chained to it. The callbacks hold their own copy of
// the name, which may come from a temporary string.
ObjectRef StrategyGuideSkin::Control(const std::string& name) const {
  return Object(name).OnHover([this, name] { world.hud.ButtonMouseEnterAnim(name); },
                              [this, name] { world.hud.ButtonMouseLeaveAnim(name); });
}

}  // namespace curio
