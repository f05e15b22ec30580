#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/current_profile.h"
#include "platform/failed_saves.h"
#include "platform/user_files.h"
#include "platform/value.h"
#include "platform/waiting.h"

namespace curio {

class Settings;

// The players' profiles: a list of names, one of them current, and the saved state of each, which is a table.
class ProfileStore {
 public:
  // Reads the list from `folder`. Without a folder nothing touches the disk, and a shared one is only read.
  ProfileStore(Folder folder, const Log& log, FolderUse use = FolderUse::Own);

  // Whether a file of this name is one that the store keeps: a list, a profile's file or the mark of a delete.
  static bool IsOwnFile(std::string_view name);
  // Those of them that the folder holds by their names, as the lists there tell: the lists themselves, and the files of
  // each profile that either names. For a folder that cannot be listed.
  static std::set<std::string> FilesNamedIn(const Folder& folder);

  // Another game holds the folder, or nothing in it can be read: what is saved lasts only until this game closes.
  bool IsShared() const { return files_.IsShared(); }
  FolderUse Use() const { return files_.Use(); }
  // The folder opened, but nothing in it that would offer a profile could be read, as on a disk that stopped reading:
  // it is used as one that cannot be read (FolderUse::Unreadable).
  bool ReadNone() const { return read_none_; }

  // An unreadable list is replaced by the copy kept of it, and a list that tells otherwise than its copy or the files
  // there is mended from them: every profile whose file is there is offered (where the folder cannot be listed, every
  // one whose file the list or its copy names), and every one that either names whose file was set aside with nothing
  // saved in its place, under the name that the list or its copy gives it, or under a numbered one where neither gives
  // it a name that the game would take and that no profile before it looks like; the current one stays current. With
  // no profile to offer, an unreadable list lists as empty and is reported as damaged until a profile is added.
  // A list or copy that the disk fails to read is no damage: it stays as it is until the game closes, and what the
  // other one and the files offer is offered meanwhile, so that the next launch finds every name again.
  std::vector<std::string> List() const;
  CurrentProfile Current() const;

  // A name that is not listed changes nothing. The choice lasts from the next save on.
  bool Select(std::string_view name);
  // Lists the name last. Refuses an empty one, one with a character that cannot be seen, and one that is taken, in
  // any case and however its accents are typed.
  bool Add(std::string_view name);
  // Under the same conditions; the profile keeps its state and its place. Saves the list, and a failure to save it
  // counts as a failed save.
  bool Rename(std::string_view name, std::string_view new_name);
  // A profile found again without its name, and listed under a number until the player renames it.
  bool HasNumberedName(std::string_view name) const;
  // True once after a damaged list has been replaced by one in which some names had to be made up.
  bool TakeNoticeOfLostNames();
  // Whether some names had to be made up so, also in a folder that another game holds, which is not told of it.
  bool NamesMadeUp() const { return names_made_up_; }
  // When the current profile goes, the first one left becomes current. False, with the profile kept, when its file
  // cannot be removed, or when a file of it was set aside and the list cannot give way to its copy or the mark of the
  // delete cannot be made: the player sees it stay, and is told each time (TakeNoticeOfFailedDelete), as nothing tries
  // it again. One stopped by what could not be read (a file in its way, a look-up that the disk failed, or a list that
  // may hold the name of a profile offered under a number) is told apart (TakeNoticeOfStoppedDelete). Once the
  // profile's file is gone, a failure to save the list or to empty the mark counts as a failed save.
  bool Delete(std::string_view name);
  // True once after a delete was stopped by what could not be read, which it tells of as well.
  bool TakeNoticeOfStoppedDelete() { return std::exchange(stopped_delete_, false); }
  // True once after a delete failed otherwise, as on a disk that takes no changes.
  bool TakeNoticeOfFailedDelete() { return std::exchange(failed_delete_, false); }

  // The current profile's state; empty when there is none or it is unreadable, in which case it is set aside. Where
  // the disk fails to read it, it stays as it is, and nothing is saved in its place until a later Load reads it whole.
  std::optional<Value> Load();
  // Whether the disk failed to read the current profile's state.
  bool CouldNotReadCurrent() const;
  // The name of the current profile's file in the folder, where the last Load found it damaged.
  std::optional<std::string> DamagedFileOfCurrent() const;
  // What could not be read now of all that the launch and the loads since read: the lists, the profiles' files, and a
  // listing of the folder or a look-up of a file that the disk failed. Where anything could not, some profile may not
  // be offered as the folder holds it.
  UnreadFiles Unread() const;
  // Whether the current profile's state was found damaged and could not be set aside: it stays as it is, unwritten.
  bool CurrentWaitsToBeSetAside() const;
  // The same of the list, found damaged.
  bool ListWaitsToBeSetAside() const;
  // Whether there is a state to load for the current profile: one that was never saved has none.
  bool HasSavedState() const;
  // The current profile's state as its file holds it now, for a look from outside: changes nothing, ignores a state
  // carried over a level switch, and throws LoadError for an unreadable file.
  std::optional<Value> PeekCurrent() const;
  // Saves the state as the current profile's, and the list, with the options where they wait. False when that failed
  // or no profile is current. A new profile that the next launch would not find, as nothing could name it, is a failed
  // save.
  bool Save(const Value& state);
  // Whether the last Save left the current profile's file holding the state that it was given, whatever became of the
  // lists: a Load now gives that state back.
  bool SavedStateWritten() const { return state_written_; }
  // Of the saves above, the deletes and the renames; a game counts the settings' saves here as well.
  FailedSaves& Failures() { return failures_; }
  // For a state that loaded but makes no sense to the game: keeps its file from being overwritten.
  void SetAsideCurrent(std::string_view reason);

  // Carries a state over a level switch: the next Load returns it instead of what was saved.
  void KeepForNextLoad(Value state);

  // The options, whose saves that could not write wait here with the rest, to be written at every chance.
  void KeepOptions(Settings& options) { options_ = &options; }
  // What waits to be written: the game handed to Save that no save wrote (but one turned away by its file that cannot
  // be read, which nothing is saved in place of), the lists that a change left unwritten, each profile made in this run
  // that the next launch would not find yet, and the options that a save of them could not write.
  Waiting WhatWaits() const;
  // Writes each of them again. False where anything still waits. A rename and a delete do so too.
  bool WriteWaiting();

 private:
  struct Profile {
    std::string name;
    int number;  // names its file
    bool numbered_name = false;
    int after = 0;            // of one kept unoffered: the number of the profile that the list gave before it, or 0
    bool named_here = false;  // this run gave it its name, as it made or renamed it
    bool unsaved = false;     // made in this run, and no save has yet left a file that the next launch would find
  };
  // What a delete did: made, stopped by what could not be read, or failed otherwise.
  enum class Change { Made, Stopped, Failed };
  // The numbers of the profiles whose files the launch found, and of those that the lists name but whose files the
  // disk failed to tell of.
  struct FilesFound {
    std::set<int> on_disk, in_doubt;
  };

  void ReadProfiles();
  FilesFound FindFiles();
  void KeepUnoffered(std::initializer_list<const Value*> lists, const FilesFound& found);
  std::optional<Value> ReadList(const std::string& file, Value& damaged);
  bool AListWaits() const;
  void ReadListsAgain();
  // `is_list`: the list itself, not its copy.
  void TakeIn(const Value& list, bool is_list);
  void Relist(std::initializer_list<const Value*> lists, const std::set<int>& on_disk);
  const Profile* Find(std::string_view name) const;
  bool IsFreeName(std::string_view name, const Profile* renamed) const;
  bool IsTaken(std::string_view name, const Profile* renamed) const;
  std::optional<int> FreeNumber();
  std::optional<int> LowestFreeNumber(int above, const std::optional<std::set<int>>& listed) const;
  std::optional<std::set<int>> NumbersListed() const;
  Found NumberInUse(int number, const std::optional<std::set<int>>& listed) const;
  static Value ListOf(const std::vector<Profile>& profiles, const std::string& current);
  // The list, then its copy, with the profiles kept unoffered: false where either could not be written. `listed` is
  // set where either was. It reads nothing: a caller reads the lists again first (ReadListsAgain), before it takes
  // what to write from the profiles.
  bool WriteList(const std::vector<Profile>& profiles, const std::string& current, bool* listed = nullptr);
  // Runs `save` and counts what it did: whether it saved, and whether it changed a file.
  bool CountSave(const std::function<bool()>& save);
  bool LeaveListToCopy();
  Change MarkDeleted(int number, bool& kept_state);
  // There where a file set aside stands for the profile, Gone where none does or a delete marked it.
  Found StandsBySetAsideFile(int number) const;
  bool StopDelete();
  bool WriteWaitingOptions();
  // Writes the profile's state, and the lists; `written` tells whether its file now holds the state.
  bool WriteGame(int number, const Value& state, bool& written);
  void WriteFirstSaves();

  UserFiles files_;
  std::vector<Profile> profiles_;
  std::string current_;
  bool listed_ = false;  // the folder could be listed at the launch, or failed to be only as the disk did
  bool list_damaged_ = false;
  bool names_lost_ = false;
  bool names_made_up_ = false;
  bool launch_unread_ = false;  // the launch could not list the folder, or not tell of some file
  bool read_none_ = false;
  bool stopped_delete_ = false;
  bool failed_delete_ = false;
  bool state_written_ = false;      // by the last Save
  bool list_changed_ = false;       // the player changed what the lists hold since they were last written
  std::set<int> named_;             // the numbers that the list or its copy gave, at the launch or read again since
  std::set<int> deleted_;           // the numbers of the profiles deleted in this run
  std::vector<Profile> unoffered_;  // named by a list, but whose files the disk failed to tell of: kept, not offered
  FailedSaves failures_;
  std::optional<Value> kept_;
  std::optional<Value> waiting_game_;  // of the current profile, handed to Save and not written
  // By number: the first state saved of a profile made in this run, until a save leaves a file that the next launch
  // would find her by.
  std::map<int, Value> first_saves_;
  Settings* options_ = nullptr;
};

}  // namespace curio
