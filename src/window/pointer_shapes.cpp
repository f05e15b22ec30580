/*
 * Update makes a cursor the first time that a choice comes up, keeps it in cursors_ and hands it
 * to SDL only when the choice differs from the last one shown. An empty handle stands for no
 * pointer at all.
 */
#include "window/pointer_shapes.h"

#include <SDL_image.h>

#include "platform/assets.h"
#include "platform/display.h"
#include "platform/platform.h"

namespace curio {
namespace {

SDL_SystemCursor Nearest(SystemCursor shape) {
  switch (shape) {
    case SystemCursor::Hand: return SDL_SYSTEM_CURSOR_HAND;
    case SystemCursor::Help: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case SystemCursor::FourWay: return SDL_SYSTEM_CURSOR_SIZEALL;
    case SystemCursor::UpArrow: return SDL_SYSTEM_CURSOR_SIZENS;
    default: return SDL_SYSTEM_CURSOR_ARROW;
  }
}

}  // namespace

void PointerShapes::Update() {
  const Display& display = platform_.display;
  const auto [entry, is_new] = cursors_.try_emplace({display.Cursor(), display.UsesSystemCursor()});
  Cursor& cursor = entry->second;
  if (is_new) cursor = Make(display.CurrentCursorImage(), display.UsesSystemCursor());
  // Comparing addresses works because a std::map does not move its entries. shown_ starts as null,
  // so the first call gets past this.
  if (std::exchange(shown_, &cursor) == &cursor) return;
  SDL_ShowCursor(cursor ? SDL_ENABLE : SDL_DISABLE);
  if (cursor) SDL_SetCursor(cursor.get());
}

PointerShapes::Cursor PointerShapes::Make(const CursorImage& image, bool use_system) const {
  if (const auto file = platform_.assets.Find(image.path, {".png", ".svg"}); file && !use_system) {
    const SurfaceHandle picture(IMG_Load(file->c_str()));
    // The hot spot is the middle of the picture. A file that does not load falls through to the
    // system's shapes.
    if (picture) return Cursor(SDL_CreateColorCursor(picture.get(), picture->w / 2, picture->h / 2));
  }
  return Cursor(image.system == SystemCursor::None ? nullptr : SDL_CreateSystemCursor(Nearest(image.system)));
}

}  // namespace curio
