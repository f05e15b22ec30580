#include "window/screenshot.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

#include "platform/deferred.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "window/scene_painter.h"

namespace curio {
namespace {

namespace fs = std::filesystem;

// Whatever the name, the file lies in the folder and replaces no other.
std::string FreeFile(const fs::path& folder, std::string name) {
  if (name.ends_with(".png")) name.resize(name.size() - 4);
  std::ranges::replace_if(
      name, [](unsigned char c) { return !std::isalnum(c) && c != '-'; }, '_');
  if (name.empty()) name = "screenshot";
  fs::path file = folder / (name + ".png");
  for (int number = 2; fs::exists(file); ++number) file = folder / Cat(name, "_", number, ".png");
  return file;
}

void Answer(Platform& platform, const std::string& folder, const std::string& name) {
  std::string file;
  try {
    fs::create_directories(folder);
    file = FreeFile(folder, name);
    SaveScreenshot(platform, file);
  } catch (const std::runtime_error& error) {
    platform.log.Error("screenshot: ", error.what());
    file.clear();
  }
  // Whoever asked may be holding the game still, so a failure is answered too, with no path.
  platform.deferred.Post([&platform, file] { platform.bus.Send(msg::ScreenshotSaved{file}); });
}

}  // namespace

void SaveScreenshot(Platform& platform, const std::string& file) {
  const auto [width, height] = platform.display.AppSize();
  const SurfaceHandle screen(
      Checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), "make a picture"));
  const RendererHandle renderer(Checked(SDL_CreateSoftwareRenderer(screen.get()), "draw in memory"));
  ScenePainter painter(platform, *renderer);
  painter.Paint();
  SDL_RenderFlush(renderer.get());
  if (IMG_SavePNG(screen.get(), file.c_str()) != 0) ThrowSdlError("write " + file);
}

void ServeScreenshots(Platform& platform, const std::string& folder) {
  platform.bus.Subscribe<msg::TakeScreenshot>(
      &platform.display,
      [&platform, folder](const msg::TakeScreenshot& request) { Answer(platform, folder, request.name); },
      Lifetime::Application);
}

}  // namespace curio
