#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/settings.h"

namespace curio {

class MessageBus;

struct PixelSize {
  int w;
  int h;
};

// The system's pointer that stands in for a pointer image.
enum class SystemCursor { None = 0, Arrow = 2, Hand = 4, Help = 5, FourWay = 10, UpArrow = 14 };

struct CursorImage {
  std::string path;
  SystemCursor system = SystemCursor::Arrow;
};

// How the game is shown. It only keeps the state; the window, when there is one, reads it every frame.
class Display {
 public:
  // In game units. A wide screen adds the same margin to both sides of the field.
  static constexpr int FIELD_WIDTH = 1024;
  static constexpr int FIELD_HEIGHT = 768;
  static constexpr int WIDE_WIDTH = 1366;
  static constexpr int WIDE_MARGIN = (WIDE_WIDTH - FIELD_WIDTH) / 2;

  Display(Settings& settings, MessageBus& bus) : settings_(settings), bus_(bus) {}

  int AppWidth() const { return IsWideScreen() ? WIDE_WIDTH : FIELD_WIDTH; }
  PixelSize AppSize() const { return {AppWidth(), FIELD_HEIGHT}; }
  PixelSize ScreenSize() const { return screen_size_; }

  // A change is reported by the screen-mode message before the call returns, also when it is refused.
  bool IsFullScreen() const { return settings_.full_screen; }
  void SetFullScreen(bool on);
  bool IsWideScreen() const { return settings_.wide_screen; }
  void SetWideScreen(bool on);
  bool IsFullScreenForced() const { return full_screen_forced_; }

  double Gamma() const { return settings_.gamma; }
  void SetGamma(double gamma);
  PerformanceMode Performance() const { return settings_.performance_mode; }
  void SetPerformance(PerformanceMode mode) { settings_.performance_mode = mode; }
  bool UsesSystemCursor() const { return settings_.system_cursor; }
  void UseSystemCursor(bool on) { settings_.system_cursor = on; }

  // Pointer images are numbered from 0 in the order of loading; loading one again gives its old number.
  int LoadCursor(std::string path, SystemCursor system);
  void SetCursor(int number) { cursor_ = number; }
  int Cursor() const { return cursor_; }
  // The plain arrow while the current number has no image.
  CursorImage CurrentCursorImage() const;

  double FrameRate() const { return frame_rate_; }
  int DrawCalls() const { return draw_calls_; }

  // Asks the window to let go of the pictures that the last frame did not draw.
  void ReleaseUnusedResources() { release_requested_ = true; }
  bool TakeReleaseRequest() { return std::exchange(release_requested_, false); }

  void RequestQuit() { quit_requested_ = true; }
  bool IsQuitRequested() const { return quit_requested_; }
  // The player asks to close the game, as by the window's close: the game may ask first what is to be lost, and
  // quits only once that is answered. Without a game to ask, it quits at once.
  void AskToQuit() { quit_asker_ ? quit_asker_() : RequestQuit(); }
  void SetQuitAsker(std::function<void()> asker) { quit_asker_ = std::move(asker); }

  // The window's side. A switch answers whether it could make the change; without one every change succeeds.
  using ModeSwitch = std::function<bool(bool on)>;
  void SetModeSwitches(ModeSwitch full_screen, ModeSwitch wide_screen);
  void SetScreenSize(PixelSize size) { screen_size_ = size; }
  // For a screen too small for a window.
  void ForceFullScreen();
  void ReportFrame(double frame_rate, int draw_calls);

 private:
  Settings& settings_;
  MessageBus& bus_;
  ModeSwitch switch_full_screen_;
  ModeSwitch switch_wide_screen_;
  std::function<void()> quit_asker_;
  PixelSize screen_size_{FIELD_WIDTH, FIELD_HEIGHT};
  std::vector<CursorImage> cursors_;
  int cursor_ = -1;
  double frame_rate_ = 60;
  int draw_calls_ = 0;
  bool full_screen_forced_ = false;
  bool quit_requested_ = false;
  bool release_requested_ = false;
};

}  // namespace curio
