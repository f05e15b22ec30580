/*
 * Lays a legal text out as a column of line objects and scrolls it by moving that column in a view
 * 530 units high. Open measures the overflow, starts at the top and binds the pointer. Drags on
 * the text and on the thumb both end in ScrollTo, which limits the position and places the thumb
 * by it. The type must be set before Open, since it picks both text and title.
 */
#include "port/dialogs/text_viewer.h"

#include <algorithm>

#include "platform/device_bridge.h"
#include "platform/format.h"
#include "platform/pointer.h"
#include "platform/strings.h"
#include "port/layout.h"

namespace curio::port {
namespace {

constexpr std::string_view CONTENT = "obj_dialog_privacy";
constexpr std::string_view LINE_TEMPLATE = "txt_dialog_privacy";
constexpr std::string_view THUMB = "obj_dialog_privacy_scroll_button";
constexpr Vec2 FRAME_SIZE{1024, 713};
constexpr double SCROLL_HEIGHT = 530;
constexpr double END_MARGIN = 100;
constexpr double TRACK_CORNER = 30;
constexpr double THUMB_TOP = 22;
constexpr double THUMB_BOTTOM = 520;

}  // namespace

void TextViewer::Open(std::string_view, Vec2) {
  platform.bridge.SetDragGesture(false);
  SetDialogBackSize(scene, "dialog_privacy", FRAME_SIZE);

  const std::string_view kind = type == LegalText::Terms ? "terms" : "policy";
  overflow_ = SetLines(platform.bridge.LegalText("en", kind)) + END_MARGIN - SCROLL_HEIGHT;
  Object("txt_dialog_privacy_title").RawText(ToUpper(platform.strings.Format(Cat("str_", kind, "_title"))));

  const ObjectRef track = Object("grd_dialog_privacy_scroll");
  SetVerticesY(track, {4, 5}, SCROLL_HEIGHT - TRACK_CORNER);
  SetVerticesY(track, {6, 7}, SCROLL_HEIGHT);
  ScrollTo(0);
  BindDragging();
}

void TextViewer::Close() {
  platform.bridge.SetDragGesture(true);
  PortDialog::Close();
}

// Old lines are detached but looked up again by number, and the template is cloned only for a
// number that has no object yet. Blank lines take neither number nor height. Heights of 40 and 60
// put two lines at 0 and 40 and answer 100.
double TextViewer::SetLines(std::string_view text) const {
  for (const ObjectRef& line : Object(CONTENT).Children()) line.Detach();
  double bottom = 0;
  int number = 0;
  for (const std::string& words : Split(text, '\n')) {
    if (words.empty()) continue;
    const std::string suffix = Cat('_', ++number);
    ObjectRef line = Object(Cat(LINE_TEMPLATE, suffix));
    if (!line) line = Object(LINE_TEMPLATE).Clone(suffix);
    bottom += line.AttachTo(CONTENT).RawText(words).Y(bottom)->size.y;
  }
  return bottom;
}

// Neither object follows the pointer: the thumb's place comes from the text's.
void TextViewer::BindDragging() {
  Object("obj_dialog_privacy_drag")
      .OnPress([this] { BeginDrag(); })
      .Bind(On::Drag, [this] { DragProcess(); })
      .Bind(On::Drop, [this] { EndDrag(); });
  Object(THUMB)
      .OnPress([this] { BeginScrollDrag(); })
      .Bind(On::Drag, [this] { DragScrollProcess(); })
      .Bind(On::Drop, [this] { EndScrollDrag(); });
}

void TextViewer::BeginDrag() { privacy_cursor_y_ = platform.pointer.Pos().y; }

void TextViewer::DragProcess() {
  const double pointer_y = platform.pointer.Pos().y;
  double step = pointer_y - std::exchange(privacy_cursor_y_, pointer_y);
  // Text and thumb run in opposite directions: with an overflow of 1060, 10 units down on the
  // thumb move the text 20 units up.
  if (dragging_thumb_) step *= -overflow_ / SCROLL_HEIGHT;
  ScrollTo(Object(CONTENT)->pos.y + step);
}

void TextViewer::DragScrollProcess() {
  dragging_thumb_ = true;
  DragProcess();
}

void TextViewer::EndScrollDrag() {
  dragging_thumb_ = false;
  EndDrag();
}

void TextViewer::ScrollTo(double y) const {
  // The cap at 0 has to come last. A short text has a negative overflow, say -130, which makes the
  // lower bound 130, and only the cap then holds the text at the top.
  y = std::min(std::max(y, -overflow_), 0.0);
  Object(CONTENT).Y(y);
  const double share = overflow_ > 0 ? -y / overflow_ : 0;
  const double thumb_y = THUMB_TOP + (THUMB_BOTTOM - THUMB_TOP) * share;
  Object("spr_dialog_privacy_scroll_button").Y(thumb_y);
  Object(THUMB).Y(thumb_y);
}

}  // namespace curio::port
