#include "levels/kit/plain_items.h"

#include "framework/core/chapter_loader.h"
#include "framework/rules/touch.h"
#include "platform/format.h"

namespace curio {

// The films of its scene that the chapter's entry lists are doubled as it loads, as a module with close-ups doubles
// its own.
void PlainItems::Init() { world.port.VideoResizeInRoom(Cat(world.chapter.Level(), "_inv")); }

}  // namespace curio
