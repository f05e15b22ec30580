/*
 * Holds textures in a list ordered by use, with a map from each key to its place in the list. Get
 * may go over the budget; only Trim enforces it, so references stay good while a frame is drawn.
 */
#include "window/texture_cache.h"

namespace curio {
namespace {

// What a driver spends on a texture however small it is.
constexpr size_t OVERHEAD_BYTES = 4096;

}  // namespace

size_t TextureCache::Entry::Bytes() const { return OVERHEAD_BYTES + size_t{4} * texture.width * texture.height; }

const TextureCache::Texture& TextureCache::Get(const std::string& key, const std::function<SurfaceHandle()>& make) {
  if (const auto found = by_key_.find(key); found != by_key_.end()) {
    // Moves the entry without copying it, so the iterator and the key that the map views stay
    // valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    found->second->frame = frame_;
    return found->second->texture;
  }
  Texture texture;
  ++made_;
  if (const SurfaceHandle surface = make()) {
    texture = {TextureHandle(SDL_CreateTextureFromSurface(&renderer_, surface.get())), surface->w, surface->h};
    if (texture.handle) SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
  }
  // A failed picture is stored as well, so it is not made again on each request.
  const Entry& entry = entries_.emplace_front(Entry{key, std::move(texture), frame_});
  by_key_[entry.key] = entries_.begin();
  bytes_ += entry.Bytes();
  return entry.texture;
}

void TextureCache::Trim() {
  ++frame_;
  while (bytes_ > budget_) {
    bytes_ -= entries_.back().Bytes();
    // The map's key is a view of the entry's own string, so it must go before the entry does.
    by_key_.erase(entries_.back().key);
    entries_.pop_back();
  }
}

void TextureCache::ReleaseUnused() {
  // The latest used come first, so what is left over lies at the back.
  while (!entries_.empty() && entries_.back().frame < frame_) {
    bytes_ -= entries_.back().Bytes();
    by_key_.erase(entries_.back().key);
    entries_.pop_back();
  }
}

void TextureCache::Clear() {
  by_key_.clear();
  entries_.clear();
  bytes_ = 0;
}

}  // namespace curio
