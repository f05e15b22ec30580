/*
 * Shows a list of rows to tap and scrolls it by a thumb. CheIOS_list_update replaces the former
 * rows, hands AddRow the entries that have an action, and works out value_, by which CheIOS_drag
 * turns thumb travel into list travel. A tap on a row runs its action and then CheIOS_clk, which
 * hides the frame, resets the scrolling and tells the owner through on_close_.
 */
#include "devtools/touch/touch_list.h"

#include <algorithm>

#include "platform/format.h"
#include "platform/pointer.h"

namespace curio {
namespace {

constexpr std::string_view FRAME = "obj_dialog_cheater_list_full";
constexpr std::string_view ROWS = "obj_dialog_cheater_list";
constexpr std::string_view THUMB = "spr_dialog_cheater_scroll";

constexpr int ROWS_IN_VIEW = 16;
constexpr double ROWS_TOP = -233;
constexpr double ROW_HEIGHT = 32;
constexpr Rect ROW_AREA{-120, -15, 340, 30};
constexpr double TEXT_X = -110;
constexpr double FONT_SIZE = 17;
constexpr double THUMB_TOP = 20;  // on the screen
constexpr double THUMB_TRAVEL = 474;

constexpr Color PINK{1, 0.7, 0.7};
constexpr Color BLUE{0.7, 0.7, 1};
constexpr Color GREEN{0.7, 1, 0.7};
constexpr Color STRIPE{0.5, 0.5, 0.5};

Color RoomInk(std::string_view name) { return Contains(name, "mg_") ? PINK : Contains(name, "ho_") ? BLUE : Color{}; }

// The first match wins, wherever it stands in the name: "clk_use_key" comes out blue, not green.
Color StepInk(std::string_view name) {
  if (Contains(name, "win_") || Contains(name, "opn_")) return PINK;
  if (Contains(name, "vid_") || Contains(name, "clk_")) return BLUE;
  return Contains(name, "use_") ? GREEN : Color{};
}

}  // namespace

void TouchList::Init() {
  Reveal(Object(FRAME), false).Enabled(false);
  Expose("cheater_ios.CheIOS_clk", [this] { CheIOS_clk(); });
  Expose("cheater_ios.CheIOS_drag", [this] { CheIOS_drag(); });
}

void TouchList::CheIOS_list_update(const std::vector<Entry>& list, std::string_view list_type) {
  if (const ObjectRef former = Object(ROWS)) former.Delete();
  scene.Create(Kind::Group, ROWS, "obj_dialog_cheater_full").Y(ROWS_TOP);
  int number = 0;
  int rows = 0;
  for (const Entry& entry : list) {
    // If only the second of three entries has no action, the rows get the numbers 1 and 3 but the
    // places 1 and 2. The number goes into the object names, the place sets the height.
    ++number;
    if (entry.callFunc) AddRow(entry, list_type, number, ++rows);
  }
  // With 26 rows, 10 are out of view: 10 * 32 / 474 is about 0.675, so the thumb's full travel
  // moves the list by 320. Up to 16 rows give 0, which hides the scroll bar.
  value_ = std::max(0, rows - ROWS_IN_VIEW) * ROW_HEIGHT / THUMB_TRAVEL;
  Reveal(Object("obj_dialog_cheater_scroll_full"), value_ > 0);
  Reveal(Object(FRAME), true).Enabled(true);
}

void TouchList::CheIOS_clk() {
  Reveal(Object(FRAME), false).Enabled(false);
  Object(THUMB).Y(0);
  value_ = 0;
  on_close_();
}

void TouchList::AddRow(const Entry& entry, std::string_view list_type, int number, int place) {
  const std::string stem = Cat("dialog_cheater_", list_type, "_", number);
  const ObjectRef row = scene.Create(Kind::Group, "obj_" + stem, ROWS).Y(ROW_HEIGHT * (place - 1));
  const bool is_room = list_type == "room";

  const ObjectRef back = scene.Create(Kind::Sprite, "spr_" + stem).AttachTo(row).Resource(folder_ + "back_list");
  back.Size({ROW_AREA.w, ROW_AREA.h}).DrawOffset(ROW_AREA.Center());
  if (place % 2 == 0) back.Tint(STRIPE);
  if (!is_room && Contains(entry.name, "win_")) back.Tint(PINK);
  // The action is copied, since the caller's entries can be gone by the time of the tap.
  back.OnPress([this, action = entry.callFunc] {
    action();
    CheIOS_clk();
  });

  const Color ink = is_room ? RoomInk(entry.name) : StepInk(entry.name);
  const ObjectRef text = scene.Create(Kind::Text, "txt_" + stem).AttachTo(row).X(TEXT_X).Z(1).Input(false);
  text.Resource(folder_ + "font").Style({.font_size = FONT_SIZE, .color = ink, .align_x = Align::Start});
  text.RawText(entry.name);
}

void TouchList::CheIOS_drag() const {
  // A pointer at 257 gives 237, half the travel; one beyond either end leaves the thumb at that
  // end.
  const double travelled = std::clamp(platform.pointer.Pos().y - THUMB_TOP, 0.0, THUMB_TRAVEL);
  Object(THUMB).Y(travelled);
  Object(ROWS).Y(ROWS_TOP - travelled * value_);
}

}  // namespace curio
