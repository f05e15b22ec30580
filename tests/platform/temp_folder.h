/*
 * Gives a test a directory of its own under the system's temporary one, reads and writes files in
 * it by name, and deletes it with all its content at the end.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/files.h"

namespace curio {

// A folder that lasts as long as one test.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp overwrites the X's inside path_, which from then on is the real folder's name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
  }
  // A copy's destructor would delete the folder while the other still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() { std::filesystem::remove_all(path_); }

  const std::string& Path() const { return path_; }
  std::string Path(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, std::string_view content) const { ReplaceFile(Path(name), content); }
  std::optional<std::string> Read(const std::string& name) const { return ReadFile(Path(name)); }

  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) {
      // Names are relative, such as "a/b.txt"; folders themselves are not listed.
      if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(path_));
    }
    return names;
  }

 private:
  std::string path_ = std::filesystem::temp_directory_path() / "curio-XXXXXX";
};

}  // namespace curio
