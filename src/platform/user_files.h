#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failed_saves.h"
#include "platform/files.h"
#include "platform/folder_use.h"
#include "platform/value.h"

namespace curio {

class Log;

// Of the files that were read: whether any could not be read now, and whether this user may not read them.
struct UnreadFiles {
  bool not_allowed = false;  // some are ones that this user may not read
  bool other = false;        // some could not be read for another reason

  bool Any() const { return not_allowed || other; }
  bool OnlyNotAllowed() const { return not_allowed && !other; }
};

// The player's own files: versioned JSON documents in one folder, the one that was opened whatever becomes of its path.
// A write replaces a file whole or not at all, and a file that cannot be understood is set aside, never overwritten.
// Without a folder (an empty path) they live in memory only.
class UserFiles {
 public:
  using Check = std::function<bool(const Value&)>;

  // Far above any real save, which is under 100 kB. A larger file is not read at all: read, it could take many times
  // its size in memory. Nor is one written, so that whatever is saved can be read back.
  static constexpr std::size_t MAX_FILE_SIZE = 8 << 20;
  // The game sets a file aside only as it finds it damaged: a folder with this many of one file set aside was filled
  // by something else, or its file system answers every name as taken, and the search for a free number stops there
  // rather than run on without end.
  static constexpr int MOST_SET_ASIDE = 1000;
  // Far above any number that a game gives, one above the last for each new player. One above it, as a damaged or
  // hostile file may give, is no mark of the highest: taken as one, it would leave no number for a new player.
  static constexpr int MOST_NUMBER = 1 << 30;

  UserFiles(Folder folder, const Log& log, FolderUse use = FolderUse::Own);

  // The name that a file of this name is set aside under, with the number given.
  static std::string AsideName(std::string_view name, int number);
  // The name of the file that a file of this name was set aside from, or empty.
  static std::string SetAsideFrom(std::string_view aside);

  // Also for a folder that cannot be read.
  bool IsShared() const { return use_ != FolderUse::Own; }
  FolderUse Use() const { return use_; }
  // Each file that cannot be read is told there, once, as one of `files`; but not in a folder that cannot be read,
  // where the player is told of them all at once.
  void CountUnreadIn(FailedSaves& failures, FailedSaves::Of files = FailedSaves::Of::Profiles) {
    unread_counted_in_ = &failures;
    unread_counted_as_ = files;
  }
  // From now on the folder is used as one that cannot be read: nothing in it changes until the game closes.
  void TakeAsUnreadable();

  // Whether the file is there. Where the disk fails to look it up, the file is opened to tell (nothing of it is read),
  // and only where that fails too is the answer Unknown. Each name whose look-up fails is logged once.
  Found Look(const std::string& name) const;
  // The names of the files there; empty where the folder may not be listed, though its files can still be read by
  // their names. A listing that fails is logged, once.
  std::optional<std::vector<std::string>> Names() const;
  // Empty for a missing file. One that reads whole but does not parse, is of another version or fails the check is set
  // aside.
  // Only a regular file is read, never through a symbolic link: anything else is set aside like a damaged file.
  // Where it cannot be opened, looked at or read, whatever the error (the disk's, or this user may not read it), it is
  // empty too, but the file stays as it is: nothing is written or renamed in its place, nor is it set aside, until it
  // is read whole again (sound or damaged), since then nothing that it holds is unknown any more.
  std::optional<Value> Read(const std::string& name, const Check& is_sound);
  // Whether the file waits to be read whole before anything is written in its place: it could not be read, or this
  // user may not read it, and no Read since has read it. A Read that reads it whole ends the wait.
  bool WaitsToBeRead(const std::string& name) const { return unread_.contains(name); }
  // Every file that a Read could not read now, since this was made.
  const UnreadFiles& UnreadSoFar() const { return unread_so_far_; }
  // Whether the last Read of the file found it damaged: set aside, or in a shared folder passed over.
  bool FoundDamaged(const std::string& name) const { return found_damaged_.contains(name); }
  // Whether the disk failed the last listing of the folder: what it holds is not known for sure until one reads.
  bool CouldNotList() const { return listing_unread_; }
  // The highest number that the game has given out in this folder: every file written carries it, and every one read
  // whole raises it to the one that it carries, so that it only grows. 0 where none is known.
  int HighestNumber() const { return highest_number_; }
  void RaiseHighestNumber(int number) {
    if (number <= MOST_NUMBER) highest_number_ = std::max(highest_number_, number);
  }
  // How many changes were turned away so far, as they would have taken the place of a file that could not be read.
  std::size_t Refusals() const { return refusals_; }
  // The content as the file holds it now, changing nothing: empty for a missing file, LoadError for a bad one.
  std::optional<Value> Peek(const std::string& name) const;
  // A failure is logged. What would be too large indented is written compact, and failing that not at all.
  bool Write(const std::string& name, const Value& content);
  // How many writes have changed a file. One that found the file as it was already tells nothing of whether the
  // folder takes writes again.
  std::size_t Changes() const { return changes_; }
  // False when the file is still there.
  bool Remove(const std::string& name);
  // Renames the file to NAME.damaged-N, under the first number that no file has: it never takes the place of one.
  // Where the rename fails, or the first MOST_SET_ASIDE numbers are all taken, the file waits to be set aside, and
  // nothing is written in its place meanwhile.
  bool SetAside(const std::string& name, std::string_view reason);
  // Whether the file was found damaged but could not be set aside, as on a disk that takes no changes: it stays as it
  // is, and nothing is written in its place until it can be.
  bool WaitsToBeSetAside(const std::string& name) const { return still_to_set_aside_.contains(name); }
  // Whether the file was ever set aside: whether any NAME.damaged-N is there. Where the folder cannot be listed, only
  // the first that the game sets aside is looked up, NAME.damaged-1; Unknown where that look-up fails, or where the
  // disk failed to list the folder and that one is not there.
  Found WasSetAside(const std::string& name) const;
  // Renames the file to NEW_NAME, in place of what is there; neither may be a file still to be set aside. Only in a
  // folder of this game's own: elsewhere nothing lasts beyond this game, and nothing is renamed.
  bool Rename(const std::string& name, const std::string& new_name);
  // Puts an empty file of that name in place of what is there: a mark that takes no room, so that a full disk takes
  // it too. Only in a folder of this game's own, as a rename.
  bool MakeEmpty(const std::string& name);

 private:
  std::string Path(const std::string& name) const;
  void CountUnread(const std::string& name, bool not_allowed = false);
  // For the log.
  std::string_view WhyUnread(const std::string& name) const;
  std::optional<std::vector<std::string>> List() const;
  bool InMemory() const;
  bool OnDisk(const std::string& name) const;

  Folder folder_;
  const Log& log_;
  FolderUse use_;
  std::map<std::string, Value> memory_;  // every file without a folder; in a shared one, what this game wrote
  std::set<std::string> hidden_;         // files of a shared folder that this game removed or found unreadable
  std::set<std::string> still_to_set_aside_;
  // The files that have one set aside, from one listing of the folder, taken when first asked; none where the folder
  // cannot be listed.
  mutable std::optional<std::set<std::string>> set_aside_;
  mutable bool set_aside_listed_ = false;
  mutable bool set_aside_unread_ = false;  // the disk failed that listing: it is taken again at the next question
  mutable bool listing_unread_ = false;    // of the last listing
  int highest_number_ = 0;
  std::map<std::string, bool> unread_;  // not to be written over until read whole (see Read): not allowed?
  UnreadFiles unread_so_far_;
  std::set<std::string> found_damaged_;
  mutable std::set<std::string> unanswered_;  // the names whose look-up failed, logged
  mutable bool listing_logged_ = false;
  FailedSaves* unread_counted_in_ = nullptr;
  FailedSaves::Of unread_counted_as_ = FailedSaves::Of::Profiles;
  std::size_t refusals_ = 0;
  std::size_t changes_ = 0;
};

}  // namespace curio
