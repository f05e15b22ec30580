#pragma once

// Reading and writing whole files, and the user's standard folders.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace curio {

std::optional<std::string> ReadFile(const std::string& path);
// For a file of the player's own folder: only a regular file is read, so that a named pipe or a device cannot hold the
// game up, a symbolic link is not followed, and a file larger than `max_size` is not read at all. What stood in the
// way goes to `problem`.
std::optional<std::string> ReadOwnFile(const std::string& path, std::size_t max_size, std::string& problem);

// Makes the folder if need be, writes a new file, syncs it and renames it over `path`. On a failure it throws
// std::system_error, and what was at `path` is still whole.
void ReplaceFile(const std::string& path, std::string_view content);
// The same, except that a file that holds `content` already is left as it is, which spares the syncs. Only a draft
// that a broken-off save left behind is cleared away.
void UpdateFile(const std::string& path, std::string_view content);

// Holds a folder for as long as it lives, so that only one running game writes there: a lock on the folder itself,
// or on a file in it where the folder cannot be locked, taken without waiting. The system lets go of it however the
// process ends, so a game that was killed leaves nothing stale behind.
class FolderLock {
 public:
  static constexpr char FILE_NAME[] = "lock";

  // No folder holds nothing. A folder where neither can be locked counts as free.
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // True when another game, in this process or another, holds the folder.
  bool HeldElsewhere() const { return held_elsewhere_; }

 private:
  // Locks what the descriptor opens, or closes it: true when it is locked here or elsewhere.
  bool Take(int descriptor);

  int descriptor_ = -1;
  bool held_elsewhere_ = false;
};

// Where a player's profiles and settings belong, and where saved pictures and music go.
std::string DefaultProfileFolder();
std::string DefaultDocumentsFolder();

}  // namespace curio
