#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/current_profile.h"
#include "platform/database.h"
#include "platform/failed_saves.h"
#include "platform/files.h"
#include "platform/folder_use.h"
#include "platform/read_in.h"
#include "platform/value.h"
#include "platform/waiting.h"

namespace curio {

class Log;

// The players' profiles and the options, in one SQLite database in the saves folder. The game holds a player by the
// number that the database gave her, never given twice; her name is unique in the form that names are compared in,
// and changes only by her own rename. The database is read whole at the launch and never again while the game runs:
// the store keeps the players, their games and the options in memory, where every change is made at once. Each change
// is then one transaction, and one that fails leaves the database as it was: it and every change after it wait in
// memory, and are tried again at every later chance, in the order made. Nothing is written that the database holds
// already.
//
// Only one running game holds the saves, by a lock on the database file; a second one reads what it can and saves
// nothing (FolderUse::Shared), as does one that finds no locks (Unlocked) or cannot read the database at all
// (Unreadable). Nothing waits in those: what the player changes lasts until the game closes, as she was told.
class ProfileDatabase {
 public:
  static constexpr char FILE_NAME[] = "curio.db";

  // How the files of earlier games are read in: ReadInFolder and PutReadInFilesAway, but where a test gives others.
  struct ReadIn {
    std::function<ReadInFiles(const std::string& folder, const Log& log)> read;
    std::function<bool(const std::string& folder, const Log& log)> put_away;
  };

  // Opens, or makes, the database in `folder`, reading it whole. Where it has nothing in it yet, a folder of the files
  // of earlier games is read into it. Without a folder (an empty path) everything lives in memory.
  ProfileDatabase(std::string folder, const Log& log)
      : ProfileDatabase(std::move(folder), log, {ReadInFolder, PutReadInFilesAway}) {}
  ProfileDatabase(std::string folder, const Log& log, ReadIn read_in);
  ProfileDatabase(const ProfileDatabase&) = delete;
  ProfileDatabase& operator=(const ProfileDatabase&) = delete;
  ~ProfileDatabase();

  FolderUse Use() const;
  bool IsShared() const { return Use() != FolderUse::Own; }
  // The database opened but could not be read: told "cannotreadany" rather than "cannotopen". A read-in that could not
  // read the files of earlier games is neither: it is told as those files are ("cannotread" or "notallowed").
  bool ReadNone() const;
  // The folder as it was opened, to be written whatever becomes of its path; none in memory.
  const Folder& Opened() const;

  // The names in the store's order: adds list last, and a rename keeps the place.
  std::vector<std::string> List() const;
  // DamagedList where the database, or the files that it was read in from, held players of whom none could be read,
  // until a player is added.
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
  // True once after the launch found the database damaged, set it aside and carried what still read of it into a new
  // one. Where none of its players could be read, Current tells DamagedList instead.
  bool TakeNoticeOfDamage();
  // Removes her whole, in one transaction. When the current one goes, the first one left becomes current. False only
  // for a name that is not listed.
  bool Delete(std::string_view name);

  // The current player's game: empty where she has none, or where it was found damaged, which is then kept aside in
  // the database with the next change of her game.
  std::optional<Value> Load();
  // Whether there is a game to load for the current player, sound or damaged: one whose first save failed has none.
  bool HasSavedState() const;
  // The current player's game as the database holds it now, changing nothing; throws LoadError where it does not
  // parse or cannot be read.
  std::optional<Value> PeekCurrent() const;
  // Saves the game as the current player's, with all that waited. False where anything still waits.
  bool Save(const Value& state);
  // Whether the last Save put the state into the database, whatever else failed.
  bool SavedStateWritten() const;
  // For a game that loaded but makes no sense to the game: kept aside in the database, as a damaged one is, and she
  // has none until her next save, which is written with it.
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

  // The failed saves, and the files of earlier games that could not be read in, as the player is told of them.
  FailedSaves& Failures();

  // The database as the documents of the files that earlier games kept: "profiles.json" (the names in order, the
  // number of each, the current one), "profile-N.json" for each player's game, "settings.json", and each game kept
  // aside as "profile-N.json.damaged-K", its bytes as a text. Reads the disk; changes nothing. For the tests and for a
  // look from outside.
  std::vector<std::pair<std::string, Value>> AsDocuments() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace curio
