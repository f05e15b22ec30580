#include "platform/profile_database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <utility>

#include "platform/format.h"
#include "platform/json.h"
#include "platform/load_error.h"
#include "platform/log.h"
#include "platform/profile_names.h"

namespace curio {
namespace {

using Number = std::int64_t;

constexpr int SCHEMA_VERSION = 1;
// A launch reads the database this many times at most, the first included, before it takes it for unreadable now.
constexpr int MOST_READS = 3;
// Far more than one call is ever interrupted in a row, as in the database's own calls.
constexpr int MOST_INTERRUPTIONS = 100;
// A damaged database goes aside under the first number free; a folder with this many was filled by something else.
constexpr int MOST_SET_ASIDE = 1000;
// Of a damaged database, the numbers looked up one by one past the last player that a scan could read.
constexpr Number MOST_LOOKED_UP = 100'000;

constexpr char JOURNAL_SUFFIX[] = "-journal";

// Holds the saves for as long as the file stays open, without waiting: 0, or why not (EAGAIN where another game holds
// them). The lock lies on the file's first byte, which the database's own locks never cover, and belongs to this
// opening of the file, not to the process: a network file system takes it to its server as it takes the database's
// locks, and neither stands in the other's way, as a whole-file lock would there.
int LockSaves(int file) {
  const int mode = fcntl(file, F_GETFL);
  struct flock lock {};
  lock.l_type = mode >= 0 && (mode & O_ACCMODE) != O_RDONLY ? F_WRLCK : F_RDLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 1;
  if (fcntl(file, F_OFD_SETLK, &lock) == 0) return 0;
  return errno == EACCES ? EAGAIN : errno;
}

// Each player's game and the options are JSON documents, as the game writes them. `compared` is the form in which
// names are compared, and no two players share it. The current player, the options and the meta are one row each. A
// game that made no sense is kept aside as its bytes, and goes with its player; `untold` marks one that the player
// has not been told of yet.
constexpr std::string_view SCHEMA = R"(
CREATE TABLE meta(only INTEGER PRIMARY KEY CHECK (only = 1), version INTEGER NOT NULL, read_in INTEGER NOT NULL);
CREATE TABLE players(number INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, compared TEXT NOT NULL UNIQUE,
                     position INTEGER NOT NULL, numbered_name INTEGER NOT NULL, game TEXT);
CREATE TABLE current(only INTEGER PRIMARY KEY CHECK (only = 1),
                     number INTEGER REFERENCES players(number) ON DELETE SET NULL);
CREATE TABLE options(only INTEGER PRIMARY KEY CHECK (only = 1), document TEXT NOT NULL);
CREATE TABLE kept_aside(number INTEGER NOT NULL REFERENCES players(number) ON DELETE CASCADE, bytes BLOB NOT NULL,
                        why TEXT NOT NULL, untold INTEGER NOT NULL);
CREATE INDEX kept_aside_number ON kept_aside(number);
)";

constexpr std::string_view PLAYER_COLUMNS = "number, name, numbered_name, game, position";

// A name with a broken character is kept with that character replaced.
std::string AsStored(std::string_view name) { return Utf8Encode(Utf8Decode(name)); }

bool IsNameToOffer(std::string_view name) { return !ComparableName(name).empty() && !HasHiddenCharacters(name); }

// A game kept aside: the bytes of one that made no game, and why.
struct KeptGame {
  std::string bytes;
  std::string why;
  bool untold = false;
};

// What the database holds, as far as this game knows: what the launch read, and each change written since.
struct Held {
  struct Player {
    std::string name;
    bool numbered_name = false;
    std::optional<std::string> game;
    Number position = 0;
  };
  std::map<Number, Player> players;
  std::optional<Number> current;
  std::optional<std::string> options;
  std::vector<std::pair<Number, KeptGame>> kept;
  Number highest = 0;  // the highest number given so far, those of players deleted since included
  bool read_in = false;
  int version = SCHEMA_VERSION;
  bool made = false;  // the database has its tables

  // In their order.
  std::vector<Number> Numbers() const {
    std::vector<Number> numbers;
    for (const auto& [number, player] : players) numbers.push_back(number);
    std::ranges::stable_sort(numbers, {}, [this](Number number) { return players.at(number).position; });
    return numbers;
  }
};

// A database made anew, whole, in one transaction: at the first launch, from the files of earlier games, or from what
// still read of a damaged one.
struct Made {
  struct Row {
    int id;
    std::optional<Number> number;  // none for one that the database is to number
    std::string name;
    bool numbered_name = false;
    std::optional<std::string> game;
    std::vector<KeptGame> kept;
  };
  std::vector<Row> players;
  std::optional<int> current;
  std::optional<std::string> options;
  Number highest = 0;
  bool read_in = false;
  bool replaces_damaged = false;  // the file there goes aside first, with its journal
};

// A change that waits to be written, as one transaction. It names players by the model's own ids, which the
// database's numbers are found for as it is written.
struct Change {
  enum class Kind { Make, Add, Rename, Delete, Choose, Game, Options };
  Kind kind;
  int id = 0;
  std::string name;                  // Add, Rename
  bool chooses = false;              // Add, Delete: the current player changes with it
  std::optional<int> current;        // Add, Delete: the one current after it, none for no one
  std::optional<std::string> text;   // Game: the game, none for none; Options: the document
  std::vector<KeptGame> kept;        // Game: kept aside with it
  bool told = false;                 // Game: what was kept aside of her before is told now
  std::shared_ptr<const Made> made;  // Make
};

struct Player {
  int id;
  std::string name;
  bool numbered_name = false;
  bool added = false;  // by the player, in this run
  std::optional<Value> game;
  // Her game as the database holds it, where it makes no game: kept aside at her load.
  std::optional<std::string> damaged;
  bool damage_untold = false;  // a game of hers kept aside that she has not been told of: told at her load
};

// A call that a signal may interrupt, tried again a bounded number of times.
template <typename Call>
int Retried(const Call& call) {
  int result = -1;
  for (int tries = 0; tries < MOST_INTERRUPTIONS; ++tries) {
    result = call();
    if (result >= 0 || errno != EINTR) return result;
  }
  errno = EIO;
  return result;
}

// Each missing folder of the path is made with the user's rights only.
Folder OpenFolder(const std::string& path) {
  if (path.empty()) return {};
  for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const std::string prefix = path.substr(0, end);
    if (!prefix.empty() && mkdir(prefix.c_str(), S_IRWXU) != 0 && errno != EEXIST) break;
    if (end == std::string::npos) break;
  }
  return Folder(path);
}

std::optional<Value> ParsedTable(const std::string& text, std::string_view source) {
  try {
    Value document = ParseJson(text, source);
    if (document.AsTable()) return document;
  } catch (const LoadError&) {
  }
  return std::nullopt;
}

Value Versioned(Value content) { return Value::Table{{"version", 1}, {"content", std::move(content)}}; }

// A document as the file of an earlier game held it; one that does not parse as its text.
Value Document(const std::string& text) {
  try {
    return Versioned(ParseJson(text));
  } catch (const LoadError&) {
    return text;
  }
}

// Reads the database whole in one transaction. One that has no tables yet holds nothing.
Held ReadWhole(Database& db) {
  Held held;
  Transaction read(db, Transaction::Kind::Read);
  Statement tables(db, "SELECT count(*) FROM sqlite_master");
  tables.Step();
  held.made = tables.Integer(0) > 0;
  if (!held.made) {
    read.Commit();
    return held;
  }
  Statement meta(db, "SELECT version, read_in FROM meta");
  if (meta.Step()) {
    held.version = static_cast<int>(meta.Integer(0));
    held.read_in = meta.Integer(1) != 0;
  }
  Statement players(db, Cat("SELECT ", PLAYER_COLUMNS, " FROM players"));
  while (players.Step()) {
    held.players[players.Integer(0)] = {players.Text(1), players.Integer(2) != 0, players.OptionalText(3),
                                        players.Integer(4)};
  }
  Statement current(db, "SELECT number FROM current");
  if (current.Step() && !current.IsNull(0)) held.current = current.Integer(0);
  Statement options(db, "SELECT document FROM options");
  if (options.Step()) held.options = options.Text(0);
  Statement kept(db, "SELECT number, bytes, why, untold FROM kept_aside ORDER BY rowid");
  while (kept.Step()) held.kept.push_back({kept.Integer(0), {kept.Text(1), kept.Text(2), kept.Integer(3) != 0}});
  Statement sequence(db, "SELECT seq FROM sqlite_sequence WHERE name = 'players'");
  if (sequence.Step()) held.highest = sequence.Integer(0);
  for (const auto& [number, player] : held.players) held.highest = std::max(held.highest, number);
  read.Commit();
  return held;
}

// What still reads of a damaged database, row by row: where a scan of the players stops at the damage, each one
// after the last that it read is looked up by her number.
Held ReadWhatStillReads(Database& db, const Log& log) {
  Held found;
  const auto attempt = [&log](std::string_view what, const auto& read) {
    try {
      read();
      return true;
    } catch (const DatabaseError& error) {
      log.Error("cannot read ", what, " of the damaged saves: ", error.what());
      return false;
    }
  };
  attempt("the highest number", [&] {
    Statement sequence(db, "SELECT seq FROM sqlite_sequence WHERE name = 'players'");
    if (sequence.Step()) found.highest = sequence.Integer(0);
  });
  attempt("whether they were read in", [&] {
    Statement meta(db, "SELECT read_in FROM meta");
    if (meta.Step()) found.read_in = meta.Integer(0) != 0;
  });
  Number last = 0;
  const auto take = [&](const Statement& row) {
    last = row.Integer(0);
    found.players[last] = {row.Text(1), row.Integer(2) != 0, row.OptionalText(3), row.Integer(4)};
  };
  const bool whole = attempt("the players", [&] {
    Statement players(db, Cat("SELECT ", PLAYER_COLUMNS, " FROM players ORDER BY number"));
    while (players.Step()) take(players);
  });
  if (!whole) {
    Number top = std::max(found.highest, last);
    attempt("the highest player", [&] {
      Statement most(db, "SELECT max(number) FROM players");
      if (most.Step()) top = std::max(top, most.Integer(0));
    });
    Statement one(db, Cat("SELECT ", PLAYER_COLUMNS, " FROM players WHERE number = ?"));
    for (Number number = last + 1; number <= std::min(top, last + MOST_LOOKED_UP); ++number) {
      try {
        one.Reset();
        one.Bind(1, number);
        if (one.Step()) take(one);
      } catch (const DatabaseError&) {
        // Her row is in the damage.
      }
    }
  }
  attempt("the current player", [&] {
    Statement current(db, "SELECT number FROM current");
    if (current.Step() && !current.IsNull(0)) found.current = current.Integer(0);
  });
  attempt("the options", [&] {
    Statement options(db, "SELECT document FROM options");
    if (options.Step()) found.options = options.Text(0);
  });
  attempt("the games kept aside", [&] {
    Statement kept(db, "SELECT number, bytes, why, untold FROM kept_aside ORDER BY rowid");
    while (kept.Step()) found.kept.push_back({kept.Integer(0), {kept.Text(1), kept.Text(2), kept.Integer(3) != 0}});
  });
  std::erase_if(found.kept, [&](const auto& kept) { return !found.players.contains(kept.first); });
  if (found.current && !found.players.contains(*found.current)) found.current.reset();
  for (const auto& [number, player] : found.players) found.highest = std::max(found.highest, number);
  return found;
}

}  // namespace

struct ProfileDatabase::State {
  State(std::string folder_path, const Log& given_log, ReadIn given_read_in)
      : path(std::move(folder_path)), log(given_log), read_in(std::move(given_read_in)), folder(OpenFolder(path)) {}

  ~State() {
    db.reset();
    // Only once the database is closed: closing a descriptor of the file would end the locks that SQLite holds on it.
    if (lock >= 0) close(lock);
  }

  // Whether changes are written: in a folder of this game's own. Elsewhere they last in memory until the game
  // closes, as the player was told, and nothing waits.
  bool Writes() const { return use == FolderUse::Own && !path.empty(); }

  std::string ThroughFolder(std::string_view name) const { return Cat("/proc/self/fd/", folder.Handle(), "/", name); }

  // The launch

  void Launch();
  // Opens the database file and locks it: false where it cannot be opened, which the use then tells.
  bool OpenFile();
  void OpenDatabase();
  // The whole database, read in a few tries: none where it could not be read now, which the use then tells.
  std::optional<Held> ReadDatabase();
  void TakeIn(const Held& from);
  void ReadInOrMake();
  void Salvage();

  // The changes

  Player* Find(std::string_view name);
  const Player* Find(std::string_view name) const;
  Player* FindId(std::optional<int> id);
  const Player* FindId(std::optional<int> id) const;
  bool IsTaken(std::string_view name, const Player* renamed) const;
  std::optional<Number> NumberOf(std::optional<int> id) const;
  std::optional<int> IdOf(Number number) const;

  void Push(Change change);
  void PushGame(int id, std::optional<std::string> text, std::optional<KeptGame> kept = {}, bool told = false);
  bool Waits(Change::Kind kind, std::optional<int> id = {}) const;
  bool IsUnchanged(const Change& change) const;
  bool WriteWaiting();
  enum class Written { Yes, No, Replaced };
  Written Write(const Change& change);
  void Apply(const Change& change);
  void ApplyMake(const Made& made);
  void SetDamagedAside();
  void SetCurrent(Database& into, std::optional<Number> number);
  std::shared_ptr<Made> MadeFromHeld() const;

  // A look from outside

  Held FromModel() const;
  std::vector<std::pair<std::string, Value>> Documents(const Held& from) const;

  const std::string path;
  const Log& log;
  ReadIn read_in;
  Folder folder;
  FolderUse use = FolderUse::Own;
  bool read_none = false;
  int lock = -1;  // the database file, locked while the game runs
  std::unique_ptr<Database> db;
  std::optional<std::string> damaged_aside;  // where the damaged file went, for its journal to follow
  bool rebuilt = false;                      // at this chance

  Held held;
  std::deque<Change> changes;

  std::vector<Player> players;
  std::optional<int> current;
  std::optional<Value> options;
  std::map<int, Number> numbers;  // of the players that the database holds, by id
  int next_id = 1;

  bool list_damaged = false;
  bool names_lost = false;
  bool damage_found = false;
  bool state_written = false;
  std::optional<Value> kept_for_load;
  DiskAnswer answer = DiskAnswer::Done;
  FailedSaves failures;
};

void ProfileDatabase::State::Launch() {
  if (path.empty()) return;
  BoundRetriesOfSystemCalls();
  if (folder.Handle() < 0 || folder.Unreadable()) {
    const std::error_code error = folder.Unreadable();
    log.Error("cannot open the saves' folder ", path, error ? Cat(": ", error.message()) : std::string(),
              "; nothing is saved there until the game closes");
    use = FolderUse::Unreadable;
    return;
  }
  if (!OpenFile()) return;
  const std::optional<Held> read = ReadDatabase();
  if (damage_found) return Salvage();
  if (!read) {
    log.Error("cannot read the saves in ", path, "; nothing is saved there until the game closes");
    use = FolderUse::Unreadable;
    return;
  }
  if (read->version > SCHEMA_VERSION) {
    log.Error("the saves in ", path, " were made by a later game; nothing is saved there until the game closes");
    use = FolderUse::Unreadable;
    read_none = true;
    return;
  }
  if (!read->made) return ReadInOrMake();
  held = *read;
  TakeIn(held);
  // What an earlier launch read in, but could not put away whole.
  if (Writes() && held.read_in && read_in.put_away) read_in.put_away(path, log);
}

bool ProfileDatabase::State::OpenFile() {
  const int at = folder.Handle();
  const auto refused = [](int error) { return error == EACCES || error == EPERM || error == EROFS; };
  int file = -1;
  // An opening that the disk failed is tried again, as a read is.
  for (int tries = 0; file < 0 && tries < MOST_READS && (tries == 0 || !refused(errno)); ++tries) {
    file = Retried([&] { return openat(at, FILE_NAME, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR); });
  }
  // A file that may not be written, or a folder that takes no new file, is read: every save fails there.
  if (file < 0 && refused(errno)) {
    const int refused = errno;
    file = Retried([&] { return openat(at, FILE_NAME, O_RDONLY | O_NOFOLLOW | O_CLOEXEC); });
    if (file < 0 && errno == ENOENT) {
      // Nothing to lock, and nothing can be made to lock it: no game can hold it.
      log.Error("cannot make ", folder.Path(FILE_NAME), ": ", std::strerror(refused),
                "; nothing is saved there until the game closes");
      use = FolderUse::Unlocked;
      ReadInOrMake();
      return false;
    }
  }
  struct stat status {};
  if (file >= 0 && (fstat(file, &status) != 0 || !S_ISREG(status.st_mode))) {
    close(file);
    file = -1;
    errno = EINVAL;
  }
  if (file < 0) {
    log.Error("cannot open ", folder.Path(FILE_NAME), ": ", std::strerror(errno),
              "; nothing is saved there until the game closes");
    use = FolderUse::Unreadable;
    return false;
  }
  const int error = LockSaves(file);
  if (error == 0) {
    lock = file;
    return true;
  }
  close(file);
  if (error == EAGAIN) {
    log.Write("another game holds the saves in ", path, ": this one reads them, and saves nothing there");
    use = FolderUse::Shared;
  } else {
    log.Error("cannot lock ", folder.Path(FILE_NAME), ": ", std::strerror(error),
              "; nothing is saved there until the game closes");
    use = FolderUse::Unlocked;
  }
  return true;
}

void ProfileDatabase::State::OpenDatabase() {
  db.reset();
  const Database::Access access = Writes() ? Database::Access::ReadWrite : Database::Access::ReadOnly;
  auto opened = std::make_unique<Database>(ThroughFolder(FILE_NAME), access);
  // A file whose opening for writing failed this time is opened only to be read: it is opened again, a few times,
  // before it is taken for one that may not be written, at which every save then fails.
  for (int tries = 1; access == Database::Access::ReadWrite && opened->IsReadOnly() && tries < MOST_READS; ++tries) {
    log.Error("the saves in ", path, " open only to be read: opening them again");
    opened = std::make_unique<Database>(ThroughFolder(FILE_NAME), access);
  }
  // A rollback journal, since a write-ahead log needs memory shared between processes, which a network file system
  // lacks; and what a commit returned is on the disk.
  opened->Run("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
  db = std::move(opened);
}

std::optional<Held> ProfileDatabase::State::ReadDatabase() {
  bool opened = false;
  int damage_seen = 0;
  for (int tries = 0; tries < MOST_READS;) {
    try {
      OpenDatabase();
      Held read = ReadWhole(*db);
      answer = DiskAnswer::Done;
      return read;
    } catch (const DatabaseError& error) {
      log.Error("cannot read the saves in ", path, ": ", error.what());
      db.reset();
      answer = AnswerTo(error, false);
      opened = !error.IsOpening();
      // Damage is answered by opening the database again; only damage seen again is damage.
      if (error.IsDamage() && ++damage_seen == 2) {
        damage_found = true;
        return std::nullopt;
      }
      if (!error.IsDamage()) ++tries;
    }
  }
  read_none = opened;
  return std::nullopt;
}

// The players in the database's order, each with her game where it parses; the current one, and the options.
void ProfileDatabase::State::TakeIn(const Held& from) {
  for (const Number number : from.Numbers()) {
    const Held::Player& row = from.players.at(number);
    Player player{.id = next_id++, .name = row.name, .numbered_name = row.numbered_name};
    if (row.game) {
      player.game = ParsedTable(*row.game, Cat("the game of ", row.name));
      if (!player.game) {
        log.Error("the game of ", row.name, " is damaged: it is kept aside when she is chosen");
        player.damaged = row.game;
      }
    }
    numbers[player.id] = number;
    players.push_back(std::move(player));
  }
  for (const auto& [number, kept] : from.kept) {
    if (Player* player = FindId(IdOf(number)); player && kept.untold) player->damage_untold = true;
  }
  current = IdOf(from.current.value_or(0));
  if (!current && !players.empty()) {
    current = players.front().id;
    if (Writes()) Push({.kind = Change::Kind::Choose, .id = *current});
  }
  if (from.options) {
    options = ParsedTable(*from.options, "the options");
    if (!options) log.Error("the saved options are damaged: the game starts with its own");
  }
}

// A database with nothing in it yet: what the files of earlier games held is read into it, or it is made empty.
void ProfileDatabase::State::ReadInOrMake() {
  const ReadInFiles files = read_in.read ? read_in.read(path, log) : ReadInFiles{};
  if (files.outcome == ReadInFiles::Outcome::NotReadNow) {
    log.Error("cannot read in the files of an earlier game in ", path, ": nothing is saved there until the game",
              " closes, and the next launch tries again");
    if (use == FolderUse::Own) {
      use = FolderUse::Unreadable;
      failures.FailToRead(files.not_allowed);
    }
    return;
  }
  auto made = std::make_shared<Made>();
  made->read_in = files.outcome == ReadInFiles::Outcome::Read;
  std::set<std::string> taken;
  for (const ReadInPlayer& read : files.players) {
    const int id = next_id++;
    const Number place = static_cast<Number>(made->players.size()) + 1;
    std::string name = AsStored(read.name);
    bool numbered = read.numbered_name;
    // An earlier game may have kept names that look alike, or that this one refuses: one of them goes by a number.
    for (int again = 1; !IsNameToOffer(name) || taken.contains(ComparableName(name)); ++again) {
      name = again == 1 ? Cat("PLAYER ", place) : Cat("PLAYER ", place, "-", again);
      numbered = true;
    }
    taken.insert(ComparableName(name));
    Player player{.id = id, .name = name, .numbered_name = numbered};
    Made::Row row{.id = id, .name = name, .numbered_name = numbered};
    if (read.game) {
      player.game = *read.game;
      row.game = ToJson(*read.game);
    }
    if (read.damaged) {
      row.kept.push_back({*read.damaged, "it could not be read in", true});
      player.damage_untold = !read.game;
    }
    players.push_back(std::move(player));
    made->players.push_back(std::move(row));
    if (files.current == made->players.size() - 1) current = id;
  }
  if (!current && !players.empty()) current = players.front().id;
  made->current = current;
  if (files.options) {
    options = files.options;
    made->options = ToJson(*files.options);
  }
  names_lost = files.names_lost;
  list_damaged = files.list_damaged && players.empty();
  if (!Writes()) {
    for (const Player& player : players) numbers[player.id] = ++held.highest;
    return;
  }
  Push({.kind = Change::Kind::Make, .made = std::move(made)});
  WriteWaiting();
}

// The database was found damaged twice: what still reads of it goes into a new one, and it goes aside as it is.
void ProfileDatabase::State::Salvage() {
  Held found;
  try {
    OpenDatabase();
    found = ReadWhatStillReads(*db, log);
  } catch (const DatabaseError& error) {
    log.Error("cannot open the damaged saves in ", path, ": ", error.what());
  }
  db.reset();
  log.Error("the saves in ", path, " are damaged: ", found.players.size(), " players still read, and go into a new",
            " database; the damaged one is set aside");
  // A damaged row may give a name that another's looks like, or none that the game takes.
  std::set<std::string> taken;
  for (const Number number : found.Numbers()) {
    Held::Player& player = found.players.at(number);
    std::string name = AsStored(player.name);
    for (int again = 1; !IsNameToOffer(name) || taken.contains(ComparableName(name)); ++again) {
      name = again == 1 ? Cat("PLAYER ", number) : Cat("PLAYER ", number, "-", again);
      player.numbered_name = true;
    }
    player.name = name;
    taken.insert(ComparableName(name));
  }
  TakeIn(found);
  // A Choose that TakeIn left goes with the new database.
  changes.clear();
  list_damaged = players.empty();
  if (!Writes()) {
    // The game that holds the saves finds the damage too, and sets them aside: nothing is set aside here.
    damage_found = false;
    held.highest = found.highest;
    return;
  }
  held = found;
  std::shared_ptr<Made> made = MadeFromHeld();
  made->current = current;
  made->replaces_damaged = true;
  // Nothing is known to be in the database until it is made anew.
  held = {};
  Push({.kind = Change::Kind::Make, .made = std::move(made)});
  WriteWaiting();
}

// What the database is known to hold, to be made anew from.
std::shared_ptr<Made> ProfileDatabase::State::MadeFromHeld() const {
  auto made = std::make_shared<Made>();
  for (const Number number : held.Numbers()) {
    const Held::Player& player = held.players.at(number);
    Made::Row row{.id = IdOf(number).value_or(0),
                  .number = number,
                  .name = player.name,
                  .numbered_name = player.numbered_name,
                  .game = player.game};
    for (const auto& [whose, kept] : held.kept) {
      if (whose == number) row.kept.push_back(kept);
    }
    made->players.push_back(std::move(row));
  }
  if (held.current) made->current = IdOf(*held.current);
  made->options = held.options;
  made->highest = held.highest;
  made->read_in = held.read_in;
  return made;
}

Player* ProfileDatabase::State::Find(std::string_view name) {
  const auto found = std::ranges::find(players, AsStored(name), &Player::name);
  return found == players.end() ? nullptr : &*found;
}

const Player* ProfileDatabase::State::Find(std::string_view name) const { return const_cast<State*>(this)->Find(name); }

Player* ProfileDatabase::State::FindId(std::optional<int> id) {
  if (!id) return nullptr;
  const auto found = std::ranges::find(players, *id, &Player::id);
  return found == players.end() ? nullptr : &*found;
}

const Player* ProfileDatabase::State::FindId(std::optional<int> id) const {
  return const_cast<State*>(this)->FindId(id);
}

bool ProfileDatabase::State::IsTaken(std::string_view name, const Player* renamed) const {
  const std::string comparable = ComparableName(name);
  return std::ranges::any_of(
      players, [&](const Player& player) { return &player != renamed && ComparableName(player.name) == comparable; });
}

std::optional<Number> ProfileDatabase::State::NumberOf(std::optional<int> id) const {
  if (!id) return std::nullopt;
  const auto found = numbers.find(*id);
  if (found == numbers.end()) return std::nullopt;
  return found->second;
}

std::optional<int> ProfileDatabase::State::IdOf(Number number) const {
  for (const auto& [id, held_number] : numbers) {
    if (held_number == number) return id;
  }
  return std::nullopt;
}

void ProfileDatabase::State::Push(Change change) {
  if (!Writes()) return;
  // Of two choices in a row, the first is never seen.
  if (change.kind == Change::Kind::Choose && !changes.empty() && changes.back().kind == Change::Kind::Choose) {
    changes.back() = std::move(change);
    return;
  }
  changes.push_back(std::move(change));
}

// A game waits once for each player: a later save takes the place of what waited, and whatever was to be kept aside
// with it still is, in the same transaction.
void ProfileDatabase::State::PushGame(int id, std::optional<std::string> text, std::optional<KeptGame> kept,
                                      bool told) {
  if (!Writes()) return;
  const auto waiting = std::ranges::find_if(
      changes, [id](const Change& change) { return change.kind == Change::Kind::Game && change.id == id; });
  if (waiting != changes.end()) {
    waiting->text = std::move(text);
    if (kept) waiting->kept.push_back(std::move(*kept));
    waiting->told = waiting->told || told;
    return;
  }
  Change change{.kind = Change::Kind::Game, .id = id, .text = std::move(text), .told = told};
  if (kept) change.kept.push_back(std::move(*kept));
  if (changes.empty() && IsUnchanged(change)) return;
  changes.push_back(std::move(change));
}

bool ProfileDatabase::State::Waits(Change::Kind kind, std::optional<int> id) const {
  bool after_make = false;
  for (const Change& change : changes) {
    if (change.kind == kind && (!id || change.id == *id) && (after_make || !IsUnchanged(change))) return true;
    after_make = after_make || change.kind == Change::Kind::Make;
  }
  return false;
}

// What the database holds already costs no transaction. A change of a player whom the database never took, as she
// was deleted before her add was written, has nothing to change either. Behind a database still to be made, nothing
// can be told of what it will hold until it is made.
bool ProfileDatabase::State::IsUnchanged(const Change& change) const {
  using Kind = Change::Kind;
  if (change.kind == Kind::Make || change.kind == Kind::Add) return false;
  if (change.kind == Kind::Options) return held.options == change.text;
  const std::optional<Number> number = NumberOf(change.id);
  if (change.kind == Kind::Choose) return !number || held.current == number;
  const auto row = number ? held.players.find(*number) : held.players.end();
  if (row == held.players.end()) return true;
  switch (change.kind) {
    case Kind::Rename: return row->second.name == change.name && !row->second.numbered_name;
    case Kind::Game: return change.kept.empty() && !change.told && row->second.game == change.text;
    default: return false;
  }
}

bool ProfileDatabase::State::WriteWaiting() {
  if (!Writes()) return true;
  // A disk that gives back damage whatever is written to it is not made anew again and again.
  rebuilt = false;
  while (!changes.empty()) {
    if (IsUnchanged(changes.front())) {
      changes.pop_front();
      continue;
    }
    switch (Write(changes.front())) {
      case Written::Yes: changes.pop_front(); break;
      case Written::No: return false;
      case Written::Replaced: break;  // a new database goes first, and then this change
    }
  }
  return true;
}

ProfileDatabase::State::Written ProfileDatabase::State::Write(const Change& change) {
  const FailedSaves::Of of =
      change.kind == Change::Kind::Options ? FailedSaves::Of::Settings : FailedSaves::Of::Profiles;
  for (bool again = false;; again = true) {
    try {
      Apply(change);
      answer = DiskAnswer::Done;
      failures.Count(of, true, true);
      return Written::Yes;
    } catch (const DatabaseError& error) {
      log.Error("cannot save in ", path, ": ", error.what(), "; it waits, and is tried again at the next chance");
      answer = AnswerTo(error, true);
      if (error.IsDamage() && !again) {
        // Damage is answered by opening the database again; only damage seen again is damage.
        db.reset();
        continue;
      }
      if (error.IsDamage() && change.kind != Change::Kind::Make && !rebuilt) {
        // What it held is known: it is made anew with that, and the changes that wait follow.
        log.Error("the saves in ", path, " are damaged: they are made anew from what they held");
        std::shared_ptr<Made> made = MadeFromHeld();
        made->replaces_damaged = true;
        changes.push_front({.kind = Change::Kind::Make, .made = std::move(made)});
        rebuilt = true;
        return Written::Replaced;
      }
      // A database that was opened only to be read, as its opening for writing failed then, is opened again at the
      // next chance.
      if (error.IsReadOnly()) db.reset();
      failures.Count(of, false, false);
      return Written::No;
    }
  }
}

void ProfileDatabase::State::SetCurrent(Database& into, std::optional<Number> number) {
  Statement choose(into, "INSERT OR REPLACE INTO current(only, number) VALUES (1, ?)");
  if (number) choose.Bind(1, *number);
  choose.Run();
}

void ProfileDatabase::State::Apply(const Change& change) {
  using Kind = Change::Kind;
  if (change.kind == Kind::Make) return ApplyMake(*change.made);
  if (!db) OpenDatabase();
  Database& into = *db;
  Transaction write(into, Transaction::Kind::Write);
  const std::optional<Number> number = NumberOf(change.id);
  switch (change.kind) {
    case Kind::Add: {
      Statement add(into,
                    "INSERT INTO players(name, compared, position, numbered_name) "
                    "VALUES (?, ?, (SELECT coalesce(max(position), 0) + 1 FROM players), 0)");
      add.Bind(1, std::string_view(change.name)).Bind(2, std::string_view(ComparableName(change.name))).Run();
      const Number added = into.LastRow();
      if (change.chooses) SetCurrent(into, change.current == change.id ? added : NumberOf(change.current));
      write.Commit();
      numbers[change.id] = added;
      Number position = 0;
      for (const auto& [held_number, player] : held.players) position = std::max(position, player.position);
      held.players[added] = {.name = change.name, .position = position + 1};
      held.highest = std::max(held.highest, added);
      if (change.chooses) held.current = change.current == change.id ? added : NumberOf(change.current);
      return;
    }
    case Kind::Rename: {
      Statement rename(into, "UPDATE players SET name = ?, compared = ?, numbered_name = 0 WHERE number = ?");
      rename.Bind(1, std::string_view(change.name)).Bind(2, std::string_view(ComparableName(change.name)));
      rename.Bind(3, *number).Run();
      write.Commit();
      held.players.at(*number).name = change.name;
      held.players.at(*number).numbered_name = false;
      return;
    }
    case Kind::Delete: {
      Statement remove(into, "DELETE FROM players WHERE number = ?");
      remove.Bind(1, *number).Run();
      if (change.chooses) SetCurrent(into, NumberOf(change.current));
      write.Commit();
      held.players.erase(*number);
      std::erase_if(held.kept, [&](const auto& kept) { return kept.first == *number; });
      if (held.current == number) held.current.reset();
      if (change.chooses) held.current = NumberOf(change.current);
      return;
    }
    case Kind::Choose:
      SetCurrent(into, number);
      write.Commit();
      held.current = number;
      return;
    case Kind::Game: {
      Statement save(into, "UPDATE players SET game = ? WHERE number = ?");
      save.Bind(1, change.text).Bind(2, *number).Run();
      for (const KeptGame& kept : change.kept) {
        Statement keep(into, "INSERT INTO kept_aside(number, bytes, why, untold) VALUES (?, ?, ?, 0)");
        keep.Bind(1, *number).BindBytes(2, kept.bytes).Bind(3, std::string_view(kept.why)).Run();
      }
      if (change.told) Statement(into, "UPDATE kept_aside SET untold = 0 WHERE number = ?").Bind(1, *number).Run();
      write.Commit();
      held.players.at(*number).game = change.text;
      for (const KeptGame& kept : change.kept) held.kept.emplace_back(*number, kept);
      for (auto& [whose, kept] : held.kept) kept.untold = kept.untold && !(change.told && whose == *number);
      return;
    }
    case Kind::Options:
      Statement(into, "INSERT OR REPLACE INTO options(only, document) VALUES (1, ?)").Bind(1, change.text).Run();
      write.Commit();
      held.options = change.text;
      return;
    case Kind::Make: return;
  }
}

void ProfileDatabase::State::ApplyMake(const Made& made) {
  if (made.replaces_damaged) SetDamagedAside();
  if (!db) OpenDatabase();
  Database& into = *db;
  Transaction write(into, Transaction::Kind::Write);
  into.Run(SCHEMA);
  Statement(into, "INSERT INTO meta(only, version, read_in) VALUES (1, ?, ?)")
      .Bind(1, Number{SCHEMA_VERSION})
      .Bind(2, Number{made.read_in})
      .Run();
  Statement add(into,
                "INSERT INTO players(number, name, compared, position, numbered_name, game) VALUES (?, ?, ?, ?, ?, ?)");
  Statement keep(into, "INSERT INTO kept_aside(number, bytes, why, untold) VALUES (?, ?, ?, ?)");
  std::map<int, Number> given;
  Number position = 0, highest = made.highest;
  for (const Made::Row& row : made.players) {
    add.Reset();
    if (row.number) add.Bind(1, *row.number);
    add.Bind(2, std::string_view(row.name)).Bind(3, std::string_view(ComparableName(row.name)));
    add.Bind(4, ++position).Bind(5, Number{row.numbered_name}).Bind(6, row.game).Run();
    const Number number = row.number.value_or(into.LastRow());
    given[row.id] = number;
    highest = std::max(highest, number);
    for (const KeptGame& kept : row.kept) {
      keep.Reset();
      keep.Bind(1, number).BindBytes(2, kept.bytes).Bind(3, std::string_view(kept.why));
      keep.Bind(4, Number{kept.untold}).Run();
    }
  }
  // A number given before stays given, also where its player is gone.
  for (const char* sql : {"INSERT INTO sqlite_sequence(name, seq) SELECT 'players', ?1 "
                          "WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'players')",
                          "UPDATE sqlite_sequence SET seq = max(seq, ?1) WHERE name = 'players'"}) {
    Statement(into, sql).Bind(1, highest).Run();
  }
  const auto current_number = [&]() -> std::optional<Number> {
    const auto found = made.current ? given.find(*made.current) : given.end();
    if (found == given.end()) return std::nullopt;
    return found->second;
  }();
  SetCurrent(into, current_number);
  if (made.options) {
    Statement(into, "INSERT INTO options(only, document) VALUES (1, ?)").Bind(1, made.options).Run();
  }
  write.Commit();

  held = {
      .current = current_number, .options = made.options, .highest = highest, .read_in = made.read_in, .made = true};
  position = 0;
  for (const Made::Row& row : made.players) {
    const Number number = given.at(row.id);
    if (row.id != 0) numbers[row.id] = number;
    held.players[number] = {row.name, row.numbered_name, row.game, ++position};
    for (const KeptGame& kept : row.kept) held.kept.emplace_back(number, kept);
  }
  damaged_aside.reset();
  if (made.read_in && read_in.put_away) read_in.put_away(path, log);
}

// The damaged file goes aside under the first free name, and its journal with it, so that nothing of it is taken for
// the new one's. The new file is locked before the damaged one is let go: no other game takes the saves meanwhile.
void ProfileDatabase::State::SetDamagedAside() {
  db.reset();
  const int at = folder.Handle();
  struct stat status {};
  if (!damaged_aside && fstatat(at, FILE_NAME, &status, AT_SYMLINK_NOFOLLOW) == 0) {
    for (int number = 1; !damaged_aside; ++number) {
      if (number > MOST_SET_ASIDE) throw SystemFailure("set the damaged saves aside", EEXIST);
      const std::string aside = Cat(FILE_NAME, ".damaged-", number);
      const std::error_code error = folder.RenameUnlessTaken(FILE_NAME, aside);
      if (!error) damaged_aside = aside;
      if (error && error != std::errc::file_exists) throw SystemFailure("set the damaged saves aside", error.value());
    }
  }
  const std::string journal = Cat(FILE_NAME, JOURNAL_SUFFIX);
  if (fstatat(at, journal.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
    const std::string aside = Cat(damaged_aside.value_or(Cat(FILE_NAME, ".damaged")), JOURNAL_SUFFIX);
    if (const std::error_code error = folder.RenameUnlessTaken(journal, aside)) {
      if (unlinkat(at, journal.c_str(), 0) != 0) throw SystemFailure("set the damaged saves' journal aside", errno);
    }
  }
  const int file = Retried([&] { return openat(at, FILE_NAME, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600); });
  if (file < 0) throw SystemFailure(Cat("make ", folder.Path(FILE_NAME)), errno);
  if (const int error = LockSaves(file); error != 0) {
    close(file);
    if (error == EAGAIN) {
      // Another game took the folder in the moment between: it is that game's now.
      log.Error("another game took the saves in ", path, " as this one set the damaged ones aside: this one saves",
                " nothing there any more");
      use = FolderUse::Shared;
      changes.clear();
    }
    throw SystemFailure(Cat("lock ", folder.Path(FILE_NAME)), error);
  }
  if (lock >= 0) close(lock);
  lock = file;
}

Held ProfileDatabase::State::FromModel() const {
  Held from{.options = options ? std::optional(ToJson(*options)) : std::nullopt};
  Number position = 0;
  for (const Player& player : players) {
    const Number number = NumberOf(player.id).value_or(0);
    std::optional<std::string> game = player.damaged;
    if (player.game) game = ToJson(*player.game);
    from.players[number] = {player.name, player.numbered_name, game, ++position};
  }
  from.current = NumberOf(current);
  return from;
}

std::vector<std::pair<std::string, Value>> ProfileDatabase::State::Documents(const Held& from) const {
  std::vector<std::pair<std::string, Value>> documents;
  Value::List listed;
  std::string current_name;
  for (const Number number : from.Numbers()) {
    const Held::Player& player = from.players.at(number);
    Value entry = Value::Table{{"name", player.name}, {"number", number}};
    if (player.numbered_name) entry.Set("numbered_name", true);
    listed.push_back(std::move(entry));
    if (from.current == number) current_name = player.name;
    if (player.game) documents.emplace_back(Cat("profile-", number, ".json"), Document(*player.game));
  }
  if (!listed.empty()) {
    documents.emplace_back("profiles.json",
                           Versioned(Value::Table{{"current", current_name}, {"profiles", std::move(listed)}}));
  }
  if (from.options) documents.emplace_back("settings.json", Document(*from.options));
  std::map<Number, int> times;
  for (const auto& [number, kept] : from.kept) {
    documents.emplace_back(Cat("profile-", number, ".json.damaged-", ++times[number]), kept.bytes);
  }
  return documents;
}

ProfileDatabase::ProfileDatabase(std::string folder, const Log& log, ReadIn read_in)
    : state_(std::make_unique<State>(std::move(folder), log, std::move(read_in))) {
  state_->Launch();
}

ProfileDatabase::~ProfileDatabase() = default;

FolderUse ProfileDatabase::Use() const { return state_->use; }

bool ProfileDatabase::ReadNone() const { return state_->read_none; }

const Folder& ProfileDatabase::Opened() const { return state_->folder; }

std::vector<std::string> ProfileDatabase::List() const {
  std::vector<std::string> names;
  for (const Player& player : state_->players) names.push_back(player.name);
  return names;
}

CurrentProfile ProfileDatabase::Current() const {
  const State& state = *state_;
  if (state.players.empty()) return {state.list_damaged ? ProfileStatus::DamagedList : ProfileStatus::NoProfiles};
  const Player* current = state.FindId(state.current);
  return {ProfileStatus::Selected, current ? current->name : state.players.front().name};
}

bool ProfileDatabase::Select(std::string_view name) {
  State& state = *state_;
  const Player* player = state.Find(name);
  if (!player) return false;
  if (state.current != player->id) {
    state.current = player->id;
    state.kept_for_load.reset();
    state.Push({.kind = Change::Kind::Choose, .id = player->id});
  }
  state.WriteWaiting();
  return true;
}

bool ProfileDatabase::Add(std::string_view name) {
  State& state = *state_;
  if (!IsNameToOffer(name) || state.IsTaken(name, nullptr)) return false;
  const int id = state.next_id++;
  state.players.push_back({.id = id, .name = AsStored(name), .added = true});
  state.list_damaged = false;
  const bool chooses = !state.FindId(state.current);
  if (chooses) state.current = id;
  if (!state.Writes()) state.numbers[id] = ++state.held.highest;
  state.Push({.kind = Change::Kind::Add, .id = id, .name = AsStored(name), .chooses = chooses, .current = id});
  state.WriteWaiting();
  return true;
}

bool ProfileDatabase::Rename(std::string_view name, std::string_view new_name) {
  State& state = *state_;
  Player* player = state.Find(name);
  if (!player || !IsNameToOffer(new_name) || state.IsTaken(new_name, player)) return false;
  const std::string stored = AsStored(new_name);
  if (player->name != stored || player->numbered_name) {
    player->name = stored;
    player->numbered_name = false;
    state.Push({.kind = Change::Kind::Rename, .id = player->id, .name = stored});
  }
  state.WriteWaiting();
  return true;
}

bool ProfileDatabase::HasNumberedName(std::string_view name) const {
  const State& state = *state_;
  const Player* player = state.Find(name);
  return player && player->numbered_name;
}

bool ProfileDatabase::TakeNoticeOfLostNames() { return std::exchange(state_->names_lost, false); }

bool ProfileDatabase::TakeNoticeOfDamage() {
  return std::exchange(state_->damage_found, false) && !state_->players.empty();
}

bool ProfileDatabase::Delete(std::string_view name) {
  State& state = *state_;
  const Player* player = state.Find(name);
  if (!player) return false;
  const int id = player->id;
  const bool was_current = state.current == id;
  std::erase_if(state.players, [id](const Player& each) { return each.id == id; });
  if (was_current) {
    state.current = state.players.empty() ? std::nullopt : std::optional(state.players.front().id);
    state.kept_for_load.reset();
  }
  using Kind = Change::Kind;
  const bool add_waits = std::ranges::any_of(
      state.changes, [id](const Change& change) { return change.kind == Kind::Add && change.id == id; });
  if (add_waits) {
    // The database never took her: what waits of her goes with her, and nothing else is to be written.
    std::erase_if(state.changes, [id](const Change& change) { return change.kind != Kind::Make && change.id == id; });
    if (was_current && state.current) state.Push({.kind = Kind::Choose, .id = *state.current});
  } else {
    state.Push({.kind = Kind::Delete, .id = id, .chooses = was_current, .current = state.current});
  }
  state.WriteWaiting();
  return true;
}

std::optional<Value> ProfileDatabase::Load() {
  State& state = *state_;
  if (state.kept_for_load) return std::exchange(state.kept_for_load, std::nullopt);
  Player* player = state.FindId(state.current);
  if (!player) return std::nullopt;
  if (player->game) return player->game;
  if (player->damaged) {
    state.log.Error("the game of ", player->name, " is damaged: it is kept aside, and she starts afresh");
    state.PushGame(player->id, std::nullopt, KeptGame{*std::exchange(player->damaged, std::nullopt), "it is damaged"});
  } else if (std::exchange(player->damage_untold, false)) {
    state.PushGame(player->id, std::nullopt, std::nullopt, true);
  }
  return std::nullopt;
}

bool ProfileDatabase::HasSavedState() const {
  const State& state = *state_;
  if (state.kept_for_load) return true;
  const Player* player = state.FindId(state.current);
  return player && (player->game || player->damaged || player->damage_untold);
}

std::optional<Value> ProfileDatabase::PeekCurrent() const {
  const State& state = *state_;
  const Player* player = state.FindId(state.current);
  if (!player) return std::nullopt;
  const std::optional<Number> number = state.NumberOf(player->id);
  if (!state.Writes() || !state.db) return player->game;
  if (!number) return std::nullopt;
  try {
    Statement peek(*state.db, "SELECT game FROM players WHERE number = ?");
    peek.Bind(1, *number);
    if (!peek.Step() || peek.IsNull(0)) return std::nullopt;
    return ParseJson(peek.Text(0), Cat("the game of ", player->name));
  } catch (const DatabaseError& error) {
    throw LoadError(state.folder.Path(FILE_NAME), error.what());
  }
}

bool ProfileDatabase::Save(const Value& state_to_save) {
  State& state = *state_;
  Player* player = state.FindId(state.current);
  state.state_written = false;
  if (!player) return false;
  player->game = state_to_save;
  player->damaged.reset();
  state.PushGame(player->id, ToJson(state_to_save));
  const bool written = state.WriteWaiting();
  state.state_written = !state.Waits(Change::Kind::Game, player->id);
  return written;
}

bool ProfileDatabase::SavedStateWritten() const { return state_->state_written; }

void ProfileDatabase::SetAsideCurrent(std::string_view reason) {
  State& state = *state_;
  Player* player = state.FindId(state.current);
  if (!player || !player->game) return;
  const std::optional<Number> number = state.NumberOf(player->id);
  const auto row = number ? state.held.players.find(*number) : state.held.players.end();
  // The bytes as the database holds them, where nothing of hers waits.
  const bool as_held =
      row != state.held.players.end() && row->second.game && !state.Waits(Change::Kind::Game, player->id);
  std::string bytes = as_held ? *row->second.game : ToJson(*player->game);
  state.log.Error("keeping the game of ", player->name, " aside: ", reason);
  player->game.reset();
  state.PushGame(player->id, std::nullopt, KeptGame{std::move(bytes), std::string(reason)});
  state.WriteWaiting();
}

void ProfileDatabase::KeepForNextLoad(Value state) { state_->kept_for_load = std::move(state); }

std::optional<Value> ProfileDatabase::Options() const { return state_->options; }

bool ProfileDatabase::SaveOptions(const Value& options) {
  State& state = *state_;
  state.options = options;
  Change change{.kind = Change::Kind::Options, .text = ToJson(options)};
  const auto waiting = std::ranges::find(state.changes, Change::Kind::Options, &Change::kind);
  if (waiting != state.changes.end()) {
    waiting->text = std::move(change.text);
  } else if (!state.changes.empty() || !state.IsUnchanged(change)) {
    state.Push(std::move(change));
  }
  state.WriteWaiting();
  return !state.Waits(Change::Kind::Options);
}

Waiting ProfileDatabase::WhatWaits() const {
  const State& state = *state_;
  Waiting waiting;
  using Kind = Change::Kind;
  bool after_make = false;
  for (const Change& change : state.changes) {
    if (!after_make && state.IsUnchanged(change)) continue;
    after_make = after_make || change.kind == Kind::Make;
    switch (change.kind) {
      case Kind::Make:
        waiting.players = waiting.players || !change.made->players.empty();
        waiting.game = waiting.game || std::ranges::any_of(change.made->players,
                                                           [](const Made::Row& row) { return row.game.has_value(); });
        waiting.options = waiting.options || change.made->options.has_value();
        break;
      case Kind::Add:
      case Kind::Rename:
      case Kind::Delete: waiting.players = true; break;
      case Kind::Choose:
      case Kind::Game: waiting.game = true; break;
      case Kind::Options: waiting.options = true; break;
    }
  }
  for (const Player& player : state.players) {
    if (player.added && state.Writes() && !state.NumberOf(player.id)) waiting.unsaved_players.push_back(player.name);
  }
  return waiting;
}

bool ProfileDatabase::WriteWaiting() { return state_->WriteWaiting(); }

DiskAnswer ProfileDatabase::LastAnswer() const { return state_->answer; }

FailedSaves& ProfileDatabase::Failures() { return state_->failures; }

std::vector<std::pair<std::string, Value>> ProfileDatabase::AsDocuments() const {
  const State& state = *state_;
  if (!state.db) return state.Documents(state.FromModel());
  try {
    return state.Documents(ReadWhole(*state.db));
  } catch (const DatabaseError& error) {
    throw LoadError(state.folder.Path(FILE_NAME), error.what());
  }
}

}  // namespace curio
