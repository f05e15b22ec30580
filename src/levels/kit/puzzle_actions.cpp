/*
 * Wraps calls to the game's services as actions, so that entering, leaving and winning a puzzle
 * can be put together as sequences. Arguments are captured by value when an action is built, and
 * the service is called only when it runs. Most are instant; RunTimer and Shrink take time.
 */
#include "levels/kit/puzzle_actions.h"

#include "framework/core/chapter_loader.h"
#include "framework/rules/achievements.h"
#include "framework/rules/audio.h"
#include "framework/rules/mini_games.h"
#include "platform/device_bridge.h"
#include "platform/scene.h"

namespace curio {

Action ShowPuzzle(std::string puzzle) {
  return Action::Instant([=](World& world) { world.mini_games.MiniGameShow(puzzle); });
}

Action HidePuzzle(std::string puzzle) {
  return Action::Instant([=](World& world) { world.mini_games.MiniGameHide(puzzle); });
}

Action CountWin(std::string puzzle) {
  return Action::Instant([=](World& world) { world.achievements.PassingMgWin(puzzle); });
}

Action WinSound() { return Sfx("common/audio/aud_mg_win"); }

Action PuzzleMusic(std::string path) {
  return Action::Instant([=](World& world) { world.audio.PlayMusEnv(path, true); });
}

Action FightMusic() { return Loop("common/audio/aud_mg_fight_mus"); }

Action ChapterMusic() {
  return Action::Instant([](World& world) { world.audio.PlayMusEnv(); });
}

Action DragGesture(bool on) {
  return Action::Instant([=](World& world) { world.platform.bridge.SetDragGesture(on); });
}

Action RunTimer(std::string timer, double seconds) {
  // The timer gets `done` as its callback, so the action ends when the timer calls it. The timer
  // is looked up at each run, not when the action is built.
  return Action::Timed(
      [=](const Performance& it, Callback done) { it.world.platform.scene.Find(timer).StartTimer(seconds, done); });
}

// The board is left at scale 0 after 0.3 seconds and is not deleted here.
Action Shrink(std::string board) { return Animate(std::move(board), Property::Scale, {{0, 1}, {0.3, 0}}); }

Action BackToReplaySelector() {
  return Action::Instant([](World& world) { world.chapter.LevelSwitch("menu", "vantrelroom"); });
}

}  // namespace curio
