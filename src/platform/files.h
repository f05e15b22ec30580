#pragma once

// Reading and writing whole files, and the user's standard folders.

#include <optional>
#include <string>
#include <string_view>

namespace curio {

std::optional<std::string> ReadFile(const std::string& path);

// Makes the folder if need be, writes a new file, syncs it and renames it over `path`. On a failure it throws
// std::system_error, and what was at `path` is still whole.
void ReplaceFile(const std::string& path, std::string_view content);
// The same, except that a file that holds `content` already is left as it is, which spares the syncs. Only a draft
// that a broken-off save left behind is cleared away.
void UpdateFile(const std::string& path, std::string_view content);

// Where a player's profiles and settings belong, and where saved pictures and music go.
std::string DefaultProfileFolder();
std::string DefaultDocumentsFolder();

}  // namespace curio
