// The searches of a shrinking strip followed by objects that keep changing: what brings on their last phase.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/profile_state.h"
#include "platform/format.h"
#include "runner/test_game.h"

namespace curio {
namespace {

struct StripScene {
  std::string start;               // the chapter that holds it
  std::string name;                // without its prefix
  std::vector<std::string> strip;  // its strip's tasks, in order

  friend void PrintTo(const StripScene& scene, std::ostream* out) { *out << scene.name; }
};

class StripAndMorph : public testing::TestWithParam<StripScene> {
 protected:
  StripAndMorph() { game.mode = GameMode::Advanced; }

  std::string Object(const std::string& task) const { return Cat("spr_", scene.name, "_", task); }
  StepRecord& Record() { return game.game().profile_state.Progress().Step("win_" + scene.name); }

  const StripScene& scene = GetParam();
  TestGame game;
};

// A saved game whose finds make up the strip's number, one of them among the changing objects, goes on in the last
// phase, and the picture still left can be found there too.
TEST_P(StripAndMorph, TheLastPhaseComesWithAsManyFindsAsTheStripHas) {
  game.Play(Cat("start ", scene.start, "\n call cmn.GotoRoom('ho_", scene.name, "')\n settle"));
  StepRecord& record = Record();
  record.found.clear();
  for (size_t task = 0; task + 1 < scene.strip.size(); ++task) {
    record.found.push_back({.task = scene.strip.at(task), .object = Object(scene.strip.at(task))});
  }
  record.found.push_back({.task = "object_1", .object = Object("object_1")});
  record.own.Set("count", 3);
  game.Act([this] { game.world().chapter.LevelSwitch(game.world().chapter.Level()); });
  game.Settle();
  game.Play(Cat("call cmn.GotoRoom('ho_", scene.name, "')\n settle"));

  const std::string counter = Cat("txt_", scene.name, "_taskpanel_task");
  ASSERT_EQ(Record().found.size(), scene.strip.size());
  game.Play(Cat("expect prop ", counter, " visible on\n expect prop ", counter, " shown contains 3"));
  game.Play(Cat("expect not exists ", Object("object_1"), "\n expect pressable ", Object("object_2")));

  game.Play(Cat("click ", Object(scene.strip.back()), "\n settle"));
  game.Play(Cat("expect prop ", counter, " shown contains 3"));
  for (const char* task : {"object_2", "object_3", "object_4"}) game.Play(Cat("click ", Object(task)));
  game.Play(Cat("expect done win_", scene.name, "\n expect saved progress.std.win_", scene.name, ".count 0"));
}

INSTANTIATE_TEST_SUITE_P(Kit, StripAndMorph,
                         testing::Values(StripScene{"level1",
                                                    "nest",
                                                    {"clover", "barrette", "arrow", "tube", "holder", "pin", "sheet",
                                                     "button", "flower", "coffee"}},
                                         StripScene{"homestead",
                                                    "pickuptruck",
                                                    {"rose", "chocolate", "biscuit", "ball", "pen", "tow", "pancake",
                                                     "brush", "lollipop", "bank", "bung", "fruit"}},
                                         StripScene{"bonus",
                                                    "ofvan_4",
                                                    {"obj1", "obj2", "obj3", "obj4", "obj5", "obj6", "obj7", "obj8",
                                                     "obj9", "obj10"}}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace curio
