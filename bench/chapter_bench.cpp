// How fast each chapter plays and loads, and what the game costs in memory. Run from the project's root, in the
// release build.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/world.h"
#include "platform/clock.h"
#include "platform/device_bridge.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/pointer.h"
#include "platform/sound.h"
#include "runner/test_game.h"
#include "save_bench.h"

namespace curio {
namespace {

using Seconds = std::chrono::duration<double>;

struct MeasuredChapter {
  const char* level;
  // How a game gets there: its walkthrough, or for a chapter without one, a start.
  bool has_walkthrough;
  // The last step after which the chapter waits for the player, to load from and to idle in: the steps after it go
  // on by themselves into the next chapter or the closing film. A walkthrough that does not yet reach it is measured
  // where it ends.
  const char* last_step;
};

constexpr MeasuredChapter CHAPTERS[] = {
    {"level1", true, "use_miracletreesymbol"}, {"level2", true, "win_screen"}, {"level3", true, "see_thanks"},
    {"levelext", true, "clk_handcuffskey"},    {"levelscr", false, nullptr},
};

double Timed(const Callback& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return Seconds(std::chrono::steady_clock::now() - start).count();
}

double CpuNow() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec * 1e-9;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

const char* LevelInPlay(TestGame& game) {
  if (!game.HasPlatform()) return "";
  const World* world = game.HasGame() ? game.game().CurrentWorld() : nullptr;
  return world ? world->chapter.Level().c_str() : "";
}

void PlayToLastStep(TestGame& game, const MeasuredChapter& chapter) {
  if (!chapter.has_walkthrough) {
    game.Play(Cat("start ", chapter.level, "\n settle"));
    return;
  }
  try {
    game.Play(Cat("walk ", chapter.level, " until ", chapter.last_step));
  } catch (const PlayFailure& failure) {
    // A walkthrough that is not yet whole is measured where it ends.
    if (!std::string_view(failure.what()).ends_with(Cat("it ended without ", chapter.last_step, " being done"))) throw;
  }
  game.Play(Cat("restart\n expect level ", chapter.level));
}

void SwitchTo(TestGame& game, const char* level) {
  game.Act([&] { game.world().chapter.LevelSwitch(level); });
}

// What passes while the walkthrough is in the measured chapter. The rest of the file, such as the chapters before it
// or the menu, is played but not counted. Wall and processor time take in the ticks and the runner's own work between
// them, its search for points to press and the saves.
struct ChapterTime {
  std::vector<double> ticks;
  double game_seconds = 0;
  double wall_seconds = 0;
  double cpu_seconds = 0;
};

// The whole story and the bonus chapter, each from a fresh profile, for the peak memory. It runs first.
void WholeGame(benchmark::State& state) {
  for (auto _ : state) {
    for (const char* walk : {"walk level3", "walk levelext"}) {
      TestGame game;
      game.Play(walk);
    }
  }
  state.counters["peak_MB"] = PeakMegabytes();
}

void Walkthrough(benchmark::State& state, MeasuredChapter chapter) {
  ChapterTime measured;
  for (auto _ : state) {
    measured = {};
    TestGame game;
    // Reading the processor time is a system call that takes about as long as a quiet tick, so it is read only where
    // the walk enters the chapter (at the end of the tick before) and where it leaves it (at the start of the tick
    // after, so that the runner's work after the chapter's last tick counts too).
    auto wall = std::chrono::steady_clock::now();
    double cpu = CpuNow();
    bool in_chapter = false;
    game.around_tick = [&](const Callback& tick) {
      const bool counts = std::string_view(LevelInPlay(game)) == chapter.level;
      if (in_chapter && !counts) measured.cpu_seconds += CpuNow() - cpu;
      in_chapter = counts;
      const double game_time = game.platform().clock.Now();
      const auto start = std::chrono::steady_clock::now();
      tick();
      const auto end = std::chrono::steady_clock::now();
      if (counts) {
        measured.ticks.push_back(Seconds(end - start).count());
        measured.game_seconds += game.platform().clock.Now() - game_time;
        measured.wall_seconds += Seconds(end - wall).count();
      } else {
        cpu = CpuNow();
      }
      wall = end;
    };
    game.Play(Cat("walk ", chapter.level));
    if (in_chapter) measured.cpu_seconds += CpuNow() - cpu;
  }
  std::ranges::sort(measured.ticks);
  if (measured.ticks.empty()) return state.SkipWithError("the walkthrough never entered the chapter");
  state.counters["game_seconds"] = measured.game_seconds;
  state.counters["ticks"] = measured.ticks.size();
  state.counters["times_game_time"] = measured.game_seconds / measured.wall_seconds;
  state.counters["times_game_time_cpu"] = measured.game_seconds / measured.cpu_seconds;
  state.counters["tick_median_ms"] = measured.ticks.at(measured.ticks.size() / 2) * 1000;
  state.counters["tick_p99_ms"] = measured.ticks.at(measured.ticks.size() * 99 / 100) * 1000;
}

// The argument multiplies the objects that wait off screen.
void IdleTick(benchmark::State& state, MeasuredChapter chapter) {
  TestGame game;
  PlayToLastStep(game, chapter);
  game.Play("move 512 300");
  Scene& scene = game.platform().scene;
  const size_t wanted = scene.ObjectCount() * state.range(0);
  for (int copy = 0; scene.ObjectCount() < wanted; ++copy) scene.Find("room_hub").Clone(Cat("_", copy));

  for (auto _ : state) game.platform().Tick();
  state.counters["objects"] = scene.ObjectCount();
  if (LevelInPlay(game) != std::string_view(chapter.level)) state.SkipWithError("the chapter has ended meanwhile");
}

// One load, on its own for callgrind: --toggle-collect='*LoadOnce*'.
[[gnu::noinline]] void LoadOnce(TestGame& game, const char* level) { SwitchTo(game, level); }

// From the menu of a fresh application, so that the chapter's scene files are read and parsed each time.
void LoadFromSave(benchmark::State& state, MeasuredChapter chapter) {
  TestGame game;
  PlayToLastStep(game, chapter);
  for (auto _ : state) {
    game.Launch();
    state.SetIterationTime(Timed([&] { LoadOnce(game, chapter.level); }));
  }
}

// Round all the chapters and the menu, each from the save that the bench makes for the first chapter. The records of
// played sounds and device calls, which tests read, keep a few thousand entries before they forget the older half, and
// the log lines are kept until a test's next input: all of them are emptied after each switch, so that what is left
// is what the game itself keeps.
void LevelSwitches(benchmark::State& state) {
  TestGame game;
  PlayToLastStep(game, CHAPTERS[0]);
  const auto heap_after_switches = [&](int count) {
    for (int i = 0; i < count; ++i) {
      const size_t stop = i % (std::size(CHAPTERS) + 1);
      SwitchTo(game, stop < std::size(CHAPTERS) ? CHAPTERS[stop].level : "menu");
      game.Wait(1);
      game.platform().sound.ClearPlayed();
      game.platform().bridge.ClearCalls();
      game.log_lines.clear();
    }
    return static_cast<double>(mallinfo2().uordblks);
  };
  const double warm = heap_after_switches(100);
  for (auto _ : state) {
    state.counters["growth_kB"] = (heap_after_switches(100) - warm) / 1024;
    state.counters["growth_kB_200"] = (heap_after_switches(100) - warm) / 1024;
    state.counters["growth_kB_300"] = (heap_after_switches(100) - warm) / 1024;
  }
}

}  // namespace
}  // namespace curio

int main(int argc, char** argv) {
  using namespace curio;
  benchmark::RegisterBenchmark("WholeGame", WholeGame)->Iterations(1)->Unit(benchmark::kMillisecond);
  for (const MeasuredChapter& chapter : CHAPTERS) {
    const auto add = [&](const char* name, auto function) {
      return benchmark::RegisterBenchmark(Cat(name, "/", chapter.level).c_str(), function, chapter);
    };
    if (chapter.has_walkthrough) add("Walkthrough", Walkthrough)->Iterations(3)->Unit(benchmark::kMillisecond);
    add("IdleTick", IdleTick)->Arg(1)->Arg(10)->Iterations(200000);
    add("LoadFromSave", LoadFromSave)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("LevelSwitches", LevelSwitches)->Iterations(1)->Unit(benchmark::kMillisecond);
  RegisterSaveBenchmarks();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
