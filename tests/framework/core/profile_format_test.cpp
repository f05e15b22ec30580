/*
 * Checks the translation between a profile's JSON and ProfileState in both directions. Reading
 * takes a parsed value, a list that collects the paths of fields it could not use and, in some
 * tests, a state to read onto. Writing gives either the whole save or just what lies along one
 * path. The tests hold the two to each other: what was read is written back the same, a partial
 * write agrees with the whole, and damage is reported by path while the sound parts survive.
 */
#include "framework/core/profile_format.h"

#include <gmock/gmock.h>

#include "platform/format.h"
#include "platform/json.h"

namespace curio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// What a profile is read onto in the game: each kind of progress at its first chapter, here the story's.
ProfileState Blank() {
  ProfileState blank;
  // Tests with a damaged progress can tell this value from a chapter that was read: "level1"
  // afterwards means that the record started afresh.
  blank.Progress(ProgressType::Std).common.chapter = "level1";
  return blank;
}

// Every kind of field, none at its default.
constexpr char SAVE[] = R"({
  "project": {"name": "Curio", "version": "1"},
  "gamemode": 3, "inventory_autohide": true, "currentprogress": "scr",
  "gamemode_custom": {"skip": false, "hint": true, "cursor": false, "plus_inv": true, "sparkle_area": false,
                      "tutorial": true, "tasks": false, "text": true, "hint_value": 49.5, "skip_value": 90},
  "progress": {"scr": {
    "common": {"gamestart": true, "gamewin": true, "chapter": "levelscr", "currentroom": "ho_nest_scr",
               "hinttimer": 0.25, "diary": {"pages": ["a"], "current": 1, "max": 2}},
    "hint_clk": true, "difficult": {"win_safe": "hard"},
    "vantrelroom": {"current": {"mg": 2, "ho": 5}, "type": "ho", "state": ["ho_nest_scr"]},
    "win_nest": {"done": 0, "start": 1, "found": [{"task": "task_1", "object": "spr_egg"}],
                 "unmark": {"task_2": {"done": 1}}, "choose": "boat", "skiptimer": 0, "time_passing": 12.5,
                 "skip_clk": true, "anm_map": true, "use": true, "state": [[1, 2], [3]], "turn": 4}}},
  "collect": {"objects_name": ["1_2"]}, "morph": {"objects_count": 1, "objects_name": ["2_1"]},
  "see_tutorial": {"done": 1, "start": 1,
                   "state": {"no": -1, "currentpage": "tutorial_page_3", "pages": {"tutorial_page_1": {"shown": 1}}}},
  "wrongapply": {"bbt_wrongapply": 3}, "investigation": 1, "task_current": "none", "strategy_guide_page": -1,
  "bonusunlock": true, "secretunlock": true
})";

TEST(ProfileFormat, WritesBackWhatItRead) {
  const Value saved = ParseJson(SAVE);
  std::vector<std::string> bad_fields;
  // The save names "scr" as its current progress, so Progress() without an argument gives that
  // record in the lines below.
  ProfileState state = ReadProfileState(saved, bad_fields).value();
  EXPECT_THAT(bad_fields, IsEmpty());
  // The fields of a step that the format does not know itself, here state and turn, are kept
  // together in own, so a location's private data survives reading and writing.
  EXPECT_EQ(state.Progress().Step("win_nest").own, ParseJson(R"({"state": [[1, 2], [3]], "turn": 4})"));

  // The sample save has no coins or achievements, so they are set here and taken through a further
  // round of writing and reading.
  state.collectibles2.Coin(32) = {.done = true, .is_used = true};
  state.achievements = {.count = {.win_ho = 2, .hard_mode = {GameMode::Hardcore}}, .done = {{"ho_one_min", true}}};
  const Value written = WriteProfileState(ReadProfileState(WriteProfileState(state), bad_fields).value());
  EXPECT_EQ(written, WriteProfileState(state));
  // The two flags are written differently: an achievement's done becomes the number 1, while a
  // coin's is_used stays a boolean. Existing saves depend on such forms.
  EXPECT_EQ(written["achievements"]["ho_one_min"]["done"], 1);
  EXPECT_EQ(written["collectibles2"]["get_collect2_obj_32"]["is_used"], true);
  EXPECT_EQ(written["progress"]["scr"], saved["progress"]["scr"]);
  // The loop goes over the fields of the sample, so parts that only the written save has do not
  // matter. Progress is left out because its one sample record has been compared above.
  for (const auto& [key, value] : saved.Fields()) {
    if (key == "progress") continue;
    EXPECT_EQ(written[key], value) << key;
  }
}

// What lies along a path is what the whole save holds there, also where the path leads nowhere.
TEST(ProfileFormat, WritesAlongAPathWhatTheWholeHoldsThere) {
  std::vector<std::string> bad_fields;
  ProfileState state = ReadProfileState(ParseJson(SAVE), bad_fields).value();
  // An achievement called count shares its key with the record of counters, a clash like that of
  // the step below. The partial write has to settle it the same way as the whole one.
  state.achievements = {.count = {.win_ho = 2}, .done = {{"ho_one_min", true}, {"count", true}}};
  state.progress[0].steps["common"].done = true;  // a step named as a field beside it: the field comes first
  const Value whole = WriteProfileState(state);
  // Numbers in a path pick list entries: state.1.0 goes to the second list of [[1, 2], [3]] and
  // finds 3. The last two paths lead nowhere, one within a step and one from the root.
  for (const char* path :
       {"progress.scr.win_nest.state.1.0", "progress.scr.win_nest.found.0.task", "progress.scr.win_nest",
        "progress.scr.common.chapter", "progress.scr.common.diary.pages.0", "progress.std.common",
        "progress.std.common.done", "progress.scr.vantrelroom.current.ho", "progress.scr.difficult.win_safe",
        "progress", "achievements.count.win_ho", "achievements.ho_one_min.done", "achievements.count",
        "collectibles2.get_collect2_obj_3.done", "see_tutorial.state.pages.tutorial_page_1.shown",
        "wrongapply.bbt_wrongapply", "gamemode", "progress.scr.win_nest.nothing", "nothing.at.all"}) {
    const Value* expected = whole.FindPath(path);
    const Value written = WriteProfileState(state, path);
    const Value* along = written.FindPath(path);
    // Both searches must agree on whether there is a value. The assertion ends the test otherwise,
    // so along is not null where it is used below.
    ASSERT_EQ(along != nullptr, expected != nullptr) << path;
    if (expected) {
      EXPECT_EQ(along->ToString(), expected->ToString()) << path;
    }
  }
}

TEST(ProfileFormat, ABadFieldCostsOnlyItself) {
  std::vector<std::string> bad_fields;
  // Bad values stand beside good ones at several depths, such as a hint_value of 0 next to a valid
  // skip, so that a reader which gives up on the surrounding record is caught.
  const Value saved = ParseJson(R"({
    "gamemode": 4, "currentprogress": "all", "gamemode_custom": {"hint_value": 0, "skip": false}, "morph": [],
    "progress": {"std": {"common": {"hinttimer": -1, "chapter": "level2", "gamewin": true},
                         "get_key": {"done": 1, "start": "yes", "found": [3, {"task": "a"}]}, "use_key": 1}}})");
  ProfileState state = ReadProfileState(saved, bad_fields, Blank()).value();
  // A path goes as deep as the damage: only entry 0 of found is named, since entry 1 is usable,
  // whereas use_key is named as a whole because it is a number instead of a record. The order of
  // the reports does not matter.
  EXPECT_THAT(bad_fields, UnorderedElementsAre("gamemode", "currentprogress", "gamemode_custom.hint_value", "morph",
                                               "progress.std.common.hinttimer", "progress.std.get_key.start",
                                               "progress.std.get_key.found.0", "progress.std.use_key"));
  EXPECT_EQ(state.gamemode, GameMode::Casual);
  EXPECT_FALSE(state.gamemode_custom.skip);
  EXPECT_EQ(state.Progress().common.chapter, "level2");
  EXPECT_TRUE(state.Progress().common.gamewin);
  EXPECT_TRUE(state.Progress().Step("get_key").done);
  // The list closes up over the bad entry: of [3, {"task": "a"}] only the second is kept.
  EXPECT_EQ(state.Progress().Step("get_key").found.size(), 1u);
  // A step that could not be read is left out altogether instead of being kept with default
  // values.
  EXPECT_EQ(state.Progress().Find("use_key"), nullptr);
}

// Without its common record, or the chapter in it, a progress cannot say which chapter its steps are of: it starts
// afresh, as when it is damaged as a whole, and the other kinds keep theirs.
TEST(ProfileFormat, AProgressWithoutItsChapterStartsAfresh) {
  // The records that are present are of the wrong kind, hold a chapter that is not text, or lack
  // the chapter. Each brings its own trailing comma, as it is pasted directly before the next
  // member.
  for (const char* common : {"", R"("common": 3,)", R"("common": null,)", R"("common": [],)",
                             R"("common": {"chapter": 3, "gamestart": true},)", R"("common": {"gamestart": true},)"}) {
    SCOPED_TRACE(common);
    std::vector<std::string> bad_fields;
    const Value saved = ParseJson(Cat(R"({"progress": {"std": {)", common, R"( "get_ruler": {"done": 1, "start": 1}},
        "ext": {"common": {"chapter": "levelext", "gamestart": true}, "win_chess": {"done": 1, "start": 1}}}})"));
    ProfileState state = ReadProfileState(saved, bad_fields, Blank()).value();
    // The whole progress is reported once, with no further path for the common record or the
    // chapter inside it.
    EXPECT_THAT(bad_fields, ElementsAre("progress.std"));
    const ProgressRecord& story = state.Progress(ProgressType::Std);
    // The chapter comes from Blank(), and get_ruler is gone although its own fields were sound,
    // while the ext record beside it keeps its step.
    EXPECT_EQ(story.common.chapter, "level1");
    EXPECT_THAT(story.steps, IsEmpty());
    EXPECT_TRUE(state.Progress(ProgressType::Ext).common.gamestart);
    EXPECT_TRUE(state.Progress(ProgressType::Ext).Step("win_chess").done);
  }
}

}  // namespace
}  // namespace curio
