#include "window/window.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <optional>

#include "platform/display.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/pointer.h"
#include "platform/shell.h"
#include "window/input.h"
#include "window/mixer.h"
#include "window/pointer_shapes.h"
#include "window/scene_painter.h"
#include "window/window_shape.h"

namespace curio {
namespace {

// After a longer stall the game carries on from where it was.
constexpr double LONGEST_CATCH_UP = 0.25;
constexpr double FRAME_RATE_SMOOTHING = 0.05;
constexpr PixelSize SMALLEST_WINDOW{512, 384};
constexpr int TITLE_BAR_HEIGHT = 40;
constexpr const char* GRAPHICS_DEVICES[] = {"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};

double Now() { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); }

bool HasGraphicsCard() {
  return std::ranges::any_of(GRAPHICS_DEVICES, [](const char* device) {
    std::error_code ignored;
    return std::filesystem::exists(device, ignored);
  });
}

struct VideoSystem {
  VideoSystem() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The window's close asks the game first (Input), whereas a quit sent by the system, as a signal to end, does not.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowSdlError("open the display");
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL would sooner draw where nobody can see it than fail.
    if (driver == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      throw std::runtime_error("there is no display to open a window on");
    }
    // Emulated OpenGL takes longer to load than the whole game. The same names in the environment overrule this.
    if (driver == "x11" && !HasGraphicsCard()) {
      SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
  }
  ~VideoSystem() { SDL_Quit(); }
};

SDL_Window* OpenWindow(const char* title, const Display& display) {
  SDL_Rect desk{0, 0, display.AppWidth(), Display::FIELD_HEIGHT + TITLE_BAR_HEIGHT};
  SDL_GetDisplayUsableBounds(0, &desk);
  const double fit = std::min({1.0, 1.0 * desk.w / display.AppWidth(), (desk.h - TITLE_BAR_HEIGHT) / FIELD_SIZE.y});
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (display.IsFullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  return Checked(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, display.AppWidth() * fit,
                                  FIELD_SIZE.y * fit, flags),
                 "open a window");
}

class Window {
 public:
  Window(Platform& platform, const char* title);
  ~Window();

  void Run();

 private:
  Vec2 ToGame(int x, int y) const;
  void HandleEvents();
  void FollowDisplay();
  PixelSize Size() const;
  DesktopArea UsableArea() const;
  void NoteFrame();
  void PlaceInside(DesktopArea inside);
  void Draw(bool always);
  void LogPointer();
  void LogHover();

  Platform& platform_;
  Display& display_;
  VideoSystem video_;
  SdlHandle<SDL_Window, SDL_DestroyWindow> window_;
  RendererHandle renderer_;
  ScenePainter painter_;
  Mixer mixer_;
  PointerShapes pointer_shapes_;
  Input input_;
  int app_width_;  // that the window is shaped for
  WindowShape shape_;
  WindowFrame frame_{0, 0, TITLE_BAR_HEIGHT, 0};  // as last seen around the window; a guess until then
  bool framed_ = false;
  bool exposed_ = true;
  bool has_drawn_ = false;
  Vec2 pointer_pos_;
  std::optional<ObjectRef> logged_hover_;
  uint64_t ticks_ = 0;
  std::deque<std::pair<uint64_t, std::string>> buttons_;  // to be told, each with the ticks before it
};

Window::Window(Platform& platform, const char* title)
    : platform_(platform),
      display_(platform.display),
      window_(OpenWindow(title, display_)),
      renderer_(Checked(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC), "draw in the window")),
      painter_(platform, *renderer_),
      mixer_(platform),
      pointer_shapes_(platform),
      input_(platform, [this](int x, int y) { return ToGame(x, y); }),
      app_width_(display_.AppWidth()) {
  SDL_SetWindowMinimumSize(window_.get(), SMALLEST_WINDOW.w, SMALLEST_WINDOW.h);
  if (SDL_DisplayMode desktop; SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    display_.SetScreenSize({desktop.w, desktop.h});
    if (desktop.w < SMALLEST_WINDOW.w || desktop.h < SMALLEST_WINDOW.h) display_.ForceFullScreen();
  }
  const auto full_screen = [this](bool on) {
    if (on && !(SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN)) shape_.GoesFullScreen(Size());
    return SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
  };
  full_screen(display_.IsFullScreen());
  display_.SetModeSwitches(full_screen, {});
  platform_.shell.SetBrowser([](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; });
}

Window::~Window() {
  display_.SetModeSwitches({}, {});
  platform_.shell.SetBrowser({});
}

void Window::Run() {
  double next_tick = Now();
  double last_frame = next_tick - TICK_SECONDS;
  double frame_seconds = TICK_SECONDS;
  while (!display_.IsQuitRequested()) {
    const double now = Now();
    frame_seconds += (now - std::exchange(last_frame, now) - frame_seconds) * FRAME_RATE_SMOOTHING;
    for (next_tick = std::max(next_tick, now - LONGEST_CATCH_UP); next_tick <= now; next_tick += TICK_SECONDS) {
      if (input_.IsPaused()) continue;
      platform_.Tick();
      ++ticks_;
    }
    FollowDisplay();
    if (const bool exposed = std::exchange(exposed_, false); exposed || (!input_.IsPaused() && painter_.IsStale())) {
      Draw(exposed);
    }
    display_.ReportFrame(1 / frame_seconds, painter_.DrawCalls());
    if (const double spare = next_tick - Now(); spare > 0) SDL_Delay(static_cast<Uint32>(std::ceil(spare * 1000)));
    HandleEvents();
    LogPointer();
  }
}

// On a dense screen the window's coordinates are not its pixels.
Vec2 Window::ToGame(int x, int y) const {
  int width = 0, pixel_width = 0;
  SDL_GetWindowSize(window_.get(), &width, nullptr);
  SDL_GetRendererOutputSize(renderer_.get(), &pixel_width, nullptr);
  return painter_.ToGame(Vec2{x + 0.5, y + 0.5} * pixel_width / std::max(width, 1));
}

void Window::HandleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    exposed_ |= event.type == SDL_WINDOWEVENT;
    input_.Handle(event);
    platform_.Flush();
    for (std::string& line : input_.TakeButtons()) buttons_.emplace_back(ticks_, std::move(line));
  }
}

// A window that leaves full screen in the other shape takes the size that it had before, in its new shape
// (WindowShape). The window, frame included, stays within the part of the desktop that panels leave free.
void Window::FollowDisplay() {
  pointer_shapes_.Update();
  if (display_.IsFullScreen()) return;
  NoteFrame();
  if (app_width_ == display_.AppWidth()) return shape_.KeepsItsShape();
  const int from_width = std::exchange(app_width_, display_.AppWidth());
  const DesktopArea usable = UsableArea();
  const PixelSize size = shape_.Reshape(Size(), from_width, app_width_, RoomFor(usable, frame_));
  SDL_SetWindowSize(window_.get(), size.w, size.h);
  PlaceInside(Placed(size, frame_, usable));
}

PixelSize Window::Size() const {
  PixelSize size{};
  SDL_GetWindowSize(window_.get(), &size.w, &size.h);
  return size;
}

DesktopArea Window::UsableArea() const {
  SDL_Rect area{0, 0, display_.ScreenSize().w, display_.ScreenSize().h};
  SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window_.get()), 0), &area);
  return {area.x, area.y, area.w, area.h};
}

// The frame is known once the window manager has drawn one. The first time, a window that it placed partly off the
// free desktop is moved into it, and shrunk where the frame's sides leave it too little room.
void Window::NoteFrame() {
  WindowFrame frame;
  if (SDL_GetWindowBordersSize(window_.get(), &frame.top, &frame.left, &frame.bottom, &frame.right) != 0 ||
      frame.top + frame.left + frame.bottom + frame.right == 0) {
    return;
  }
  frame_ = frame;
  if (std::exchange(framed_, true)) return;
  const PixelSize size = Size();
  DesktopArea inside{0, 0, size.w, size.h};
  SDL_GetWindowPosition(window_.get(), &inside.x, &inside.y);
  const DesktopArea usable = UsableArea();
  if (IsWithin(inside, frame_, usable)) return;
  const PixelSize fitted = FitInto(size, app_width_, RoomFor(usable, frame_));
  if (fitted.w != size.w || fitted.h != size.h) SDL_SetWindowSize(window_.get(), fitted.w, fitted.h);
  PlaceInside(Placed(fitted, frame_, usable));
}

// Puts the window's inside there. SDL offsets the position by the frame that it knows of, which is none for a moment
// after full screen: the window manager then takes the position for the frame's.
void Window::PlaceInside(DesktopArea inside) {
  WindowFrame known;
  if (SDL_GetWindowBordersSize(window_.get(), &known.top, &known.left, &known.bottom, &known.right) != 0) known = {};
  SDL_SetWindowPosition(window_.get(), inside.x - frame_.left + known.left, inside.y - frame_.top + known.top);
}

// A still picture is not drawn again: only what the window system lost, a change or motion is.
void Window::Draw(bool always) {
  if (!painter_.Paint(always)) return;
  SDL_RenderPresent(renderer_.get());
  if (!std::exchange(has_drawn_, true)) platform_.log.Write("The first frame is drawn");
}

// Tells whoever works on a scene where things are and what they are called, whenever the pointer is at rest, and
// what the game was given of the buttons. A press or a release is told once the game has gone on past it, after what
// the pointer is on since, so that whoever waits for it then reads what the press changed there (a lock, say).
void Window::LogPointer() {
  LogHover();
  while (!buttons_.empty() && buttons_.front().first < ticks_) {
    platform_.log.Write(buttons_.front().second);
    buttons_.pop_front();
  }
}

void Window::LogHover() {
  const Vec2 pos = platform_.pointer.Pos();
  const ObjectRef hovered = platform_.pointer.Hovered();
  if (std::exchange(pointer_pos_, pos) != pos) return logged_hover_.reset();
  if (std::exchange(logged_hover_, hovered) == hovered) return;
  platform_.log.Write("The pointer is at ", std::floor(pos.x), " ", std::floor(pos.y), " on ",
                      hovered ? hovered->name : "nothing");
}

}  // namespace

void RunInWindow(Platform& platform, const char* title, const Callback& launch) {
  Window window(platform, title);
  Call(launch);
  window.Run();
}

std::string ProgramFolder() {
  const SdlHandle<char, SDL_free> path(SDL_GetBasePath());
  return path ? path.get() : ".";
}

}  // namespace curio
