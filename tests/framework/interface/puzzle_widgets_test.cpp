/*
 * Tries the difficulty toggle and the puzzle help beside a clock puzzle. What the puzzle is asked
 * to do can be read from the text on its dial, so Asked tells whether a press got through to it.
 * Stored reads the difficulty kept in the profile for the same step.
 */
#include "framework/core/game_modes.h"
#include "framework/interface/parlour_test.h"
#include "framework/interface/widgets/difficulty_toggle.h"

namespace curio {
namespace {

constexpr std::string_view STEP = "win_superpuzzle_clock";

class PuzzleWidgetsTest : public ParlourTest {
 protected:
  PuzzleWidgetsTest() { GoTo("mg_superpuzzle_clock"); }

  std::string Asked() { return Shown("txt_clock_dial"); }
  Difficulty Stored() { return profile().Progress().difficult.at(std::string(STEP)); }
};

TEST_F(PuzzleWidgetsTest, TheDifficultyFollowsPressesAndTheModeOnlyWhileShown) {
  auto& toggle = Find<DifficultyToggle>();
  toggle.Show(STEP, "obj_clock_shelf");
  game.Play("click obj_int_button_cd_button_casual");
  EXPECT_EQ(Asked(), "");
  game.Play("click obj_int_button_cd_button_hard\n expect prop spr_int_button_cd_hard_act alpha 1");
  EXPECT_EQ(Asked(), "difficulty of win_superpuzzle_clock;");

  toggle.Hide();
  // Hidden, the toggle lets this change of mode pass, and the Casual given to Show does not
  // replace the stored Hard. The same change sent again while it is shown does store Casual.
  world().game_modes.UpdateGameMode(GameMode::Casual);
  toggle.Show(STEP, "obj_clock_shelf", Difficulty::Casual);
  EXPECT_EQ(Stored(), Difficulty::Hard);
  world().game_modes.UpdateGameMode(GameMode::Casual);
  EXPECT_EQ(Stored(), Difficulty::Casual);
}

TEST_F(PuzzleWidgetsTest, TheHelpSkipsThePartInPlayOnceRecharged) {
  widgets().PuzzleHelpReload(0.5);
  widgets().PuzzleHelpShow("help_clock");
  EXPECT_EQ(game.Object("anm_int_puzzlehelp_skip_load")->frame, 1800);
  EXPECT_EQ(game.Object("grd_int_puzzlehelp_panel")->size, (Vec2{490, 210}));
  game.Play("wait 1.5");
  // The time is the share still to go: 0.1 went in 1.5 seconds, so the other 0.4 needs about 6,
  // and the wait of 7 below outlasts it.
  EXPECT_NEAR(widgets().PuzzleHelpGetTime(), 0.4, 0.01);
  game.Play("click obj_int_puzzlehelp_button_skip\n wait 7");
  EXPECT_EQ(Asked(), "");
  // The early press skipped nothing and opened a dialog instead; HideInt closes it and answers its
  // name.
  EXPECT_EQ(world().interface.HideInt(), "int_dialog");

  game.Play("expect prop spr_int_puzzlehelp_button_skip_active alpha 1\n click obj_int_puzzlehelp_button_skip");
  EXPECT_EQ(Asked(), "skipped 2;");
  EXPECT_TRUE(Step(STEP).skippuzzle_clk);

  game.Play("click obj_int_puzzlehelp_button_close\n wait 0.5\n expect prop obj_int_puzzlehelp visible 0");
  profile().gamemode = GameMode::Hardcore;
  widgets().PuzzleHelpShow("help_clock");
  game.Play("expect prop obj_int_puzzlehelp_button_skip visible 0");
}

}  // namespace
}  // namespace curio
