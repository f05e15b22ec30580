#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/format.h"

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

  // Null for anything but a regular file.
  std::optional<off_t> RegularSize() const {
    struct stat status {};
    if (fstat(number_, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_size;
  }

  // Reads at most one byte beyond `limit`, so that a file that grows meanwhile is still found too large.
  std::optional<std::string> ReadAll(std::size_t limit) const {
    std::string content;
    std::array<char, 16384> block;
    while (content.size() <= limit) {
      const std::size_t wanted = std::min(block.size(), limit - content.size() + 1);
      const ssize_t count = read(number_, block.data(), wanted);
      if (count == 0) break;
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
  return file.IsOpen() ? file.ReadAll(std::numeric_limits<std::size_t>::max() - 1) : std::nullopt;
}

std::optional<std::string> ReadOwnFile(const std::string& path, std::size_t max_size, std::string& problem) {
  const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
  if (!file.IsOpen()) {
    problem = errno == ELOOP ? "it is a symbolic link" : std::generic_category().message(errno);
    return std::nullopt;
  }
  const std::optional<off_t> size = file.RegularSize();
  if (!size) {
    problem = "it is not a regular file";
    return std::nullopt;
  }
  const auto too_large = [&] {
    problem = Cat("it is larger than ", max_size, " bytes");
    return std::nullopt;
  };
  if (static_cast<std::uintmax_t>(*size) > max_size) return too_large();
  std::optional<std::string> content = file.ReadAll(max_size);
  if (!content) {
    problem = std::generic_category().message(errno);
  } else if (content->size() > max_size) {
    return too_large();
  }
  return content;
}

namespace {

void Replace(const std::string& path, std::string_view content, bool unless_same) {
  const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
  std::filesystem::create_directories(folder);

  // The draft always has the same name, so a killed save leaves nothing to pile up. No other game writes here
  // meanwhile: a running game holds its folder (FolderLock).
  const Descriptor open_folder(folder, O_RDONLY | O_DIRECTORY);
  const std::string draft = path + ".draft";
  std::string ignored;
  if (unless_same && ReadOwnFile(path, content.size(), ignored) == content) {
    unlink(draft.c_str());
    return;
  }
  // Not blocking, so that a pipe left in the way fails the save instead of holding the game up.
  const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK);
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

FolderLock::FolderLock(const std::string& folder) {
  if (folder.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The folder itself, which no one can take away from under a running game as they could a file in it. Reading is
  // all that opening it needs, so a folder that this user may only read is held as well.
  if (Take(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))) return;
  // A folder that this user may write to but not list cannot be opened, and a network file system locks only what is
  // open for writing, which a folder never is: there a file in it is locked, as every game that meets the same does.
  const std::string path = Cat(folder, '/', FILE_NAME);
  const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int file = open(path.c_str(), O_RDWR | O_CREAT | flags, 0666);
  if (file < 0) file = open(path.c_str(), O_RDONLY | flags);
  Take(file);
}

bool FolderLock::Take(int descriptor) {
  if (descriptor < 0) return false;
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
    descriptor_ = descriptor;
    return true;
  }
  held_elsewhere_ = errno == EWOULDBLOCK;
  close(descriptor);
  return held_elsewhere_;
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::string DefaultProfileFolder() { return Environment("XDG_DATA_HOME", Home() + "/.local/share") + "/curio"; }

std::string DefaultDocumentsFolder() { return Environment("XDG_DOCUMENTS_DIR", Home() + "/Documents") + "/Curio"; }

}  // namespace curio
