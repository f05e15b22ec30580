#include "platform/profile_database.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>

#include "platform/database.h"
#include "platform/failing_disk.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/json.h"
#include "platform/kill_points.h"
#include "platform/log.h"
#include "platform/options.h"
#include "platform/profile_names.h"
#include "platform/temp_folder.h"

namespace curio {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

Value Game(int coins) { return Value::Table{{"coins", coins}}; }

// The store's documents by name.
std::map<std::string, Value> Documents(const ProfileDatabase& store) {
  std::map<std::string, Value> documents;
  for (auto& [name, document] : store.AsDocuments()) documents.emplace(name, std::move(document));
  return documents;
}

// The number that the list gives the player.
int NumberOf(const ProfileDatabase& store, std::string_view name) {
  const std::map<std::string, Value> documents = Documents(store);
  for (const Value& entry : documents.at("profiles.json")["content"]["profiles"].Items()) {
    if (entry["name"] == Value(name)) return entry["number"].AsInt().value();
  }
  return 0;
}

// What the files of earlier games give, and how often they are read in and put away.
struct EarlierFiles {
  ReadInFiles files;
  int reads = 0;
  int put_away = 0;

  ProfileDatabase::ReadIn Functions() {
    return {[this](const std::string&, const Log&) {
              ++reads;
              return files;
            },
            [this](const std::string&, const Log&) {
              ++put_away;
              return true;
            }};
  }
};

class Saves : public testing::Test {
 protected:
  Saves() {
    log.SetErrorSink([this](std::string_view line) { errors.emplace_back(line); });
  }
  ~Saves() override {
    if (HasFailure()) {
      for (const std::string& error : errors) std::cerr << "logged: " << error.substr(0, 300) << "\n";
    }
  }

  ProfileDatabase Launch() { return {folder.Path(), log, earlier.Functions()}; }
  std::string DatabasePath() const { return folder.Path(ProfileDatabase::FILE_NAME); }
  std::string Bytes() const { return ReadFile(DatabasePath()).value_or(""); }

  // The database's rows of one table, as text, read past the store.
  std::vector<std::string> Rows(const std::string& sql) const {
    Database raw(DatabasePath(), Database::Access::ReadOnly);
    Statement rows(raw, sql);
    std::vector<std::string> found;
    while (rows.Step()) found.push_back(rows.Text(0));
    return found;
  }

  TempFolder folder;
  Log log;
  std::vector<std::string> errors;
  EarlierFiles earlier;
};

void AddAnnAndBob(ProfileDatabase& store) {
  ASSERT_TRUE(store.Add("Ann") && store.Save(Game(1)));
  ASSERT_TRUE(store.Add("Bob") && store.Select("Bob") && store.Save(Game(2)));
}

TEST_F(Saves, EveryChangeIsThereAtTheNextLaunch) {
  {
    ProfileDatabase store = Launch();
    EXPECT_EQ(store.Use(), FolderUse::Own);
    EXPECT_EQ(store.Current().status, ProfileStatus::NoProfiles);
    AddAnnAndBob(store);
    EXPECT_TRUE(store.Add("Cy"));
    EXPECT_TRUE(store.Rename("Ann", "Amy"));
    EXPECT_TRUE(store.Delete("Cy"));
    EXPECT_TRUE(store.SaveOptions(Value::Table{{"gamma", 1.25}}));
    EXPECT_TRUE(store.Select("Amy") && store.Select("Bob"));
    EXPECT_FALSE(store.WhatWaits().Any());
  }
  ProfileDatabase store = Launch();
  EXPECT_THAT(store.List(), ElementsAre("Amy", "Bob"));
  EXPECT_EQ(store.Current().name, "Bob");
  EXPECT_EQ(store.Load(), Game(2));
  EXPECT_TRUE(store.Select("Amy"));
  EXPECT_EQ(store.Load(), Game(1));
  EXPECT_TRUE(store.Select("Bob"));
  EXPECT_EQ(store.Options(), (Value::Table{{"gamma", 1.25}}));
  EXPECT_THAT(errors, IsEmpty());

  // As the files of earlier games held it.
  const Value list =
      Value::Table{{"version", 1},
                   {"content", Value::Table{{"current", "Bob"},
                                            {"profiles", Value::List{Value::Table{{"name", "Amy"}, {"number", 1}},
                                                                     Value::Table{{"name", "Bob"}, {"number", 2}}}}}}};
  EXPECT_EQ(Documents(store),
            (std::map<std::string, Value>{
                {"profiles.json", list},
                {"profile-1.json", Value::Table{{"version", 1}, {"content", Game(1)}}},
                {"profile-2.json", Value::Table{{"version", 1}, {"content", Game(2)}}},
                {"settings.json", Value::Table{{"version", 1}, {"content", Value::Table{{"gamma", 1.25}}}}},
            }));
  // The user's own.
  struct stat status {};
  ASSERT_EQ(stat(folder.Path().c_str(), &status), 0);
  ASSERT_EQ(stat(DatabasePath().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(Saves, AFolderThatIsMadeIsTheUsersAlone) {
  const std::string path = folder.Path("new/saves");
  ProfileDatabase store(path, log, earlier.Functions());
  EXPECT_EQ(store.Use(), FolderUse::Own);
  for (const std::string& made : {folder.Path("new"), path}) {
    struct stat status {};
    ASSERT_EQ(stat(made.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u) << made;
  }
}

// The names compare in one form: neither the store nor the database takes a second name of that form.
TEST_F(Saves, ANameThatComparesEqualToAnothersIsRefused) {
  ProfileDatabase store = Launch();
  AddAnnAndBob(store);
  for (const char* taken : {"Ann", "ANN", "  ann ", "Bob"}) {
    EXPECT_FALSE(store.Add(taken)) << taken;
    EXPECT_FALSE(store.Rename(taken == std::string_view("Bob") ? "Ann" : "Bob", taken)) << taken;
  }
  for (const char* refused : {"", "   ", "A\u200bnn", "Ann\t"}) EXPECT_FALSE(store.Add(refused)) << refused;
  // Her own name in another case is hers to take.
  EXPECT_TRUE(store.Rename("Bob", "BOB"));
  EXPECT_THAT(store.List(), ElementsAre("Ann", "BOB"));

  Database raw(DatabasePath(), Database::Access::ReadWrite);
  Statement twin(raw, "INSERT INTO players(name, compared, position, numbered_name) VALUES ('ANN', ?, 9, 0)");
  twin.Bind(1, std::string_view(ComparableName("ANN")));
  try {
    twin.Run();
    ADD_FAILURE() << "the database took a second Ann";
  } catch (const DatabaseError& error) {
    EXPECT_TRUE(error.IsRefusal()) << error.what();
  }
}

TEST_F(Saves, ANumberIsNeverGivenAgain) {
  {
    ProfileDatabase store = Launch();
    AddAnnAndBob(store);
    ASSERT_TRUE(store.Add("Cy"));
    EXPECT_EQ(NumberOf(store, "Cy"), 3);
    // The highest goes: its number is not the next one's.
    ASSERT_TRUE(store.Delete("Cy"));
    ASSERT_TRUE(store.Add("Dan"));
    EXPECT_EQ(NumberOf(store, "Dan"), 4);
    ASSERT_TRUE(store.Delete("Dan") && store.Delete("Bob"));
  }
  ProfileDatabase store = Launch();
  ASSERT_TRUE(store.Add("Eve"));
  EXPECT_EQ(NumberOf(store, "Eve"), 5);
}

// A delete takes the player's game and every game of hers kept aside, and the first one left becomes current.
TEST_F(Saves, ADeleteTakesThePlayerWhole) {
  {
    ProfileDatabase store = Launch();
    AddAnnAndBob(store);
    ASSERT_TRUE(store.Select("Ann"));
    ASSERT_TRUE(store.Load());
    store.SetAsideCurrent("it holds no progress");
    ASSERT_TRUE(store.Save(Game(3)));
    ASSERT_EQ(Rows("SELECT why FROM kept_aside"), std::vector<std::string>{"it holds no progress"});
    ASSERT_TRUE(store.Delete("Ann"));
    EXPECT_EQ(store.Current().name, "Bob");
    EXPECT_FALSE(store.WhatWaits().Any());
  }
  EXPECT_THAT(Rows("SELECT number FROM kept_aside"), IsEmpty());
  EXPECT_THAT(Rows("SELECT name FROM players"), ElementsAre("Bob"));
  ProfileDatabase store = Launch();
  EXPECT_EQ(store.Current().name, "Bob");
  EXPECT_EQ(store.Load(), Game(2));
  const std::map<std::string, Value> documents = Documents(store);
  EXPECT_FALSE(documents.contains("profile-1.json"));
  EXPECT_FALSE(documents.contains("profile-1.json.damaged-1"));
}

// On a disk that takes no changes, each change is made in the game at once and waits, in the order made; the
// database stays as it was. The next chance once the disk takes changes again writes them all.
TEST_F(Saves, ChangesThatCannotBeWrittenWaitInTheirOrderUntilALaterChance) {
  ProfileDatabase store = Launch();
  AddAnnAndBob(store);
  ASSERT_TRUE(store.Select("Ann"));
  const std::string before = Bytes();
  {
    const FullDisk full;
    EXPECT_FALSE(store.Save(Game(10)));
    EXPECT_FALSE(store.SavedStateWritten());
    EXPECT_EQ(store.LastAnswer(), DiskAnswer::CannotSave);
    // The name that Ann gives up is taken at once: written in another order, the database would refuse it.
    EXPECT_TRUE(store.Rename("Ann", "Amy"));
    EXPECT_TRUE(store.Add("Ann"));
    EXPECT_TRUE(store.Add("Cy"));
    EXPECT_TRUE(store.Delete("Bob"));
    EXPECT_FALSE(store.SaveOptions(Value::Table{{"gamma", 0.75}}));
    EXPECT_THAT(store.List(), ElementsAre("Amy", "Ann", "Cy"));
    EXPECT_EQ(store.Load(), Game(10));
    const Waiting waiting = store.WhatWaits();
    EXPECT_TRUE(waiting.game && waiting.players && waiting.options);
    EXPECT_THAT(waiting.unsaved_players, ElementsAre("Ann", "Cy"));
    EXPECT_FALSE(store.WriteWaiting());
    EXPECT_TRUE(Bytes() == before);
    EXPECT_FALSE(fs::exists(DatabasePath() + "-journal"));
    EXPECT_EQ(store.Failures().NextNotice(), "cannotsave");
  }
  // Choosing the one who is current already changes nothing, and is a chance all the same.
  EXPECT_TRUE(store.Select("Amy"));
  EXPECT_FALSE(store.WhatWaits().Any());
  EXPECT_EQ(store.LastAnswer(), DiskAnswer::Done);

  ProfileDatabase again = Launch();
  EXPECT_EQ(again.Use(), FolderUse::Shared);
  EXPECT_THAT(again.List(), ElementsAre("Amy", "Ann", "Cy"));
  EXPECT_EQ(again.Current().name, "Amy");
  EXPECT_EQ(again.Load(), Game(10));
  EXPECT_EQ(again.Options(), (Value::Table{{"gamma", 0.75}}));
  EXPECT_EQ(NumberOf(again, "Amy"), 1);
  EXPECT_EQ(NumberOf(again, "Cy"), 4);
}

// A player deleted before her add could be written leaves nothing to write.
TEST_F(Saves, APlayerDeletedBeforeTheDatabaseTookHerLeavesNothingToWrite) {
  ProfileDatabase store = Launch();
  AddAnnAndBob(store);
  const std::string before = Bytes();
  {
    const FullDisk full;
    ASSERT_TRUE(store.Add("Cy") && store.Select("Cy"));
    ASSERT_FALSE(store.Save(Game(7)));
    ASSERT_TRUE(store.Rename("Cy", "Cyd"));
    ASSERT_TRUE(store.Delete("Cyd"));
    ASSERT_TRUE(store.Select("Bob"));
    EXPECT_FALSE(store.WhatWaits().Any());
    EXPECT_TRUE(store.WriteWaiting());
  }
  EXPECT_TRUE(Bytes() == before);
}

// A save of what the database holds already costs no transaction: it cannot fail where another holds the database
// and the disk takes no changes.
TEST_F(Saves, ASaveOfWhatTheDatabaseHoldsWritesNothing) {
  ProfileDatabase store = Launch();
  AddAnnAndBob(store);
  ASSERT_TRUE(store.SaveOptions(Value::Table{{"gamma", 1.25}}));
  Database other(DatabasePath(), Database::Access::ReadWrite);
  other.Run("BEGIN EXCLUSIVE");
  const FullDisk full;
  EXPECT_TRUE(store.Save(Game(2)));
  EXPECT_TRUE(store.SavedStateWritten());
  EXPECT_TRUE(store.SaveOptions(Value::Table{{"gamma", 1.25}}));
  EXPECT_TRUE(store.Select("Bob"));
  EXPECT_TRUE(store.Rename("Bob", "Bob"));
  EXPECT_FALSE(store.Failures().OwesNotice());
}

// A store keeps to the folder that it opened: moved away, that folder goes on getting the saves, journal and all,
// and one put in its place is never touched.
TEST_F(Saves, AStoreKeepsToTheFolderThatItOpened) {
  ProfileDatabase store = Launch();
  AddAnnAndBob(store);
  const TempFolder elsewhere;
  const std::string moved = elsewhere.Path("moved");
  fs::rename(folder.Path(), moved);
  fs::create_directory(folder.Path());
  std::ofstream(DatabasePath()) << "another game's";

  EXPECT_TRUE(store.Save(Game(5)));
  EXPECT_TRUE(store.Add("Cy"));
  EXPECT_EQ(store.PeekCurrent(), Game(5));
  EXPECT_EQ(folder.Files(), std::set<std::string>{ProfileDatabase::FILE_NAME});
  EXPECT_EQ(folder.Read(ProfileDatabase::FILE_NAME), "another game's");
  EXPECT_THAT(errors, IsEmpty());
}

// A file system laid over the default one whose reads of a database go wrong as a test says: the first read of its
// first page comes back garbled, as from a disk that failed to read it once; or reads of its other pages come back
// cut short, their first half read and the rest zeroed, as the unix file system answers a read that ends early.
class ReadsGoneWrong {
 public:
  ReadsGoneWrong() {
    garbled = cut_short = reads = 0;
    below_ = sqlite3_vfs_find(nullptr);
    vfs_ = *below_;
    vfs_.zName = "reads-gone-wrong";
    vfs_.xOpen = Open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ReadsGoneWrong(const ReadsGoneWrong&) = delete;
  ~ReadsGoneWrong() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(below_, 1);
  }

  // How many to make go wrong, from the first on; and the reads of the first page made so far.
  static inline int garbled = 0;
  static inline int cut_short = 0;
  static inline int reads = 0;

 private:
  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
    const int code = below_->xOpen(below_, name, file, flags, out_flags);
    if (code == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_DB) && file->pMethods) {
      methods_ = *file->pMethods;
      below_read_ = file->pMethods->xRead;
      methods_.xRead = Read;
      file->pMethods = &methods_;
    }
    return code;
  }
  static int Read(sqlite3_file* file, void* into, int size, sqlite3_int64 offset) {
    const int code = below_read_(file, into, size, offset);
    if (code != SQLITE_OK) return code;
    // The first page itself, not the first look at its header.
    if (offset == 0 && size > 100 && reads++ < garbled) std::memset(into, 0x5a, 100);
    if (offset > 0 && size > 100 && cut_short > 0) {
      --cut_short;
      std::memset(static_cast<char*>(into) + size / 2, 0, size - size / 2);
      return SQLITE_IOERR_SHORT_READ;
    }
    return code;
  }

  static inline sqlite3_vfs* below_ = nullptr;
  static inline sqlite3_io_methods methods_{};
  static inline int (*below_read_)(sqlite3_file*, void*, int, sqlite3_int64) = nullptr;
  sqlite3_vfs vfs_{};
};

TEST_F(Saves, DamageSeenOnceIsNoDamage) {
  {
    ProfileDatabase store = Launch();
    AddAnnAndBob(store);
  }
  const ReadsGoneWrong wrong;
  ReadsGoneWrong::garbled = 1;
  ProfileDatabase store = Launch();
  EXPECT_GE(ReadsGoneWrong::reads, 2) << "the first page was read again";
  EXPECT_EQ(store.Use(), FolderUse::Own);
  EXPECT_THAT(store.List(), ElementsAre("Ann", "Bob"));
  EXPECT_FALSE(store.TakeNoticeOfDamage());
  EXPECT_EQ(folder.Files(), std::set<std::string>{ProfileDatabase::FILE_NAME});
}

// A read that comes back with part of a page and then nothing is no damage, nor a page of zeros: it fails as a read
// that the disk failed, and is tried again; a disk that keeps answering so leaves the saves unread, and unwritten.
TEST_F(Saves, AReadCutShortIsNeitherDamageNorData) {
  {
    ProfileDatabase store = Launch();
    AddAnnAndBob(store);
  }
  const std::string before = Bytes();
  const ReadsGoneWrong wrong;
  {
    ReadsGoneWrong::cut_short = 1;
    ProfileDatabase store = Launch();
    EXPECT_EQ(ReadsGoneWrong::cut_short, 0);
    EXPECT_EQ(store.Use(), FolderUse::Own);
    EXPECT_THAT(store.List(), ElementsAre("Ann", "Bob"));
    EXPECT_EQ(store.Load(), Game(2));
    EXPECT_FALSE(store.TakeNoticeOfDamage());
  }
  {
    ReadsGoneWrong::cut_short = 1'000'000;
    ProfileDatabase store = Launch();
    EXPECT_EQ(store.Use(), FolderUse::Unreadable);
    EXPECT_TRUE(store.ReadNone());
    EXPECT_EQ(store.LastAnswer(), DiskAnswer::CannotRead);
    EXPECT_TRUE(store.Add("Cy") && store.Save(Game(3)));
  }
  EXPECT_TRUE(Bytes() == before);
  EXPECT_EQ(folder.Files(), std::set<std::string>{ProfileDatabase::FILE_NAME});
}

// Overwrites a page of the database with what no database holds.
void Garble(const std::string& path, std::int64_t page) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp((page - 1) * 4096);
  const std::string garbage(4096, '\x5a');
  file.write(garbage.data(), garbage.size());
}

// Damage seen twice is damage: the database goes aside as it is, and every player that still reads row by row is
// carried into a new one with her number, her game and the options.
TEST_F(Saves, AWholeDatabaseDamagedIsSetAsideAndWhatStillReadsCarriedOver) {
  constexpr int PLAYERS = 30;
  {
    ProfileDatabase store = Launch();
    for (int player = 1; player <= PLAYERS; ++player) {
      ASSERT_TRUE(store.Add(Cat("P", player)) && store.Select(Cat("P", player)));
      ASSERT_TRUE(store.Save(Value::Table{{"coins", player}, {"notes", std::string(1500, 'n')}}));
    }
    ASSERT_TRUE(store.Select("P2"));
    ASSERT_TRUE(store.SaveOptions(Value::Table{{"gamma", 0.75}}));
    // The highest number stays given.
    ASSERT_TRUE(store.Delete(Cat("P", PLAYERS)));
  }
  const std::vector<std::string> leaves =
      Rows("SELECT pageno FROM dbstat WHERE name = 'players' AND pagetype = 'leaf' ORDER BY pageno");
  ASSERT_GE(leaves.size(), 4u);
  Garble(DatabasePath(), ParseInt(leaves[leaves.size() / 2]).value());
  // The players that a look-up of each still finds, in the damaged file.
  std::set<std::string> readable;
  {
    Database raw(DatabasePath(), Database::Access::ReadOnly);
    for (int number = 1; number < PLAYERS; ++number) {
      try {
        Statement one(raw, "SELECT name FROM players WHERE number = ?");
        if (one.Bind(1, std::int64_t{number}).Step()) readable.insert(one.Text(0));
      } catch (const DatabaseError&) {
      }
    }
  }
  ASSERT_LT(readable.size(), static_cast<std::size_t>(PLAYERS - 1));
  ASSERT_GT(readable.size(), static_cast<std::size_t>(PLAYERS) / 2);
  const std::string damaged = Bytes();

  {
    ProfileDatabase store = Launch();
    EXPECT_EQ(store.Use(), FolderUse::Own);
    EXPECT_TRUE(store.TakeNoticeOfDamage());
    EXPECT_FALSE(store.TakeNoticeOfDamage());
    const std::vector<std::string> listed = store.List();
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), readable);
    EXPECT_EQ(store.Current().name, readable.contains("P2") ? "P2" : listed.front());
    EXPECT_EQ(store.Options(), (Value::Table{{"gamma", 0.75}}));
    EXPECT_FALSE(store.WhatWaits().Any());
    ASSERT_TRUE(store.Add("New"));
    EXPECT_EQ(NumberOf(store, "New"), PLAYERS + 1);
  }
  EXPECT_TRUE(folder.Read(Cat(ProfileDatabase::FILE_NAME, ".damaged-1")) == damaged);
  ProfileDatabase store = Launch();
  EXPECT_FALSE(store.TakeNoticeOfDamage());
  for (const std::string& name : readable) {
    ASSERT_TRUE(store.Select(name));
    EXPECT_EQ(store.Load().value()["coins"], Value(ParseInt(name.substr(1)).value()));
    EXPECT_EQ(NumberOf(store, name), ParseInt(name.substr(1)).value());
  }
}

// Where nothing reads, the player is told of a damaged list, and a new database takes the damaged one's place. A
// second damaged one goes aside beside the first.
TEST_F(Saves, ADatabaseOfWhichNothingReadsLeavesNoPlayer) {
  for (int time = 1; time <= 2; ++time) {
    {
      ProfileDatabase store = Launch();
      AddAnnAndBob(store);
    }
    Garble(DatabasePath(), 1);
    ProfileDatabase store = Launch();
    EXPECT_EQ(store.Current().status, ProfileStatus::DamagedList);
    EXPECT_FALSE(store.TakeNoticeOfDamage());
    EXPECT_TRUE(fs::exists(Cat(DatabasePath(), ".damaged-", time)));
    ASSERT_TRUE(store.Add("Cy"));
    EXPECT_EQ(store.Current().name, "Cy");
    EXPECT_TRUE(store.Delete("Cy"));
  }
}

// The database damaged under a running game: it is made anew from what the game knows it held, with what waited.
TEST_F(Saves, ADatabaseDamagedWhileTheGameRunsIsMadeAnewFromWhatItHeld) {
  {
    ProfileDatabase store = Launch();
    AddAnnAndBob(store);
    const std::string garbage(Bytes().size(), '\x5a');
    std::ofstream(DatabasePath(), std::ios::binary) << garbage;
    EXPECT_TRUE(store.Save(Game(20)));
    EXPECT_TRUE(store.Add("Cy"));
    EXPECT_TRUE(folder.Read(Cat(ProfileDatabase::FILE_NAME, ".damaged-1")) == garbage);
    EXPECT_EQ(store.PeekCurrent(), Game(20));
    // The lock went with the new file: a second game finds it held.
    EXPECT_EQ(Launch().Use(), FolderUse::Shared);
  }
  ProfileDatabase store = Launch();
  EXPECT_THAT(store.List(), ElementsAre("Ann", "Bob", "Cy"));
  EXPECT_EQ(store.Load(), Game(20));
}

// A game that does not parse, or is no table, is its player's damage alone: kept aside with her next save, told once.
TEST_F(Saves, AGameDamagedAloneIsItsPlayersDamage) {
  for (const char* damage : {"{\"coins\": 1", "[1, 2]", "\xff\xfe"}) {
    SCOPED_TRACE(damage);
    fs::remove_all(folder.Path());
    fs::create_directory(folder.Path());
    {
      ProfileDatabase store = Launch();
      AddAnnAndBob(store);
    }
    {
      Database raw(DatabasePath(), Database::Access::ReadWrite);
      Statement(raw, "UPDATE players SET game = ? WHERE name = 'Ann'").Bind(1, std::string_view(damage)).Run();
    }
    {
      ProfileDatabase store = Launch();
      EXPECT_EQ(store.Load(), Game(2));
      ASSERT_TRUE(store.Select("Ann"));
      EXPECT_TRUE(store.HasSavedState());
      EXPECT_EQ(store.Load(), std::nullopt);
      EXPECT_FALSE(store.HasSavedState());
      // Kept aside with her next save, in the same transaction: until then it waits.
      EXPECT_TRUE(store.WhatWaits().game);
      ASSERT_TRUE(store.Save(Game(0)));
      EXPECT_EQ(Rows("SELECT bytes FROM kept_aside"), std::vector<std::string>{damage});
    }
    ProfileDatabase store = Launch();
    ASSERT_TRUE(store.Select("Ann"));
    EXPECT_EQ(store.Load(), Game(0));
    EXPECT_TRUE(store.Select("Bob"));
    EXPECT_EQ(store.Load(), Game(2));
  }
}

TEST_F(Saves, OneGameHoldsTheSaves) {
  // Files that are not the store's own are left as they are.
  folder.Write("lock.owner", "a claim of no game");
  folder.Write("lock", "");
  ProfileDatabase first = Launch();
  EXPECT_EQ(first.Use(), FolderUse::Own);
  AddAnnAndBob(first);
  const std::string before = Bytes();
  {
    ProfileDatabase second = Launch();
    EXPECT_EQ(second.Use(), FolderUse::Shared);
    EXPECT_THAT(second.List(), ElementsAre("Ann", "Bob"));
    EXPECT_EQ(second.Load(), Game(2));
    EXPECT_TRUE(second.Add("Cy") && second.Select("Cy") && second.Save(Game(3)));
    EXPECT_TRUE(second.Delete("Ann"));
    EXPECT_TRUE(second.SaveOptions(Value::Table{{"gamma", 1.25}}));
    EXPECT_THAT(second.List(), ElementsAre("Bob", "Cy"));
    EXPECT_FALSE(second.WhatWaits().Any());
    EXPECT_EQ(second.Load(), Game(3));
  }
  EXPECT_TRUE(Bytes() == before);
  EXPECT_EQ(folder.Read("lock.owner"), "a claim of no game");
  EXPECT_EQ(folder.Read("lock"), "");
  EXPECT_TRUE(first.Save(Game(4)));
}

// The hold on the saves lies where the database's own locks never do, so that a file system that takes both kinds to
// one server, as a network one does, sets neither against the other.
TEST_F(Saves, TheHoldOnTheSavesLeavesTheDatabasesOwnLocksFree) {
  const ProfileDatabase store = Launch();
  ASSERT_EQ(store.Use(), FolderUse::Own);
  const int file = open(DatabasePath().c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(file, 0);
  const auto held = [file](off_t start, off_t length) {
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = start;
    probe.l_len = length;
    EXPECT_EQ(fcntl(file, F_OFD_GETLK, &probe), 0) << std::strerror(errno);
    return probe.l_type != F_UNLCK;
  };
  // The pending byte, the reserved one and the range of the shared locks.
  constexpr off_t DATABASE_LOCKS = 0x40000000;
  EXPECT_FALSE(held(DATABASE_LOCKS, 2 + 510));
  EXPECT_TRUE(held(0, 1));
  close(file);
}

// A lock that cannot be taken for any reason but that another game holds it: nothing is saved, and nothing waits.
TEST_F(Saves, AFolderThatCannotBeLockedIsNotWritten) {
  { ProfileDatabase made = Launch(); }
  const std::string before = Bytes();
  for (const int error : {ENOLCK, EOPNOTSUPP, EIO}) {
    const int failed = FailEveryCall(
        [](pid_t, const __ptrace_syscall_info& call) {
          return call.entry.nr == SYS_fcntl && call.entry.args[1] == F_OFD_SETLK;
        },
        [&] {
          ProfileDatabase store = Launch();
          EXPECT_EQ(store.Use(), FolderUse::Unlocked);
          EXPECT_TRUE(store.Add("Ann") && store.Save(Game(1)));
          EXPECT_FALSE(store.WhatWaits().Any());
        },
        error);
    if (failed < 0) GTEST_SKIP() << "this system lets no process make another's calls fail";
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(Bytes() == before) << std::strerror(error);
  }
}

// A disk whose every read of the database is interrupted: the launch gives up after a bounded number of tries, rather
// than wait for good; a write interrupted so fails, and waits.
TEST_F(Saves, ADiskThatKeepsBeingInterruptedIsNoEndlessWait) {
  {
    ProfileDatabase store = Launch();
    AddAnnAndBob(store);
  }
  const std::string database = fs::canonical(DatabasePath());
  // Far more than the bounded tries: past them, the calls go through, so that a store that tries without end ends.
  constexpr int LONG_ENOUGH = 20'000;
  const auto interrupted = [&](std::set<long> calls, int most) {
    return [calls, most, &database, made = 0](pid_t child, const __ptrace_syscall_info& call) mutable {
      const std::string journal = database + "-journal";
      return calls.contains(static_cast<long>(call.entry.nr)) && made < most &&
             (kill_points::Reaches(child, static_cast<int>(call.entry.args[0]), database) ||
              kill_points::Reaches(child, static_cast<int>(call.entry.args[0]), journal)) &&
             ++made > 0;
    };
  };
  const int reads = FailEveryCall(
      interrupted({SYS_pread64, SYS_read}, LONG_ENOUGH),
      [&] {
        ProfileDatabase store = Launch();
        EXPECT_EQ(store.Use(), FolderUse::Unreadable);
        EXPECT_TRUE(store.ReadNone());
      },
      EINTR);
  if (reads < 0) GTEST_SKIP() << "this system lets no process make another's calls fail";
  EXPECT_LT(reads, 1000);

  const int writes = FailEveryCall(
      interrupted({SYS_pwrite64, SYS_write}, 150),
      [&] {
        ProfileDatabase store = Launch();
        EXPECT_FALSE(store.Save(Game(9)));
        EXPECT_EQ(store.Failures().NextNotice(), "cannotsave");
        EXPECT_TRUE(store.WriteWaiting());
        EXPECT_EQ(store.PeekCurrent(), Game(9));
      },
      EINTR);
  EXPECT_EQ(writes, 150);
}

// The disk failing the store's own opening of the database file, a few times, is tried again before the saves are
// taken for unreadable.
TEST_F(Saves, AnOpeningOfTheFileThatFailsIsTriedAgain) {
  {
    ProfileDatabase store = Launch();
    AddAnnAndBob(store);
  }
  const std::string database = fs::canonical(DatabasePath());
  for (const int failing : {2, 3}) {
    SCOPED_TRACE(Cat(failing, " openings fail"));
    const int failed = FailEveryCall(
        [&, failing, made = 0](pid_t child, const __ptrace_syscall_info& call) mutable {
          return call.entry.nr == SYS_openat && kill_points::OpenedPath(child, call) == database && made++ < failing;
        },
        [&] {
          ProfileDatabase store = Launch();
          EXPECT_EQ(store.Use(), failing < 3 ? FolderUse::Own : FolderUse::Unreadable);
          EXPECT_EQ(store.List().size(), failing < 3 ? 2u : 0u);
        });
    if (failed < 0) GTEST_SKIP() << "this system lets no process make another's calls fail";
    EXPECT_EQ(failed, failing);
  }
}

// An opening for writing that fails leaves the database opened only to be read: it is opened again, and a save that
// such a database turned away waits for the next chance, at which it is opened anew.
TEST_F(Saves, ADatabaseOpenedOnlyToBeReadIsOpenedAgain) {
  {
    ProfileDatabase store = Launch();
    AddAnnAndBob(store);
  }
  for (const int failing : {1, 3}) {
    SCOPED_TRACE(Cat(failing, " openings for writing fail"));
    const int failed = FailEveryCall(
        [failing, made = 0](pid_t child, const __ptrace_syscall_info& call) mutable {
          if (call.entry.nr != SYS_openat || (call.entry.args[2] & O_ACCMODE) != O_RDWR) return false;
          const std::string opened = kill_points::OpenedPath(child, call);
          // The database's own opening, through the folder's descriptor; not the store's for its lock.
          return opened.starts_with("/proc/self/fd/") && opened.ends_with(Cat("/", ProfileDatabase::FILE_NAME)) &&
                 made++ < failing;
        },
        [&] {
          ProfileDatabase store = Launch();
          EXPECT_EQ(store.Use(), FolderUse::Own);
          EXPECT_EQ(store.Save(Game(10 + failing)), failing == 1);
          EXPECT_TRUE(store.WriteWaiting());
          EXPECT_EQ(store.PeekCurrent(), Game(10 + failing));
        });
    if (failed < 0) GTEST_SKIP() << "this system lets no process make another's calls fail";
    EXPECT_EQ(failed, failing);
  }
}

// What cannot be read is left as it is, and nothing is saved there: the player is told which it is.
TEST_F(Saves, SavesThatCannotBeReadAreLeftAsTheyAre) {
  {
    ProfileDatabase store = Launch();
    AddAnnAndBob(store);
  }
  const std::string before = Bytes();
  const auto unchanged = [&] {
    EXPECT_TRUE(Bytes() == before);
    EXPECT_FALSE(fs::exists(Cat(DatabasePath(), ".damaged-1")));
  };
  {
    SCOPED_TRACE("every read of the database fails");
    const std::string database = fs::canonical(DatabasePath());
    const int failed = FailEveryCall(
        [&](pid_t child, const __ptrace_syscall_info& call) {
          return call.entry.nr == SYS_pread64 &&
                 kill_points::Reaches(child, static_cast<int>(call.entry.args[0]), database);
        },
        [&] {
          ProfileDatabase store = Launch();
          EXPECT_EQ(store.Use(), FolderUse::Unreadable);
          EXPECT_TRUE(store.ReadNone());
          EXPECT_EQ(store.LastAnswer(), DiskAnswer::CannotRead);
          EXPECT_TRUE(store.Add("Cy") && store.Save(Game(3)));
          EXPECT_FALSE(store.WhatWaits().Any());
        });
    if (failed >= 0) unchanged();
  }
  {
    SCOPED_TRACE("a right refused");
    const RestrictedFolder refused(folder.Path(), S_IXUSR);
    chmod(DatabasePath().c_str(), 0);
    ProfileDatabase store = Launch();
    chmod(DatabasePath().c_str(), 0600);
    EXPECT_EQ(store.Use(), FolderUse::Unreadable);
    EXPECT_FALSE(store.ReadNone());
  }
  unchanged();
  {
    SCOPED_TRACE("made by a later game");
    {
      Database raw(DatabasePath(), Database::Access::ReadWrite);
      raw.Run("UPDATE meta SET version = 2");
    }
    const std::string later = Bytes();
    ProfileDatabase store = Launch();
    EXPECT_EQ(store.Use(), FolderUse::Unreadable);
    EXPECT_TRUE(store.ReadNone());
    EXPECT_TRUE(store.Add("Cy") && store.Save(Game(3)));
    EXPECT_TRUE(Bytes() == later);
  }
  {
    SCOPED_TRACE("the folder is a file");
    const std::string path = folder.Path("a-file");
    folder.Write("a-file", "");
    ProfileDatabase store(path, log, earlier.Functions());
    EXPECT_EQ(store.Use(), FolderUse::Unreadable);
    EXPECT_FALSE(store.ReadNone());
  }
}

ReadInPlayer EarlierPlayer(std::string name, std::optional<Value> game, bool numbered = false) {
  return {.name = std::move(name), .numbered_name = numbered, .game = std::move(game)};
}

// A folder of the files of earlier games is read in whole, in one transaction, and its files put away once the
// database holds them; a later launch only puts away what is left of them.
TEST_F(Saves, TheFilesOfEarlierGamesAreReadInOnce) {
  earlier.files = {.outcome = ReadInFiles::Outcome::Read,
                   .players = {EarlierPlayer("Ann", Game(1)), EarlierPlayer("PLAYER 2", Game(2), true),
                               EarlierPlayer("Cy", std::nullopt), EarlierPlayer("ann", Game(4))},
                   .current = 1,
                   .options = Value::Table{{"gamma", 1.25}},
                   .names_lost = true};
  earlier.files.players[2].damaged = "{\"coins\"";
  {
    ProfileDatabase store = Launch();
    EXPECT_EQ(earlier.reads, 1);
    EXPECT_EQ(earlier.put_away, 1);
    // A name that looks like one before it cannot be kept: it goes by a number, to be named again.
    EXPECT_THAT(store.List(), ElementsAre("Ann", "PLAYER 2", "Cy", "PLAYER 4"));
    EXPECT_EQ(store.Current().name, "PLAYER 2");
    EXPECT_TRUE(store.HasNumberedName("PLAYER 2") && store.HasNumberedName("PLAYER 4"));
    EXPECT_FALSE(store.HasNumberedName("Ann"));
    EXPECT_TRUE(store.TakeNoticeOfLostNames());
    EXPECT_FALSE(store.TakeNoticeOfLostNames());
    EXPECT_EQ(store.Load(), Game(2));
    EXPECT_TRUE(store.Select("Cy") && store.HasSavedState());
    EXPECT_TRUE(store.Select("PLAYER 2"));
    EXPECT_FALSE(store.WhatWaits().Any());
    EXPECT_EQ(Rows("SELECT read_in FROM meta"), std::vector<std::string>{"1"});
  }
  ProfileDatabase store = Launch();
  EXPECT_EQ(earlier.reads, 1);
  EXPECT_EQ(earlier.put_away, 2);
  EXPECT_FALSE(store.TakeNoticeOfLostNames());
  EXPECT_EQ(store.Options(), (Value::Table{{"gamma", 1.25}}));
  EXPECT_EQ(NumberOf(store, "PLAYER 4"), 4);
  // Cy's file was damaged: it is kept aside, and she is told of it when she is chosen, once.
  ASSERT_TRUE(store.Select("Cy"));
  EXPECT_TRUE(store.HasSavedState());
  EXPECT_EQ(store.Load(), std::nullopt);
  EXPECT_FALSE(store.HasSavedState());
  ASSERT_TRUE(store.Save(Game(3)));
  EXPECT_EQ(Rows("SELECT bytes || ' ' || untold FROM kept_aside"), std::vector<std::string>{"{\"coins\" 0"});
}

TEST_F(Saves, FilesOfEarlierGamesThatCannotBeReadNowAreReadInAtALaterLaunch) {
  for (const bool not_allowed : {false, true}) {
    SCOPED_TRACE(not_allowed ? "not allowed" : "not read now");
    earlier = {.files = {.outcome = ReadInFiles::Outcome::NotReadNow, .not_allowed = not_allowed}};
    {
      ProfileDatabase store = Launch();
      EXPECT_EQ(store.Use(), FolderUse::Unreadable);
      EXPECT_FALSE(store.ReadNone());
      EXPECT_EQ(store.Failures().NextNotice(), not_allowed ? "notallowed" : "cannotread");
      EXPECT_TRUE(store.Add("Cy") && store.Save(Game(3)));
      EXPECT_EQ(earlier.put_away, 0);
    }
    EXPECT_THAT(Rows("SELECT name FROM sqlite_master"), IsEmpty());
  }
  earlier.files = {.outcome = ReadInFiles::Outcome::Read, .players = {EarlierPlayer("Ann", Game(1))}};
  ProfileDatabase store = Launch();
  EXPECT_EQ(store.Use(), FolderUse::Own);
  EXPECT_THAT(store.List(), ElementsAre("Ann"));
  EXPECT_EQ(earlier.put_away, 1);
}

// A read-in that cannot be written waits as any change does: the files are put away only once the database holds
// what they held.
TEST_F(Saves, AReadInThatCannotBeWrittenWaits) {
  earlier.files = {.outcome = ReadInFiles::Outcome::Read, .players = {EarlierPlayer("Ann", Game(1))}};
  std::optional<ProfileDatabase> store;
  {
    const FullDisk full;
    store.emplace(folder.Path(), log, earlier.Functions());
    EXPECT_EQ(store->Use(), FolderUse::Own);
    EXPECT_THAT(store->List(), ElementsAre("Ann"));
    EXPECT_TRUE(store->WhatWaits().players);
    EXPECT_THAT(store->WhatWaits().unsaved_players, IsEmpty());
    // Changes made meanwhile follow it.
    EXPECT_TRUE(store->Add("Bob") && store->Select("Bob"));
    EXPECT_FALSE(store->Save(Game(2)));
    EXPECT_THAT(store->WhatWaits().unsaved_players, ElementsAre("Bob"));
  }
  EXPECT_EQ(earlier.put_away, 0);
  EXPECT_TRUE(store->WriteWaiting());
  EXPECT_EQ(earlier.put_away, 1);
  EXPECT_THAT(Rows("SELECT name FROM players ORDER BY position"), ElementsAre("Ann", "Bob"));
  store.reset();
  ProfileDatabase again = Launch();
  EXPECT_EQ(earlier.reads, 1);
  EXPECT_EQ(again.Current().name, "Bob");
  EXPECT_EQ(again.Load(), Game(2));
}

TEST_F(Saves, OptionsLastOnceSaved) {
  {
    ProfileDatabase store = Launch();
    Options options(store);
    EXPECT_EQ(options.gamma, 1);
    options.gamma = 1.25;
    options.Volume(SoundChannel::Music) = 0.25;
    options.consent_given = true;
    ASSERT_TRUE(options.Save());
    // A volume lowered for the moment is not saved with the answers.
    options.Volume(SoundChannel::Music) = 0;
    options.rated = true;
    ASSERT_TRUE(options.SaveAnswers());
  }
  ProfileDatabase store = Launch();
  Options options(store);
  EXPECT_EQ(options.gamma, 1.25);
  EXPECT_EQ(options.Volume(SoundChannel::Music), 0.25);
  EXPECT_TRUE(options.consent_given && options.rated);
  ASSERT_TRUE(store.SaveOptions(Value::Table{{"gamma", 9}, {"full_screen", "yes"}}));
  const Options odd(store);
  EXPECT_EQ(odd.gamma, Options::MAX_GAMMA);
  EXPECT_FALSE(odd.full_screen);
}

TEST_F(Saves, InMemoryNothingTouchesTheDisk) {
  ProfileDatabase store("", log);
  EXPECT_EQ(store.Use(), FolderUse::Own);
  AddAnnAndBob(store);
  EXPECT_TRUE(store.SaveOptions(Value::Table{{"gamma", 1.25}}));
  EXPECT_EQ(store.Load(), Game(2));
  EXPECT_EQ(store.PeekCurrent(), Game(2));
  EXPECT_EQ(NumberOf(store, "Bob"), 2);
  EXPECT_FALSE(store.WhatWaits().Any());
  EXPECT_THAT(folder.Files(), IsEmpty());
}

}  // namespace
}  // namespace curio
