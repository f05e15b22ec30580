/*
 * Checks the text made from nested tables, and which log calls write a line with the editor on and
 * off.
 */
#include "framework/core/trace.h"

#include "framework/core/core_game.h"
#include "platform/clock.h"
#include "platform/device.h"

namespace curio {
namespace {

using testing::ElementsAre;
using TraceTest = CoreTest;

TEST(TableToString, IndentsNestedTables) {
  // List items are keyed from 1, and each nesting level adds one tab.
  EXPECT_EQ(TableToString(Value::Table{{"a", "x"}, {"b", Value::List{5, true}}}),
            "\na = 'x'\nb = table[2]\n\t1 = 5\n\t2 = true\n");
  EXPECT_EQ(TableToString("x"), "");
  EXPECT_EQ(TableString(Value::Table{{"a", "x"}}, "> "), "\n> a=>x");
}

TEST_F(TraceTest, LevelsNeedTheEditorButStampedLinesDoNot) {
  game.options.developer = true;
  for (const bool editor : {false, true}) {
    platform().device.editor_mode = editor;
    game.Launch();
    platform().clock.SetLocal({2024, 3, 9, 7, 5, 0});
    log.clear();
    game.Play("call cmn.LogTrace('a'); cmn.LogTrace('a', 5)");
    // Taking the log out by exchange leaves it empty, so the check after the levelled calls sees
    // their output alone. Info stays silent even in the editor.
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("2024-03-09 07:05:00 a", "2024-03-09 07:05:00 a; 5; "));
    world().trace.LogTrace(LogLevel::Info, "quiet");
    world().trace.LogTrace(LogLevel::Error, "loud");
    EXPECT_EQ(Join(log, "\n"), editor ? "[ cmn.ERROR ]   || loud" : "");
    game.Close();
  }
}

}  // namespace
}  // namespace curio
