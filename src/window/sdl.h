/*
 * Ties SDL objects to unique_ptr handles that destroy them, and turns a null result from SDL into
 * an exception.
 */
#pragma once

// Owning handles for SDL's objects.

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace curio {

template <auto DESTROY>
struct SdlDeleter {
  // unique_ptr does not call this for null, so an empty handle destroys nothing.
  void operator()(auto* object) const { DESTROY(object); }
};

template <class T, auto DESTROY>
using SdlHandle = std::unique_ptr<T, SdlDeleter<DESTROY>>;

using SurfaceHandle = SdlHandle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = SdlHandle<SDL_Texture, SDL_DestroyTexture>;
using RendererHandle = SdlHandle<SDL_Renderer, SDL_DestroyRenderer>;

[[noreturn]] inline void ThrowSdlError(const std::string& doing) {
  throw std::runtime_error("cannot " + doing + ": " + SDL_GetError());
}

template <class T>
T* Checked(T* made, const std::string& doing) {
  // Only tests the pointer and takes no ownership; the caller wraps the result in a handle.
  if (!made) ThrowSdlError(doing);
  return made;
}

// Transparent, with one Uint32 for each pixel.
inline SurfaceHandle MakeSurface(int width, int height) {
  return SurfaceHandle(
      Checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), "make a picture"));
}

inline Uint32* PixelRow(const SDL_Surface& surface, int y) {
  // The pitch counts bytes and may include padding, hence the division: with a pitch of 400, row 3
  // starts 300 pixels in.
  return static_cast<Uint32*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch / 4;
}

}  // namespace curio
