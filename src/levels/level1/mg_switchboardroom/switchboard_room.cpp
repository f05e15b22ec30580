/*
 * Shows the switchboard and turns clicks into moves on it. A click changes board_ at once, the
 * knobs and lamps follow, and when they have stopped the board is checked, which leads to an
 * unlocked board, the next picture or the win. ShowBoard sets all pictures from board_ without
 * animation, for set-up, loading and reset.
 */
#include "levels/level1/mg_switchboardroom/switchboard_room.h"

#include "framework/rules/cursors.h"

namespace curio::level1 {
namespace {

constexpr double MOVE_SECONDS = 0.4;
constexpr double PICTURE_FADE = 0.3;

double KnobAngle(bool on) { return on ? -1.71 : 0; }

}  // namespace

void SwitchboardRoom::SetUp() {
  music += Ambience({"common/audio/level1/aud_spark_env"});
  for (const Cell cell : Switchboard::AllCells()) {
    const ObjectRef button = Piece("obj_switchboardroom_button_", cell.row, "_", cell.column);
    button.OnPress([this, cell] { ClkButton(cell); });
    world.cursors.ShowOver(button, CURSOR_HAND);
  }
  ShowBoard();
}

void SwitchboardRoom::Restore() {
  board_ = saved_.Load();
  ShowBoard();
}

void SwitchboardRoom::Open() {
  MiniGame::Open();
  Play(Tutor("tutorial_page_16"));
}

void SwitchboardRoom::Reset(std::string_view) {
  // Only the current level goes dark; levels already completed stay completed.
  board_.SwitchAllOff();
  saved_.Save(board_);
  ShowBoard();
}

void SwitchboardRoom::ClkButton(Cell pressed) {
  // Press has to come first, as TurnSwitch reads the new state of each flipped switch from the
  // board.
  for (const Cell cell : board_.Press(pressed)) TurnSwitch(cell, MOVE_SECONDS);
  // The timer lasts as long as the knobs turn, so the check and the unlocking wait for them.
  Play(Lock(true), Sfx("common/audio/level1/aud_clk_switch"), RunTimer(Own("tmr_switchboardroom_anim"), MOVE_SECONDS),
       [this] { WinButtonCheck(); });
}

void SwitchboardRoom::WinButtonCheck() {
  if (board_.MatchesPicture() && board_.IsLastLevel()) return Win();
  saved_.Save(board_);
  // The lock set by ClkButton is released here only if the picture does not match yet.
  board_.MatchesPicture() ? ChangeLevel() : Play(Lock(false));
}

void SwitchboardRoom::ChangeLevel() {
  // Named before the level goes up, so the lamp that fades in belongs to the level just finished:
  // after level 1 it is number 1, while board_.level becomes 2.
  const std::string indicator = Own("spr_switchboardroom_level_", board_.level);
  const std::string picture = Own("obj_switchboardroom_pictures");
  const auto turn_to_next_picture = [this] {
    ++board_.level;
    for (const Cell cell : Switchboard::AllCells()) {
      TurnSwitch(cell, PICTURE_FADE);
      PictureCell(cell).AnimateTo(Property::Alpha, board_.IsWanted(cell), PICTURE_FADE);
    }
  };
  Play(Locked(Sfx("common/audio/level1/aud_win_mg_part"), Meanwhile(FadeIn(indicator, PICTURE_FADE)),
              FadeOut(picture, PICTURE_FADE), turn_to_next_picture, FadeIn(picture, PICTURE_FADE)),
       [this] { saved_.Save(board_); });
}

void SwitchboardRoom::Win() {
  Play(WinSound(), Lock(false), HidePuzzle(), CountStoryWin(), Finish(win_step), LeaveFor("rm_street"));
}

void SwitchboardRoom::ShowBoard() const {
  for (const Cell cell : Switchboard::AllCells()) {
    Knob(cell).Angle(KnobAngle(board_.IsOn(cell)));
    Lamp(cell).Alpha(board_.IsOn(cell));
    PictureCell(cell).Alpha(board_.IsWanted(cell));
  }
  for (int completed = 1; completed <= Switchboard::LEVELS; ++completed) {
    // Only the latest completed level is marked: none at level 1, number 2 at level 3.
    Piece("spr_switchboardroom_level_", completed).Alpha(completed == board_.level - 1);
  }
}

void SwitchboardRoom::TurnSwitch(Cell cell, double seconds) const {
  Knob(cell).AnimateTo(Property::Angle, KnobAngle(board_.IsOn(cell)), seconds);
  Lamp(cell).AnimateTo(Property::Alpha, board_.IsOn(cell), seconds);
}

ObjectRef SwitchboardRoom::Knob(Cell cell) const {
  return Piece("spr_switchboardroom_button_", cell.row, "_", cell.column);
}

ObjectRef SwitchboardRoom::Lamp(Cell cell) const {
  return Piece("spr_switchboardroom_button_", cell.row, "_", cell.column, "_add");
}

ObjectRef SwitchboardRoom::PictureCell(Cell cell) const {
  return Piece("spr_switchboardroom_picture_", cell.row, "_", cell.column);
}

}  // namespace curio::level1
