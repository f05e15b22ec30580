#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/format.h"

namespace curio {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  // Relative to the folder that `at` opens.
  Descriptor(int at, const std::string& name, int flags) : number_(openat(at, name.c_str(), flags | O_CLOEXEC, 0666)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(number_);
  }

  bool IsOpen() const { return number_ >= 0; }
  bool Sync() const { return fsync(number_) == 0; }

  // Null for anything but a regular file, and where the disk fails to tell (errno is EIO then).
  std::optional<off_t> RegularSize() const {
    struct stat status {};
    if (fstat(number_, &status) != 0) return std::nullopt;
    if (!S_ISREG(status.st_mode)) {
      errno = 0;
      return std::nullopt;
    }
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

// Only an I/O error is the disk's failure to read, and only a refused right keeps this user from a file that is there
// to read: any other error says what stands there.
void Failed(ReadProblem& problem, int error) {
  problem = {std::generic_category().message(error), error == EIO, error == EACCES, error == ENOENT};
}

std::optional<std::string> ReadOwn(int at, const std::string& name, std::size_t max_size, ReadProblem& problem) {
  const Descriptor file(at, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
  if (!file.IsOpen()) {
    if (errno == ELOOP) {
      problem = {"it is a symbolic link"};
    } else {
      Failed(problem, errno);
    }
    return std::nullopt;
  }
  const std::optional<off_t> size = file.RegularSize();
  if (!size) {
    if (errno == EIO) {
      Failed(problem, errno);
    } else {
      problem = {"it is not a regular file"};
    }
    return std::nullopt;
  }
  const auto too_large = [&] {
    problem = {Cat("it is larger than ", max_size, " bytes")};
    return std::nullopt;
  };
  if (static_cast<std::uintmax_t>(*size) > max_size) return too_large();
  std::optional<std::string> content = file.ReadAll(max_size);
  if (!content) {
    Failed(problem, errno);
  } else if (content->size() > max_size) {
    return too_large();
  }
  return content;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  const Descriptor file(AT_FDCWD, path, O_RDONLY);
  return file.IsOpen() ? file.ReadAll(std::numeric_limits<std::size_t>::max() - 1) : std::nullopt;
}

std::optional<std::string> ReadOwnFile(const std::string& path, std::size_t max_size, ReadProblem& problem) {
  return ReadOwn(AT_FDCWD, path, max_size, problem);
}

void ReplaceFile(const std::string& path, std::string_view content) {
  const std::filesystem::path absolute = std::filesystem::absolute(path);
  Folder(absolute.parent_path()).Replace(absolute.filename(), content);
}

Folder::Folder(std::string path) : path_(std::move(path)) {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::create_directories(path_, ignored);
  descriptor_ = open(path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) error_ = errno;
}

Folder::Folder(const Folder& other) : path_(other.path_), error_(other.error_) {
  if (other.descriptor_ < 0) return;
  descriptor_ = fcntl(other.descriptor_, F_DUPFD_CLOEXEC, 0);
  if (descriptor_ < 0) error_ = errno;
}

Folder::Folder(Folder&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)), error_(other.error_) {}

Folder::~Folder() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::string Folder::Path(std::string_view name) const { return Cat(path_, '/', name); }

Folder Folder::Inner(const std::string& name) const {
  Folder inner;
  inner.error_ = error_;
  if (!path_.empty()) inner.path_ = Path(name);
  if (descriptor_ < 0) return inner;
  mkdirat(descriptor_, name.c_str(), 0777);
  inner.descriptor_ = openat(descriptor_, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (inner.descriptor_ < 0) inner.error_ = errno;
  return inner;
}

Found Folder::Look(const std::string& name) const {
  if (descriptor_ < 0) return Found::Gone;
  struct stat status {};
  if (fstatat(descriptor_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) return Found::There;
  return errno == ENOENT || errno == ENOTDIR ? Found::Gone : Found::Unknown;
}

std::optional<std::vector<std::string>> Folder::Names(bool* io_error) const {
  const auto failed = [io_error] {
    if (io_error && errno == EIO) *io_error = true;
    return std::nullopt;
  };
  // A folder that was never opened tried no call here: what errno holds is another's.
  if (descriptor_ < 0) return std::nullopt;
  const int itself = OpenItself();
  if (itself < 0) return failed();
  DIR* const listing = fdopendir(itself);
  if (!listing) {
    failed();
    close(itself);
    return std::nullopt;
  }
  std::vector<std::string> names;
  errno = 0;
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  const bool complete = errno == 0;
  if (!complete) failed();
  closedir(listing);
  if (!complete) return std::nullopt;
  return names;
}

std::error_code Folder::Unreadable() const {
  if (path_.empty()) return {};
  if (descriptor_ < 0) {
    if (error_ == ENOENT || error_ == ENOTDIR) return {};
    return {error_, std::generic_category()};
  }
  // A look-up in the folder needs the right to search it, which listing it does not.
  struct stat status {};
  if (fstatat(descriptor_, ".", &status, 0) != 0) return {errno, std::generic_category()};
  return {};
}

std::optional<std::string> Folder::Read(const std::string& name, std::size_t max_size, ReadProblem& problem) const {
  if (descriptor_ < 0) {
    problem = {std::generic_category().message(error_)};
    return std::nullopt;
  }
  return ReadOwn(descriptor_, name, max_size, problem);
}

void Folder::Replace(const std::string& name, std::string_view content) const { Write(name, content, false); }

bool Folder::Update(const std::string& name, std::string_view content) const { return Write(name, content, true); }

bool Folder::Write(const std::string& name, std::string_view content, bool unless_same) const {
  if (descriptor_ < 0) throw std::system_error(error_, std::generic_category(), Path(name));
  // The draft always has the same name, so a killed save leaves nothing to pile up. No other game writes here
  // meanwhile: a running game holds its folder (FolderLock).
  const std::string draft = name + ".draft";
  ReadProblem ignored;
  if (unless_same && Read(name, content.size(), ignored) == content) {
    unlinkat(descriptor_, draft.c_str(), 0);
    return false;
  }
  // Whatever a broken-off save or someone else left under the draft's name goes first and is never written into: it
  // may be a pipe that would hold the game up, or another name of a file elsewhere.
  unlinkat(descriptor_, draft.c_str(), 0);
  const Descriptor file(descriptor_, draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  if (!file.IsOpen() || !file.WriteAll(content) || !file.Sync() ||
      renameat(descriptor_, draft.c_str(), descriptor_, name.c_str()) != 0) {
    const int reason = errno;
    unlinkat(descriptor_, draft.c_str(), 0);
    throw std::system_error(reason, std::generic_category(), Path(name));
  }
  // Makes the rename itself last. Not every file system can, nor can a folder that this user may not list, and either
  // file is whole.
  Descriptor(OpenItself()).Sync();
  return true;
}

std::error_code Folder::Rename(const std::string& name, const std::string& new_name) const {
  if (descriptor_ < 0) return {error_, std::generic_category()};
  if (renameat(descriptor_, name.c_str(), descriptor_, new_name.c_str()) != 0) return {errno, std::generic_category()};
  return {};
}

std::error_code Folder::RenameUnlessTaken(const std::string& name, const std::string& new_name) const {
  if (descriptor_ < 0) return {error_, std::generic_category()};
  if (renameat2(descriptor_, name.c_str(), descriptor_, new_name.c_str(), RENAME_NOREPLACE) == 0) return {};
  if (errno != EINVAL && errno != ENOSYS) return {errno, std::generic_category()};
  // A file system that cannot refuse a taken name. No other game renames anything here meanwhile: a running game
  // holds its folder (FolderLock).
  switch (Look(new_name)) {
    case Found::There: return std::make_error_code(std::errc::file_exists);
    case Found::Unknown: return std::make_error_code(std::errc::io_error);
    case Found::Gone: break;
  }
  return Rename(name, new_name);
}

std::error_code Folder::Remove(const std::string& name) const {
  if (descriptor_ < 0) return {error_, std::generic_category()};
  if (unlinkat(descriptor_, name.c_str(), 0) == 0) return {};
  if (errno == EISDIR && unlinkat(descriptor_, name.c_str(), AT_REMOVEDIR) == 0) return {};
  if (errno == ENOENT) return {};
  return {errno, std::generic_category()};
}

int Folder::OpenItself() const {
  return descriptor_ < 0 ? -1 : openat(descriptor_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

FolderLock::FolderLock(std::string folder) : folder_(std::move(folder)) {
  if (folder_.Path().empty()) return;
  // The folder itself, which no one can take away from under a running game as they could a file in it. Reading is
  // all that opening it needs, so a folder that this user may only read is held as well.
  Take(folder_.OpenItself(), folder_lock_);
  if (held_elsewhere_) return;
  // A game that cannot open the folder, because it may write to it but not list it or because it is on a network file
  // system, holds this file instead; so does every game, for that game to find it held.
  const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int file = openat(folder_.descriptor_, FILE_NAME, O_RDWR | O_CREAT | flags, 0666);
  // No game follows a link there, so none holds one: a file takes its place, or no game could be kept out by it.
  if (file < 0 && errno == ELOOP && unlinkat(folder_.descriptor_, FILE_NAME, 0) == 0) {
    file = openat(folder_.descriptor_, FILE_NAME, O_RDWR | O_CREAT | flags, 0666);
  }
  if (file < 0) file = openat(folder_.descriptor_, FILE_NAME, O_RDONLY | flags);
  Take(file, file_lock_);
  if (held_elsewhere_ && folder_lock_ >= 0) close(std::exchange(folder_lock_, -1));
}

void FolderLock::Take(int descriptor, int& lock) {
  if (descriptor < 0) return;
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
    lock = descriptor;
    return;
  }
  held_elsewhere_ = errno == EWOULDBLOCK;
  close(descriptor);
}

FolderLock::~FolderLock() {
  for (const int lock : {folder_lock_, file_lock_}) {
    if (lock >= 0) close(lock);
  }
}

std::string DefaultProfileFolder() { return Environment("XDG_DATA_HOME", Home() + "/.local/share") + "/curio"; }

std::string DefaultDocumentsFolder() { return Environment("XDG_DOCUMENTS_DIR", Home() + "/Documents") + "/Curio"; }

}  // namespace curio
