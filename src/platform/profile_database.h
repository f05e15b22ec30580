#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/current_profile.h"
#include "platform/failed_saves.h"
#include "platform/folder_use.h"
#include "platform/value.h"
#include "platform/waiting.h"

namespace curio {

class Log;

// What the disk answered the last time the database was read or written. Damage is only what the database itself
// says is damage twice, the second time after it was opened again; anything else is an answer of the moment.
enum class DiskAnswer {
  Done,
  Damaged,     // SQLITE_CORRUPT or SQLITE_NOTADB, again after the database was opened anew
  NotAllowed,  // a right refused (EACCES, EPERM): told "notallowed"
  CannotRead,  // any other failure to read: told "cannotread"
  CannotSave,  // any failure to write, a full disk included: told "cannotsave"
};

// The players' profiles and the options, in one SQLite database in the saves folder. The game holds a player by the
// number that the database gave her, never given twice; her name is unique in the form that names are compared in,
// and changes only by her own rename. Each change that the player makes is one transaction, and one that fails leaves
// the database as it was: what it held waits in memory and is tried again at every later chance, in the order made.
//
// Only one running game holds the saves; a second one reads what it can and saves nothing (FolderUse::Shared), as does
// one that finds no locks (Unlocked) or cannot read the database at all (Unreadable).
class ProfileDatabase {
 public:
  static constexpr char FILE_NAME[] = "curio.db";

  // Opens, or makes, the database in `folder`, reading it whole. A folder of the files of earlier games is read in
  // first. Without a folder (an empty path) everything lives in memory.
  ProfileDatabase(std::string folder, const Log& log);
  ProfileDatabase(const ProfileDatabase&) = delete;
  ProfileDatabase& operator=(const ProfileDatabase&) = delete;
  ~ProfileDatabase();

  FolderUse Use() const;
  bool IsShared() const { return Use() != FolderUse::Own; }
  // The database is there but nothing of it could be read: told "cannotreadany" rather than "cannotopen".
  bool ReadNone() const;

  // The names in the store's order: adds list last, and a rename keeps the place.
  std::vector<std::string> List() const;
  CurrentProfile Current() const;

  // A name that is not listed changes nothing, and answers false.
  bool Select(std::string_view name);
  // Refuses an empty name, one with a character that cannot be seen, and one that compares equal to another's; the
  // player is listed whether or not the database took her yet. Where none is current she becomes current.
  bool Add(std::string_view name);
  // Under the same conditions; she keeps her game, her number and her place.
  bool Rename(std::string_view name, std::string_view new_name);
  // Whether she was read in from an older game's files under a number, her name lost, until the player names her.
  bool HasNumberedName(std::string_view name) const;
  // True once after a read-in that had to make names up.
  bool TakeNoticeOfLostNames();
  // Removes her whole, in one transaction. When the current one goes, the first one left becomes current. False only
  // for a name that is not listed.
  bool Delete(std::string_view name);

  // The current player's game: empty where she has none, or where it was found damaged, which is then kept aside in
  // the database and told ("corrupt").
  std::optional<Value> Load();
  // Whether there is a game to load for the current player: one whose first save failed has none.
  bool HasSavedState() const;
  // Whether the current player's game could not be read now: she plays on the defaults, and nothing is saved in its
  // place until it reads.
  bool CouldNotReadCurrent() const;
  // The current player's game as the database holds it now, changing nothing; throws LoadError where it does not
  // parse.
  std::optional<Value> PeekCurrent() const;
  // Saves the game as the current player's, with all that waited. False where it still waits.
  bool Save(const Value& state);
  // Whether the last Save put the state into the database, whatever else failed.
  bool SavedStateWritten() const;
  // For a game that loaded but makes no sense to the game: kept aside in the database, as a damaged one is.
  void SetAsideCurrent(std::string_view reason);
  // Carries a state over a level switch: the next Load returns it instead of what was saved.
  void KeepForNextLoad(Value state);

  // The options as saved; empty where none were.
  std::optional<Value> Options() const;
  // Saves the options, with all that waited. False where they still wait.
  bool SaveOptions(const Value& options);

  // What waits to be written.
  Waiting WhatWaits() const;
  // Writes all that waits, in the order made, each change in its own transaction. False where anything still waits.
  bool WriteWaiting();
  DiskAnswer LastAnswer() const;

  // The failed saves and the files that could not be read, as the player is told of them.
  FailedSaves& Failures();

  // The database as the documents of the files that earlier games kept: "profiles.json" (the names in order, the
  // number of each, the current one), "profile-N.json" for each player's game, "settings.json". Reads the disk;
  // changes nothing. For the tests and for a look from outside.
  std::vector<std::pair<std::string, Value>> AsDocuments() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace curio
