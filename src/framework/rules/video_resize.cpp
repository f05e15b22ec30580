// The films that ship at half their size, and how Touch doubles them. Each chapter lists its own.

#include <cmath>

#include "framework/core/game.h"
#include "framework/rules/touch.h"

namespace curio {
namespace {

// Scene files round a fraction as they please, so only its first decimal counts.
bool HasListedScale(double scale, double listed) {
  constexpr double EPSILON = 1e-13;
  constexpr double PLAIN = 1;
  if (listed == PLAIN) return std::abs(scale - PLAIN) < EPSILON;
  return std::floor(scale * 10 + EPSILON) == std::floor(listed * 10);
}

}  // namespace

// A replay is a module of one chapter played in another, so every chapter's films are looked through.
void Touch::VideoResizeInRoom(std::string_view room) {
  for (const ChapterEntry& chapter : world.game.modules.chapters) {
    for (const FilmToEnlarge& film : chapter.films) {
      if (film.owner != room) continue;
      const ObjectRef video = Object(film.video);
      if (video && HasListedScale(video->scale.x, film.scale)) {
        video.Scale(video->scale * 2).DrawOffset(video->draw_offset / 2);
      }
    }
  }
}

}  // namespace curio
