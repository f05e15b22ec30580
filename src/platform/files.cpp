#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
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

// A call that the system keeps interrupting is made again this many times in a row, and then fails as one that the
// disk failed: no answer holds the game up for good.
constexpr int MOST_INTERRUPTIONS = 100;

// Whether a call that failed is to be made again: errno says that it was interrupted, fewer than the most times in a
// row. Where it was interrupted once too often, errno says EIO.
bool Interrupted(int& times) {
  if (errno != EINTR) return false;
  if (++times < MOST_INTERRUPTIONS) return true;
  errno = EIO;
  return false;
}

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

  // Null where the system fails to tell, and errno says why.
  std::optional<struct stat> Status() const {
    struct stat status {};
    if (fstat(number_, &status) != 0) return std::nullopt;
    return status;
  }

  // Reads at most one byte beyond `limit`, so that a file that grows meanwhile is still found too large.
  std::optional<std::string> ReadAll(std::size_t limit) const {
    std::string content;
    std::array<char, 16384> block;
    int interrupted = 0;
    while (content.size() <= limit) {
      const std::size_t wanted = std::min(block.size(), limit - content.size() + 1);
      const ssize_t count = read(number_, block.data(), wanted);
      if (count == 0) break;
      if (count < 0 && Interrupted(interrupted)) continue;
      if (count < 0) return std::nullopt;
      interrupted = 0;
      content.append(block.data(), count);
    }
    return content;
  }

  bool WriteAll(std::string_view content) const {
    int interrupted = 0;
    while (!content.empty()) {
      const ssize_t count = write(number_, content.data(), content.size());
      if (count < 0 && Interrupted(interrupted)) continue;
      if (count < 0) return false;
      interrupted = 0;
      content.remove_prefix(count);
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

// A call that failed tells nothing of what the file is or holds, whatever the error: the disk, the system's limits or a
// network file system may fail this time and answer the next. Only a refused right is told apart, as this user may not
// read it: EPERM as well as EACCES, since a rule of the system, not the disk, refuses it then.
void Failed(ReadProblem& problem, int error) {
  const bool missing = error == ENOENT;
  problem = {std::generic_category().message(error), !missing, error == EACCES || error == EPERM, missing};
}

// Whether the name is that of a symbolic link, by a look that does not follow it. An opening that will not follow one
// answers ELOOP for a link, but a disk or a network file system in trouble may answer so of any file.
bool IsLink(int at, const char* name) {
  struct stat status {};
  return fstatat(at, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
}

// Only what is known of the file itself makes it one not to read: a link, what its status tells as no regular file
// (also where it cannot be opened), a size beyond the limit.
std::optional<std::string> ReadOwn(int at, const std::string& name, std::size_t max_size, ReadProblem& problem) {
  const Descriptor file(at, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
  if (!file.IsOpen()) {
    const int error = errno;
    struct stat status {};
    // What the opening answered tells nothing of the file: a look at the name, which follows no link, does.
    const bool looked = error != ENOENT && fstatat(at, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
    if (looked && S_ISLNK(status.st_mode)) {
      problem = {"it is a symbolic link"};
    } else if (looked && !S_ISREG(status.st_mode)) {
      // A socket, or a device that no driver serves, cannot be opened at all, and never will be: it is no save.
      problem = {"it is not a regular file"};
    } else {
      Failed(problem, error);
    }
    return std::nullopt;
  }
  const std::optional<struct stat> status = file.Status();
  if (!status) {
    Failed(problem, errno);
    return std::nullopt;
  }
  if (!S_ISREG(status->st_mode)) {
    problem = {"it is not a regular file"};
    return std::nullopt;
  }
  const auto too_large = [&] {
    problem = {Cat("it is larger than ", max_size, " bytes")};
    return std::nullopt;
  };
  if (static_cast<std::uintmax_t>(status->st_size) > max_size) return too_large();
  std::optional<std::string> content = file.ReadAll(max_size);
  if (!content) {
    Failed(problem, errno);
  } else if (content->size() > max_size) {
    return too_large();
  } else if (content->size() < static_cast<std::uintmax_t>(status->st_size)) {
    // The reads ended before the size that its status gave, as a network file system or a disk in trouble may answer:
    // only part of it was read, and what the rest holds is unknown.
    problem = {Cat("only ", content->size(), " of its ", status->st_size, " bytes could be read"), true};
    return std::nullopt;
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

Folder Folder::Existing(std::string path) {
  Folder folder;
  folder.path_ = std::move(path);
  if (folder.path_.empty()) return folder;
  folder.descriptor_ = open(folder.path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder.descriptor_ < 0) folder.error_ = errno;
  return folder;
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

Folder Folder::Inner(const std::string& name, mode_t mode) const {
  Folder inner;
  inner.error_ = error_;
  if (!path_.empty()) inner.path_ = Path(name);
  if (descriptor_ < 0) return inner;
  mkdirat(descriptor_, name.c_str(), mode);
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

std::optional<bool> Folder::IsFolder(const std::string& name) const {
  struct stat status {};
  if (descriptor_ < 0 || fstatat(descriptor_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  return S_ISDIR(status.st_mode);
}

std::optional<std::vector<std::string>> Folder::Names(bool* io_error) const {
  const auto failed = [io_error] {
    // Only a right refused says that it may not be listed; any other failure says nothing of what it holds.
    if (io_error && errno != EACCES && errno != EPERM) *io_error = true;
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
    Failed(problem, error_);
    return std::nullopt;
  }
  return ReadOwn(descriptor_, name, max_size, problem);
}

Found Folder::Opens(const std::string& name, std::string& why) const {
  if (descriptor_ < 0) return Found::Gone;
  // Opened as a place only: no right on the file is needed, nothing of it is read, and a link is not followed.
  if (Descriptor(descriptor_, name, O_PATH | O_NOFOLLOW).IsOpen()) return Found::There;
  if (errno == ENOENT) return Found::Gone;
  why = std::generic_category().message(errno);
  return Found::Unknown;
}

void Folder::Replace(const std::string& name, std::string_view content) const { Write(name, content, false); }

bool Folder::Update(const std::string& name, std::string_view content) const { return Write(name, content, true); }

bool Folder::Write(const std::string& name, std::string_view content, bool unless_same) const {
  if (descriptor_ < 0) throw std::system_error(error_, std::generic_category(), Path(name));
  // The draft always has the same name, so a killed save leaves nothing to pile up. No other game writes here
  // meanwhile: a running game holds its folder (FolderLock).
  const std::string draft = Cat(name, DRAFT_SUFFIX);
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
  return RenameUnlessTaken(name, *this, new_name);
}

std::error_code Folder::RenameUnlessTaken(const std::string& name, const Folder& into,
                                          const std::string& new_name) const {
  if (descriptor_ < 0) return {error_, std::generic_category()};
  if (into.descriptor_ < 0) return {into.error_, std::generic_category()};
  if (renameat2(descriptor_, name.c_str(), into.descriptor_, new_name.c_str(), RENAME_NOREPLACE) == 0) return {};
  if (errno != EINVAL && errno != ENOSYS) return {errno, std::generic_category()};
  // A file system that cannot refuse a taken name. No other game renames anything here meanwhile: a running game
  // holds its folder (FolderLock).
  switch (into.Look(new_name)) {
    case Found::There: return std::make_error_code(std::errc::file_exists);
    case Found::Unknown: return std::make_error_code(std::errc::io_error);
    case Found::Gone: break;
  }
  if (renameat(descriptor_, name.c_str(), into.descriptor_, new_name.c_str()) != 0) {
    return {errno, std::generic_category()};
  }
  return {};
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

namespace {

// What names a game to another that finds its claim: the machine, as it runs since it last started, the processes that
// can see each other there, and the process with the time it started, as its number may be given to another later.
// A game that holds the folder's lock as well says so: one that takes the lock after it knows that it has ended.
struct Claimant {
  std::string host, boot, processes, process, started;
  bool locked = false;
};

constexpr std::size_t MOST_CLAIM_SIZE = 4096;

std::string FirstLine(std::string_view text) { return Trim(text.substr(0, text.find('\n'))); }

// In clock ticks since the machine started; empty where it cannot be told.
std::string StartOf(const std::string& process) {
  const std::optional<std::string> status = ReadFile(Cat("/proc/", process, "/stat"));
  // The command's name, in brackets, may hold anything.
  const std::size_t end = status ? status->rfind(')') : std::string::npos;
  if (end == std::string::npos) return "";
  const std::vector<std::string> fields = Split(FirstLine(std::string_view(*status).substr(end + 1)), ' ');
  constexpr std::size_t STARTED = 19;  // counted from the state, which follows the name
  return fields.size() > STARTED ? fields[STARTED] : "";
}

Claimant ThisGame() {
  Claimant game;
  std::array<char, 256> host{};
  if (gethostname(host.data(), host.size() - 1) == 0) game.host = host.data();
  game.boot = FirstLine(ReadFile("/proc/sys/kernel/random/boot_id").value_or(""));
  std::array<char, 64> processes{};
  const ssize_t size = readlink("/proc/self/ns/pid", processes.data(), processes.size() - 1);
  if (size > 0) game.processes.assign(processes.data(), size);
  game.process = Cat(getpid());
  game.started = StartOf("self");
  return game;
}

std::string ClaimText(const Claimant& game) {
  return Cat("host ", game.host, "\nboot ", game.boot, "\nprocesses ", game.processes, "\nprocess ", game.process,
             "\nstarted ", game.started, "\nlocked ", game.locked ? "yes" : "no", "\n");
}

// Where this game writes its claim whole before it puts it in place, and where it puts aside one that it takes away.
// Each is this game's own, so that two games making or clearing claims at once never meet there.
std::string OwnName(const Claimant& game, std::string_view what) {
  std::string host = game.host;
  for (char& letter : host) {
    if (!std::isalnum(static_cast<unsigned char>(letter)) && letter != '-' && letter != '.') letter = '_';
  }
  return Cat(FolderLock::CLAIM_NAME, ".", host, "-", game.process, ".", what);
}

std::optional<Claimant> ParseClaim(std::string_view text) {
  Claimant game;
  std::pair<std::string_view, std::string*> fields[] = {{"host", &game.host},
                                                        {"boot", &game.boot},
                                                        {"processes", &game.processes},
                                                        {"process", &game.process},
                                                        {"started", &game.started}};
  std::vector<std::string> lines = Split(text, '\n');
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  // The last line, whether its game held the lock, was not always written: a claim without it says no.
  if (lines.size() == std::size(fields) + 1) {
    if (lines.back() != "locked yes" && lines.back() != "locked no") return std::nullopt;
    game.locked = lines.back() == "locked yes";
    lines.pop_back();
  }
  if (lines.size() != std::size(fields)) return std::nullopt;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto& [key, value] = fields[i];
    if (!lines[i].starts_with(key) || lines[i].size() <= key.size() || lines[i][key.size()] != ' ') return std::nullopt;
    *value = lines[i].substr(key.size() + 1);
  }
  if (game.host.empty()) return std::nullopt;
  return game;
}

enum class Claimed { Running, Ended, Unknown };

// Only a game of this machine can be told to have ended, and only from what names it for sure.
Claimed WhetherRunning(const Claimant& game) {
  const Claimant self = ThisGame();
  if (game.host != self.host || game.processes.empty() || game.processes != self.processes) return Claimed::Unknown;
  if (game.boot.empty() || self.boot.empty()) return Claimed::Unknown;
  if (game.boot != self.boot) return Claimed::Ended;
  const std::optional<int> process = ParseInt(game.process);
  if (!process || *process <= 0 || game.started.empty()) return Claimed::Unknown;
  if (kill(*process, 0) != 0 && errno == ESRCH) return Claimed::Ended;
  const std::string started = StartOf(Cat(*process));
  if (started.empty()) return Claimed::Unknown;
  return started == game.started ? Claimed::Running : Claimed::Ended;
}

// The claim's text; else the error that kept it from being read, where 0 stands for one that is no claim to read.
// `found` tells which file it was.
std::optional<std::string> ReadClaim(int at, int& error, struct stat& found) {
  const Descriptor file(at, FolderLock::CLAIM_NAME, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  error = 0;
  if (!file.IsOpen()) {
    error = errno;
    return std::nullopt;
  }
  const std::optional<struct stat> status = file.Status();
  if (!status) {
    error = errno;
    return std::nullopt;
  }
  found = *status;
  if (!S_ISREG(found.st_mode)) return std::nullopt;
  // Read no further than one byte beyond the largest claim: one as large names no game.
  std::optional<std::string> text = file.ReadAll(MOST_CLAIM_SIZE);
  if (!text) error = errno;
  return text;
}

// Puts the file `name` in place as the claim where there is none: false, with errno, where it cannot, EEXIST where a
// claim is there. A file system without links may still rename without replacing.
bool PutInPlace(int at, const std::string& name) {
  if (linkat(at, name.c_str(), at, FolderLock::CLAIM_NAME, 0) == 0) return true;
  if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) return false;
  return renameat2(at, name.c_str(), at, FolderLock::CLAIM_NAME, RENAME_NOREPLACE) == 0;
}

}  // namespace

FolderLock::FolderLock(std::string folder) : folder_(std::move(folder)) {
  // Nothing can be written in a folder that could not be opened: there is nothing to hold.
  if (folder_.descriptor_ < 0) return;
  // The folder itself, which no one can take away from under a running game as they could a file in it. Reading is
  // all that opening it needs, so a folder that this user may only read is held as well; one that may not be listed
  // cannot be opened so.
  const int itself = folder_.OpenItself();
  if (itself < 0 && errno != EACCES) Fail("open the folder", errno);
  Take(itself, folder_lock_, "lock the folder");
  if (state_ == State::HeldElsewhere) {
    Release();
    return;
  }
  // A game that cannot open the folder, because it may write to it but not list it or because it is on a network file
  // system, holds this file instead; so does every game, for that game to find it held.
  const bool no_locks = Take(OpenFile(), file_lock_, "lock its file");
  // Only the file's answer tells of a file system without locks: a folder may be locked on this machine alone.
  const bool locked = !no_locks && (folder_lock_ >= 0 || file_lock_ >= 0);
  if (state_ == State::Held && !no_locks && !locked) {
    Fail("lock it", "neither the folder nor its file can be locked here");
  }
  // Every game that holds the folder claims it, so that a game that finds no locks where this one took them, as on
  // another machine of a network file system whose lock service it cannot reach, finds the folder held as well.
  if (state_ == State::Held) Claim(locked);
  if (state_ != State::Held) Release();
}

int FolderLock::OpenFile() {
  const int at = folder_.descriptor_;
  const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int file = openat(at, FILE_NAME, O_RDWR | O_CREAT | flags, 0666);
  // No game follows a link there, so none holds one: a file takes its place, or no game could be kept out by it. Only a
  // look at the name tells a link: the file in place, which another game may hold, is never taken away on a guess.
  if (file < 0 && errno == ELOOP) {
    if (!IsLink(at, FILE_NAME)) {
      errno = ELOOP;
    } else if (unlinkat(at, FILE_NAME, 0) == 0) {
      file = openat(at, FILE_NAME, O_RDWR | O_CREAT | flags, 0666);
    }
  }
  if (file >= 0) return file;
  const int error = errno;
  file = openat(at, FILE_NAME, O_RDONLY | flags);
  if (file >= 0) return file;
  const int reason = errno;
  // Where the folder takes no new file, or the file may not be written or read, or a link stands there that cannot be
  // taken away, no game can hold it, and the folder's own lock keeps the others out. Any other failure may leave a game
  // that holds only the file unseen.
  const bool linked = (error == ELOOP || reason == ELOOP) && IsLink(at, FILE_NAME);
  const auto none_holds = [linked](int why) {
    return why == EACCES || why == EPERM || why == EROFS || (why == ELOOP && linked);
  };
  if (!none_holds(error) || !(none_holds(reason) || reason == ENOENT)) {
    Fail("open its file", none_holds(error) ? reason : error);
  }
  return -1;
}

bool FolderLock::Take(int descriptor, int& lock, std::string_view what) {
  if (descriptor < 0) return false;
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
    lock = descriptor;
    return false;
  }
  const int error = errno;
  close(descriptor);
  switch (error) {
    case EWOULDBLOCK: state_ = State::HeldElsewhere; return false;
    case ENOLCK:
    case EOPNOTSUPP: return true;
    case EBADF:  // a network file system that locks only what is open for writing
      return false;
    default: Fail(what, error); return false;
  }
}

void FolderLock::Claim(bool locked) {
  Claimant game = ThisGame();
  game.locked = locked;
  const std::string mine = ClaimText(game);
  const std::string draft = OwnName(game, "draft");
  const int at = folder_.descriptor_;
  // A game that holds the lock keeps others out without its claim, but for those that find no locks here: whatever
  // keeps the claim from being made leaves it holding the folder, as before there were claims. One that found no locks
  // holds nothing without it.
  const auto failed = [&](int error) {
    unlinkat(at, draft.c_str(), 0);
    if (!locked) Fail("make its claim", error);
  };
  // Written whole before it is put in place, so that no game finds a claim that names no game. A draft of this name
  // was left by a game of this machine, with this process's number, that was killed.
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
  {
    const auto open_draft = [&] { return openat(at, draft.c_str(), flags | O_CLOEXEC, 0644); };
    int number = open_draft();
    if (number < 0 && errno == EEXIST && unlinkat(at, draft.c_str(), 0) == 0) number = open_draft();
    const Descriptor file(number);
    if (!file.IsOpen() || !file.WriteAll(mine) || !file.Sync()) return failed(errno);
  }
  // A claim that another game takes away as this one looks at it, or makes anew, is looked at again, a few times.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (!PutInPlace(at, draft)) {
      if (errno != EEXIST) return failed(errno);
      // A network file system may answer so though the link was made, where its first answer was lost: the draft then
      // has a second name.
      struct stat status {};
      const bool linked = fstatat(at, draft.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && status.st_nlink > 1;
      if (!linked && !HeedClaim(locked, OwnName(game, "old"))) {
        unlinkat(at, draft.c_str(), 0);
        return;
      }
      if (!linked) continue;
    }
    unlinkat(at, draft.c_str(), 0);
    claim_ = mine;
    return;
  }
  unlinkat(at, draft.c_str(), 0);
  Fail("make its claim", "other games keep making theirs");
}

bool FolderLock::HeedClaim(bool locked, const std::string& aside) {
  const int at = folder_.descriptor_;
  int error = 0;
  struct stat found {};
  const std::optional<std::string> text = ReadClaim(at, error, found);
  if (!text && error == ENOENT) return true;
  // No game makes its claim as a link: one there is taken away, as is the claim of a game that has ended.
  const bool link = !text && error == ELOOP && IsLink(at, CLAIM_NAME);
  if (!text && !link) {
    Fail("read the claim there", error != 0 ? std::generic_category().message(error) : "it is not a regular file");
    return false;
  }
  if (text) {
    const std::optional<Claimant> game = ParseClaim(*text);
    if (!game) {
      Fail("read the claim there", "it names no game");
      return false;
    }
    // A game that held the lock would hold it still: this game, which holds it now, knows that one to have ended,
    // wherever it ran.
    switch (locked && game->locked ? Claimed::Ended : WhetherRunning(*game)) {
      case Claimed::Running:
        state_ = State::HeldElsewhere;
        trouble_ = Cat("the game of process ", game->process, " holds it");
        return false;
      case Claimed::Unknown:
        Fail("heed the claim there", Cat("it names a game of ", game->host, " that may still run"));
        return false;
      case Claimed::Ended: break;
    }
  }
  // Put aside under this game's own name before it is taken away, as another game may have taken away the same claim
  // meanwhile and put its own in its place: only the one that was read goes, and any other goes back.
  if (renameat(at, CLAIM_NAME, at, aside.c_str()) != 0) {
    if (errno == ENOENT) return true;
    Fail("take away a claim there", errno);
    return false;
  }
  struct stat moved {};
  const bool same = fstatat(at, aside.c_str(), &moved, AT_SYMLINK_NOFOLLOW) == 0 &&
                    (text ? moved.st_dev == found.st_dev && moved.st_ino == found.st_ino : S_ISLNK(moved.st_mode));
  if (!same && !PutInPlace(at, aside)) {
    // A third game has made its claim meanwhile: the one put aside stays, for its game may still count on it.
    Fail("take away a claim there", "other games keep making theirs");
    return false;
  }
  unlinkat(at, aside.c_str(), 0);
  return true;
}

void FolderLock::Fail(std::string_view what, int error) { Fail(what, std::generic_category().message(error)); }

void FolderLock::Fail(std::string_view what, std::string_view why) {
  if (state_ == State::HeldElsewhere) return;
  if (state_ == State::Held) trouble_ = Cat("cannot ", what, ": ", why);
  state_ = State::Unsure;
}

void FolderLock::Release() {
  for (int* lock : {&folder_lock_, &file_lock_}) {
    if (*lock >= 0) close(std::exchange(*lock, -1));
  }
}

FolderLock::~FolderLock() {
  // Only this game's own: a claim that another game put in its place, after taking it for one of a game that ended,
  // is that game's.
  int error = 0;
  struct stat found {};
  if (!claim_.empty() && ReadClaim(folder_.descriptor_, error, found) == claim_) {
    unlinkat(folder_.descriptor_, CLAIM_NAME, 0);
  }
  Release();
}

std::string DefaultProfileFolder() { return Environment("XDG_DATA_HOME", Home() + "/.local/share") + "/curio"; }

std::string DefaultDocumentsFolder() { return Environment("XDG_DOCUMENTS_DIR", Home() + "/Documents") + "/Curio"; }

}  // namespace curio
