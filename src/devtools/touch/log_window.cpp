/*
 * Collects log lines in a bounded queue and shows them in a window with a draggable scroll thumb.
 * The first showing redirects the log to Capture, so earlier lines are not in the window. The text
 * is put together at each showing; lines that arrive while it is open appear at the next one.
 */
#include "devtools/touch/log_window.h"

#include <algorithm>

#include "platform/pointer.h"

namespace curio {
namespace {

constexpr std::string_view BUTTON = "wnd_dialog_cheater_log";
constexpr std::string_view WINDOW = "wnd_dialog_cheater_log_win";
constexpr std::string_view TEXT = "txt_dialog_cheater_log_text";
constexpr std::string_view THUMB = "spr_dialog_cheater_scroll_log_drag";
constexpr std::string_view HANDLE = "obj_dialog_cheater_scroll_log_drag";

constexpr int LONGEST_LOG = 5000;
// The thumb's range on the screen, and its top in the window.
constexpr double MIN_Y_LOG_CUR_POS = 135;
constexpr double MAX_Y_LOG_CUR_POS = 716;
constexpr double MIN_Y_SCROLL_POS = -276;

}  // namespace

LogWindow::~LogWindow() {
  // The sink in place calls into this object, so it must be replaced before the object goes.
  if (former_sink_) platform.log.SetSink(std::move(*former_sink_));
}

void LogWindow::Init() {
  Expose("cheater_ios.CheIOS_LogShow", [this] { CheIOS_LogShow(); });
  Expose("cheater_ios.CheIOS_LogHide", [this] { CheIOS_LogHide(); });
  Expose("cheater_ios.CheIOS_LogScrollDrag", [this] { CheIOS_LogScrollDrag(); });
  Expose("cheater_ios.CheIOS_LogScrollDragDrop", [this] { CheIOS_LogScrollDragDrop(); });
}

void LogWindow::CheIOS_LogShow() {
  init_log_switch();
  std::string log_text;
  for (const std::string& entry : entries_) log_text += entry;
  Object(WINDOW).Visible(true).Input(true);
  Object(TEXT).RawText(log_text);
  // The same button opens and closes the window, so showing and hiding each give it the opposite
  // action.
  Object(BUTTON).OnPress([this] { CheIOS_LogHide(); });
}

void LogWindow::CheIOS_LogHide() {
  Object(WINDOW).Visible(false).Input(false);
  Object(BUTTON).OnPress([this] { CheIOS_LogShow(); });
  Object(THUMB).Pos(0, MIN_Y_SCROLL_POS);
  Object(HANDLE).Pos(0, MIN_Y_SCROLL_POS);
  Object(TEXT).Y(0).RawText("");
}

void LogWindow::init_log_switch() {
  // Taken over once. A second exchange would store our own sink as the former one.
  if (!former_sink_) former_sink_ = platform.log.SetSink([this](std::string_view line) { Capture(line); });
}

void LogWindow::Capture(std::string_view line) {
  length_ += Utf8Length(entries_.emplace_back(" \n" + Replace(line, "\t", "    ")));
  // The oldest entries go first: 4900 characters plus a new 200 make 5100, and dropping an oldest
  // entry of 150 leaves 4950. The newest entry stays even if it alone is over the limit.
  for (; length_ > LONGEST_LOG && entries_.size() > 1; entries_.pop_front()) length_ -= Utf8Length(entries_.front());
}

void LogWindow::CheIOS_LogScrollDrag() const {
  constexpr double TRAVEL = MAX_Y_LOG_CUR_POS - MIN_Y_LOG_CUR_POS;
  // The travel is 581. A pointer at 425.5 has gone 290.5, half of it, so the thumb stands at 14.5
  // and the text is moved up by half its height. Beyond either end the value is held.
  const double travelled = std::clamp(platform.pointer.Pos().y - MIN_Y_LOG_CUR_POS, 0.0, TRAVEL);
  Object(THUMB).Y(MIN_Y_SCROLL_POS + travelled);
  Object(TEXT).Y(-Object(TEXT)->size.y * travelled / TRAVEL);
}

// The thumb stops at the ends of its range, so the handle is set back onto it for the next drag.
void LogWindow::CheIOS_LogScrollDragDrop() const { Object(HANDLE).Pos(Object(THUMB)->pos); }

}  // namespace curio
