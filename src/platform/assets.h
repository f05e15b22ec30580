#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace curio {

// The asset folder. The game names its files by resource paths such as "assets/levels/menu/logo", whose leading
// "assets/" stands for this folder wherever it is. A path that would leave the folder names nothing.
class Assets {
 public:
  explicit Assets(std::string folder = "assets");

  const std::string& Folder() const { return folder_; }

  // Makes the resources under `prefix` ("assets/levels/attic") come from another folder.
  void Mount(std::string_view prefix, std::string folder);

  // Where the resource would be on disk, whether or not it is there.
  std::optional<std::string> Resolve(std::string_view resource) const;
  // The file on disk with the resource's own name, or else with the first of the extensions (".png") that exists.
  std::optional<std::string> Find(std::string_view resource,
                                  std::initializer_list<std::string_view> extensions = {}) const;
  bool Exists(std::string_view resource) const { return Find(resource).has_value(); }

  // Throws LoadError when the file cannot be read.
  std::string Read(std::string_view resource) const;
  // The resource paths of the files with that extension anywhere under a folder, sorted.
  std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

 private:
  std::string folder_;
  std::vector<std::pair<std::string, std::string>> mounts_;
};

}  // namespace curio
