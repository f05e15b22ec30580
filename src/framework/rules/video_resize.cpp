// The films that ship at half their size, and how Touch doubles them. Each chapter lists its own.

#include "framework/core/game.h"
#include "framework/rules/touch.h"

namespace curio {

// A replay is a module of one chapter played in another, so every chapter's films are looked through.
void Touch::VideoResizeInRoom(std::string_view room) {
  for (const ChapterEntry& chapter : world.game.modules.chapters) {
    for (const FilmToEnlarge& film : chapter.films) {
      if (film.owner != room) continue;
      const ObjectRef video = Object(film.video);
      if (video && film.Enlarges(video->scale.x)) {
        video.Scale(video->scale * 2).DrawOffset(video->draw_offset / 2);
      }
    }
  }
}

}  // namespace curio
