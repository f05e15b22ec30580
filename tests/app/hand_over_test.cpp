// A player who quits right after a chapter has handed over to the next, and comes back, goes on from the menu in the
// next chapter's first location, with the elf if he came along and without him if he was left behind.

#include <gtest/gtest.h>

#include "platform/format.h"
#include "runner/restart_audit.h"
#include "runner/test_game.h"

namespace curio {
namespace {

struct HandOver {
  const char* walk;  // ends with the switch into the next chapter
  const char* level;
  const char* room;
  const char* elf;
  bool with_elf;
};

constexpr HandOver HAND_OVERS[] = {{"level1", "level2", "rm_greenhouse_2", "inv_elf_2", true},
                                   {"level1_alone", "level2", "rm_greenhouse_2", "inv_elf_2", false},
                                   {"level2", "level3", "rm_xiaosroom", "inv_elf_3", true},
                                   {"level2_alone", "level3", "rm_xiaosroom", "inv_elf_3", false}};

void PrintTo(const HandOver& hand_over, std::ostream* out) { *out << hand_over.walk; }

class HandOverTest : public testing::TestWithParam<HandOver> {};

TEST_P(HandOverTest, TheSaveGoesOnInTheNextChaptersFirstLocation) {
  const HandOver& it = GetParam();
  const std::string elf = Cat(it.with_elf ? "expect holds " : "expect not holds ", it.elf);
  TestGame game;
  game.Play(Cat("walk ", it.walk, "\n until level ", it.level, "\n settle\n expect room ", it.room, "\n", elf,
                "\n expect stored progress.std.common.chapter ", it.level,
                "\n expect stored progress.std.common.currentroom ", it.room));
  RestartAudit audit(game);
  audit.Restart();
  game.Play(Cat("expect level ", it.level, "\n expect room ", it.room, "\n", elf));
  audit.Compare();
}

INSTANTIATE_TEST_SUITE_P(Chapters, HandOverTest, testing::ValuesIn(HAND_OVERS));

}  // namespace
}  // namespace curio
