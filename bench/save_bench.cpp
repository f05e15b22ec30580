// What a save of the game in progress costs each store of the saves: chapter 1 played half way, saved again and again
// at two steps one after the other, so that every save changes what the disk holds. Instructions come from callgrind
// (--toggle-collect='*SaveOnce*'); the syncs are counted here, by catching the calls on their way to the system.

#include "save_bench.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "framework/core/game.h"
#include "framework/core/profile_format.h"
#include "framework/core/world.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/profile_store.h"
#include "platform/temp_folder.h"
#include "runner/test_game.h"

namespace curio {
namespace {

// The syncs of the saves measured, by what they made lasting. Only those made while `on` is set are counted, so the
// other benchmarks' saves go straight through.
struct Syncs {
  bool on = false;
  int directories = 0;
  int journals = 0;   // the database's rollback journal
  int databases = 0;  // the database itself
  int files = 0;      // any other file, such as a saved file's draft
  int data_only = 0;  // of all of them, those that leave the file's times to the system (fdatasync)

  int All() const { return directories + journals + databases + files; }
};
Syncs syncs;  // the system's calls below know no other way to reach it

void Count(int descriptor, bool data_only) {
  if (!syncs.on) return;
  syncs.data_only += data_only;
  struct stat status {};
  if (fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
    ++syncs.directories;
    return;
  }
  std::array<char, PATH_MAX> path{};
  const ssize_t length = readlink(Cat("/proc/self/fd/", descriptor).c_str(), path.data(), path.size());
  const std::string_view name(path.data(), length > 0 ? length : 0);
  ++(name.ends_with("-journal") ? syncs.journals : name.ends_with(".db") ? syncs.databases : syncs.files);
}

template <typename Function>
Function* Next(const char* name) {
  void* function = dlsym(RTLD_NEXT, name);
  if (!function) throw std::runtime_error(Cat("the system has no ", name));
  return reinterpret_cast<Function*>(function);
}

}  // namespace
}  // namespace curio

// Both take the place of the system's own, for the game's code and the libraries that it loads alike, count, and hand
// the call on.
extern "C" int fsync(int descriptor) {
  static auto* const system = curio::Next<int(int)>("fsync");
  curio::Count(descriptor, false);
  return system(descriptor);
}

extern "C" int fdatasync(int descriptor) {
  static auto* const system = curio::Next<int(int)>("fdatasync");
  curio::Count(descriptor, true);
  return system(descriptor);
}

namespace curio {
namespace {

constexpr int SAVES = 100;  // a run, for callgrind's count to be divided by

// Today's store, of a file for each player and the lists of them, each written as a draft and renamed into place.
class FilesStore final : public MeasuredStore {
 public:
  FilesStore(const std::string& folder, const Log& log) : store_(Folder(folder), log) {
    if (store_.Use() != FolderUse::Own || !store_.Add(PLAYER) || !store_.Select(PLAYER)) {
      throw std::runtime_error("the files cannot be written in " + folder);
    }
  }

  bool Save(const Value& game) override { return store_.Save(game); }

 private:
  ProfileStore store_;
};

using Opener = std::function<std::unique_ptr<MeasuredStore>(const std::string& folder, const Log& log)>;
// The games to save, made by play at the first benchmark that needs them.
using Games = std::array<Value, 2>;

const Games& GamesHalfWay(std::optional<Games>& games) {
  if (games) return *games;
  TestGame game;
  games.emplace();
  game.Play("walk level1 until get_corkscrew");
  (*games)[0] = WriteProfileState(game.world().profile_state);
  game.Play("walk level1 until use_code");
  (*games)[1] = WriteProfileState(game.world().profile_state);
  if ((*games)[0] == (*games)[1]) throw std::runtime_error("the two steps leave the same game");
  return *games;
}

// One save, on its own for callgrind.
[[gnu::noinline]] bool SaveOnce(MeasuredStore& store, const Value& game) { return store.Save(game); }

void SaveGame(benchmark::State& state, const Opener& open, std::optional<Games>& made) {
  const Games& games = GamesHalfWay(made);
  const TempFolder folder;
  const Log log;
  const std::unique_ptr<MeasuredStore> store = open(folder.Path(), log);
  // The first save also writes the list of players: the benchmark measures those that follow.
  if (!store->Save(games[1])) return state.SkipWithError("the first save failed");
  syncs = {.on = true};
  int saves = 0;
  bool saved = true;
  for (auto _ : state) saved &= SaveOnce(*store, games[saves++ % 2]);
  const Syncs counted = std::exchange(syncs, {});
  if (!saved) return state.SkipWithError("a save failed");
  const auto per_save = [](int count) { return benchmark::Counter(count, benchmark::Counter::kAvgIterations); };
  state.counters["syncs"] = per_save(counted.All());
  state.counters["fdatasync"] = per_save(counted.data_only);
  state.counters["directory"] = per_save(counted.directories);
  state.counters["journal"] = per_save(counted.journals);
  state.counters["database"] = per_save(counted.databases);
  state.counters["file"] = per_save(counted.files);
  state.counters["game_kB"] = ToJson(games[0]).size() / 1024.0;
}

}  // namespace

void RegisterSaveBenchmarks() {
  // Shared by the stores, and made only where one of them runs.
  const auto games = std::make_shared<std::optional<Games>>();
  const auto add = [&](const char* name, Opener open) {
    benchmark::RegisterBenchmark(
        Cat("SaveGame/", name).c_str(),
        [games, open = std::move(open)](benchmark::State& state) { SaveGame(state, open, *games); })
        ->Iterations(SAVES)
        ->Unit(benchmark::kMillisecond);
  };
  add("files", [](const std::string& folder, const Log& log) { return std::make_unique<FilesStore>(folder, log); });
#ifdef CURIO_SAVE_BENCH_DATABASE
  add("database", OpenDatabase);
#endif
}

}  // namespace curio
