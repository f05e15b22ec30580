/*
 * Describes the saved form of the profile once for both directions: each record lists its fields
 * by saved name, variable and accepted kind of value, and the same list serves writing and
 * reading. Small records are put together into larger ones, up to PROFILE, which the three
 * functions at the end use. The saved names are the link to existing profiles, so a renamed field
 * no longer finds its old value. Reading starts from a blank state and gathers the paths of bad
 * fields in a ReadContext, while writing can be limited to one path.
 */
#include "framework/core/profile_format.h"

#include "framework/core/record_format.h"
#include "platform/format.h"

namespace curio {
namespace {

using namespace format;

constexpr int MAX_COUNT = 1'000'000;
constexpr Whole COUNT{0, MAX_COUNT};
// Starts at 1, unlike COUNT, because replay positions and coin pages are counted from 1, so a
// saved 0 is out of range.
constexpr Whole POSITION{1, MAX_COUNT};
// Four mode names give the range 0 to 3, the values of GameMode. The mode is saved as a number, so
// reordering that enum would change what existing profiles mean.
constexpr Whole GAME_MODE{0, GAMEMODE_TYPES.size() - 1};
constexpr Real FRACTION{0, 1};
constexpr Real SECONDS{0, 1e9};
constexpr Real RECHARGE{CustomMode::MIN_SECONDS, CustomMode::MAX_SECONDS};
constexpr ListOf TEXTS{TEXT};

// DONE and SHOWN wrap a plain bool: the variable is the value itself, not a struct, so a map entry
// that is true in memory becomes a table with one field when saved.
constexpr Record DONE{[](auto& io, auto& done) { io("done", done, BIT); }};
constexpr Record SHOWN{[](auto& io, auto& shown) { io("shown", shown, BIT); }};

constexpr Record PROJECT{[](auto& io, auto& project) {
  io("name", project.name, TEXT);
  io("version", project.version, TEXT);
}};

constexpr Record CUSTOM_MODE{[](auto& io, auto& mode) {
  io("skip", mode.skip, FLAG);
  io("hint", mode.hint, FLAG);
  io("cursor", mode.cursor, FLAG);
  io("plus_inv", mode.plus_inv, FLAG);
  io("sparkle_area", mode.sparkle_area, FLAG);
  io("tutorial", mode.tutorial, FLAG);
  io("tasks", mode.tasks, FLAG);
  io("text", mode.text, FLAG);
  io("hint_value", mode.hint_value, RECHARGE);
  io("skip_value", mode.skip_value, RECHARGE);
}};

constexpr Record FIND{[](auto& io, auto& find) {
  io("task", find.task, TEXT);
  io.Sparse("object", find.object, TEXT);
  io.Sparse("item", find.item, TEXT);
}};

constexpr Record STEP{[](auto& io, auto& step) {
  io("done", step.done, BIT);
  io("start", step.start, BIT);
  io.Sparse("found", step.found, ListOf{FIND});
  io.Sparse("unmark", step.unmark, MapOf{DONE});
  io.Sparse("choose", step.choose, TEXT);
  io("skiptimer", step.skiptimer, FRACTION);
  io("puzzletimer", step.puzzletimer, FRACTION);
  io("time_passing", step.time_passing, SECONDS);
  io.Sparse("hint_clk", step.hint_clk, FLAG);
  io.Sparse("skip_clk", step.skip_clk, FLAG);
  io.Sparse("skippuzzle_clk", step.skippuzzle_clk, FLAG);
  io.Sparse("will_reset", step.will_reset, FLAG);
  io.Sparse("anm_map", step.anm_map, FLAG);
  io.Sparse("use", step.use, FLAG);
  // The step's own fields share this table with the ones named above, so a name added above must
  // not be one that a step already uses for itself.
  io.Rest(step.own, ANY_TABLE);
}};

constexpr Record DIARY{[](auto& io, auto& diary) {
  io("pages", diary.pages, TEXTS);
  io("current", diary.current, COUNT);
  io("max", diary.max, COUNT);
}};

constexpr Record COMMON{[](auto& io, auto& common) {
  io("gamestart", common.gamestart, FLAG);
  io("gamewin", common.gamewin, FLAG);
  io("chapter", common.chapter, TEXT);
  io("currentroom", common.currentroom, TEXT);
  io("hinttimer", common.hinttimer, FRACTION);
  io("diary", common.diary, DIARY);
}};

// Both positions lie directly in ReplaySelectorRecord but are saved in a nested table, which is
// why SELECTOR passes the whole selector as "current".
constexpr Record SELECTOR_POSITIONS{[](auto& io, auto& selector) {
  io("mg", selector.current_mg, POSITION);
  io("ho", selector.current_ho, POSITION);
}};

constexpr Record SELECTOR{[](auto& io, auto& selector) {
  io("current", selector, SELECTOR_POSITIONS);
  // The names follow the order of the List enum: "mg" for MiniGames, "ho" for Searches.
  io("type", selector.type, OneOf<2>{{"mg", "ho"}});
  io("state", selector.state, TEXTS);
}};

constexpr Record PROGRESS_FIELDS{[](auto& io, auto& progress) {
  io("common", progress.common, COMMON);
  io.Sparse("hint_clk", progress.hint_clk, FLAG);
  io.Sparse("difficult", progress.difficult, MapOf{OneOf<2>{{"casual", "hard"}}});
  io("vantrelroom", progress.vantrelroom, SELECTOR);
  // Steps are saved under their own names beside "common" and the other fields, so no step may
  // bear one of those names.
  io.Rest(progress.steps, MapOf{STEP});
}};

// Without its common record, or a chapter in it, a progress cannot say which chapter its steps belong to, so it is no
// progress at all: its type starts afresh, as for any other damage to it as a whole. Its chapter reset alone would open
// the first chapter holding another one's steps.
constexpr struct Progress {
  Value Write(const ProgressRecord& progress) const { return PROGRESS_FIELDS.Write(progress); }
  // The test comes before any field is read, so a refused value leaves `out` as it was passed in.
  bool Read(const Value& value, ProgressRecord& out, ReadContext& context) const {
    return value["common"].AsTable() && value["common"]["chapter"].AsString() &&
           PROGRESS_FIELDS.Read(value, out, context);
  }
} PROGRESS;

// Progress is a type of its own and not a Record, so this overload passes the path on to its
// fields. A look-up such as "progress.std.common.chapter" goes through it.
Value WriteAlong(const Progress&, const ProgressRecord& progress, std::string_view path) {
  return format::WriteAlong(PROGRESS_FIELDS, progress, path);
}

constexpr Record ALL_PROGRESS{[](auto& io, auto& progress) {
  // Name and record are paired by index, the same index that ProfileState::Progress takes from the
  // enum: "std" is 0, "ext" 1 and "scr" 2.
  for (size_t i = 0; i < PROGRESS_TYPES.size(); ++i) io(PROGRESS_TYPES[i], progress[i], PROGRESS);
}};

constexpr Record COUNTS{[](auto& io, auto& count) {
  io("get_collect", count.get_collect, COUNT);
  io("get_collect2", count.get_collect2, COUNT);
  io("get_morph_collect", count.get_morph_collect, COUNT);
  io("win_mg", count.win_mg, COUNT);
  io("win_mg_one_min", count.win_mg_one_min, COUNT);
  io("win_ho", count.win_ho, COUNT);
  io("ho_3", count.ho_3, COUNT);
  io("hard_mode", count.hard_mode, ListOf{GAME_MODE});
  io("secret", count.secret, COUNT);
  io("secret_names", count.secret_names, TEXTS);
}};

constexpr Record ACHIEVEMENTS{[](auto& io, auto& achievements) {
  io("count", achievements.count, COUNTS);
  // Achievements are saved beside "count", so none can be called that.
  io.Rest(achievements.done, MapOf{DONE});
}};

constexpr Record COIN{[](auto& io, auto& coin) {
  io("done", coin.done, FLAG);
  io.Sparse("is_used", coin.is_used, FLAG);
}};

constexpr Record COINS{[](auto& io, auto& coins) {
  io("count", coins.count, COUNT);
  io("current_page", coins.current_page, POSITION);
  // Coin counts from 1 as the saved names do: "get_collect2_obj_1" is coins[0] and
  // "get_collect2_obj_32" is coins[31].
  for (int n = 1; n <= COIN_COUNT; ++n) io(Cat("get_collect2_obj_", n), coins.Coin(n), COIN);
}};

constexpr Record COLLECT{[](auto& io, auto& collect) { io("objects_name", collect.objects_name, TEXTS); }};

constexpr Record MORPH{[](auto& io, auto& morph) {
  io("objects_count", morph.objects_count, COUNT);
  io("objects_name", morph.objects_name, TEXTS);
}};

constexpr Record TUTORIAL_STATE{[](auto& io, auto& tutorial) {
  // The range covers the values of Answer, from SwitchedOff at -1 to Declined at 1.
  io("no", tutorial.no, Whole{-1, 1});
  io("currentpage", tutorial.currentpage, TEXT);
  io("pages", tutorial.pages, MapOf{SHOWN});
}};

constexpr Record TUTORIAL{[](auto& io, auto& tutorial) {
  io("done", tutorial.done, BIT);
  io("start", tutorial.start, BIT);
  // Passes the tutorial itself, as its answer and pages are nested only in the saved form.
  io("state", tutorial, TUTORIAL_STATE);
}};

constexpr Record PROFILE{[](auto& io, auto& state) {
  io("project", state.project, PROJECT);
  io("gamemode", state.gamemode, GAME_MODE);
  io("gamemode_custom", state.gamemode_custom, CUSTOM_MODE);
  io("inventory_autohide", state.inventory_autohide, FLAG);
  // Saved by name, unlike the game mode above, so the text must be one of PROGRESS_TYPES.
  io("currentprogress", state.currentprogress, OneOf{PROGRESS_TYPES});
  io("progress", state.progress, ALL_PROGRESS);
  io("achievements", state.achievements, ACHIEVEMENTS);
  io("collectibles2", state.collectibles2, COINS);
  io("collect", state.collect, COLLECT);
  io("morph", state.morph, MORPH);
  io("see_tutorial", state.see_tutorial, TUTORIAL);
  io.Sparse("bbt", state.bbt, MapOf{COUNT});
  io.Sparse("wrongapply", state.wrongapply, MapOf{COUNT});
  io("investigation", state.investigation, BIT);
  io("task_current", state.task_current, TEXT);
  io("strategy_guide_page", state.strategy_guide_page, Whole{-1, MAX_COUNT});
  io.Sparse("bonusunlock", state.bonusunlock, FLAG);
  io.Sparse("secretunlock", state.secretunlock, FLAG);
}};

}  // namespace

Value WriteProfileState(const ProfileState& state) { return PROFILE.Write(state); }

Value WriteProfileState(const ProfileState& state, std::string_view along) { return WriteAlong(PROFILE, state, along); }

std::optional<ProfileState> ReadProfileState(const Value& saved, std::vector<std::string>& bad_fields,
                                             ProfileState blank) {
  // Only a missing or malformed "progress" table rejects the whole value, and then `bad_fields` is
  // left alone.
  if (!saved["progress"].AsTable()) return std::nullopt;
  ProfileState state = std::move(blank);
  ReadContext context;
  // The result is not needed here: damage below this level is reported through the context.
  PROFILE.Read(saved, state, context);
  bad_fields = std::move(context.bad_fields);
  // The context may count more bad fields than it lists. With 25 counted and 20 listed, the last
  // entry reads "and 5 more".
  if (context.bad_count > bad_fields.size())
    bad_fields.push_back(Cat("and ", context.bad_count - bad_fields.size(), " more"));
  return state;
}

}  // namespace curio
