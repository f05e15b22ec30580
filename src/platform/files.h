#pragma once

// Reading and writing whole files, and the user's standard folders.

#include <cerrno>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace curio {

std::optional<std::string> ReadFile(const std::string& path);

// What stood in the way of reading a file of the player's own folder.
struct ReadProblem {
  std::string what;
  // It could not be read this time: its opening, the look at what it is or a read failed, whatever the reason (the
  // disk, the system's table of open files full, a network file system's stale handle, ...). That says nothing of what
  // the file holds, as against a file that is not one to read: a link, a pipe, one far too large.
  bool not_read_now = false;
  // Of those, one that this user may not read (its rights, another user's file, a rule of the system), which can be
  // read once the rights allow it.
  bool not_allowed = false;
  // Nothing has that name.
  bool missing = false;
};

// For a file of the player's own folder: only a regular file is read, so that a named pipe or a device cannot hold the
// game up, a symbolic link is not followed, and a file larger than `max_size` is not read at all.
std::optional<std::string> ReadOwnFile(const std::string& path, std::size_t max_size, ReadProblem& problem);

// Makes the folder if need be, writes a new file, syncs it and renames it over `path`. On a failure it throws
// std::system_error, and what was at `path` is still whole.
void ReplaceFile(const std::string& path, std::string_view content);

// What a look-up of a name found: something there, nothing there, or no answer, as where the disk failed to look.
enum class Found { There, Gone, Unknown };

// A folder opened once and reached through what was opened from then on: renamed or moved away, it is still the one
// that is read and written, and whatever is put at its path meanwhile is never touched; nor is it made again there.
// The names are those of files right in it, and a link among them is never followed.
class Folder {
 public:
  // None: every file is missing and every write fails.
  Folder() = default;
  // Makes the folder if need be and opens it. Opening takes no right on the folder itself, so that one that this user
  // may write to but not list is still written. An empty path opens nothing.
  Folder(std::string path);
  Folder(const Folder& other);
  Folder(Folder&& other) noexcept;
  Folder& operator=(const Folder&) = delete;
  ~Folder();

  // Where it was opened: for messages, and empty for none.
  const std::string& Path() const { return path_; }
  std::string Path(std::string_view name) const;
  // The folder of that name in this one, made if need be; none where a link or a file stands in its place.
  Folder Inner(const std::string& name) const;

  // Whether anything has this name here, also a link or a folder. Unknown where the look-up fails otherwise than by
  // finding nothing, as on a disk that cannot read what the folder holds now: something may be there.
  Found Look(const std::string& name) const;
  // Empty where the folder may not be listed, or could not be opened; `io_error` is set where it could not be read now
  // for any reason but a right refused, as where the disk fails.
  std::optional<std::vector<std::string>> Names(bool* io_error = nullptr) const;
  // Why nothing in the folder can be read, where it is there but could not be opened, or what is in it cannot be
  // reached (this user may not look into it, or the disk fails). None for a folder that is not there and could not be
  // made, which holds nothing to read.
  std::error_code Unreadable() const;
  // Whether something of that name opens, for a disk that fails to look a name up and may still open what it names. It
  // is opened as a place only, nothing of it read: Unknown where the opening fails otherwise than by finding nothing,
  // and `why` says how.
  Found Opens(const std::string& name, std::string& why) const;
  // As ReadOwnFile.
  std::optional<std::string> Read(const std::string& name, std::size_t max_size, ReadProblem& problem) const;
  // As ReplaceFile.
  void Replace(const std::string& name, std::string_view content) const;
  // The same, except that a file that holds `content` already is left as it is, which spares the syncs. Only a draft
  // that a broken-off save left behind is cleared away. False then.
  bool Update(const std::string& name, std::string_view content) const;
  // Either replaces what has the new name.
  std::error_code Rename(const std::string& name, const std::string& new_name) const;
  // The same, but never in place of anything: EEXIST where the new name is taken. Where the file system cannot refuse
  // a taken name itself, the new name is looked up first, and a look-up that finds no answer renames nothing.
  std::error_code RenameUnlessTaken(const std::string& name, const std::string& new_name) const;
  // A missing file is no error. An empty folder is removed as well.
  std::error_code Remove(const std::string& name) const;
  // What it was opened as, for calls made in it; -1 for none.
  int Handle() const { return descriptor_; }

 private:
  friend class FolderLock;

  // For reading the folder itself, which needs the right to list it: -1 where that is refused.
  int OpenItself() const;
  bool Write(const std::string& name, std::string_view content, bool unless_same) const;

  std::string path_;
  int descriptor_ = -1;
  int error_ = EBADF;  // why it could not be opened
};

// Holds a folder for as long as it lives, so that only one running game writes there: a lock on the folder itself and
// one on a file in it, each where it can be taken, without waiting. Where the folder may not be listed only the file
// can be locked, and a network file system locks only what is open for writing, which a folder never is; either lock
// keeps a second game out, so a folder whose rights change meanwhile stays held. The system lets go of both however
// the process ends, so a game that was killed leaves nothing stale behind.
// A lock that has its place here but could not be taken (the disk failed to open it, the lock was refused for any
// reason but that another game holds it) leaves the folder not held: another game could be writing it.
// A game that holds the folder also claims it, for the games that find no locks there, as a network file system's
// other machines may where its lock service is out of their reach: a file made whole and put in place only where none
// is, naming that game and whether it holds the lock, and removed as it closes. Where the file system has no locks at
// all, the claim is all that holds the folder. Every game heeds a claim that it finds, and takes the place of one only
// where it can tell that the game named no longer runs: one that held the lock, where this game holds it now; else
// one of this machine, from before it started again, or whose process is gone. Another machine's claim made without
// the lock cannot be told so, and keeps the folder from being held.
class FolderLock {
 public:
  static constexpr char FILE_NAME[] = "lock";
  static constexpr char CLAIM_NAME[] = "lock.owner";

  enum class State {
    Held,
    HeldElsewhere,  // by another game, in this process or another
    Unsure,         // no lock could be taken, and another game may be writing there
  };

  // No folder holds nothing; nor does one that could not be opened, where nothing can be written either, and each
  // counts as held.
  explicit FolderLock(std::string folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  State Hold() const { return state_; }
  bool HeldElsewhere() const { return state_ == State::HeldElsewhere; }
  // What kept it from being held, for the log: empty where it is held.
  const std::string& Trouble() const { return trouble_; }
  // The folder as it was opened, to be read and written whatever becomes of its path.
  const Folder& Opened() const { return folder_; }

 private:
  int OpenFile();
  // Locks what the descriptor opens, or closes it. True where the file system has no locks.
  bool Take(int descriptor, int& lock, std::string_view what);
  // Makes this game's claim, saying whether it holds the lock as well, or finds another's that stands.
  void Claim(bool locked);
  // Takes away a claim that is there, where its game no longer runs, put aside as `aside` first. False where one
  // stands in the way.
  bool HeedClaim(bool locked, const std::string& aside);
  void Fail(std::string_view what, int error);
  void Fail(std::string_view what, std::string_view why);
  void Release();

  Folder folder_;
  int folder_lock_ = -1;
  int file_lock_ = -1;
  std::string claim_;  // this game's, where it made one
  State state_ = State::Held;
  std::string trouble_;
};

// Where a player's profiles and settings belong, and where saved pictures and music go.
std::string DefaultProfileFolder();
std::string DefaultDocumentsFolder();

}  // namespace curio
