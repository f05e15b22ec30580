#pragma once

#include <functional>
#include <list>
#include <string>
#include <unordered_map>

#include "window/sdl.h"

namespace curio {

// Keeps the textures that were drawn most recently, within a budget of memory.
class TextureCache {
 public:
  struct Texture {
    TextureHandle handle;  // null when the picture could not be made
    int width = 0;
    int height = 0;
  };

  TextureCache(SDL_Renderer& renderer, size_t budget_bytes) : renderer_(renderer), budget_(budget_bytes) {}

  // Calls `make` only when the key is new. The answer holds until the next Trim or Clear.
  const Texture& Get(const std::string& key, const std::function<SurfaceHandle()>& make);
  // Call between frames.
  void Trim();
  // Before the Trim of a frame: drops what the frame before did not ask for.
  void ReleaseUnused();
  void Clear();
  // How many textures it has made so far.
  size_t Made() const { return made_; }

 private:
  struct Entry {
    std::string key;
    Texture texture;
    unsigned frame = 0;  // the last in which it was asked for

    size_t Bytes() const;
  };

  SDL_Renderer& renderer_;
  size_t budget_;
  size_t bytes_ = 0;
  unsigned frame_ = 0;
  size_t made_ = 0;
  std::list<Entry> entries_;  // the latest used comes first
  std::unordered_map<std::string_view, std::list<Entry>::iterator> by_key_;
};

}  // namespace curio
