#pragma once

namespace curio {

// Whether this game may write its folder, or another running game holds it, or nothing in it can be read, or this game
// could not lock it. A shared folder is read, but nothing in it is ever written, renamed or removed: what this game
// saves lasts in memory until it closes. An unreadable one is used as a shared one, so that no save can take the place
// of what could not be read; so is an unlocked one, as another game may be writing there.
enum class FolderUse { Own, Shared, Unreadable, Unlocked };

}  // namespace curio
