#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace curio {
namespace {

class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(number_);
  }

  bool IsOpen() const { return number_ >= 0; }
  bool Sync() const { return fsync(number_) == 0; }
  // Waits for whoever holds the lock, and keeps it until this is closed.
  void Lock() const { flock(number_, LOCK_EX); }

  std::optional<std::string> ReadAll() const {
    std::string content;
    std::array<char, 16384> block;
    while (const ssize_t count = read(number_, block.data(), block.size())) {
      if (count < 0 && errno != EINTR) return std::nullopt;
      if (count > 0) content.append(block.data(), count);
    }
    return content;
  }

  bool WriteAll(std::string_view content) const {
    while (!content.empty()) {
      const ssize_t count = write(number_, content.data(), content.size());
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) content.remove_prefix(count);
    }
    return true;
  }

 private:
  int number_;
};

std::string Environment(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value && *value == '/' ? value : fallback;
}

std::string Home() { return Environment("HOME", "."); }

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  const Descriptor file(path, O_RDONLY);
  return file.IsOpen() ? file.ReadAll() : std::nullopt;
}

namespace {

void Replace(const std::string& path, std::string_view content, bool unless_same) {
  const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
  std::filesystem::create_directories(folder);

  // The draft always has the same name, so a killed save leaves nothing to pile up. Two running games take turns.
  const Descriptor open_folder(folder, O_RDONLY | O_DIRECTORY);
  open_folder.Lock();
  const std::string draft = path + ".draft";
  if (unless_same && ReadFile(path) == content) {
    unlink(draft.c_str());
    return;
  }
  const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  if (!file.IsOpen() || !file.WriteAll(content) || !file.Sync() || rename(draft.c_str(), path.c_str()) != 0) {
    const int reason = errno;
    unlink(draft.c_str());
    throw std::system_error(reason, std::generic_category(), path);
  }
  // Makes the rename itself last. Not every file system can, and either file is whole.
  open_folder.Sync();
}

}  // namespace

void ReplaceFile(const std::string& path, std::string_view content) { Replace(path, content, false); }

void UpdateFile(const std::string& path, std::string_view content) { Replace(path, content, true); }

std::string DefaultProfileFolder() { return Environment("XDG_DATA_HOME", Home() + "/.local/share") + "/curio"; }

std::string DefaultDocumentsFolder() { return Environment("XDG_DOCUMENTS_DIR", Home() + "/Documents") + "/Curio"; }

}  // namespace curio
