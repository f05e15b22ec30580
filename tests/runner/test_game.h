#pragma once

// A whole game without a window, for tests. Whatever goes wrong in it, also a script error or a slip in a scene, throws
// PlayFailure.
//
//   TestGame game;
//   game.Play("start attic\n click spr_attic_key\n settle\n expect holds inv_key");
//   EXPECT_TRUE(game.world().steps.IsEventDone("get_key"));

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/module_table.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/platform_options.h"

namespace curio {

enum class GameMode;

struct PlayFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Unwinds whatever is playing once the goal of PlayUntilDone is reached. It is no std::exception, so that nothing
// takes it for a failure.
struct GoalReached {
  size_t depth = 0;  // whose goal: 0 for the outermost PlayUntilDone that plays
};

// Where a walk stopped at its goal: the line of its file, and of each walk that it was in, outermost first.
using WalkPoint = std::vector<int>;

class TestGame {
 public:
  // Without a profile folder it uses a temporary one. Nothing runs until Launch or Start.
  explicit TestGame(PlatformOptions options = {});
  ~TestGame();

  // Runs lines of the play-script language (docs/play-scripts.md).
  void Play(std::string_view script);

  // Opens the application, closing it first if it is open.
  void Launch();
  void Close();
  // Makes a profile, unless there is one, and switches straight into the level. The first room is still fading in.
  void Start(std::string_view level, std::optional<std::string_view> param = {});
  // Closes the application, opens it again and continues from the menu.
  void Restart();

  void Wait(double seconds);
  // Until input is free and no one-shot sequence runs.
  void Settle();
  // Checks the words on the screen when the lettering check is on, and, unless `now`, only if the game is at rest.
  void CheckLettering(bool now = true);
  // Lets time pass while `obstacle` names one. Fails with the last one named when that takes too long.
  void WaitOut(const std::function<std::string()>& obstacle);
  // The same, for a wait whose reason costs more to put in words than to find: `goes_on` tells whether it waits on,
  // and `reason`, asked only for the failure, says what it waits for.
  void WaitOut(const std::function<bool()>& goes_on, const std::function<std::string()>& reason);
  // Runs `play` only until the step is done, and settles. Fails when it ends before that. Inside `play` it may run
  // again with a goal of its own, and the goal outside still stops both, as a walk with a goal stops inside a walk of
  // another file that has its own. The settle plays out what the step set going, but stops once that leaves the level:
  // the chapter that a hand-over leads into, or the menu, has then only just begun, and its opening film is still to
  // come.
  void PlayUntilDone(const std::string& step, const Callback& play);
  // Does something to the game from outside, such as giving it input, and lets what that queued run.
  void Act(const Callback& action);
  // For code that drives the platform itself: gathers the faults meanwhile and throws them at the end.
  void Attend(const Callback& run);

  ObjectRef Object(std::string_view name);
  // The input locks that are on.
  std::vector<std::string> Locks();
  // Why the object cannot be pressed, "" when it can; where it takes no input, also which steps of the chapter give it
  // input, as far as their actions tell.
  std::string WhyNotPressable(std::string_view name);
  // That part alone, "" where the object takes input or no step gives it any: ": rm_cove.clk_bell gives it input, and
  // it is not done". It looks through every step of the chapter.
  std::string WhatGivesInput(std::string_view name);
  // Where a window of the interface covers the object, the notice on top that waits to be pressed away, by its words'
  // id, with what presses it away and the play file that ended with it up, if nothing was pressed since; else "".
  std::string WaitingNotice(std::string_view name);
  // As a play file ends: whether it leaves a notice up, for a press after it that the notice covers.
  void NoteTheEndOf(std::string_view file);

  // The platform is made at the first call. A launch that follows another replaces all three.
  bool HasPlatform() const { return platform_ != nullptr; }
  bool HasGame() const { return game_ != nullptr; }
  Platform& platform();
  Game& game();
  World& world();

  // These take effect at the next launch.
  PlatformOptions options;
  std::vector<ChapterEntry> chapters;  // besides the game's and the fixtures; one of the same name gives way
  // Whether those are held to the checks of the game as a whole, as chapters of the game are: something leads into
  // each, and the guide's contents have a place for each of their entries. Otherwise they are the test's own, as the
  // fixtures are, and a test starts them straight away.
  bool chapters_of_the_game = false;
  std::vector<std::string> without;  // the game's own chapters to leave out, as a build that lacks them does
  // The game's own module table, as its build makes it; a test may give one that never had some chapter of the game.
  std::function<ModuleTable()> game_modules;
  ModuleTable GameModules() const;
  // Leaves out the game's own chapter that follows that one, if it has one, so that a chapter of the test's can follow
  // it instead, or the chapter ends as it does alone.
  void WithoutTheGamesFollowerOf(std::string_view chapter);
  // Leaves out every chapter of the game that follows another, as each chapter added to the game does, wherever it
  // comes in, so that a chapter of the test's finds the game as it was before: the ends that lead where they did, and
  // the guide's contents places that were free.
  void WithoutTheChaptersAdded();
  std::vector<std::function<void(Platform&)>> setup;  // run on each new platform
  // Gets each line of the log of each new platform, from its first on. A setup step that gives the log a sink of its
  // own takes the lines from log_lines and from this.
  Log::Sink log_sink;
  GameMode mode{};         // of the profile that Start makes
  bool story_won = false;  // that profile has won the main story
  bool bonus_won = false;  // and the bonus chapter, which opens the replays

  // The lines of the game's log since the last input, over restarts too.
  std::vector<std::string> log_lines;

  // Where each file's last walk that ended at its goal stopped, so that the next walk of that file goes on from there,
  // also when other files were walked in between, as a chapter's walkthrough goes back and forth between locations.
  std::map<std::string, WalkPoint> walked;
  // Presses, keys, typing and calls that the test gave, so that a goal reached while a command still waited to give
  // its own leaves that command to be played.
  int inputs = 0;
  // When open, each press, pointer move and release is written to it, for a test in a real window to give again.
  std::ofstream recording;
  // Fails while recording a game made without one of the game's chapters.
  void CheckRecordedChapters() const;
  // The lines of the play files that a goal unwound, outermost first: the walk to enter again in each file, and in the
  // innermost the last line that was played. The next play file to start takes `resume_at`.
  std::vector<int> stopped_at;
  std::vector<int> resume_at;

  // The play files that are playing, outermost first, each with whether a `without` still held as it began: only
  // before the game first launched.
  struct Playing {
    std::string source;
    bool before_launch;
  };
  std::vector<Playing> playing;
  // For each chapter that has ended in this game, the file that could have left out the chapter that follows it: the
  // innermost of those that were playing then and began before the launch.
  std::map<std::string, std::string, std::less<>> ended_chapters;
  // Every play file begun since the game launched, or since the chapter was started.
  std::set<std::string, std::less<>> played;

  // Whether every settle checks that the words on the screen can be read (runner/lettering.h). Listing goes on past
  // what it finds and keeps each kind once, by what it was found in; checking fails at once.
  enum class Lettering { Off, Check, List };
  Lettering lettering = Lettering::Off;
  std::map<std::string, std::string> lettering_found;  // the finding's key, and where it was first found
  std::set<std::string> lettering_known;               // keys of faults still to be mended, passed over

  // When set, it is handed each tick to run.
  std::function<void(const Callback& tick)> around_tick;

 private:
  void Tick();
  std::vector<std::string> StepsDoneSinceTheSave();
  void Notice(const std::string& fault);
  void ThrowFaults();
  void StopAtGoal();
  void NoteEndOfLevel();
  bool IsGoalDone(const std::string& goal) const;
  void Settle(bool until_level_ends);
  void SettleAfterGoal();
  void ContinueFromMenu();

  // The notice that the last play file to end left up, by its window, its words and the input given by then.
  struct LeftUp {
    std::string file;
    std::string window;
    std::string words;
    int inputs = 0;
  };
  std::optional<LeftUp> LookAtTheNotice();
  std::optional<LeftUp> left_up_;

  std::string temporary_folder_;
  std::vector<std::string> faults_;
  std::vector<std::string> goals_;  // the steps that end the PlayUntilDone that play, outermost first
  bool settling_after_goal_ = false;
  bool level_ended_after_goal_ = false;  // a level switch followed a reached goal, in its tick or in the settle after
  bool acting_ = false;
  bool has_real_menu_ = false;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Game> game_;
};

}  // namespace curio
