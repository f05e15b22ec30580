#pragma once

// The messages that the platform sends, and the commands that it is sent.

#include <string>

namespace curio::msg {

struct ApplicationClosing {};
struct ApplicationPaused {};
struct ApplicationResumed {};
struct ApplicationUnpaused {};
struct LayoutChanged {};
struct LoadingComplete {};
struct BackKey {};
struct PauseShow {};
struct PauseHide {};
struct GotoMainMenu {};
struct FullHideWait {};
struct FullBack {};
struct ConnectionRestored {};

// Neither flag is set when the change was refused.
struct ScreenModeToggled {
  bool fullscreen = false;
  bool widescreen = false;
};

struct ScriptErrorReport {
  std::string what;
};

struct Subtitle {
  bool show = false;
  std::string text_id;
};

// Developer builds only.
struct DeveloperKey {
  int code = 0;
};
struct PanelKey {
  int code = 0;
};
struct AltF1 {};
struct TakeScreenshot {
  std::string name;
};
struct ScreenshotSaved {
  std::string path;
};

// Commands.
struct PinchZoom {
  bool enabled = false;
};
struct ResetSceneZoom {};
struct LoadingScreenAllowed {
  bool visible = false;
};
struct LevelLoaded {};

}  // namespace curio::msg
