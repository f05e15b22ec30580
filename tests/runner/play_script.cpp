#include "runner/play_script.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "app/modules.h"
#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/pointer.h"
#include "platform/script_table.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "runner/checks.h"
#include "runner/hand.h"
#include "runner/hint_follower.h"
#include "runner/inspect.h"
#include "runner/monkey.h"
#include "runner/test_game.h"
#include "window/screenshot.h"
#include "window/window.h"

namespace curio {
namespace {

constexpr std::pair<std::string_view, int> KEYS[] = {
    {"backspace", KEY_BACKSPACE}, {"tab", KEY_TAB},
    {"enter", KEY_ENTER},         {"escape", KEY_ESCAPE},
    {"back", KEY_ESCAPE},         {"space", KEY_SPACE},
    {"left", KEY_LEFT},           {"up", KEY_UP},
    {"right", KEY_RIGHT},         {"down", KEY_DOWN},
    {"tilde", KEY_TILDE},         {"shift", KEY_SHIFT},
    {"pause", KEY_PAUSE},         {"page-up", KEY_PAGE_UP},
    {"page-down", KEY_PAGE_DOWN}, {"end", KEY_END},
    {"home", KEY_HOME},           {"delete", KEY_DELETE},
    {"num-lock", KEY_NUM_LOCK},   {"scroll-lock", KEY_SCROLL_LOCK},
    {"equals", KEY_EQUALS},       {"minus", KEY_MINUS},
};

void RunCommand(TestGame& game, Words& words);

// A chapter whose code is there, but whose entry the module table lacks: nothing of it is played, so every wait for it
// is in vain. The end of a sentence that says so and where the entry goes; empty when the game has the chapter, also
// when it is made without it, or when there is no such code.
std::string UnlistedChapter(TestGame& game, std::string_view chapter) {
  const ModuleTable modules = game.HasGame() ? game.game().modules : game.GameModules();
  const std::string header = Cat("src/levels/", chapter, "/", chapter, ".h");
  if (modules.FindChapter(chapter) || modules.Lacks(chapter) || !std::filesystem::is_regular_file(header)) return "";
  return Cat(", though ", header, " declares one: add `modules.Add(", chapter,
             "::Entry());` to the module table in src/app/modules.cpp, after the chapter that it follows");
}

std::string NoChapter(TestGame& game, std::string_view chapter) {
  const std::string unlisted = UnlistedChapter(game, chapter);
  return unlisted.empty() ? "" : Cat("the game has no chapter '", chapter, "'", unlisted);
}

// Whether the file is one of the chapter's own: tests/walkthroughs/island.play, island_alone.play, island/....
bool IsFileOf(std::string_view file, std::string_view chapter) {
  const std::filesystem::path path(file);
  for (const auto& part : path.parent_path()) {
    if (part == chapter) return true;
  }
  const std::string stem = path.stem();
  return stem == chapter || stem.starts_with(Cat(chapter, "_"));
}

// A script that walked a chapter and then waits or checks in vain, in a chapter that follows the one walked rather than
// in the one that came after it before: a chapter added between the two, which the script did not leave out. One that
// plays or has played a file of that chapter knows of it, and fails for a reason of its own.
std::string WentOnInto(TestGame& game) {
  if (!game.HasGame() || !game.game().CurrentWorld() || game.playing.empty()) return "";
  const ModuleTable& modules = game.game().modules;
  const std::string& level = game.world().chapter.Level();
  const ChapterEntry* chapter = modules.FindChapter(level);
  if (!chapter || !chapter->follows || modules.test_chapters.contains(level)) return "";
  const std::string& walked = chapter->follows->chapter;
  const auto ended = game.ended_chapters.find(walked);
  const auto of_it = [&](std::string_view file) { return IsFileOf(file, level); };
  if (ended == game.ended_chapters.end() || std::ranges::any_of(game.played, of_it) ||
      std::ranges::any_of(game.playing, of_it, &TestGame::Playing::source)) {
    return "";
  }
  return Cat("the game went on from ", walked, " into '", level, "', the chapter that follows ", walked,
             " in the module table\n  to go on from ", walked, " as before, write `without ", level, "` at the top of ",
             ended->second, ", which played ", walked, "; to play '", level, "' here too, walk its files after ",
             walked, "'s");
}

// The failure, with what lay behind it if that is known, and said once, also where walks within walks fail.
[[noreturn]] void Fail(const PlayFailure& failure, const std::string& why) {
  if (why.empty() || Contains(failure.what(), why)) throw failure;
  throw PlayFailure(Cat(failure.what(), "\n  ", why));
}

// Options

PlatformOptions& Options(TestGame& game) {
  if (game.HasPlatform()) throw PlayFailure("this belongs before the first launch or start");
  return game.options;
}

void SetPlatform(TestGame& game, Words& words) { Options(game).platform_name = words.Word("NAME"); }
void SetDeveloper(TestGame& game, Words&) { Options(game).developer = true; }
void SetEditor(TestGame& game, Words&) { Options(game).editor = true; }
// The chapters that a game plays are fixed when it first launches, and kept over its restarts. One left out later would
// still be played, and whatever the line meant to keep away would be tested all the same. `without follower-of
// CHAPTER` leaves out whichever of the game's chapters follows that one, so that a test of the chapter's own way on
// keeps testing it when a chapter is added after it.
void LeaveOut(TestGame& game, Words& words) {
  const bool follower = words.Accept("follower-of");
  const std::string chapter = words.Word("CHAPTER");
  if (game.HasPlatform()) {
    throw PlayFailure(Cat("the game has launched already and still plays ", follower ? "what follows '" : "'", chapter,
                          "': `without ", follower ? "follower-of " : "", chapter,
                          "` belongs before the first launch or start, at the top of the script that is run"));
  }
  if (!game.GameModules().FindChapter(chapter)) {
    throw PlayFailure(Cat("the game has no chapter '", chapter, "' to leave out", UnlistedChapter(game, chapter)));
  }
  if (follower) return game.WithoutTheGamesFollowerOf(chapter);
  game.without.push_back(chapter);
}
void SetSeed(TestGame& game, Words& words) { Options(game).seed = static_cast<uint64_t>(words.Number("N")); }

void SetMode(TestGame& game, Words& words) {
  const std::optional<GameMode> mode = ParseGameMode(words.Word("MODE"));
  if (!mode) throw PlayFailure("the modes are casual, advanced, hardcore and custom");
  game.mode = *mode;
}

void SetStory(TestGame& game, Words& words) {
  if (words.Word("won") != "won") throw PlayFailure("the story can only be won beforehand: story won");
  game.story_won = true;
}

void SetBonus(TestGame& game, Words& words) {
  if (words.Word("won") != "won") throw PlayFailure("the bonus chapter can only be won beforehand: bonus won");
  game.bonus_won = true;
}

void SetModel(TestGame& game, Words& words) {
  Options(game);
  game.setup.push_back([model = words.Rest()](Platform& platform) {
    platform.device.model = model;
    platform.device.tablet = model.starts_with("iPad");
  });
}

void SetScreen(TestGame& game, Words& words) {
  const PixelSize size{static_cast<int>(words.Number("W")), static_cast<int>(words.Number("H"))};
  const auto apply = [size](Platform& platform) {
    const bool wide = size.w * Display::FIELD_HEIGHT > size.h * Display::FIELD_WIDTH;
    platform.display.SetScreenSize(size);
    if (wide != platform.display.IsWideScreen()) platform.display.SetWideScreen(wide);
  };
  game.setup.push_back(apply);
  if (game.HasPlatform()) game.Act([&] { apply(game.platform()); });
}

// The application

// A new game walks from the beginning.
void Launch(TestGame& game, Words&) {
  game.walked.clear();
  game.ended_chapters.clear();
  game.played.clear();
  game.Launch();
}
void Restart(TestGame& game, Words&) { game.Restart(); }

void Start(TestGame& game, Words& words) {
  const std::string level = words.Word("LEVEL");
  game.walked.clear();
  game.ended_chapters.clear();
  game.played.clear();
  try {
    game.Start(level, words.OptionalWord());
  } catch (const PlayFailure& failure) {
    Fail(failure, NoChapter(game, level));
  }
}

// A walk of a file that an earlier walk stopped in goes on after the line where it stopped.
void Walk(TestGame& game, Words& words) {
  const std::string name = words.Word("NAME");
  const std::string file = Cat("tests/walkthroughs/", name, ".play");
  const auto walk = [&] {
    if (auto stopped = game.walked.extract(file)) game.resume_at = std::move(stopped.mapped());
    try {
      PlayFile(game, file);
    } catch (const PlayFailure& failure) {
      Fail(failure, NoChapter(game, name.substr(0, name.find('/'))));
    }
  };
  if (!words.Accept("until")) return walk();
  game.stopped_at.clear();
  try {
    game.PlayUntilDone(words.Word("STEP"), walk);
  } catch (const GoalReached&) {
    // The goal of a walk outside this one, which stops there too: a walk of either file goes on from here.
    game.walked[file] = game.stopped_at;
    throw;
  }
  game.walked[file] = std::exchange(game.stopped_at, {});
}

// Players

void FollowHints(TestGame& game, Words& words) {
  HintFollower player(game, words.Accept("restarting"));
  if (!words.Accept("until")) return player.Play();
  game.PlayUntilDone(words.Word("STEP"), [&] { player.Play(); });
}

void LetMonkeyPlay(TestGame& game, Words& words) { Monkey(game).Play(static_cast<int>(words.Number("N"))); }

// Input

// What a script does to an object fails when the game does not take it; a raw press at a point is never checked.
Hand CheckedHand(TestGame& game) { return Hand(game, Hand::Care::Checked); }

// A step that the player takes from rest shows what they would read there.
void Click(TestGame& game, Words& words) {
  game.CheckLettering(false);
  CheckedHand(game).Click(words.Word("OBJECT"));
}
void Hover(TestGame& game, Words& words) { Hand(game).Hover(words.Word("OBJECT")); }
void Move(TestGame& game, Words& words) { Hand(game).Move(words.Point()); }
void Up(TestGame& game, Words&) { Hand(game).Up(); }

// Raw: the game may pass over it, as a press on a thing that does nothing with it, or on nothing at all.
void Down(TestGame& game, Words& words) {
  Hand hand(game);
  hand.Down(ParseNumber(words.Peek()) ? words.Point() : hand.Hover(words.Word("OBJECT")));
}

void Drag(TestGame& game, Words& words) {
  game.CheckLettering(false);
  const std::string object = words.Word("OBJECT");
  if (ParseNumber(words.Peek())) return CheckedHand(game).Drag(object, words.Point());
  CheckedHand(game).Drag(object, words.Word("TARGET"));
}

void Carry(TestGame& game, Words& words) {
  const std::string object = words.Word("OBJECT");
  CheckedHand(game).Carry(object, words.Word("TARGET"));
}

void Wheel(TestGame& game, Words& words) {
  game.Act([&, notches = words.Number("NOTCHES")] { game.platform().pointer.Wheel(notches); });
}

int KeyCode(const std::string& name) {
  if (name.size() == 1) return ToUpper(name).front();
  if (const std::optional<int> number = ParseInt(name.substr(1)); number && name.front() == 'f') {
    return KEY_F1 + *number - 1;
  }
  return Words(name).Choose("key", KEYS);
}

void Key(TestGame& game, Words& words) {
  const bool alt = words.Accept("alt");
  game.Act([&, code = KeyCode(ToLower(words.Word("NAME")))] { game.platform().keyboard.PressKey(code, alt); });
}

void Type(TestGame& game, Words& words) {
  game.Act([&] { game.platform().keyboard.Type(words.Rest()); });
}

void CallScript(TestGame& game, Words& words) {
  game.Act([&] { game.platform().scripts.Run(words.Rest()); });
}

// As the window's close button.
void CloseWindow(TestGame& game, Words&) {
  game.Act([&] { game.platform().display.AskToQuit(); });
}

// `expect sound` and `expect log` are about what happens from here on.
template <void (*COMMAND)(TestGame&, Words&)>
void AsInput(TestGame& game, Words& words) {
  game.platform().sound.ClearPlayed();
  game.log_lines.clear();
  COMMAND(game, words);
}

// Input that is given at once.
template <void (*COMMAND)(TestGame&, Words&)>
void AsDirectInput(TestGame& game, Words& words) {
  ++game.inputs;
  AsInput<COMMAND>(game, words);
}

// Time and checks

void Wait(TestGame& game, Words& words) { game.Wait(words.Number("SECONDS")); }
void Settle(TestGame& game, Words&) { game.Settle(); }

// From here on, every settle checks that the words on the screen can be read.
void CheckLettering(TestGame& game, Words&) { game.lettering = TestGame::Lettering::Check; }

// A check that never held, rather than a fault met while waiting, may have waited in the wrong chapter.
void Until(TestGame& game, Words& words) {
  const Words check = std::exchange(words, Words(""));
  bool gave_up = false;
  try {
    game.WaitOut(
        [&] {
          Words again = check;
          return !Holds(game, again);
        },
        [&] {
          gave_up = true;
          Words again = check;
          return Unmet(game, again);
        });
  } catch (const PlayFailure& failure) {
    if (!gave_up) throw;
    Fail(failure, WentOnInto(game));
  }
}

void Expect(TestGame& game, Words& words) {
  if (const std::string found = Unmet(game, words); !found.empty()) Fail(PlayFailure(found), WentOnInto(game));
}

void Repeat(TestGame& game, Words& words) {
  const double count = words.Number("N");
  const Words command = std::exchange(words, Words(""));
  for (int i = 0; i < count; ++i) {
    Words again = command;
    RunCommand(game, again);
  }
}

// Only when the check holds now: for a puzzle that chance lays out anew each time.
void If(TestGame& game, Words& words) {
  constexpr std::string_view THEN = " then ";
  const std::string line = words.Rest();
  const size_t then = line.find(THEN);
  if (then == std::string::npos) throw PlayFailure("write: if CHECK then COMMAND");
  Words check(line.substr(0, then));
  if (!Holds(game, check)) return;
  Words command(line.substr(then + THEN.size()));
  RunCommand(game, command);
}

// Looking

void Shot(TestGame& game, Words& words) { SaveScreenshot(game.platform(), words.Word("FILE.png")); }

void Dump(TestGame& game, Words& words) {
  const std::optional<std::string> name = words.OptionalWord();
  std::cout << (name ? DescribeTree(*game.Object(*name)) : DescribePressables(game.platform())) << std::endl;
}

void Where(TestGame& game, Words& words) {
  const Vec2 point = Hand(game).Hover(words.Word("OBJECT"));
  const std::string topmost(game.platform().pointer.Hovered()->name);
  std::cout << Cat(topmost, " ", std::lround(point.x), " ", std::lround(point.y)) << std::endl;
}

void Record(TestGame& game, Words& words) {
  game.recording = std::ofstream(words.Word("FILE"));
  if (!game.recording) throw PlayFailure("cannot write the recording");
  game.CheckRecordedChapters();
}

void OpenWindow(TestGame& game, Words&) {
  game.Attend([&] { RunInWindow(game.platform(), "Curio", {}); });
}

constexpr std::pair<std::string_view, void (*)(TestGame&, Words&)> COMMANDS[] = {
    {"platform", SetPlatform},
    {"developer", SetDeveloper},
    {"editor", SetEditor},
    {"without", LeaveOut},
    {"seed", SetSeed},
    {"mode", SetMode},
    {"story", SetStory},
    {"bonus", SetBonus},
    {"model", SetModel},
    {"screen", SetScreen},
    {"launch", Launch},
    {"start", Start},
    {"restart", Restart},
    {"walk", Walk},
    {"follow-hints", FollowHints},
    {"monkey", LetMonkeyPlay},
    {"click", AsInput<Click>},
    {"hover", AsInput<Hover>},
    {"drag", AsInput<Drag>},
    {"carry", AsInput<Carry>},
    {"down", AsInput<Down>},
    {"move", AsInput<Move>},
    {"up", AsInput<Up>},
    {"wheel", AsDirectInput<Wheel>},
    {"key", AsDirectInput<Key>},
    {"type", AsDirectInput<Type>},
    {"call", AsDirectInput<CallScript>},
    {"close", AsDirectInput<CloseWindow>},
    {"wait", Wait},
    {"settle", Settle},
    {"lettering", CheckLettering},
    {"until", Until},
    {"expect", Expect},
    {"repeat", Repeat},
    {"if", If},
    {"shot", Shot},
    {"dump", Dump},
    {"where", Where},
    {"record", Record},
    {"window", OpenWindow},
};

void RunCommand(TestGame& game, Words& words) {
  words.Choose("command", COMMANDS)(game, words);
  words.End();
}

}  // namespace

void PlayScript(TestGame& game, std::string_view script, std::string_view source) {
  game.playing.push_back({std::string(source), !game.HasPlatform()});
  game.played.emplace(source);
  const struct Done {
    TestGame& game;
    ~Done() { game.playing.pop_back(); }
  } done{game};
  // The line where an earlier walk stopped has been played, unless a walk in it stopped inside.
  std::vector<int> resume = std::exchange(game.resume_at, {});
  int number = 0;
  for (const std::string& line : Split(script, '\n')) {
    ++number;
    if (!resume.empty() && number <= resume.front()) {
      // In the innermost file `resume` holds the last line played; in the others, the walk to enter again.
      if (number < resume.front() || resume.size() == 1) continue;
      game.resume_at.assign(resume.begin() + 1, resume.end());
      resume.clear();
    }
    const int inputs = game.inputs;
    try {
      if (Words words(line); !words.AtEnd()) RunCommand(game, words);
      game.resume_at.clear();  // meant for a walk on this line, if it had one
    } catch (const GoalReached&) {
      const bool innermost = game.stopped_at.empty();
      game.stopped_at.insert(game.stopped_at.begin(), innermost && game.inputs == inputs ? number - 1 : number);
      throw;
    } catch (const std::exception& error) {
      throw PlayFailure(Cat(source, ":", number, ": ", Trim(line), "\n  ", error.what()));
    }
  }
  game.NoteTheEndOf(source);
}

void PlayFile(TestGame& game, const std::string& file) {
  const std::optional<std::string> script = ReadFile(file);
  if (!script) throw PlayFailure("cannot read " + file);
  PlayScript(game, *script, file);
}

}  // namespace curio
