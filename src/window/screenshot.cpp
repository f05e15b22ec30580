#include "window/screenshot.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/deferred.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "window/scene_painter.h"

namespace curio {
namespace {

constexpr char FOLDER_NAME[] = "screenshots";

// Whatever the name, the file lies in the folder and replaces no other.
std::string FreeName(const Folder& folder, std::string name) {
  if (name.ends_with(".png")) name.resize(name.size() - 4);
  std::ranges::replace_if(
      name, [](unsigned char c) { return !std::isalnum(c) && c != '-'; }, '_');
  if (name.empty()) name = "screenshot";
  std::string file = name + ".png";
  for (int number = 2;; ++number) {
    const Found found = folder.Look(file);
    if (found == Found::Gone) return file;
    // The disk failed to tell: the name may be another picture's.
    if (found == Found::Unknown) throw std::runtime_error(Cat("cannot look up ", folder.Path(file)));
    file = Cat(name, "_", number, ".png");
  }
}

SurfaceHandle Draw(Platform& platform) {
  const auto [width, height] = platform.display.AppSize();
  SurfaceHandle screen(
      Checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), "make a picture"));
  const RendererHandle renderer(Checked(SDL_CreateSoftwareRenderer(screen.get()), "draw in memory"));
  ScenePainter painter(platform, *renderer);
  painter.Paint();
  SDL_RenderFlush(renderer.get());
  return screen;
}

// What a stream is given to write, gathered in memory.
struct Gathered {
  std::string bytes;
  std::size_t at = 0;

  static Gathered& Of(SDL_RWops* stream) { return *static_cast<Gathered*>(stream->hidden.unknown.data1); }

  static Sint64 Size(SDL_RWops* stream) { return static_cast<Sint64>(Of(stream).bytes.size()); }
  static Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence) {
    Gathered& gathered = Of(stream);
    const std::size_t from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? gathered.at : gathered.bytes.size();
    if (offset < -static_cast<Sint64>(from)) return SDL_SetError("seek before the start");
    gathered.at = static_cast<std::size_t>(static_cast<Sint64>(from) + offset);
    return static_cast<Sint64>(gathered.at);
  }
  static std::size_t Read(SDL_RWops*, void*, std::size_t, std::size_t) { return 0; }
  static std::size_t Write(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    Gathered& gathered = Of(stream);
    const std::size_t length = size * count;
    if (gathered.bytes.size() < gathered.at + length) gathered.bytes.resize(gathered.at + length);
    std::copy_n(static_cast<const char*>(data), length, gathered.bytes.begin() + gathered.at);
    gathered.at += length;
    return count;
  }
  static int Close(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
  }
};

// The picture as a PNG file holds it, to be written as any other file of the profiles' folder is.
std::string Png(SDL_Surface& picture) {
  Gathered gathered;
  SDL_RWops* const stream = Checked(SDL_AllocRW(), "make a picture");
  *stream = SDL_RWops{.size = Gathered::Size,
                      .seek = Gathered::Seek,
                      .read = Gathered::Read,
                      .write = Gathered::Write,
                      .close = Gathered::Close,
                      .type = SDL_RWOPS_UNKNOWN};
  stream->hidden.unknown.data1 = &gathered;
  if (IMG_SavePNG_RW(&picture, stream, 1) != 0) ThrowSdlError("make a picture");
  return std::move(gathered.bytes);
}

// Into the profiles' folder as it was opened, never through its path or a link in place of the screenshots' folder.
void Answer(Platform& platform, const Folder& holder, const std::string& name) {
  std::string file;
  try {
    if (holder.Path().empty()) throw std::runtime_error("the profiles are kept in memory only");
    const Folder folder = holder.Inner(FOLDER_NAME);
    const std::string free = FreeName(folder, name);
    folder.Replace(free, Png(*Draw(platform)));
    file = folder.Path(free);
  } catch (const std::runtime_error& error) {
    platform.log.Error("screenshot: ", error.what());
    file.clear();
  }
  // Whoever asked may be holding the game still, so a failure is answered too, with no path.
  platform.deferred.Post([&platform, file] { platform.bus.Send(msg::ScreenshotSaved{file}); });
}

}  // namespace

void SaveScreenshot(Platform& platform, const std::string& file) {
  if (IMG_SavePNG(Draw(platform).get(), file.c_str()) != 0) ThrowSdlError("write " + file);
}

void ServeScreenshots(Platform& platform, const Folder& folder) {
  platform.bus.Subscribe<msg::TakeScreenshot>(
      &platform.display,
      [&platform, folder](const msg::TakeScreenshot& request) { Answer(platform, folder, request.name); },
      Lifetime::Application);
}

}  // namespace curio
