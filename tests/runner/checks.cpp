/*
 * Turns the words of a script's check into a verdict and a sentence on what was found. Check takes
 * an optional "not", picks a function from CHECKS by the next word, and hands it the same Words,
 * from which it reads its own operands in order; that order is the check's syntax. The functions
 * answer with a Finding, many of them through Compare or Whether, while wrong syntax throws
 * PlayFailure. Holds keeps only the verdict; Unmet also spells out the fact.
 */
#include "runner/checks.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/navigation.h"
#include "framework/core/profile_format.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/inventory.h"
#include "platform/device.h"
#include "platform/device_bridge.h"
#include "platform/display.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/profile_store.h"
#include "platform/sound.h"
#include "runner/inspect.h"
#include "runner/reach.h"
#include "runner/test_game.h"

namespace curio {
namespace {

// Lets a script round to two decimals: 0.9375 meets 0.94, being 0.0025 off, but not 0.93, being
// 0.0075 off.
constexpr double TOLERANCE = 0.005;

// Holds the verdict before any "not" is applied. The fact tells what was found rather than what
// was wanted, so it reads right for both forms of a check.
struct Finding {
  bool holds;
  std::string fact;
  // The rest of the fact, where that costs more to find than the check itself: asked only once the fact is shown.
  std::function<std::string()> rest = {};
};

Finding Whether(bool holds, std::string_view subject, std::string_view state) {
  return {holds, Cat(subject, holds ? " is " : " is not ", state)};
}

// Takes the answer of a "why not" question, where an empty text means that nothing stands in the
// way.
Finding Unless(const std::string& obstacle, std::string_view otherwise) {
  return {obstacle.empty(), obstacle.empty() ? std::string(otherwise) : obstacle};
}

// The order of the attempts matters: a flag is compared as a flag first, so that "on", "true" and
// "1" all meet it, then two numbers within the tolerance, and the rest as text. An empty value is
// written "nil", and a line break as a backslash and an n, since a script has to name it within
// one line.
bool Equals(const Value& actual, const std::string& expected) {
  if (const std::optional<bool> flag = actual.AsBool()) {
    return *flag ? expected == "on" || expected == "true" || expected == "1"
                 : expected == "off" || expected == "false" || expected == "0";
  }
  const std::optional<double> number = actual.AsNumber(), wanted = ParseNumber(expected);
  if (number && wanted) return std::abs(*number - *wanted) <= TOLERANCE;
  return expected == (actual.IsNull() ? "nil" : Replace(actual.ToString(), "\n", "\\n"));
}

// `follower-of CHAPTER else NAME`: where that chapter's end leads, as the kit goes by the module table. A script that
// walks into the next chapter names it so, and holds when a chapter is added between the two.
std::string FollowerOf(TestGame& game, Words& words) {
  const std::string chapter = words.Word("CHAPTER");
  if (!words.Accept("else")) throw PlayFailure("follower-of CHAPTER is followed by 'else NAME'");
  // Read before the lookup, so that NAME is used up even when a follower is found and it is not
  // needed.
  const std::string otherwise = words.Word("NAME");
  const ChapterEntry* follower = game.game().modules.FollowerOf(chapter);
  return follower ? follower->name : otherwise;
}

Finding Compare(TestGame& game, std::string_view subject, const Value& actual, Words& words) {
  const std::string fact = Cat(subject, " is ", actual.IsNull() ? "nil" : Cat("'", actual.ToString(), "'"));
  // A value that is no number becomes NAN, which is neither below nor above a bound: both
  // comparisons fail, and with "not" before them both hold.
  const double number = actual.AsNumber().value_or(NAN);
  if (words.Accept("<")) return {number < words.Number("the bound"), fact};
  if (words.Accept(">")) return {number > words.Number("the bound"), fact};
  if (words.Accept("contains")) return {Contains(actual.ToString(), words.Rest()), fact};
  if (words.Accept("follower-of")) return {Equals(actual, FollowerOf(game, words)), fact};
  // Asked only after the operators, when what remains must be the value itself, spaces included.
  if (words.AtEnd()) throw PlayFailure("VALUE is missing");
  return {Equals(actual, words.Rest()), fact};
}

template <bool StepRecord::*FLAG>
Finding StepFlag(TestGame& game, Words& words) {
  const std::string step = words.Word("STEP");
  const StepRecord* record = game.game().profile_state.Progress().Find(step);
  // Throws instead of answering false, since "not done" would otherwise hold for a misspelt step.
  if (!record) throw PlayFailure(Cat("the walkthrough has no step ", step));
  return Whether(record->*FLAG, step, FLAG == &StepRecord::done ? "done" : "started");
}

Finding Level(TestGame& game, Words& words) { return Compare(game, "the level", game.world().chapter.Level(), words); }

Finding Room(TestGame& game, Words& words) { return Compare(game, "the room", game.world().room.GetCurrent(), words); }

Finding Zone(TestGame& game, Words& words) {
  const std::optional<std::string> zone = game.world().navigation.GetCurrentSubRoom();
  const std::optional<std::string> wanted = words.OptionalWord();
  // Without a name, being in some zone is enough. With none open the check fails, named or not.
  return {zone && (!wanted || zone == wanted), zone.value_or("no zone") + " is open"};
}

Finding Holds(TestGame& game, Words& words) {
  const std::string item = words.Word("ITEM");
  if (!item.starts_with("inv_")) throw PlayFailure("the name of an item starts with inv_");
  return Whether(game.world().inventory.Holds(item), item, "in the inventory");
}

Finding Exists(TestGame& game, Words& words) {
  const std::string name = words.Word("OBJECT");
  return Whether(game.Object(name).Exists(), name, "there");
}

Finding Shown(TestGame& game, Words& words) {
  return Unless(WhyNotShown(game.platform(), words.Word("OBJECT")), "it is shown");
}

Finding Pressable(TestGame& game, Words& words) {
  const std::string name = words.Word("OBJECT");
  Finding finding = Unless(WhyNotPressable(game.platform(), name), "it can be pressed");
  // Runs after this function has returned, so it keeps its own copy of the name; the game is held
  // by reference and must still be there.
  if (!finding.holds) finding.rest = [&game, name] { return game.WhatGivesInput(name); };
  return finding;
}

Finding Overlaps(TestGame& game, Words& words) {
  const std::string first = words.Word("OBJECT"), second = words.Word("OTHER");
  for (const std::string& name : {first, second}) {
    if (!game.Object(name)) throw PlayFailure(name + " does not exist");
  }
  return Whether(game.Object(first).Overlaps(game.Object(second)), first, "overlapping " + second);
}

// Everything in the order in which the window draws it: the children below zero before their parent.
void CollectDrawn(const Node& node, std::vector<const Node*>& drawn) {
  // Relies on the children being sorted by z. With children at -2, -1, 0 and 3, the first loop
  // takes two, the node itself follows, and the second loop goes on from the same place with the
  // other two.
  const std::vector<Node*>& children = node.DrawOrder();
  auto child = children.begin();
  for (; child != children.end() && (*child)->z < 0; ++child) CollectDrawn(**child, drawn);
  drawn.push_back(&node);
  for (; child != children.end(); ++child) CollectDrawn(**child, drawn);
}

Finding Above(TestGame& game, Words& words) {
  const std::string first = words.Word("OBJECT"), second = words.Word("OTHER");
  std::vector<const Node*> drawn;
  // Flattens the layers into one list in drawing order, so that a later place means drawn on top:
  // places 12 and 7 put the first object over the second.
  for (const Node* layer : game.platform().scene.Layers()) CollectDrawn(*layer, drawn);
  std::vector<size_t> places;
  for (const std::string& name : {first, second}) {
    const Node* node = game.Object(name).Get();
    if (!node) throw PlayFailure(name + " does not exist");
    // An object that exists but cannot be seen fails the check with the reason, while a missing
    // one throws. "not above" therefore holds for a hidden object.
    if (const std::string why = WhyNotShown(game.platform(), name); !why.empty()) return {false, why};
    const auto place = std::ranges::find(drawn, node);
    if (place == drawn.end()) return {false, name + " is not on screen"};
    places.push_back(static_cast<size_t>(place - drawn.begin()));
  }
  return Whether(places[0] > places[1], first, "drawn over " + second);
}

Finding Locked(TestGame& game, Words&) {
  const std::string locks = Join(game.Locks(), ", ");
  return {!locks.empty(), locks.empty() ? "input is free" : "input is locked by " + locks};
}

// As the game's code writes it, or whole.
std::string SoundPath(Words& words) {
  const std::string path = words.Word("PATH");
  return path.starts_with("assets/") ? path : "assets/levels/" + path;
}

// `sound PATH [N times] [on CHANNEL]`: without a count, at least once.
Finding Played(TestGame& game, Words& words) {
  const std::string path = SoundPath(words);
  std::optional<double> times;
  // Only peeks, as the word may be "on" or nothing at all and must then stay for the code below.
  if (ParseNumber(words.Peek())) {
    times = words.Number("N");
    if (!words.Accept("times") && !words.Accept("time")) throw PlayFailure("a count is followed by 'times'");
  }
  std::optional<SoundChannel> channel;
  if (words.Accept("on")) {
    const std::string name = words.Word("CHANNEL");
    for (const SoundChannel each : SOUND_CHANNELS) {
      if (SoundChannelName(each) == name) channel = each;
    }
    if (!channel) throw PlayFailure("the channels are sfx, env, soundtrack and voice");
  }
  const Sound& sound = game.platform().sound;
  std::vector<std::string> heard;
  int count = 0;
  // The two lists run in step: the same index gives a sound and its channel. All sounds go into
  // the fact, not just the matching ones, so that a failure shows what was heard instead.
  for (size_t i = 0; i < sound.Played().size(); ++i) {
    const std::string& each = sound.Played()[i];
    heard.push_back(Cat(each, " on ", SoundChannelName(sound.PlayedOn()[i])));
    count += each == path && (!channel || sound.PlayedOn()[i] == *channel);
  }
  const std::string fact = Cat("played since the last input: ", heard.empty() ? "nothing" : Join(heard, ", "));
  // A count is exact: three plays fail "2 times", and "0 times" asks that the sound was not heard.
  return {times ? count == *times : count > 0, fact};
}

// A line of the game's log since the last input that contains the text.
Finding Logged(TestGame& game, Words& words) {
  const std::string text = words.Rest();
  // An empty text is contained in any line, so the check would say nothing.
  if (text.empty()) throw PlayFailure("TEXT is missing");
  const std::vector<std::string>& lines = game.log_lines;
  const bool found = std::ranges::any_of(lines, [&](const std::string& line) { return Contains(line, text); });
  return {found, Cat("logged since the last input: ", lines.empty() ? "nothing" : Join(lines, "\n    "))};
}

Finding Playing(TestGame& game, Words& words) {
  const std::string path = SoundPath(words);
  return Whether(game.platform().sound.IsPlaying(path), path, "playing");
}

Finding Cursor(TestGame& game, Words& words) {
  return Compare(game, "the pointer image", game.platform().display.CurrentCursorImage().path, words);
}

Finding Phone(TestGame& game, Words&) {
  return Whether(game.platform().device.IsMobile(), "the device", "a phone or a tablet");
}

// The game leaves it on unless its last word was to turn it off.
Finding DragGesture(TestGame& game, Words&) {
  const std::vector<Value::List> calls = game.platform().bridge.CallsOf("SetDragGesture");
  return Whether(calls.empty() || calls.back() == Value::List{true}, "the touch screen's drag gesture", "on");
}

Finding Quit(TestGame& game, Words&) {
  return Whether(game.platform().display.IsQuitRequested(), "the application", "asked to quit");
}

Finding Prop(TestGame& game, Words& words) {
  const std::string name = words.Word("OBJECT");
  const std::string property = words.Word("PROPERTY");
  const ObjectRef object = game.Object(name);
  if (!object) throw PlayFailure(name + " does not exist");
  return Compare(game, Cat(property, " of ", name), ReadProperty(*object, property), words);
}

// The profile as its file on disk holds it, which is what a restart would load.
Finding Stored(TestGame& game, Words& words) {
  const std::string path = words.Word("DOTTED.PATH");
  const std::optional<Value> state = game.platform().profiles.PeekCurrent();
  if (!state) throw PlayFailure("no profile has been saved");
  const Value* field = state->FindPath(path);
  // A path that leads nowhere is compared as an empty value, so a script can ask for its absence
  // with "nil".
  return Compare(game, path, field ? *field : Value{}, words);
}

Finding Saved(TestGame& game, Words& words) {
  const std::string path = words.Word("DOTTED.PATH");
  // Built from the state in memory, where Stored reads what was last saved, so the two can differ
  // until the next save. It needs a name of its own because the field found below points into it.
  const Value state = WriteProfileState(game.game().profile_state, path);
  const Value* field = state.FindPath(path);
  return Compare(game, path, field ? *field : Value{}, words);
}

// A new check needs a row here and a function that reads exactly its own operands.
constexpr std::pair<std::string_view, Finding (*)(TestGame&, Words&)> CHECKS[] = {
    {"done", StepFlag<&StepRecord::done>},
    {"started", StepFlag<&StepRecord::start>},
    {"level", Level},
    {"room", Room},
    {"zone", Zone},
    {"holds", Holds},
    {"exists", Exists},
    {"shown", Shown},
    {"pressable", Pressable},
    {"overlaps", Overlaps},
    {"above", Above},
    {"locked", Locked},
    {"sound", Played},
    {"playing", Playing},
    {"cursor", Cursor},
    {"quit", Quit},
    {"phone", Phone},
    {"drag-gesture", DragGesture},
    {"prop", Prop},
    {"saved", Saved},
    {"stored", Stored},
    {"log", Logged},
};

// Whether the check, with or without "not" before it, holds, and what was found.
std::pair<bool, Finding> Check(TestGame& game, Words& words) {
  const bool negated = words.Accept("not");
  Finding finding = words.Choose("check", CHECKS)(game, words);
  // Has to follow the call, which reads the operands; only what the check left over is judged
  // here.
  words.End();
  // The first of the pair has "not" worked in, and is the one to go by; the finding keeps the
  // plain verdict.
  return {finding.holds != negated, std::move(finding)};
}

}  // namespace

bool Holds(TestGame& game, Words& words) { return Check(game, words).first; }

std::string Unmet(TestGame& game, Words& words) {
  const auto [holds, finding] = Check(game, words);
  if (holds) return "";
  // The costly part is worked out only here, for a failed check, and is joined without a
  // separator, so it must bring its own.
  return finding.rest ? finding.fact + finding.rest() : finding.fact;
}

}  // namespace curio
