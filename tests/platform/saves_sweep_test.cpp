// The saves on a disk that fails: every change the player makes meets a failure at each call of the disk that it makes
// in turn, and at a kill at each of its writes and syncs; then chains of launches, each with failures of its own, drawn
// from a seed. Each launch runs in a process of its own, which copies the folder after each change; the test then looks
// at each copy, and at the folder after the launch, with a store on a disk that reads.
//
// A failure names its seed and chain: CURIO_SWEEP_SEED=S CURIO_SWEEP_CHAIN=C plays that chain alone, and
// CURIO_SWEEP_CHAINS=N plays more of them. CURIO_SWEEP_VERBOSE=1 prints each change with the store's answer, and
// CURIO_SWEEP_ALL=1 goes on after a failure.

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/faulty_vfs.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/json.h"
#include "platform/kill_points.h"
#include "platform/log.h"
#include "platform/profile_database.h"
#include "platform/temp_folder.h"

namespace curio {
namespace {

namespace fs = std::filesystem;
using faulty_vfs::Answer;
using faulty_vfs::Call;
using faulty_vfs::Fault;
using faulty_vfs::On;

constexpr int ERRORS[] = {EIO, EACCES, EROFS, ENOSPC, ENFILE, ESTALE, ENOMEM, ELOOP, EPERM};

// A folder on a disk of memory where there is one: a sync there costs nothing, and the failures come from the faulty
// file system anyway.
class SweptFolder {
 public:
  SweptFolder() {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    path_ = (base / "curio-sweep-XXXXXX").string();
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
  }
  SweptFolder(const SweptFolder&) = delete;
  ~SweptFolder() { fs::remove_all(path_); }
  std::string Path(std::string_view name = "") const { return name.empty() ? path_ : Cat(path_, "/", name); }

 private:
  std::string path_;
};

// ---- What the player was shown

std::string Text(const std::optional<Value>& value) { return value ? value->ToString() : "none"; }

struct Player {
  int id = 0;  // the test's own, which follows her through renames; 0 in what a look found
  std::string name;
  std::optional<Value> game;
};

struct Saves {
  std::vector<Player> players;
  std::optional<int> current;  // her place in `players`
  std::optional<Value> options;

  // A player is named as listed; a name is taken by any that compares equal to it.
  const Player* Find(std::string_view name) const {
    for (const Player& player : players) {
      if (player.name == name) return &player;
    }
    return nullptr;
  }
  const Player* Taking(std::string_view name) const {
    for (const Player& player : players) {
      if (Folded(player.name) == Folded(name)) return &player;
    }
    return nullptr;
  }
  std::string CurrentName() const { return current ? players[*current].name : ""; }
  std::string Names() const {
    std::string names;
    for (const Player& player : players) names += Cat(player.name, player.game ? "*" : "", " ");
    return names;
  }

  // The names in the sweep's pool are plain letters, compared without their case.
  static std::string Folded(std::string_view name) {
    std::string folded(name);
    for (char& letter : folded) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return folded;
  }
};

// The same names in the same order, each with the same game, the same one current and the same options.
bool Shows(const Saves& one, const Saves& other) {
  if (one.players.size() != other.players.size() || one.CurrentName() != other.CurrentName() ||
      one.options != other.options) {
    return false;
  }
  for (std::size_t at = 0; at < one.players.size(); ++at) {
    if (one.players[at].name != other.players[at].name || one.players[at].game != other.players[at].game) return false;
  }
  return true;
}

std::string Describe(const Saves& saves) {
  return Cat("[", saves.Names(), "] current '", saves.CurrentName(), "' options ", Text(saves.options));
}

Value ToValue(const Saves& saves) {
  Value players = Value::List{};
  for (const Player& player : saves.players) {
    players.Append(Value::Table{{"id", player.id}, {"name", player.name}, {"game", player.game.value_or(Value())}});
  }
  return Value::Table{{"players", players},
                      {"current", saves.current ? Value(*saves.current) : Value()},
                      {"options", saves.options.value_or(Value())}};
}

Saves FromValue(const Value& value) {
  Saves saves;
  for (const Value& player : value["players"].Items()) {
    saves.players.push_back({player["id"].AsInt().value_or(0), player["name"].ToString(),
                             player["game"].IsNull() ? std::nullopt : std::optional<Value>(player["game"])});
  }
  if (const std::optional<int> current = value["current"].AsInt()) saves.current = current;
  if (!value["options"].IsNull()) saves.options = value["options"];
  return saves;
}

// ---- The changes

enum class Change { Add, Rename, Delete, Select, Save, SaveOptions, WriteWaiting };
constexpr const char* CHANGE_NAMES[] = {"add", "rename", "delete", "choose", "save", "save the options", "write"};

struct Step {
  Change change;
  std::string name;
  std::string new_name;
  Value value;
};

std::string Describe(const Step& step) {
  return Cat(CHANGE_NAMES[static_cast<int>(step.change)], " ", step.name,
             step.new_name.empty() ? "" : Cat(" to ", step.new_name),
             step.value.IsNull() ? "" : Cat(" ", step.value.ToString()));
}

// Makes the change in the model, answering as the store is to answer a change that it takes or refuses.
bool Apply(const Step& step, Saves& saves, int& next_id) {
  const Player* named = saves.Find(step.name);
  const auto place = [&](const Player* player) { return static_cast<int>(player - saves.players.data()); };
  switch (step.change) {
    case Change::Add:
      if (step.name.empty() || saves.Taking(step.name)) return false;
      saves.players.push_back({next_id++, step.name, std::nullopt});
      if (!saves.current) saves.current = static_cast<int>(saves.players.size()) - 1;
      return true;
    case Change::Rename: {
      const Player* taken = saves.Taking(step.new_name);
      if (!named || step.new_name.empty() || (taken && taken != named)) return false;
      saves.players[place(named)].name = step.new_name;
      return true;
    }
    case Change::Delete: {
      if (!named) return false;
      const int at = place(named);
      const bool was_current = saves.current == at;
      saves.players.erase(saves.players.begin() + at);
      if (saves.current && *saves.current > at) --*saves.current;
      if (was_current) saves.current = saves.players.empty() ? std::nullopt : std::optional<int>(0);
      return true;
    }
    case Change::Select:
      if (!named) return false;
      saves.current = place(named);
      return true;
    case Change::Save:
      if (saves.current) saves.players[*saves.current].game = step.value;
      return true;
    case Change::SaveOptions: saves.options = step.value; return true;
    case Change::WriteWaiting: return true;
  }
  return false;
}

bool Make(ProfileDatabase& store, const Step& step) {
  switch (step.change) {
    case Change::Add: return store.Add(step.name);
    case Change::Rename: return store.Rename(step.name, step.new_name);
    case Change::Delete: return store.Delete(step.name);
    case Change::Select: return store.Select(step.name);
    case Change::Save: return store.Save(step.value);
    case Change::SaveOptions: return store.SaveOptions(step.value);
    case Change::WriteWaiting: return store.WriteWaiting();
  }
  return false;
}

// A change that answers whether it was written, rather than whether it was taken.
bool AnswersWritten(Change change) {
  return change == Change::Save || change == Change::SaveOptions || change == Change::WriteWaiting;
}

using Random = std::mt19937;
int Draw(Random& random, int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); }

constexpr const char* NAMES[] = {"Ann", "Bob", "Cy", "Dee", "Eve", "Fay"};

// A change that a player could make now, now and then one that is refused.
Step DrawStep(Random& random, const Saves& saves, int& serial) {
  const auto listed = [&] { return saves.players[Draw(random, static_cast<int>(saves.players.size()))].name; };
  const auto any_name = [&] {
    std::string name = NAMES[Draw(random, 6)];
    // Now and then in another case, which compares equal to it.
    if (Draw(random, 4) == 0) name = Saves::Folded(name);
    return name;
  };
  const int kind = Draw(random, 12);
  if (saves.players.empty() || kind < 2) return {Change::Add, any_name()};
  if (kind < 3) return {Change::Rename, Draw(random, 6) ? listed() : any_name(), any_name()};
  if (kind < 4) return {Change::Delete, Draw(random, 6) ? listed() : any_name()};
  if (kind < 6) return {Change::Select, listed()};
  if (kind < 7) return {Change::SaveOptions, "", "", Value::Table{{"volume", ++serial}}};
  if (kind < 8) return {Change::WriteWaiting};
  return {Change::Save, "", "", Value::Table{{"coins", ++serial}}};
}

// ---- Looks from outside

std::string Dump(const std::string& path) {
  sqlite3* database = nullptr;
  std::string dump;
  if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, "unix") != SQLITE_OK) {
    sqlite3_close(database);
    return "cannot open";
  }
  std::vector<std::string> tables;
  const auto collect = [](void* out, int columns, char** values, char**) {
    auto* rows = static_cast<std::vector<std::string>*>(out);
    std::string row;
    for (int column = 0; column < columns; ++column) row += Cat(values[column] ? values[column] : "NULL", "|");
    rows->push_back(row);
    return 0;
  };
  if (sqlite3_exec(database, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name", collect, &tables,
                   nullptr) != SQLITE_OK) {
    dump = Cat("cannot read: ", sqlite3_errmsg(database));
  }
  for (std::string table : tables) {
    table.pop_back();
    std::vector<std::string> rows;
    sqlite3_exec(database, Cat("SELECT * FROM \"", table, "\"").c_str(), collect, &rows, nullptr);
    dump += Cat(table, ":\n");
    for (const std::string& row : rows) dump += Cat("  ", row, "\n");
  }
  sqlite3_close(database);
  return dump;
}

struct Look {
  FolderUse use = FolderUse::Own;
  Saves saves;
  std::vector<int> numbers;  // of `saves.players`
  std::string dump;
};

Value ContentOf(const Value& document) { return document.Find("content") ? document["content"] : document; }

// What a store on a disk that reads finds in the folder: run where no other holds it.
Look LookAtNow(const std::string& folder) {
  Look look;
  look.dump = Dump(Cat(folder, "/", ProfileDatabase::FILE_NAME));
  Log log;
  const ProfileDatabase store(folder, log);
  look.use = store.Use();
  std::map<int, Value> games;
  Value list;
  for (const auto& [name, document] : store.AsDocuments()) {
    if (name == "profiles.json") list = ContentOf(document);
    if (name == "settings.json") look.saves.options = ContentOf(document);
    int number = 0;
    if (std::sscanf(name.c_str(), "profile-%d.json", &number) == 1) games[number] = ContentOf(document);
  }
  for (const Value& entry : list["profiles"].Items()) {
    const int number = entry["number"].AsInt().value_or(0);
    look.numbers.push_back(number);
    const auto game = games.find(number);
    look.saves.players.push_back(
        {0, entry["name"].ToString(), game == games.end() ? std::nullopt : std::optional(game->second)});
    if (entry["name"].ToString() == list["current"].ToString()) {
      look.saves.current = static_cast<int>(look.saves.players.size()) - 1;
    }
  }
  return look;
}

// The same, looked at once for each content of the folder.
Look LookAt(const std::string& folder) {
  static std::map<std::string, Look> seen;
  std::string content;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    content += Cat(entry.path().filename().string(), "\n", ReadFile(entry.path()).value_or(""), "\n");
  }
  if (seen.size() > 1000) seen.clear();
  const auto found = seen.find(content);
  return found != seen.end() ? found->second : seen.emplace(content, LookAtNow(folder)).first->second;
}

void CopyFolder(const std::string& from, const std::string& to) {
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    if (entry.is_regular_file()) fs::copy_file(entry.path(), fs::path(to) / entry.path().filename());
  }
}

// ---- A launch

// What a launch meets and makes.
struct Plan {
  std::vector<Fault> faults;
  // The faults are armed before this step (before the launch where there is none), and taken away before that one
  // (at the close where there is none).
  std::optional<int> armed_at;
  std::optional<int> disarmed_at;
  // The changes, each drawn from what the player sees before it, or given.
  int steps = 0;
  std::function<Step(const Saves&)> draw;
  // What the launch is, for a disk called without end to say.
  std::string what;
};

constexpr int KILLED = faulty_vfs::ENDED_AT_FAULT;

// Words that the store may tell only for a cause.
bool TellsOfAFailedSave(std::string_view word) {
  return word == "cannotsave" || word == "cannotsaveoptions" || word == "notallowed";
}

// The launch itself: the store is made in `folder` on the faults of the plan, the changes are made, and the store is
// closed; the folder is copied after each change into looks/N, and what the player was shown is written to `record`,
// a line for each, so that what was seen is known also where the launch is killed. Its own checks are those of the
// answers and the words told, which need the faults that met it. `base` is what the folder holds before the launch,
// with the players' ids.
void Play(const std::string& folder, const std::string& looks, const std::string& record, const Saves& base,
          const Plan& plan, int first_id) {
  std::ofstream out(record);
  const auto put = [&](const Value& line) { out << ToJson(line) << std::endl; };
  int copies = 0;
  const auto copy = [&] { CopyFolder(folder, Cat(looks, "/", copies++)); };
  std::vector<std::string> words;
  std::size_t fired_before = 0;
  const auto fired_since = [&](std::size_t since) { return faulty_vfs::FaultsFired().size() > since; };
  const auto fired_with = [&](std::initializer_list<int> errors) {
    return std::ranges::any_of(faulty_vfs::FaultsFired(), [&](const faulty_vfs::Fired& fired) {
      return std::ranges::find(errors, fired.error) != errors.end();
    });
  };

  faulty_vfs::Name(plan.what);
  if (!plan.armed_at) faulty_vfs::Arm(plan.faults);
  Log log;
  if (std::getenv("CURIO_SWEEP_VERBOSE")) {
    log.SetSink(
        [](std::string_view line) { std::fprintf(stderr, "  %.*s\n", static_cast<int>(line.size()), line.data()); });
  }
  ProfileDatabase store(folder, log);
  const FolderUse use = store.Use();
  if (use == FolderUse::Unreadable) words.push_back(store.ReadNone() ? "cannotreadany" : "cannotopen");
  if (use == FolderUse::Unlocked) words.push_back("cannotlock");
  if (use == FolderUse::Shared) words.push_back("folderinuse");
  const bool own = use == FolderUse::Own;
  const CurrentProfile current = store.Current();
  const bool had_state = store.HasSavedState();
  const std::optional<Value> loaded = current.status == ProfileStatus::Selected ? store.Load() : std::nullopt;
  // As the game tells damage: the database set aside, no player of it read, or the current one's game.
  if (store.TakeNoticeOfDamage() || current.status == ProfileStatus::DamagedList ||
      (current.status == ProfileStatus::Selected && !loaded && had_state)) {
    words.push_back("corrupt");
  }

  // What the player sees: where the store holds the folder, what it held, and what the store shows otherwise.
  Saves saves = base;
  int next_id = first_id;
  if (own) {
    std::vector<std::string> names;
    for (const Player& player : base.players) names.push_back(player.name);
    EXPECT_EQ(store.List(), names) << "the store lost a name, or gave one back";
    EXPECT_EQ(current.name, base.CurrentName());
    EXPECT_EQ(Text(loaded), Text(base.current ? base.players[*base.current].game : std::nullopt)) << "the game";
    EXPECT_EQ(Text(store.Options()), Text(base.options));
  } else {
    saves = {};
    for (const std::string& name : store.List()) saves.players.push_back({next_id++, name, std::nullopt});
    if (const Player* chosen = saves.Find(current.name)) saves.current = static_cast<int>(chosen - &saves.players[0]);
    saves.options = store.Options();
  }
  const auto take_words = [&] {
    for (std::string_view word; !(word = store.Failures().TakeNextNotice()).empty();) words.emplace_back(word);
    if (store.TakeNoticeOfDamage()) words.emplace_back("corrupt");
  };
  take_words();
  bool written = !store.WhatWaits().Any();
  put(Value::Table{{"use", static_cast<int>(use)}, {"saves", ToValue(saves)}, {"written", written}});
  copy();
  // Whether a failed save has been told since the last time that a save wrote.
  bool failure_told = false;

  for (int index = 0; index < plan.steps; ++index) {
    const Step step = plan.draw(saves);
    const bool waited = !written;
    const bool refused = !Apply(step, saves, next_id);
    put(Value::Table{{"step", Describe(step)}, {"saves", ToValue(saves)}});
    if (plan.armed_at == index) faulty_vfs::Arm(plan.faults);
    if (plan.disarmed_at == index) faulty_vfs::Disarm();
    fired_before = faulty_vfs::FaultsFired().size();
    const int synced_before = faulty_vfs::Count(Call::Sync);
    const bool answer = Make(store, step);
    if (std::getenv("CURIO_SWEEP_VERBOSE")) {
      std::fprintf(stderr, "%s: %s, the store lists %s; %zu faults met\n", Describe(step).c_str(),
                   answer ? "true" : "false", testing::PrintToString(store.List()).c_str(),
                   faulty_vfs::FaultsFired().size() - fired_before);
    }
    const bool fired = fired_since(fired_before);
    written = !store.WhatWaits().Any();
    const std::size_t told = words.size();
    take_words();
    for (std::size_t at = told; at < words.size(); ++at) {
      if (TellsOfAFailedSave(words[at])) failure_told = true;
      EXPECT_TRUE((words[at] != "cannotsave" && words[at] != "cannotsaveoptions") ||
                  (own && !faulty_vfs::FaultsFired().empty()))
          << "told that it cannot save at " << Describe(step);
    }
    // A run of failed saves ends with a save that writes: one that finds nothing to write, as an add was taken back
    // by a delete, does not end it.
    if (written && !fired && faulty_vfs::Count(Call::Sync) > synced_before) failure_told = false;
    if (own) {
      // A save of the options answers whether they were written; any other save whether all that waited was.
      const bool options_written = !store.WhatWaits().options;
      EXPECT_EQ(answer, step.change == Change::SaveOptions ? options_written
                        : AnswersWritten(step.change)      ? written
                                                           : !refused)
          << Describe(step);
      EXPECT_TRUE(written || failure_told) << "nothing told of what waits after " << Describe(step);
      // Every change is a chance to write all that waits: where the disk answered it without a failure, nothing
      // waits after it.
      EXPECT_TRUE(refused || written || fired) << "it waits for no failure after " << Describe(step);
    }
    put(Value::Table{{"answer", answer}, {"written", written}, {"waited", waited}, {"refused", refused}});
    copy();
  }
  // The close is a chance like any other.
  const bool closed = store.WriteWaiting();
  put(Value::Table{{"closed", closed}});

  for (const std::string& word : words) {
    EXPECT_NE(word, "corrupt") << "no damage was made";
    EXPECT_NE(word, "folderinuse") << "no other game held the folder";
    EXPECT_NE(word, "cannotlock") << "the locks worked";
    EXPECT_TRUE(word != "notallowed" || fired_with({EACCES, EPERM})) << "told notallowed without a right refused";
    const bool of_reading = word == "cannotread" || word == "cannotopen" || word == "cannotreadany";
    EXPECT_TRUE(!of_reading || !faulty_vfs::FaultsFired().empty()) << "told " << word << " with no failure";
  }
  std::string told;
  for (const std::string& word : words) told += word + " ";
  put(Value::Table{{"words", told}});
}

// What one launch was shown and answered, read back from its record.
struct Record {
  FolderUse use = FolderUse::Own;
  std::vector<Saves> saves;   // before any change, then after each
  std::vector<bool> written;  // whether nothing waited then
  std::vector<bool> refused;  // of each change; the last one may have had no answer, where the launch ended in it
  std::vector<bool> waited;   // whether something waited before each change
  std::vector<std::string> steps;
  bool closed = false;  // its close wrote all that waited
  bool ended = false;   // it came to its close
  std::string words;
};

Record ReadRecord(const std::string& path) {
  Record record;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    const Value value = ParseJson(line);
    if (value.Find("use")) {
      record.use = static_cast<FolderUse>(value["use"].AsInt().value_or(0));
      record.saves.push_back(FromValue(value["saves"]));
      record.written.push_back(value["written"].AsBool().value_or(false));
    } else if (value.Find("step")) {
      record.steps.push_back(value["step"].ToString());
      record.saves.push_back(FromValue(value["saves"]));
    } else if (value.Find("answer")) {
      record.written.push_back(value["written"].AsBool().value_or(false));
      record.refused.push_back(value["refused"].AsBool().value_or(false));
      record.waited.push_back(value["waited"].AsBool().value_or(false));
    } else if (value.Find("closed")) {
      record.closed = value["closed"].AsBool().value_or(false);
      record.ended = true;
    } else if (value.Find("words")) {
      record.words = value["words"].ToString();
    }
  }
  return record;
}

// ---- The checks of a chain of launches

// The failures of the test so far, so that a child tells its own apart.
int FailuresSoFar() {
  const testing::TestResult* result = testing::UnitTest::GetInstance()->current_test_info()->result();
  int failures = 0;
  for (int part = 0; part < result->total_part_count(); ++part) failures += result->GetTestPartResult(part).failed();
  return failures;
}

class Chain {
 public:
  explicit Chain(std::string name) : name_(std::move(name)) { faulty_vfs::Install(); }
  // One that starts from what another's folder holds now.
  Chain(std::string name, const Chain& from)
      : name_(std::move(name)), saves_(from.saves_), last_id_(from.last_id_), ids_(from.ids_), numbers_(from.numbers_) {
    fs::remove(folder_.Path());
    CopyFolder(from.Folder(), folder_.Path());
  }

  std::string Folder() const { return folder_.Path(); }
  const Saves& Seen() const { return saves_; }

  // Makes a folder of two players with games and options, written without a fault.
  void MakeBase() {
    Log log;
    {
      ProfileDatabase store(Folder(), log);
      for (const char* name : {"Ann", "Bob"}) {
        ASSERT_TRUE(store.Add(name) && store.Select(name) && store.Save(Value::Table{{"coins", name[0]}}));
      }
      ASSERT_TRUE(store.SaveOptions(Value::Table{{"volume", 5}}));
      ASSERT_TRUE(store.Select("Ann"));
    }
    const Look look = LookAt(Folder());
    ASSERT_EQ(look.use, FolderUse::Own);
    saves_ = look.saves;
    for (std::size_t at = 0; at < saves_.players.size(); ++at) saves_.players[at].id = Bind(look.numbers[at], 0);
  }

  // Plays one launch on the plan, in a process of its own where it is to be killed, and checks what it left. Answers
  // whether it was killed.
  bool Launch(const Plan& plan, const std::string& what) {
    SCOPED_TRACE(Cat(name_, ", ", what));
    const std::string scratch = Cat(Folder(), "-launch-", launches_++);
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const std::string record_path = Cat(scratch, "/record");
    const Saves base = saves_;
    const std::string dump_before = Dump(Cat(Folder(), "/", ProfileDatabase::FILE_NAME));
    const auto play = [&] {
      try {
        Plan named = plan;
        named.what = Cat(name_, ", ", what);
        Play(Folder(), Cat(scratch, "/looks"), record_path, base, named, launches_ * 1'000'000);
      } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what();
      }
      // The store is closed: the disk works again for what looks at the folder.
      faulty_vfs::Disarm();
    };
    // Only a launch that is to be killed needs a process of its own.
    bool killed = false;
    if (std::ranges::none_of(plan.faults, [](const Fault& fault) { return fault.answer == Answer::Exit; })) {
      play();
    } else {
      const int failures = FailuresSoFar();
      const pid_t child = fork();
      if (child == 0) {
        play();
        _exit(FailuresSoFar() > failures ? EXIT_FAILURE : EXIT_SUCCESS);
      }
      int status = 0;
      waitpid(child, &status, 0);
      killed = WIFEXITED(status) && WEXITSTATUS(status) == KILLED;
      EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS))
          << "the launch failed, above, or never ended (status " << status << ")";
    }
    const Record record = ReadRecord(record_path);
    Check(record, scratch, dump_before, killed);
    fs::remove_all(scratch);
    return killed;
  }

  // A store on a disk that reads finds what was last seen.
  void CheckAtTheEnd() {
    SCOPED_TRACE(Cat(name_, ", at the end"));
    const Look look = LookAt(Folder());
    EXPECT_EQ(look.use, FolderUse::Own);
    EXPECT_TRUE(Shows(look.saves, saves_)) << Describe(look.saves) << " for " << Describe(saves_);
  }

 private:
  // The id of the player of that number, whom the model knows as `id` (0 for one to be given).
  int Bind(int number, int id) {
    if (id == 0) id = ++last_id_;
    ids_.emplace(number, id);
    numbers_.emplace(id, number);
    return id;
  }

  // Whether the players found under these numbers can be those of the model: a number is never given to another
  // player, and a player keeps hers.
  bool Agrees(const Look& look, const Saves& saves) const {
    for (std::size_t at = 0; at < saves.players.size(); ++at) {
      const auto id = ids_.find(look.numbers[at]);
      const auto number = numbers_.find(saves.players[at].id);
      if ((id != ids_.end() && id->second != saves.players[at].id) ||
          (number != numbers_.end() && number->second != look.numbers[at])) {
        return false;
      }
    }
    return true;
  }

  void Check(const Record& record, const std::string& scratch, const std::string& dump_before, bool killed) {
    const std::string after = Cat(scratch, "/after");
    CopyFolder(Folder(), after);
    if (record.saves.empty()) {
      // Killed as it opened the saves: they are as they were.
      EXPECT_TRUE(killed) << "the launch recorded nothing";
      const Look look = LookAt(after);
      EXPECT_TRUE(Shows(look.saves, saves_)) << Describe(look.saves) << " for " << Describe(saves_);
      return;
    }
    const std::string words = Cat(" (told: ", record.words, ")");
    const int changes = static_cast<int>(record.steps.size());
    // Each look, after each change, and the folder after the launch.
    std::vector<std::string> looked;
    for (int at = 0; fs::exists(Cat(scratch, "/looks/", at)); ++at) looked.push_back(Cat(scratch, "/looks/", at));
    looked.push_back(after);

    // Nothing is set aside where nothing was damaged.
    for (const fs::directory_entry& entry : fs::directory_iterator(after)) {
      const std::string name = entry.path().filename();
      EXPECT_TRUE(name == ProfileDatabase::FILE_NAME || name == Cat(ProfileDatabase::FILE_NAME, "-journal"))
          << name << " left in the folder" << Cat(" (told: ", record.words, ")");
    }
    if (record.use != FolderUse::Own) {
      // Where the store did not hold the folder, it wrote nothing.
      for (const std::string& folder : looked) {
        EXPECT_EQ(Dump(Cat(folder, "/", ProfileDatabase::FILE_NAME)), dump_before)
            << "written where it did not hold the folder" << words;
      }
      return;
    }
    // The changes that the folder may hold: from the last that was seen written to the one being made.
    int first = 0;
    std::vector<int> candidates{0};
    for (std::size_t at = 0; at < looked.size(); ++at) {
      SCOPED_TRACE(at == 0                  ? std::string("at the launch")
                   : at < looked.size() - 1 ? Cat("after ", record.steps[at - 1])
                                            : std::string("after the launch"));
      const int made = at == looked.size() - 1 ? changes : static_cast<int>(at);
      const Look look = LookAt(looked[at]);
      EXPECT_EQ(look.use, FolderUse::Own) << "a store on a disk that reads does not take it";
      std::vector<int> found;
      bool numbered_otherwise = false;
      for (int change = first; change <= made; ++change) {
        if (!Shows(look.saves, record.saves[change])) continue;
        if (Agrees(look, record.saves[change])) found.push_back(change);
        numbered_otherwise = numbered_otherwise || !Agrees(look, record.saves[change]);
      }
      if (found.empty() && numbered_otherwise) {
        std::string numbers;
        for (const int number : look.numbers) numbers += Cat(" ", number);
        ADD_FAILURE() << "a number was given to a second player, or a player's number changed: the folder numbers "
                      << Describe(look.saves) << " as" << numbers << words;
        return;
      }
      // Before the last change a launch ended in, the dump is as before it where nothing waited before it.
      const bool all_written = at < record.written.size() && record.written[at];
      if (at > 0 && at < looked.size() - 1 && !record.waited[at - 1] && (record.refused[at - 1] || !all_written)) {
        EXPECT_EQ(look.dump, Dump(Cat(looked[at - 1], "/", ProfileDatabase::FILE_NAME)))
            << "a change that was refused or failed changed the database" << words;
      }
      if (found.empty()) {
        std::string expected;
        for (int change = first; change <= made; ++change) expected += Cat("\n  ", Describe(record.saves[change]));
        ADD_FAILURE() << "the folder holds " << Describe(look.saves) << ", none of what was made since the last seen "
                      << "written:" << expected << words;
        return;
      }
      if (all_written && found.back() != made) {
        ADD_FAILURE() << "told written, but the folder holds " << Describe(look.saves) << " for "
                      << Describe(record.saves[made]) << words;
        return;
      }
      if (all_written) found = {made};
      if (at == looked.size() - 1 && record.ended && record.closed) {
        if (found.back() != changes) {
          ADD_FAILURE() << "closed as written, but the folder holds " << Describe(look.saves) << " for "
                        << Describe(record.saves[changes]) << words;
          return;
        }
        found = {changes};
      }
      first = found.front();
      candidates = found;
      if (found.size() == 1) {
        const Saves& saves = record.saves[found.front()];
        for (std::size_t player = 0; player < saves.players.size(); ++player) {
          if (!ids_.contains(look.numbers[player])) Bind(look.numbers[player], saves.players[player].id);
        }
      }
    }
    saves_ = record.saves[candidates.back()];
  }

  std::string name_;
  SweptFolder folder_;
  Saves saves_;
  int launches_ = 0;
  int last_id_ = 0;
  std::map<int, int> ids_;      // of each number
  std::map<int, int> numbers_;  // of each id
};

// ---- Every change, at each call of the disk that it makes

struct Point {
  Fault fault;
  std::string what;
};

// The faults that meet each call that `plan` makes in turn, with an errno of the real disk for each, once and from
// then on, and a kill at each write and sync.
std::vector<Point> PointsOf(const Chain& dry, Plan plan) {
  // A dry run in a child of its own counts the calls.
  const std::string counted = Cat(dry.Folder(), "-counted");
  const pid_t child = fork();
  if (child == 0) {
    std::ofstream out(counted);
    plan.faults = {};
    Play(dry.Folder(), Cat(counted, "-looks"), Cat(counted, "-record"), dry.Seen(), plan, 1'000'000);
    for (const faulty_vfs::Made& made : faulty_vfs::CallsMade()) {
      out << static_cast<int>(made.call) << " " << static_cast<int>(made.file) << "\n";
    }
    out.close();
    _exit(EXIT_SUCCESS);
  }
  waitpid(child, nullptr, 0);
  std::vector<Point> points;
  std::map<std::pair<int, int>, int> seen;
  std::ifstream in(counted);
  for (int call = 0, file = 0, index = 0; in >> call >> file; ++index) {
    const int at = seen[{call, file}]++;
    const On on = file == 0 ? On::Database : file == 1 ? On::Journal : On::AnyFile;
    const auto kind = static_cast<Call>(call);
    const int error = ERRORS[index % std::size(ERRORS)];
    const std::string where = Cat(faulty_vfs::NameOf(kind), " ", at, " of the ",
                                  file == 0   ? "database"
                                  : file == 1 ? "journal"
                                              : "other files");
    if (file == 2) continue;
    points.push_back({{kind, error, at, false, on}, Cat(where, " failing once with ", strerrordesc_np(error))});
    // A read that fails for good with EIO is the one that SQLite takes for damage.
    const int for_good = kind == Call::Read ? EIO : ERRORS[(index + 3) % std::size(ERRORS)];
    points.push_back(
        {{kind, for_good, at, true, on}, Cat(where, " failing from then on with ", strerrordesc_np(for_good))});
    if (kind == Call::Read) points.push_back({{kind, EIO, at, false, on, Answer::ShortRead}, where + " cut short"});
    if (kind == Call::Write || kind == Call::Sync) {
      points.push_back({{kind, 0, at, false, on, Answer::Exit}, where + ": the game killed there"});
    }
  }
  fs::remove_all(counted + "-looks");
  fs::remove(counted);
  fs::remove(counted + "-record");
  return points;
}

struct EachChange {
  const char* name;
  Step step;
  bool refused = false;
};

void PrintTo(const EachChange& change, std::ostream* out) { *out << change.name; }

class EveryChange : public testing::TestWithParam<EachChange> {};

// Each change, and the launch itself, meets a failure at each call that it makes, then a chance to write on a disk
// that works again, and a store on a disk that reads finds all that was made.
TEST_P(EveryChange, AtEachCallOfTheDisk) {
  const EachChange& change = GetParam();
  const bool at_launch = std::string_view(change.name) == "Launch";
  // The launch's faults are taken away before a save that must then be written; a change's after it, before a
  // chance to write it.
  const auto plan_for = [&](std::vector<Fault> faults) {
    Plan plan{std::move(faults), at_launch ? std::nullopt : std::optional<int>(0), at_launch ? 0 : 1, 2, {}};
    plan.draw = [&change, at = 0](const Saves&) mutable {
      return at++ == 0 ? change.step : Step{Change::WriteWaiting};
    };
    return plan;
  };
  Chain base(change.name);
  base.MakeBase();
  {
    Chain chain(Cat(change.name, " on a disk that works"), base);
    chain.Launch(plan_for({}), "the launch");
    chain.CheckAtTheEnd();
  }
  int points = 0;
  for (const Point& point : PointsOf(Chain("counted", base), plan_for({}))) {
    Chain chain(Cat(change.name, ", ", point.what), base);
    if (std::getenv("CURIO_SWEEP_VERBOSE")) std::fprintf(stderr, "%s:\n", point.what.c_str());
    const bool killed = chain.Launch(plan_for({point.fault}), "the launch that fails");
    // A launch after a kill on a disk that works finds what the killed one left, and writes what it makes.
    if (killed) chain.Launch(plan_for({}), "the launch after the kill");
    chain.CheckAtTheEnd();
    ++points;
    if (testing::Test::HasFailure() && !std::getenv("CURIO_SWEEP_ALL")) return;
  }
  // A change that is refused makes no call of the disk.
  EXPECT_TRUE(change.refused ? points == 0 : points > 10) << points << " points";
}

INSTANTIATE_TEST_SUITE_P(
    SavesSweep, EveryChange,
    testing::Values(EachChange{"Launch", {Change::Save, "", "", Value::Table{{"coins", 98}}}},
                    EachChange{"Add", {Change::Add, "Cy"}}, EachChange{"AddOfANameTaken", {Change::Add, "BOB"}, true},
                    EachChange{"Rename", {Change::Rename, "Bob", "Rex"}},
                    EachChange{"RenameToANameTaken", {Change::Rename, "Bob", "ann"}, true},
                    EachChange{"DeleteOfTheCurrentPlayer", {Change::Delete, "Ann"}},
                    EachChange{"Choice", {Change::Select, "Bob"}},
                    EachChange{"SaveOfTheGame", {Change::Save, "", "", Value::Table{{"coins", 99}}}},
                    EachChange{"SaveOfTheOptions", {Change::SaveOptions, "", "", Value::Table{{"volume", 9}}}}),
    [](const testing::TestParamInfo<EachChange>& info) { return info.param.name; });

std::string Describe(const Fault& fault) {
  constexpr const char* FILES[] = {"any file", "the database", "the journal", "the database and the journal"};
  const std::string where =
      Cat(faulty_vfs::NameOf(fault.call), " ", fault.at, " of ", FILES[static_cast<int>(fault.on)]);
  switch (fault.answer) {
    case Answer::Exit: return Cat("killed at ", where);
    case Answer::ShortRead: return Cat(where, " cut short");
    case Answer::Error: break;
  }
  return Cat(where, " failing ", fault.from_then_on ? "from then on" : "once", " with ", strerrordesc_np(fault.error));
}

// Faults of a real disk: the call and the files, the errno, once or from then on; now and then a read cut short, and
// a kill at a write or a sync.
std::vector<Fault> DrawFaults(Random& random) {
  std::vector<Fault> faults;
  for (int count = 1 + Draw(random, 2); count > 0; --count) {
    Fault fault{static_cast<Call>(Draw(random, faulty_vfs::CALLS)), ERRORS[Draw(random, std::size(ERRORS))],
                Draw(random, 12), Draw(random, 3) == 0, static_cast<On>(Draw(random, 4))};
    if (fault.call == Call::Read && Draw(random, 3) == 0) fault.answer = Answer::ShortRead, fault.from_then_on = false;
    // A look for the journal that fails answers that there is none: SQLite then takes a database that a killed game
    // left in the middle of a change for whole, whatever the store does. That is a file system that lies, not one
    // that fails.
    if (fault.call == Call::Access) fault.on = On::Database;
    faults.push_back(fault);
  }
  if (Draw(random, 3) == 0) {
    faults.push_back(
        {Draw(random, 2) ? Call::Write : Call::Sync, 0, Draw(random, 16), false, On::AnyFile, Answer::Exit});
  }
  return faults;
}

std::optional<long> FromEnvironment(const char* name) {
  const char* text = std::getenv(name);
  if (!text || !*text) return std::nullopt;
  return std::strtol(text, nullptr, 10);
}

// Chains of three launches on a disk that fails anew in each, the changes drawn from what the player sees.
TEST(SavesSweep, ChainsOfLaunchesOnAFailingDisk) {
  const auto seed = static_cast<unsigned>(FromEnvironment("CURIO_SWEEP_SEED").value_or(1));
  const long chains = FromEnvironment("CURIO_SWEEP_CHAINS").value_or(16);
  const std::optional<long> only = FromEnvironment("CURIO_SWEEP_CHAIN");
  for (long number = 0; number < chains; ++number) {
    if (only && *only != number) continue;
    Random random(seed * 7919u + static_cast<unsigned>(number));
    Chain chain(Cat("seed ", seed, " chain ", number));
    chain.MakeBase();
    for (int launch = 0; launch < 3; ++launch) {
      Plan plan{DrawFaults(random), std::nullopt, std::nullopt, 4 + Draw(random, 5), {}};
      plan.draw = [random = Random(random()), serial = launch * 100](const Saves& saves) mutable {
        return DrawStep(random, saves, serial);
      };
      std::string what = Cat("launch ", launch + 1, ":");
      for (const Fault& fault : plan.faults) what += Cat(" ", Describe(fault), ";");
      chain.Launch(plan, what);
    }
    chain.CheckAtTheEnd();
    if (testing::Test::HasFailure() && !std::getenv("CURIO_SWEEP_ALL")) return;
  }
}

// The calls that change what a file holds, or its name.
int WritesMade() {
  return faulty_vfs::Count(Call::Write) + faulty_vfs::Count(Call::Truncate) + faulty_vfs::Count(Call::Delete) +
         faulty_vfs::Count(Call::Sync);
}

// A second game on the folder is told that another holds it, shows what it read, and writes nothing, whatever the
// player changes there, up to its close; the first one writes all of its own meanwhile.
TEST(SavesSweep, ASecondGameOnTheFolderWritesNothing) {
  Chain chain("two games");
  chain.MakeBase();
  const std::string database = Cat(chain.Folder(), "/", ProfileDatabase::FILE_NAME);
  Log log;
  ProfileDatabase first(chain.Folder(), log);
  ASSERT_EQ(first.Use(), FolderUse::Own);
  const Step steps[] = {
      {Change::Add, "Cy"},
      {Change::Select, "Cy"},
      {Change::Save, "", "", Value::Table{{"coins", 7}}},
      {Change::Rename, "Bob", "Rex"},
      {Change::Delete, "Ann"},
      {Change::SaveOptions, "", "", Value::Table{{"volume", 1}}},
      {Change::WriteWaiting},
  };
  auto second = std::make_unique<ProfileDatabase>(chain.Folder(), log);
  EXPECT_EQ(second->Use(), FolderUse::Shared);
  EXPECT_EQ(second->List(), (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(second->Load(), Value(Value::Table{{"coins", 'A'}}));
  int coins = 0;
  for (const Step& step : steps) {
    const std::string before = Dump(database);
    faulty_vfs::Arm({});
    Make(*second, step);
    EXPECT_EQ(WritesMade(), 0) << Describe(step);
    faulty_vfs::Disarm();
    EXPECT_EQ(Dump(database), before) << Describe(step);
    EXPECT_TRUE(first.Save(Value::Table{{"coins", ++coins}}));
  }
  const std::string before = Dump(database);
  faulty_vfs::Arm({});
  second.reset();
  EXPECT_EQ(WritesMade(), 0) << "at the close";
  faulty_vfs::Disarm();
  EXPECT_EQ(Dump(database), before);
  EXPECT_TRUE(first.Select("Bob") && first.Save(Value::Table{{"coins", 'B'}}));
  const Look look = LookAt(chain.Folder());
  EXPECT_EQ(Describe(look.saves),
            Describe(Saves{{{0, "Ann", Value::Table{{"coins", coins}}}, {0, "Bob", Value::Table{{"coins", 'B'}}}},
                           1,
                           Value::Table{{"volume", 5}}}));
}

// A disk that answers every call on the saves' files as interrupted holds nothing up: each call is tried again a
// bounded number of times, and then fails as any other. The folder keeps what it held.
TEST(SavesSweep, ADiskThatIsAlwaysInterruptedHoldsNothingUp) {
  Chain chain("interrupted");
  chain.MakeBase();
  const std::string followed = fs::canonical(chain.Folder());
  constexpr int MOST_IN_A_ROW = 10'000;
  // The calls answered in a row on one file, and whether any was tried again beyond all reason, after which nothing
  // fails any more, so that the run ends.
  std::pair<long, unsigned long long> last{-1, 0};
  int in_a_row = 0;
  bool endless = false;
  const int interrupted = FailCallsFrom(
      [&](pid_t child, const __ptrace_syscall_info& call) {
        if (endless || !kill_points::WorksIn(child, followed, call)) return false;
        const std::pair<long, unsigned long long> now{static_cast<long>(call.entry.nr), call.entry.args[0]};
        in_a_row = now == last ? in_a_row + 1 : 1;
        last = now;
        return !(endless = in_a_row > MOST_IN_A_ROW);
      },
      [&] {
        Log log;
        ProfileDatabase store(chain.Folder(), log);
        store.Add("Cy");
        store.Save(Value::Table{{"coins", 3}});
        store.WriteWaiting();
      },
      EINTR, 0, true);
  if (interrupted < 0) GTEST_SKIP() << "this system lets no process make another's calls fail";
  EXPECT_GT(interrupted, 0);
  EXPECT_FALSE(endless) << "a call answered as interrupted was made again " << MOST_IN_A_ROW << " times in a row";
  const Look look = LookAt(chain.Folder());
  EXPECT_EQ(look.saves.Names().substr(0, 9), "Ann* Bob*") << Describe(look.saves);
}

}  // namespace
}  // namespace curio
