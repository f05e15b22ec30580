/*
 * Supplies the rows of two tap lists, each a label with an action to run on a press. The examples
 * change the profile, call other modules or write to the log; the placements ask the device bridge
 * to show something. Logging wraps many of these actions so that a press leaves a line in the log.
 * The actions hold a pointer to this object, which therefore has to outlive the lists.
 */
#include "devtools/touch/test_actions.h"

#include "devtools/grants.h"
#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/object_names.h"
#include "framework/rules/achievements.h"
#include "framework/rules/back_key.h"
#include "platform/device_bridge.h"
#include "platform/log.h"
#include "platform/overlay.h"

namespace curio {
namespace {

// The argument stays empty for a placement that needs none.
struct Placement {
  std::string_view name;
  std::string_view argument = {};
};

constexpr Placement PLACEMENTS[] = {
    {"test_placement"},  {"complete_hour1"},  {"complete_hour2"},
    {"complete_hour3"},  {"complete_hour4"},  {"unlock_new_location", "test_room"},
    {"start_game", "1"}, {"after_outro_std"}, {"after_outro_ext"},
};

// The places where a downloaded marketing picture may have ended up.
constexpr std::array<std::string_view, 4> MARKETING_PICTURES{
    "assets/marketing/id_1_test/1", "assets/marketing/templates/id_1_test/1", "id_1_test/assets/marketing/id_1_test/1",
    "assets/marketing/id_1_test/promo_1/1"};
// TestMark creates the sprite under this name and finds it by the same name on later presses.
constexpr std::string_view MARKETING_SPRITE = "spr_test_mark";
constexpr Vec2 MARKETING_SIZE{400, 300};
constexpr double MARKETING_Z = 999;

}  // namespace

// The rows "WithoutFirst" leave one thing to find, so that a tester can watch a collection being completed.
std::vector<TouchList::Entry> TestActions::Examples() {
  // The row for 4 wins sets the counter to 4, whatever it was, and does not add to it.
  return {
      {"testFunc", Logging("public.testFunc() is run")},
      {"AndroidBack", [this] { world.back_key.AndroidBackPressed(); }},
      {"getAllCollect", [this] { GrantCollectItems(world); }},
      {"getAllCollectWithoutFirst", [this] { GrantCollectItems(world, "get_collect_item_1_1"); }},
      {"getAllAch", Logging("getAllAch", [this] { EarnAchievements(); })},
      {"getAllAchWithoutFirst", Logging("getAllAchWithoutFirst", [this] { EarnAchievements("ho_one_min"); })},
      {"getAllPuzzlesWithoutFirst", Logging("!!!You get all Puzzles without first!",
                                            [this] { GrantMorphItems(world, "get_collect_morph_item_1_1"); })},
      {"getAllPuzzles", Logging("!!!You get all Puzzles!", [this] { GrantMorphItems(world); })},
      {"signIn", Logging("signIn", [this] { world.game.PortRoute("dialog", "show", "signin"); })},
      {"get_in_log_all_progress_port", [this] { LogPortSteps(); }},
      {"count ho win 4", Logging("count ho win 4", [this] { world.profile_state.achievements.count.win_ho = 4; })},
      {"test_mark", Logging("test_mark", [this] { TestMark(); })},
  };
}

std::vector<TouchList::Entry> TestActions::Placements() {
  std::vector<TouchList::Entry> entries;
  for (const Placement& placement : PLACEMENTS) {
    // The placement is copied into the action, because the loop variable is gone by the time of
    // the press.
    const auto show = [this, placement] {
      platform.bridge.ShowPlacement(placement.name, Logging(Cat("marketing callback ", placement.name)),
                                    placement.argument);
    };
    entries.push_back({std::string(placement.name), show});
  }
  return entries;
}

// The line is copied, as callers may pass a temporary text. It is written before the action runs,
// so the log shows the press even if the action then fails.
Callback TestActions::Logging(std::string_view line, Callback action) const {
  return [&log = platform.log, line = std::string(line), action = std::move(action)] {
    log.Write(line);
    Call(action);
  };
}

void TestActions::EarnAchievements(std::string_view except) const {
  for (int position = 1; position <= ACHIEVEMENT_COUNT; ++position) {
    // Positions run from 1, and each up to the count must have a name: value() throws on a
    // position without one.
    const std::string name(Achievements::GetNameAchiev(position).value());
    // The excepted achievement is left as it is, not taken back, so one that was already earned
    // stays earned.
    if (name != except) world.profile_state.achievements.done[name] = true;
  }
}

// Goes through the loaded game's rows in their order and writes the matching steps as quoted items
// with a comma, such as "use_key",. Without a loaded game it writes nothing.
void TestActions::LogPortSteps() const {
  if (!world.chapter.game) return;
  for (const WalkthroughRow& row : world.chapter.game->progress_names_room) {
    if (HasPrefix(row.step, "opn") || HasPrefix(row.step, "use") || HasPrefix(row.step, "win")) {
      platform.log.Write('"', row.step, "\",");
    }
  }
}

// Each press tries the next path: the first creates the sprite and shows picture 1, presses 2 to 4
// swap the picture, and from the fifth on just the number is logged and the last picture stays.
void TestActions::TestMark() {
  // The counter goes up inside this call, and the code below relies on the new value.
  platform.log.Write("id:", ++counter_test_mark_);
  if (counter_test_mark_ == 1) {
    const ObjectRef sprite = scene.Create(Kind::Sprite, MARKETING_SPRITE, OVERLAY_ROOT);
    // Input is off, so the picture does not take presses meant for what lies under it.
    sprite.Pos(FIELD_CENTER).Z(MARKETING_Z).Size(MARKETING_SIZE).Input(false);
  }
  if (counter_test_mark_ <= MARKETING_PICTURES.size()) {
    // The counter starts at 1 and the array at 0, so press 3 takes element 2.
    Object(MARKETING_SPRITE).Resource(MARKETING_PICTURES.at(counter_test_mark_ - 1));
  }
}

}  // namespace curio
