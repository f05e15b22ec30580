/*
 * Maps the game's resource paths to paths on disk, then finds, reads and lists files through that
 * mapping. Resolve works on the text alone and never looks at the disk; Find, Read and List all go
 * through it, so mounts and refused paths count the same for each. Mounts are tried in the order
 * they were added, and the first matching prefix wins.
 */
#include "platform/assets.h"

#include <algorithm>
#include <filesystem>

#include "platform/files.h"
#include "platform/format.h"
#include "platform/load_error.h"

namespace curio {
namespace {

namespace fs = std::filesystem;

bool IsFile(const std::string& path) {
  // With an error code, a failed query yields false instead of throwing.
  std::error_code error;
  return fs::is_regular_file(path, error);
}

}  // namespace

Assets::Assets(std::string folder) : folder_(std::move(folder)) {}

void Assets::Mount(std::string_view prefix, std::string folder) {
  // The added slash makes the prefix end at a whole step: "assets/levels/attic" does not catch
  // "assets/levels/attic2/door".
  mounts_.emplace_back(Cat(prefix, '/'), std::move(folder));
}

std::optional<std::string> Assets::Resolve(std::string_view resource) const {
  if (resource.empty() || resource.starts_with('/') || resource.find('\0') != resource.npos) return std::nullopt;
  std::vector<std::string> steps = Split(resource, '/');
  // Only a whole step of ".." is refused; a name such as "a..b" passes.
  if (std::ranges::count(steps, "..") > 0) return std::nullopt;
  for (const auto& [prefix, folder] : mounts_) {
    if (resource.starts_with(prefix)) return Cat(folder, '/', resource.substr(prefix.size()));
  }
  // Mounts were matched with "assets/" still in place. With the folder "data",
  // "assets/levels/menu/logo" becomes "data/levels/menu/logo".
  if (steps.front() == "assets") steps.erase(steps.begin());
  return Cat(folder_, '/', Join(steps, "/"));
}

std::optional<std::string> Assets::Find(std::string_view resource,
                                        std::initializer_list<std::string_view> extensions) const {
  const auto path = Resolve(resource);
  if (!path || IsFile(*path)) return path;
  for (const std::string_view extension : extensions) {
    // The extension is appended, not swapped: "logo" is tried as "logo.png".
    if (std::string file = Cat(*path, extension); IsFile(file)) return file;
  }
  return std::nullopt;
}

std::string Assets::Read(std::string_view resource) const {
  const auto path = Resolve(resource);
  auto content = path ? ReadFile(*path) : std::nullopt;
  if (!content) throw LoadError(path.value_or(std::string(resource)), "cannot be read");
  return std::move(*content);
}

// A folder mounted inside this one lists its own files in place of what lies there on disk, as a read finds them.
std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) const {
  std::vector<std::string> resources;
  const auto add = [&](const std::string& resource_folder, const std::string& root) {
    std::error_code missing;
    // A root that does not exist gives an end iterator through the error code, and so no entries.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, missing)) {
      if (entry.path().extension() != extension || !entry.is_regular_file()) continue;
      std::string resource = fs::path(resource_folder) / entry.path().lexically_relative(root);
      // A file that a mount hides resolves to another path and is left out.
      if (Resolve(resource) == entry.path().string()) resources.push_back(std::move(resource));
    }
  };
  const auto root = Resolve(folder);
  if (!root) return resources;
  add(std::string(folder), *root);
  for (const auto& [prefix, mounted] : mounts_) {
    if (prefix.starts_with(Cat(folder, '/'))) add(prefix, mounted);
  }
  std::ranges::sort(resources);
  // unique drops only neighbouring duplicates, so the sort has to come first.
  resources.erase(std::ranges::unique(resources).begin(), resources.end());
  return resources;
}

}  // namespace curio
