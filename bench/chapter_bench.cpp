// How fast a chapter plays and loads, and what it costs in memory. Run from the project's root, in the release build.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "framework/core/chapter_loader.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/pointer.h"
#include "runner/test_game.h"

namespace curio {
namespace {

using Seconds = std::chrono::duration<double>;

struct MeasuredChapter {
  const char* level;
  const char* last_step;  // that can be saved before the chapter hands over
};

constexpr MeasuredChapter CHAPTERS[] = {{"level1", "use_miracletreesymbol"}};

double Timed(const Callback& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return Seconds(std::chrono::steady_clock::now() - start).count();
}

void PlayToLastStep(TestGame& game, const MeasuredChapter& chapter) {
  game.Play(Cat("walk ", chapter.level, " until ", chapter.last_step, "\n restart"));
}

void SwitchTo(TestGame& game, const char* level) {
  game.Act([&] { game.world().chapter.LevelSwitch(level); });
}

// The time includes the runner's own search for points to press, and the saves.
void Walkthrough(benchmark::State& state, MeasuredChapter chapter) {
  std::vector<float> ticks;
  for (auto _ : state) {
    ticks.clear();
    TestGame game;
    game.around_tick = [&](const Callback& tick) { ticks.push_back(Timed(tick)); };
    const double seconds = Timed([&] { game.Play(Cat("walk ", chapter.level)); });
    state.counters["game_seconds"] = game.platform().clock.Now();
    state.counters["times_real_time"] = game.platform().clock.Now() / seconds;
  }
  std::ranges::sort(ticks);
  state.counters["tick_median_ms"] = ticks.at(ticks.size() / 2) * 1000;
  state.counters["tick_p99_ms"] = ticks.at(ticks.size() * 99 / 100) * 1000;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = usage.ru_maxrss / 1024.0;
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
}

// From the menu of a fresh application, so that the chapter's scene files are read and parsed each time.
void LoadFromSave(benchmark::State& state, MeasuredChapter chapter) {
  TestGame game;
  PlayToLastStep(game, chapter);
  for (auto _ : state) {
    game.Launch();
    state.SetIterationTime(Timed([&] { SwitchTo(game, chapter.level); }));
  }
}

void HundredLevelSwitches(benchmark::State& state, MeasuredChapter chapter) {
  TestGame game;
  PlayToLastStep(game, chapter);
  const auto heap_after_switches = [&] {
    for (int i = 0; i < 100; ++i) {
      SwitchTo(game, i % 2 ? chapter.level : "menu");
      game.Wait(1);
    }
    return static_cast<double>(mallinfo2().uordblks);
  };
  const double warm = heap_after_switches();  // the bounded histories of sounds and device calls have filled up
  for (auto _ : state) state.counters["growth_kB"] = (heap_after_switches() - warm) / 1024;
}

}  // namespace
}  // namespace curio

int main(int argc, char** argv) {
  using namespace curio;
  for (const MeasuredChapter& chapter : CHAPTERS) {
    const auto add = [&](const char* name, auto function) {
      return benchmark::RegisterBenchmark(Cat(name, "/", chapter.level).c_str(), function, chapter);
    };
    add("Walkthrough", Walkthrough)->Iterations(3)->Unit(benchmark::kMillisecond);  // first, for the peak memory
    add("IdleTick", IdleTick)->Arg(1)->Arg(10)->Iterations(200000);
    add("LoadFromSave", LoadFromSave)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
    add("HundredLevelSwitches", HundredLevelSwitches)->Iterations(1)->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
