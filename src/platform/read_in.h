#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/value.h"

namespace curio {

class Log;

// The files that earlier games kept in the saves folder (the list of players, its copy, each player's file, the
// settings, and what those games set aside), read once so that the database can take them in. They are read as those
// games read them, so that every player is offered under the name that they offered her, with her game as it was.

struct ReadInPlayer {
  std::string name;
  bool numbered_name = false;  // her name was lost, and she is offered under a number until the player names her
  std::optional<Value> game;   // her game as it read; none where she had none
  // The bytes of her file where they make no game: kept aside in the database, and told as damage when she is chosen.
  // Empty for what was no file to read at all, such as a link, a pipe or one far too large.
  std::optional<std::string> damaged;
};

struct ReadInFiles {
  enum class Outcome {
    None,       // no files of earlier games are there
    Read,       // every one read, sound or damaged
    NotReadNow  // some could not be read now: nothing is taken in, and the read-in is tried at the next launch
  };
  Outcome outcome = Outcome::None;
  bool not_allowed = false;  // of NotReadNow: each file that could not be read is one that this user may not read
  std::vector<ReadInPlayer> players;  // in the order that earlier games offered them
  std::optional<std::size_t> current;
  std::optional<Value> options;
  bool names_lost = false;    // some names had to be made up: told "lostnames"
  bool list_damaged = false;  // the list could not be understood and no player was left to offer
};

// The subfolder into which the files go once they have been taken in.
inline constexpr char READ_IN_FOLDER[] = "read-into-database";

// Writes nothing. A folder that is not there, or holds none of their files, gives None.
ReadInFiles ReadInFolder(const std::string& folder, const Log& log);
// Once the database holds what they held: moves the files into READ_IN_FOLDER, as they are, each under a name that no
// file there has. Safe to call again after a move that stopped part way; false where any file is left. Nothing else of
// the folder moves: not the database, nor a folder, nor a file that those games did not keep, such as their locks.
bool PutReadInFilesAway(const std::string& folder, const Log& log);

}  // namespace curio
