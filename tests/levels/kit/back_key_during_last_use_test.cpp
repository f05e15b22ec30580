// On a phone the back key can close a close-up view or a zone while the use that brings its puzzle up or sets its
// sounds going plays, at any moment of it. The use counts, and whatever belongs to the place, its puzzle's buttons,
// its sounds, the drag gesture that its puzzle turns off, waits for the next opening instead of staying over the
// location in place of the hint button and the bar.
//
// Each place is played once up to the use. The use then goes on a tick at a time, and at every tick a copy of the
// game presses the back key there; each copy must end as the one that pressed it once the use was over.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/core/world.h"
#include "framework/rules/steps.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "runner/inspect.h"
#include "runner/test_game.h"

namespace curio {
namespace {

// Where the key has closed a place and left the player in its location.
const char* const BACK_IN_THE_LOCATION = R"(
  expect not shown int_deploy_inv_exit
  expect not shown obj_int_button_skip_button
  expect pressable obj_int_button_hint_button
  expect pressable spr_int_inventory
  expect drag-gesture
)";

struct LastUse {
  const char* place;
  const char* closed;  // what the key closes, as a check
  std::string arrive;  // from a new game up to the moment before the use
  const char* use;
  const char* step;                         // "" where the place only answers, and nothing counts
  const char* reopen;                       // opens the place again; "" where the use finishes it for good
  const char* comes_up = "";                // checks once it is open again
  std::vector<const char*> heard_inside{};  // sounds that play only while it is open
  const char* then = BACK_IN_THE_LOCATION;  // what follows the key, with checks
  const char* leave = "";                   // an exit taken as soon as the key lets it be, while the use plays
};

// Where a walk of each chapter can begin.
const std::string LEVEL1 = "start level1\n";
const std::string LEVEL2 = "walk level1\n";
const std::string LEVEL3 = R"(start level3
  settle
  call common_impl.TutorialShow('tutorial_page_1')
  click obj_int_tutorial_buttons_right
)";
const std::string LEVELEXT = R"(story won
  start menu game
  settle
  if shown dialog_common_button_center then click dialog_common_button_center
  settle
  click menu_but_extra
  until room rm_extra
  settle
)";

const char* const PUZZLE_COMES_UP = "expect pressable obj_int_button_skip_button";

const std::vector<LastUse> LAST_USES = {
    {"toolbox", "shown deploy_inv_toolbox_4",
     "start levelext\n walk levelext/rm_cablewaystop_4 until use_locksmithbadge_4_1\n"
     "if not shown int_deploy_inv_exit then click inv_toolbox_4",
     "drag inv_locksmithbadge_4_2 obj_toolbox_4_use_locksmithbadge", "use_locksmithbadge_4_2", "click inv_toolbox_4",
     PUZZLE_COMES_UP},
    {"cryptex", "shown deploy_inv_cryptex_4",
     LEVELEXT +
         "walk levelext/chapter until use_cryptexpart_4_2\n if not shown int_deploy_inv_exit then click inv_cryptex_4",
     "drag inv_cryptexpart_4_3 obj_cryptex_4_use_cryptexpart_4_1", "use_cryptexpart_4_3", "click inv_cryptex_4",
     PUZZLE_COMES_UP},
    {"toy", "shown deploy_inv_toy_2",
     LEVEL2 + "walk level2/chapter until use_toypart_2_2\n if not shown int_deploy_inv_exit then click inv_toy_2",
     "drag inv_toypart_2_3 obj_toy_2_use_toypart_2_1", "use_toypart_2_3", "click inv_toy_2", PUZZLE_COMES_UP},
    {"key case", "shown deploy_inv_keycase",
     LEVEL1 + "walk level1/chapter until use_burningpetards\n walk level1/notice\n repeat 4 walk level1/next_line\n"
              "walk level1/notice\n click inv_keycase",
     "click obj_keycase_clk_case", "clk_case", "click inv_keycase", PUZZLE_COMES_UP},
    {"hatch", "zone zz_hatch_3",
     LEVEL3 + "walk level3/chapter until clk_trolley\n if not zone zz_hatch_3 then click gzz_backyard_3_hatch_3",
     "drag inv_hatchpiece obj_hatch_3_use_hatchpiece", "use_hatchpiece", "click gzz_backyard_3_hatch_3",
     PUZZLE_COMES_UP},
    {"sign", "zone zz_sign_3",
     LEVEL3 + "walk level3/chapter until get_barsymbol\n settle\n drag inv_barsymbol gzz_carparkbybar_sign_3",
     "drag inv_barsymbol obj_sign_3_use_barsymbol", "use_barsymbol", "click gzz_carparkbybar_sign_3", PUZZLE_COMES_UP},
    {"wall of honour", "zone zz_wallofhonor",
     LEVEL1 + "walk level1/chapter until use_medal\n if not zone zz_wallofhonor then click gzz_hall_wallofhonor",
     "drag inv_statuette obj_wallofhonor_use_symbol", "use_statuette", "click gzz_hall_wallofhonor", PUZZLE_COMES_UP},
    {"casket", "zone zz_window_mmg",
     LEVEL1 + "walk level1/chapter until get_repairsign\n if not zone zz_window then click gzz_roof_window\n settle\n"
              "click gzz_window_gotommg",
     "drag inv_boxelement_1_1 obj_window_use_boxelement_1_1", "use_boxelement_1_1", "click gzz_window_gotommg",
     PUZZLE_COMES_UP},
    {"camper", "zone zz_camper",
     LEVEL2 +
         "walk level2/chapter until use_campingsymbol_2_1\n if not zone zz_camper then click gzz_settlement_camper",
     "drag inv_campingsymbol_2_2 obj_camper_use_campingsymbol", "use_campingsymbol_2_2", "click gzz_settlement_camper",
     PUZZLE_COMES_UP},
    {"hiding place's sign plate", "zone zz_signplate_2",
     LEVEL2 + "walk level2/chapter until get_greenbutton\n"
              "if not zone zz_signplate_2 then click gzz_hidingplace_signplate_2",
     "drag inv_signplatepart_2_3 obj_signplate_2_use_signplatepart_2_3", "use_signplatepart_2_3",
     "click gzz_hidingplace_signplate_2", PUZZLE_COMES_UP},
    {"entrance door", "zone zz_entrancedoor_3",
     LEVEL3 + "walk level3/chapter until get_cardkey_3\n if zone then click obj_int_frame_subroom_button_zz_tembrol_3\n"
              "settle\n click gzz_home_entrancedoor_3",
     "drag inv_cardkey_3 obj_entrancedoor_3_use_cardkey_3", "use_cardkey_3", "click gzz_home_entrancedoor_3",
     PUZZLE_COMES_UP},
    {"dark gate's sign plate", "zone zz_signplate",
     LEVELEXT + "walk levelext/chapter until use_signplatepart_4_2\n"
                "if not zone zz_signplate then click gzz_darkgate_signplate",
     "drag inv_signplatepart_4_3 obj_signplate_use_signplatepart_4_1", "use_signplatepart_4_3",
     "click gzz_darkgate_signplate", PUZZLE_COMES_UP},
    {"shed's safe", "zone zz_shed",
     LEVEL1 + "walk level1/chapter until use_compartmenthandle\n if not zone zz_shed then click gzz_mansion_shed",
     "drag inv_uvsource obj_shed_use_uvsource", "use_uvsource", "click gzz_mansion_shed",
     "expect not drag-gesture\n expect prop obj_shed_safe_mmg input on"},
    {"study's safe", "zone zz_safe_4",
     LEVELEXT +
         "walk levelext/chapter until use_safeturningknob\n if not zone zz_safe_4 then click gzz_xiaosstudy_safe_4",
     "drag inv_diagram obj_safe_4_use_diagram", "use_diagram", "click gzz_xiaosstudy_safe_4",
     "expect not drag-gesture\n expect prop obj_safe_4_mmg input on"},
    {.place = "fireplace",
     .closed = "zone zz_builtinfireplace",
     .arrive = LEVEL3 + "walk level3/chapter until get_character_3_1\n"
                        "if not zone zz_builtinfireplace then click gzz_entrancehall_builtinfireplace",
     .use = "click obj_builtinfireplace_clk_button",
     .step = "clk_firebutton",
     .reopen = "click gzz_entrancehall_builtinfireplace",
     .heard_inside = {"common/audio/level3/aud_fireplace_zz_env"}},
    {.place = "thicket",
     .closed = "zone zz_thicket",
     .arrive = "start levelext\n walk levelext/rm_cablewaystop_4 until get_locksmithbadge_4_1\n"
               "click obj_int_frame_subroom_button_zz_burnt\n settle\n click gzz_cablewaystop_4_thicket",
     .use = "click obj_thicket_use_elf_4",
     .step = "",
     .reopen = "click gzz_cablewaystop_4_thicket",
     .heard_inside = {"common/audio/levelext/aud_crows_env"}},
    {.place = "cabriolet",
     .closed = "zone zz_cabriolet",
     .arrive = LEVEL3 + "walk level3/chapter until use_flatscrewdriver\n"
                        "if not zone zz_cabriolet then click gzz_carparkbybar_cabriolet",
     .use = "click obj_cabriolet_clk_coord",
     .step = "clk_coord",
     .reopen = "",
     .heard_inside = {"common/audio/level3/aud_engine_env"},
     // Its five steps are done, and the zone closes by itself for good: its closing drives off into the navigation
     // game once the engine runs. Closed earlier, it leaves the car park's way there open; closed already, the key
     // opens the options, and the drive waits for them.
     .then = "if shown dialog_options_button_left then key back\n settle\n"
             "if room rm_carparkbybar then click gmg_carparkbybar_navigation\n until room mg_navigation\n settle"},
    {.place = "sprinkler",
     .closed = "zone zz_sprinkler",
     .arrive =
         LEVEL1 + "walk level1/chapter until use_valve\n if not zone zz_sprinkler then click gzz_mansion_sprinkler",
     .use = "click obj_sprinkler_clk_valve",
     .step = "clk_valve",
     .reopen = "click gzz_mansion_sprinkler",
     .heard_inside = {"common/audio/level1/aud_fountain_env"}},
    // The water may start once the player has left the yard: neither fountain is heard in the hall, and back in the
    // yard it is the far one.
    {.place = "sprinkler, left for the hall",
     .closed = "zone zz_sprinkler",
     .arrive =
         LEVEL1 + "walk level1/chapter until use_valve\n if not zone zz_sprinkler then click gzz_mansion_sprinkler",
     .use = "click obj_sprinkler_clk_valve",
     .step = "clk_valve",
     .reopen = "click grm_hall_mansion\n settle\n expect playing common/audio/level1/aud_fountain_rm_env\n"
               "click gzz_mansion_sprinkler",
     .heard_inside = {"common/audio/level1/aud_fountain_env"},
     .then = "expect room rm_hall\n expect not playing common/audio/level1/aud_fountain_rm_env",
     .leave = "grm_mansion_hall"},
    {.place = "electric pruner",
     .closed = "shown deploy_inv_electropruner",
     .arrive = LEVEL3 + "walk level3/chapter until get_collect_morph_item_3_4\n click inv_electropruner\n settle\n"
                        "drag inv_sliderbutton obj_electropruner_use_sliderbutton",
     .use = "click obj_electropruner_clk_electropruner_1",
     .step = "clk_electropruner_1",
     .reopen = "click inv_electropruner",
     .heard_inside = {"common/audio/level3/aud_electropruners_zz_env"}},
};

void PrintTo(const LastUse& last, std::ostream* out) { *out << last.place; }

// Runs `play` in a copy of this process, whose game is as it is here now, and answers what it answered. The game here
// goes on untouched.
std::string InACopy(const std::function<std::string()>& play) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return "failed: no pipe to a copy";
  const pid_t copy = fork();
  if (copy < 0) {
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    return "failed: no copy of the game could be made";
  }
  if (copy == 0) {
    close(pipe_ends[0]);
    std::string answer;
    try {
      answer = play();
    } catch (const std::exception& failure) {
      answer = std::string("failed: ") + failure.what();
    }
    for (size_t written = 0; written < answer.size();) {
      const ssize_t more = write(pipe_ends[1], answer.data() + written, answer.size() - written);
      if (more <= 0) break;
      written += more;
    }
    _exit(0);
  }
  close(pipe_ends[1]);
  std::string answer;
  char buffer[4096];
  for (ssize_t read_now; (read_now = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, read_now);
  close(pipe_ends[0]);
  int status = 0;
  if (waitpid(copy, &status, 0) != copy) return "failed: the copy was lost";
  if (!WIFEXITED(status)) return "failed: the copy died with signal " + std::to_string(WTERMSIG(status));
  return answer;
}

// What can be heard once the short effects have ended, and what can be pressed.
std::string Observe(TestGame& game) {
  game.Wait(1.5);
  std::string seen;
  for (const SoundChannel channel : {SoundChannel::Effects, SoundChannel::Ambience, SoundChannel::Voice}) {
    std::vector<std::string> playing = game.platform().sound.Playing(channel);
    std::ranges::sort(playing);
    for (const std::string& path : playing) seen += std::string(SoundChannelName(channel)) + " " + path + "\n";
  }
  return seen + DescribePressables(game.platform());
}

std::string Checks(const std::string& check, const std::vector<const char*>& sounds) {
  std::string lines;
  for (const char* sound : sounds) lines += check + sound + "\n";
  return lines;
}

// The back key now, and what it leaves: first over the location, then in the place opened again.
std::string PressBack(TestGame& game, const LastUse& last) {
  const std::string step = *last.step ? std::string("expect done ") + last.step + "\n" : "";
  const std::string leave = *last.leave ? std::string("click ") + last.leave + "\n" : "";
  game.Play("key back\n" + leave + "settle\n" + step + "expect not " + last.closed + "\n" +
            Checks("expect not playing ", last.heard_inside) + last.then);
  std::string left = "after the key:\n" + Observe(game);
  if (!*last.reopen) return left;
  game.Play(std::string(last.reopen) + "\n settle\n expect " + last.closed + "\n" + last.comes_up + "\n" +
            Checks("expect playing ", last.heard_inside));
  return left + "opened again:\n" + Observe(game);
}

// "hiding place's sign plate" -> "HidingPlacesSignPlate"
std::string TestName(const testing::TestParamInfo<LastUse>& info) {
  std::string name;
  bool word_starts = true;
  for (const char c : std::string(info.param.place)) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += word_starts ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
      word_starts = false;
    } else if (c == ' ') {
      word_starts = true;
    }
  }
  return name;
}

class BackKeyDuringLastUse : public testing::TestWithParam<LastUse> {};

TEST_P(BackKeyDuringLastUse, AtEveryTickTheUseCountsAndThePlaceWaitsForTheNextOpening) {
  const LastUse& last = GetParam();
  TestGame game;
  game.Play("platform android\n" + last.arrive + "\n settle\n" + last.use);

  // One answer for each tick, until the use is over and the input is free again.
  std::vector<std::string> answers;
  const auto over = [&] { return game.Locks().empty() && (!*last.step || game.world().steps.IsEventDone(last.step)); };
  ASSERT_FALSE(over()) << last.place << ": the use did not begin";
  for (int tick = 0; tick < 60 * 60; ++tick) {
    answers.push_back(InACopy([&] { return PressBack(game, last); }));
    if (over()) break;
    game.Wait(TICK_SECONDS);
  }
  ASSERT_TRUE(over()) << last.place << ": the use never ended";

  // Each run of ticks with one answer other than the last tick's is told once.
  const std::string& expected = answers.back();
  EXPECT_FALSE(expected.starts_with("failed: ")) << last.place << ", at the end of the use: " << expected;
  for (size_t from = 0; from + 1 < answers.size();) {
    size_t to = from;
    while (to + 1 < answers.size() - 1 && answers[to + 1] == answers[from]) ++to;
    const std::string when = Cat(last.place, ", the key at ticks ", from, " to ", to, " of ", answers.size() - 1);
    if (answers[from].starts_with("failed: ")) {
      ADD_FAILURE() << when << ": " << answers[from];
    } else {
      EXPECT_EQ(answers[from], expected) << when;
    }
    from = to + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Places, BackKeyDuringLastUse, testing::ValuesIn(LAST_USES), TestName);

}  // namespace
}  // namespace curio
