/*
 * Drives a whole game without a window: ticks, actions, the launch and the close run inside
 * Attend, which gathers faults meanwhile, throws them afterwards, and otherwise looks whether a
 * goal has been reached. Waiting comes in layers: Settle decides when the game is at rest, WaitOut
 * ticks until then and limits the patience, and Tick moves the platform on. PlayUntilDone adds a
 * goal to a stack, and reaching it unwinds everything that plays inside. The platform is made at
 * first use, but the game exists only between Launch and Close, and asking for it at other times
 * throws.
 */
#include "runner/test_game.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/developer_modules.h"
#include "app/modules.h"
#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/profile_format.h"
#include "framework/core/profile_state.h"
#include "framework/core/profiles.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/window_stack.h"
#include "framework/rules/steps.h"
#include "levels/kit/story_location.h"
#include "platform/format.h"
#include "platform/history.h"
#include "platform/log.h"
#include "platform/messages.h"
#include "platform/pointer.h"
#include "platform/profile_store.h"
#include "platform/settings.h"
#include "runner/activity.h"
#include "runner/fixtures.h"
#include "runner/hand.h"
#include "runner/lettering.h"
#include "runner/play_script.h"
#include "runner/reach.h"
#include "window/screenshot.h"

namespace curio {
namespace {

constexpr std::string_view PROFILE_NAME = "Tester";
// Counted in ticks of the game, not by the clock on the wall, so a slow machine does not run out
// of patience sooner.
constexpr double PATIENCE_SECONDS = 120;
// What goes on for this long while the player is free to act is no one-shot sequence.
constexpr double LONGEST_FREE_SEQUENCE = 15;
// A puzzle that locks the input again and again while nobody presses anything (a fight whose enemy strikes on its own)
// never comes to rest. Once it has done so this often, it is as much at rest as it will ever be whenever its input is
// free: the player may act then, or leave it by its skip button, or in a replay by its own way out.
constexpr int RESTLESS_LOCKS = 3;
constexpr std::string_view SKIP_BUTTON = "obj_int_button_skip_button";

// "btn_bossfight_scr_leave" for "mg_bossfight_scr".
std::string LeaveButtonOf(std::string_view room) { return Cat("btn_", room.substr(room.find('_') + 1), "_leave"); }

std::string MakeTemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "curio-XXXXXX";
  // mkdtemp writes the folder's real name over the six X's of the string itself, so the pattern is
  // both the request and the result.
  if (!mkdtemp(pattern.data())) throw PlayFailure("cannot make a folder like " + pattern);
  return pattern;
}

}  // namespace

TestGame::TestGame(PlatformOptions given) : options(std::move(given)) {
  // The second name is set only for a folder made here, and it is what the destructor goes by: a
  // folder that the caller gave is left in place.
  if (options.profiles_folder.empty()) options.profiles_folder = temporary_folder_ = MakeTemporaryFolder();
}

TestGame::~TestGame() {
  // With this set, a slip during the teardown is gathered by Notice instead of thrown, as an
  // exception leaving a destructor would end the program.
  acting_ = true;
  // The game is built on the platform and goes first; the folder goes last, once nothing is left
  // that could write to it.
  game_.reset();
  platform_.reset();
  if (std::error_code ignored; !temporary_folder_.empty()) std::filesystem::remove_all(temporary_folder_, ignored);
}

void TestGame::Play(std::string_view script) { PlayScript(*this, script, "script"); }

// The window that is given the recording plays every chapter of the game.
void TestGame::CheckRecordedChapters() const {
  if (!recording.is_open() || without.empty()) return;
  throw PlayFailure(Cat("a recorded game has every chapter, as the window's has, but this one is made without ",
                        Join(without, ", "), ": walk the chapters' own files rather than a walkthrough that says ",
                        "'without'"));
}

// The steps of the current progress that the game has done since it last saved: a window sees them only in the save
// that its closing makes.
std::vector<std::string> TestGame::StepsDoneSinceTheSave() {
  std::vector<std::string> bad_fields;
  const std::optional<Value> saved = platform().profiles.PeekCurrent();
  const std::optional<ProfileState> stored = saved ? ReadProfileState(*saved, bad_fields) : std::nullopt;
  const ProfileState& state = game().profile_state;
  std::vector<std::string> steps;
  // A step counts when it is done now and the save lacks it or has it undone. With "get_key" done
  // in both and "open_door" done only now, the result is "open_door" alone; without a readable
  // save it is every step that is done.
  for (const auto& [name, record] : state.Progress().steps) {
    // The save is asked for the progress that is current now, which need not be the one that was
    // current when it was written.
    const StepRecord* before = stored ? stored->Progress(state.currentprogress).Find(name) : nullptr;
    if (record.done && !(before && before->done)) steps.push_back(name);
  }
  return steps;
}

void TestGame::Launch() {
  // Comes before anything is written or closed, so a refused launch leaves no line in the
  // recording.
  CheckRecordedChapters();
  if (recording.is_open()) {
    // Where the game was, so that a window closes only once it is there too: the chapter and room of its save, what
    // the pointer was on, and what its closing will save beyond that.
    recording << "launch";
    // This has to be read before Close below, which takes the game and its pointer away. A first
    // launch writes the bare word; a later one might write "launch attic rm_attic nothing
    // get_key".
    if (game_) {
      const CommonRecord& common = game().profile_state.Progress().common;
      const ObjectRef on = platform().pointer.Hovered();
      // The placeholders "-" and "nothing" keep the words in their places, so that whatever
      // follows the fourth word is a step.
      recording << " " << common.chapter << " " << common.currentroom.value_or("-") << " "
                << (on ? on->name : "nothing");
      for (const std::string& step : StepsDoneSinceTheSave()) recording << " " << step;
    }
    recording << std::endl;
  }
  // Close drops the platform too, so the call of platform() below makes a new one, with the
  // options and setup as they are now.
  if (game_) Close();
  ModuleTable modules = GameModules();
  // Done before the fixtures and the test's chapters are added, so a name in `without` takes out
  // only a chapter of the game and one of the test's may bear the same name.
  std::erase_if(modules.chapters, [this](const ChapterEntry& it) { return std::ranges::count(without, it.name) > 0; });
  has_real_menu_ = true;
  AddFixtures(modules, platform());
  for (const ChapterEntry& chapter : chapters) {
    modules.Add(chapter);
    // One added chapter with the menu's name is enough to turn this off for the whole launch;
    // ContinueFromMenu then does without the menu's buttons.
    has_real_menu_ &= chapter.name != MENU_CHAPTER;
    if (chapters_of_the_game) {
      modules.test_chapters.erase(chapter.name);
    } else {
      modules.test_chapters.insert(chapter.name);
    }
  }
  game_ = std::make_unique<Game>(platform(), std::move(modules));
  // The handler already on the platform is moved into the new one and runs last, so the goal and
  // the ended chapter are noted before it acts on the end. It must be set by now, since calling an
  // empty std::function throws.
  platform().on_level_end = [this, end = std::move(platform().on_level_end)] {
    const auto is_done = [this](const std::string& goal) { return IsGoalDone(goal); };
    // A level can end in the very tick that does the goal's step, while the goal is still on the
    // stack because StopAtGoal looks only after the tick, or later, while SettleAfterGoal plays
    // on.
    if (settling_after_goal_ || std::ranges::any_of(goals_, is_done)) level_ended_after_goal_ = true;
    NoteEndOfLevel();
    end();
  };
  Attend([this] {
    game_->Launch();
    platform().Flush();
  });
}

void TestGame::NoteEndOfLevel() {
  const World* ending = game().CurrentWorld();
  if (!ending || playing.empty()) return;
  // Searched from the innermost file outwards. If a and b began before the launch and c, inside
  // them, after it, the chapter is put down to b; if none began before it, the outermost file is
  // taken.
  const auto began_before = std::ranges::find_if(playing.rbegin(), playing.rend(), &Playing::before_launch);
  ended_chapters[ending->chapter.Level()] = (began_before == playing.rend() ? playing.front() : *began_before).source;
}

ModuleTable TestGame::GameModules() const {
  if (game_modules) return game_modules();
  return options.developer ? DeveloperModules() : curio::GameModules();
}

void TestGame::WithoutTheGamesFollowerOf(std::string_view chapter) {
  const ModuleTable modules = GameModules();
  // The follower points into the table, so the table is kept in a variable until the name has been
  // copied. It is the full table, whatever `without` holds already.
  if (const ChapterEntry* follower = modules.FollowerOf(chapter)) without.push_back(follower->name);
}

void TestGame::WithoutTheChaptersAdded() {
  for (const ChapterEntry& chapter : GameModules().chapters) {
    if (chapter.follows) without.push_back(chapter.name);
  }
}

void TestGame::Close() {
  // Attend throws the faults of the closing before the game and the platform are released.
  Attend([&closing = game()] { closing.Close(); });
  game_.reset();
  platform_.reset();
}

void TestGame::Start(std::string_view level, std::optional<std::string_view> param) {
  ProfileStore& store = platform().profiles;
  const bool is_new = store.List().empty();
  // The profile and the answer about consent are stored before Launch, so that the game finds them
  // as it opens.
  if (is_new) {
    store.Add(PROFILE_NAME);
    store.Select(PROFILE_NAME);
    platform().settings.consent_given = true;
    platform().settings.SaveAnswers();
  }
  const bool was_running = game_ != nullptr;
  if (!was_running) Launch();
  // Checked only after the launch, because the chapters that exist are those of the running game's
  // table, with fixtures and added chapters and less those left out.
  if (!game().modules.FindChapter(level)) throw PlayFailure(Cat("there is no level '", level, "'"));

  Act([&] {
    ProfileState& state = game().profile_state;
    if (is_new) {
      world().profiles.ProfileInit();
      state.gamemode = mode;
      // Winning the bonus chapter implies winning the story: bonus_won alone marks both progresses
      // as won, story_won alone only the standard one.
      state.Progress(ProgressType::Std).common.gamewin = story_won || bonus_won;
      state.Progress(ProgressType::Ext).common.gamewin = bonus_won;
    } else if (!was_running) {
      world().profiles.Load();
    }
    if (level != MENU_CHAPTER) {
      state.currentprogress = game().modules.ProgressOf(level);
      CommonRecord& record = state.Progress().common;
      record.gamestart = true;
      // exchange hands back the chapter recorded before. Going from "cellar" to "attic" forgets
      // the room, which belonged to the cellar; starting "attic" over "attic" keeps it.
      if (std::exchange(record.chapter, level) != level) record.currentroom.reset();
      // Only a player who has won the story reaches the bonus chapter, and the menu offers it only to them.
      if (state.currentprogress == ProgressType::Ext) state.Progress(ProgressType::Std).common.gamewin = true;
    }
    // Saved before the switch, so that the store already names this chapter when the level begins.
    world().profiles.Save();
    world().chapter.LevelSwitch(level, param);
  });
}

void TestGame::Restart() {
  Launch();
  ContinueFromMenu();
  Settle();
}

void TestGame::ContinueFromMenu() {
  // The menu offers no way to continue a replay, nor a fixture played under the bonus chapter's type by a profile
  // that has not won the story.
  const ProfileState& state = game().profile_state;
  const bool bonus_unoffered =
      state.currentprogress == ProgressType::Ext && !state.Progress(ProgressType::Std).common.gamewin;
  if (!has_real_menu_ || state.IsReplay() || bonus_unoffered) {
    // Loads the profile and plays its current progress directly, passing over the menu's buttons.
    return Act([this] {
      world().profiles.Load();
      world().chapter.Play(game().profile_state.currentprogress);
    });
  }
  Play("click obj_int_dialog_video_skip\n until room rm_menu\n settle");
  Hand hand(*this);
  if (Object("wnd_dialog_common").IsOnScreen()) hand.Click("dialog_common_button_center");  // news of an unlock
  hand.Click("menu_but_play");
  hand.Click(Cat("spr_dialog_playchoice_", NameOf(game().profile_state.currentprogress), "_button_play"));
  // The text is the obstacle as long as the level is still the menu, and it becomes the failure's
  // message if the patience runs out.
  WaitOut([this] { return world().chapter.Level() == MENU_CHAPTER ? "the menu does not continue the game" : ""; });
}

void TestGame::Wait(double seconds) {
  ThrowFaults();
  // Rounded to the nearest whole tick, so less than half a tick runs none. The call above still
  // throws faults gathered earlier in that case.
  for (long ticks = std::lround(seconds / TICK_SECONDS); ticks > 0; --ticks) Tick();
}

void TestGame::Settle() { Settle(false); }

void TestGame::Settle(bool until_level_ends) {
  const auto level_ended = [&] { return until_level_ends && level_ended_after_goal_; };
  // The level may have ended in the tick that reached the goal; then not one more tick is run in
  // the new level.
  if (level_ended()) return;
  double free_seconds = 0;
  int locks_unasked = 0;
  bool was_locked = false;
  // One tick passes before the first look, so that what the last input set going has a chance to
  // show as a lock or an activity.
  Tick();
  const auto goes_on = [&] {
    if (level_ended()) return false;
    if (!Locks().empty()) {
      // Only the change from free to locked counts: a lock held for forty ticks is one, and three
      // separate ones reach RESTLESS_LOCKS.
      if (!std::exchange(was_locked, true)) ++locks_unasked;
      free_seconds = 0;
      return true;
    }
    was_locked = false;
    // Asked only while the input is free. Without one of the two buttons on the screen, the wait
    // goes on by the ordinary rule below.
    if (locks_unasked >= RESTLESS_LOCKS &&
        (Object(SKIP_BUTTON).IsOnScreen() || Object(LeaveButtonOf(world().room.GetCurrent())).IsOnScreen())) {
      return false;
    }
    const Activity activity = CurrentActivity(platform());
    // A film sets the clock back to zero, so however long it is, it is waited for until the
    // patience of WaitOut ends.
    free_seconds = activity.has_video ? 0 : free_seconds + TICK_SECONDS;
    // At rest when nothing runs, or when something has gone on for over 15 seconds without a lock
    // or a film, as an endless animation does.
    return !activity.objects.empty() && free_seconds <= LONGEST_FREE_SEQUENCE;
  };
  const auto reason = [&] {
    const Activity activity = CurrentActivity(platform());
    const std::string running = Join(std::vector<std::string>(activity.objects.begin(), activity.objects.end()), ", ");
    const std::vector<std::string> locks = Locks();
    if (!locks.empty()) return Cat("input is locked by ", Join(locks, ", "), "; running: ", running);
    return Cat("still running: ", running);
  };
  WaitOut(goes_on, reason);
  // `now` is true here by default, so the words are also checked when the settle gave up on an
  // activity that never ends. After a level's end they are not, as the next level has only just
  // begun.
  if (!level_ended()) CheckLettering();
}

void TestGame::CheckLettering(bool now) {
  if (lettering == Lettering::Off || !HasGame() || !game().CurrentWorld()) return;
  if (!now && (!Locks().empty() || !CurrentActivity(platform()).objects.empty())) return;
  const auto* stack = world().interface.Find<WindowStack>();
  std::vector<LetteringFinding> findings = curio::CheckLettering(
      platform(), {world().interface.GetIntShown(), stack ? stack->Windows() : std::vector<std::string>{}});
  // Known faults are dropped before either mode looks at the findings, so they neither fail a
  // check nor appear in a list.
  std::erase_if(findings, [this](const LetteringFinding& finding) { return lettering_known.contains(finding.Key()); });
  if (findings.empty()) return;
  if (lettering == Lettering::Check) {
    std::vector<std::string> lines;
    for (const LetteringFinding& finding : findings) lines.push_back(finding.Describe());
    throw PlayFailure(Join(lines, "\n  "));
  }
  const std::string where = game_ ? Cat(world().chapter.Level(), " ", world().room.GetCurrent()) : "";
  for (const LetteringFinding& finding : findings) {
    // try_emplace leaves an existing key alone: the first place found is kept, and the same fault
    // met in later rooms is not printed again.
    if (lettering_found.try_emplace(finding.Key(), where).second) {
      std::cerr << "lettering: " << where << ": " << finding.Describe() << "\n  " << finding.Key() << '\n';
    }
  }
}

void TestGame::WaitOut(const std::function<std::string()>& obstacle) {
  std::string in_the_way;
  // Both lambdas share the string, so the failure names the obstacle found by the last look
  // without asking again.
  WaitOut([&] { return !(in_the_way = obstacle()).empty(); }, [&] { return in_the_way; });
}

void TestGame::WaitOut(const std::function<bool()>& goes_on, const std::function<std::string()>& reason) {
  ThrowFaults();
  for (double waited = 0;; waited += TICK_SECONDS) {
    // Asked before the time is looked at, so a wait that is over needs no tick, and one that ends
    // on the last tick still succeeds.
    if (!goes_on()) return;
    if (waited > PATIENCE_SECONDS) throw PlayFailure(Cat(reason(), " (after ", PATIENCE_SECONDS, " s)"));
    Tick();
  }
}

void TestGame::PlayUntilDone(const std::string& step, const Callback& play) {
  // The index of the goal added next, which is how a GoalReached is matched to its call: 0 for the
  // outermost, 1 for one inside it.
  const size_t depth = goals_.size();
  goals_.push_back(step);
  try {
    play();
    // Inside the try, because the step may be done only by what the last command set going.
    Settle();
  } catch (const GoalReached& reached) {
    // A goal further out was reached. If goal 0 is done while goal 1 plays, the inner call passes
    // the exception on and the outer one, with depth 0, settles. StopAtGoal has already shortened
    // the stack, so neither has to.
    if (reached.depth < depth) throw;
    return SettleAfterGoal();
  } catch (...) {
    // A failure leaves the goals on the stack; without this, a test that catches it and plays on
    // would be stopped by a goal that nobody waits for.
    goals_.resize(depth);
    level_ended_after_goal_ = false;
    throw;
  }
  goals_.resize(depth);
  throw PlayFailure(Cat("it ended without ", step, " being done"));
}

void TestGame::SettleAfterGoal() {
  settling_after_goal_ = true;
  // Run on both ways out, so that a level's end noted for this goal does not cut short the settle
  // of the next.
  const auto done = [this] { settling_after_goal_ = level_ended_after_goal_ = false; };
  try {
    Settle(true);
  } catch (...) {
    done();
    throw;
  }
  done();
}

void TestGame::Act(const Callback& action) {
  Attend([&] {
    platform().Dispatch(action);
    platform().Flush();
  });
}

void TestGame::Attend(const Callback& run) {
  // The former value is put back rather than false, since an Attend may run inside another, whose
  // faults must still be gathered after the inner one ends.
  const bool was_acting = std::exchange(acting_, true);
  run();
  acting_ = was_acting;
  // Faults come before goals: if one tick does the goal's step and also raises a script error, the
  // play fails.
  ThrowFaults();
  StopAtGoal();
}

ObjectRef TestGame::Object(std::string_view name) { return platform().scene.Find(name); }

std::vector<std::string> TestGame::Locks() {
  std::vector<std::string> locks;
  const ObjectRef overlay = Object("int_lock");
  if (!overlay) return locks;
  for (const Node* lock : overlay->children) {
    // A lock is on while its node takes input; one that is there but takes none does not count,
    // and without the overlay there are no locks.
    if (lock->input) locks.emplace_back(lock->name);
  }
  return locks;
}

std::string TestGame::WhyNotPressable(std::string_view name) {
  // The notice is tried first, as it can say what to press; the general reason, with the steps
  // that give input, is only for the rest.
  if (std::string notice = WaitingNotice(name); !notice.empty()) return notice;
  const std::string why = curio::WhyNotPressable(platform(), name);
  return why.empty() ? why : why + WhatGivesInput(name);
}

// The window on top of the stack, with the longest words that it shows by their id: a notice's, not its buttons'.
std::optional<TestGame::LeftUp> TestGame::LookAtTheNotice() {
  if (!game_ || !game_->CurrentWorld()) return std::nullopt;
  const auto* windows = world().interface.Find<WindowStack>();
  if (!windows || windows->IsEmpty()) return std::nullopt;
  LeftUp notice{.window = windows->Windows().back(), .inputs = inputs};
  size_t longest = 0;
  const std::function<void(const Node&)> look = [&](const Node& node) {
    // Text marked raw is passed over, as are nodes without an id. Length is measured on the words
    // shown while the id is kept, and of two equally long ones the first met stays.
    if (!node.text.raw && !node.text.text.empty() && node.text.shown.size() > longest) {
      notice.words = node.text.text;
      longest = node.text.shown.size();
    }
    for (const Node* child : node.children) look(*child);
  };
  if (const ObjectRef window = Object(notice.window)) look(*window);
  return notice;
}

std::string TestGame::WaitingNotice(std::string_view name) {
  const ObjectRef cover = Cover(platform(), name);
  const std::optional<LeftUp> notice = cover ? LookAtTheNotice() : std::nullopt;
  if (!notice) return "";
  const ObjectRef window = Object(notice->window);
  // The test is made against the window's parent, so a cover that lies beside the window under the
  // same parent counts as the notice's too. A cover from elsewhere in the scene gives "".
  const Node* hub = window ? window->parent : nullptr;
  const auto is_in = [](const Node* node, const Node* holder) {
    for (; node; node = node->parent) {
      if (node == holder) return true;
    }
    return false;
  };
  if (!hub || !is_in(cover.Get(), hub)) return "";
  std::vector<std::string> buttons;
  for (const ObjectRef& pressable : Pressables(platform())) {
    if (is_in(pressable.Get(), window.Get())) buttons.emplace_back(pressable->name);
  }
  std::string said = Cat(name, " is covered by the notice ", notice->words.empty() ? notice->window : notice->words,
                         " (", notice->window, "), which waits to be pressed away",
                         buttons.empty() ? "" : Cat(" with ", Join(buttons, " or ")));
  // `inputs` grows with each input given, so equal counts mean that nothing was pressed since that
  // file ended. Otherwise the notice is still named, but no file is.
  if (left_up_ && left_up_->window == notice->window && left_up_->words == notice->words &&
      left_up_->inputs == inputs) {
    said += Cat(": ", left_up_->file,
                " left it up as it ended, and nothing was pressed since. Press it away at the "
                "end of that file, or before this press");
  }
  return said;
}

// Of walks that end one inside another with the same notice up, the innermost left it up, and is the one to mend.
void TestGame::NoteTheEndOf(std::string_view file) {
  std::optional<LeftUp> notice = LookAtTheNotice();
  // The inner file ends first and is noted; when the outer one ends with the same window, words
  // and count, its name does not replace the inner one.
  const bool noted = notice && left_up_ && left_up_->window == notice->window && left_up_->words == notice->words &&
                     left_up_->inputs == notice->inputs;
  if (noted) return;
  // Without a notice this clears the old entry, so a later press is not blamed on a file that
  // ended earlier.
  left_up_ = std::move(notice);
  if (left_up_) left_up_->file = file;
}

std::string TestGame::WhatGivesInput(std::string_view name) {
  // The name that comes back may differ from the one asked for; the sentence below then uses it
  // instead of "it".
  const std::string inputless = !game_ ? "" : WithoutInput(platform(), name);
  if (inputless.empty() || !game_->CurrentWorld()) return "";
  std::vector<std::string> steps;
  size_t done = 0;
  const ChapterLoader& chapter = world().chapter;
  for (const std::string& place : chapter.LocationNames()) {
    // Locations of another kind cannot be asked which steps give input, and are skipped.
    const auto* location = dynamic_cast<const StoryLocation*>(chapter.FindLocation(place));
    if (!location) continue;
    for (const std::string& step : location->StepsGivingInput(inputless)) {
      steps.push_back(Cat(place, ".", step));
      if (world().steps.IsEventDone(step)) ++done;
    }
  }
  if (steps.empty()) return "";
  const bool one = steps.size() == 1;
  // Singular and plural follow the counts: two steps with one done give ": rm_a.s1 or rm_a.s2 give
  // it input, and 1 of them is done", followed by the note on marked steps.
  const std::string state = done == 0              ? (one ? "it is not done" : "none of them is done")
                            : done == steps.size() ? (one ? "it is done" : "all of them are done")
                                                   : Cat(done, " of them ", done == 1 ? "is" : "are", " done");
  // A test that arranges the room with cmn.SetEventDone has set the flag alone: the reactions that give the input
  // come with the next load.
  const std::string marked =
      done == 0
          ? ""
          : "; a step that cmn.SetEventDone marks done plays its reactions only at the next load, as at a restart";
  return Cat(": ", Join(steps, " or "), one ? " gives " : " give ", inputless == name ? "it" : inputless,
             " input, and ", state, marked);
}

Platform& TestGame::platform() {
  if (platform_) return *platform_;
  // The log gets its sink before the platform reads the saves, whose findings at the launch are lines like any other.
  Log log;
  log.SetSink([this](std::string_view line) {
    // Kept in log_lines whether or not a test has set log_sink, which is looked up at each line
    // and so may be set or changed later.
    Remember(log_lines, std::string(line));
    if (log_sink) log_sink(line);
  });
  platform_ = std::make_unique<Platform>(options, std::move(log));
  platform_->scene.on_slip = [this](const std::string& slip) { Notice(slip); };
  // A script error is gathered even when no Attend is running, and is thrown by the next
  // ThrowFaults rather than out of the bus.
  platform_->bus.Subscribe<msg::ScriptErrorReport>(
      this, [this](const msg::ScriptErrorReport& report) { faults_.push_back("script error: " + report.what); },
      Lifetime::Application);
  ServeScreenshots(*platform_, platform_->SavesFolder());
  // platform_ is already set here, so a setup step that calls platform() gets this one instead of
  // starting to make another.
  for (const auto& step : setup) step(*platform_);
  return *platform_;
}

Game& TestGame::game() {
  if (!game_) throw PlayFailure("the application is not running: launch or start it first");
  return *game_;
}

World& TestGame::world() {
  World* current = game().CurrentWorld();
  if (!current) throw PlayFailure("no level is running");
  return *current;
}

void TestGame::Tick() {
  const Callback tick = [this] { platform().Tick(); };
  // The wrapper has to call the tick it is handed, or no time passes in the game. It runs inside
  // Attend, so slips in its own calls are gathered too.
  Attend([&] { around_tick ? around_tick(tick) : tick(); });
}

// A slip in a call that the test made itself goes straight back to the test, which may never come here again.
void TestGame::Notice(const std::string& fault) {
  if (!acting_) throw PlayFailure(fault);
  // Each text is kept once, so a slip that repeats while faults are being gathered makes one line
  // of the failure.
  if (std::ranges::count(faults_, fault) == 0) faults_.push_back(fault);
}

void TestGame::StopAtGoal() {
  // While the pointer is down the goal waits, so that a press is not cut off before its release.
  if (!game_ || platform().pointer.IsDown()) return;
  // From the outermost inwards: if goals 0 and 1 are done in the same tick, 0 wins, and it is
  // dropped together with all inside it.
  for (size_t depth = 0; depth < goals_.size(); ++depth) {
    if (!IsGoalDone(goals_[depth])) continue;
    goals_.resize(depth);
    throw GoalReached{depth};
  }
}

bool TestGame::IsGoalDone(const std::string& goal) const {
  const StepRecord* record = game_->profile_state.Progress().Find(goal);
  // A step without a record has not been done. Only the current progress is asked, and a game must
  // exist.
  return record && record->done;
}

void TestGame::ThrowFaults() {
  // The list is emptied before the throw, so a test that catches the failure does not meet the
  // same faults at its next call.
  if (!faults_.empty()) throw PlayFailure(Join(std::exchange(faults_, {}), "\n  "));
}

}  // namespace curio
