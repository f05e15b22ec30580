/*
 * Runs a colouring puzzle: the player picks a colour with a button and paints the cells on the
 * right until they match the mirrored model on the left. Rules and progress live in painting_, and
 * the methods here turn presses into changes to it, save it after each change and redraw what it
 * affects. PreOpen loads it before anything is drawn. A press on a cell ends in CheckWin, which
 * either does nothing, moves to the next picture through a fade, or leads to Win, where the step
 * is finished and the player leaves.
 */
#include "levels/level2/mg_screen/screen_painting.h"

#include "framework/core/reactions.h"
#include "framework/rules/cursors.h"
#include "platform/format.h"
#include "platform/pointer.h"
#include "platform/scene.h"

namespace curio::level2 {
namespace {

constexpr double STEP = 39;
constexpr Vec2 MODEL_ORIGIN{125, 146};
constexpr Vec2 SCREEN_ORIGIN{552, 146};
constexpr Rect CELL_AREA{-19, -19, 38, 38};
constexpr std::string_view CELL_PICTURES = "assets/levels/level2/mg_screen/layers/obj_";
constexpr double CHANGE_FADE = 0.5;

// Colour 3 gives the path ending in obj_3. Colour 0 means an unpainted cell, which has no file of
// its own and gets an empty name.
std::string PictureOf(int colour) { return colour == 0 ? std::string() : Cat(CELL_PICTURES, colour); }

// The first fade runs beside the second, and the sequence waits on the second alone. Both use the
// same keys, so they end together.
Action FadeBoth(std::string first, std::string second, double from, double to) {
  const Keys keys{{0, from}, {CHANGE_FADE, to}};
  return Sequence(Meanwhile(Animate(std::move(first), Property::Alpha, keys)),
                  Animate(std::move(second), Property::Alpha, keys));
}

}  // namespace

void ScreenPainting::SetUp() {
  for (int colour = 1; colour <= Painting::COLOURS; ++colour) {
    Piece("obj_screen_button_", colour).OnPress([this, colour] { ClickButton(colour); });
  }
  // The handler asks IsWon itself, so a call that comes before the win leaves the gate in place.
  world.reactions.AddSubscriber(
      win_step,
      [this] {
        if (IsWon()) Delete(variant_.gate);
      },
      name);
}

// The load must come first, because LogicInit and Update read painting_. CheckWin also takes up a
// painting that was saved complete while the change of picture had not yet happened.
void ScreenPainting::PreOpen() {
  MiniGame::PreOpen();
  painting_ = saved_.Load();
  LogicInit();
  Update();
  // A won screen only says so again.
  if (!IsWon()) CheckWin();
}

// A story screen that is already won shows its end state at once and leads out again, without the
// win's sound or a second count. A replay stays playable.
void ScreenPainting::Open() {
  MiniGame::Open();
  if (!IsWon() || IsReplay()) return;
  Play(Transparent(Own("obj_screen_items"), Own("obj_screen_tasks")),
       Opaque(Own("spr_screen_finish"), Own("obj_screen_big_lamps")), OpenTheDoor(), LeaveTheScreen());
}

// Update only turns a light on and never one off, so the lights must be cleared here.
void ScreenPainting::Reset(std::string_view) {
  for (int colour = 1; colour <= Painting::COLOURS; ++colour) Light(colour).Alpha(0);
  Piece("obj_screen_items").Input(false);
  painting_ = {};
  saved_.Save(painting_);
  Update();
}

// The painting stays as it is, since the win is recorded by win_step and not by the pictures.
void ScreenPainting::Skip(std::string_view) {
  Play(Transparent(Own("obj_screen_items"), Own("obj_screen_tasks")));
  Win();
}

// The cells exist in the scene file; here they take their places and handlers.
void ScreenPainting::LogicInit() {
  // Cells take input only while a colour is in hand.
  Piece("obj_screen_items").Input(painting_.HasColour());
  for (const Cell cell : Painting::AllCells()) {
    const std::string model = Own("spr_screen_task_", cell.row, "_", cell.column);
    // Columns run from right to left here and from left to right on the player's side: column 0
    // stands at x = 125 + 9 * 39 = 476 in the model and at 552 on the screen.
    scene.Create(Kind::Sprite, model, Own("obj_screen_tasks"))
        .Pos(MODEL_ORIGIN.x + (9 - cell.column) * STEP, MODEL_ORIGIN.y + cell.row * STEP);
    const std::string mine = Own("spr_screen_item_", cell.row, "_", cell.column);
    scene.Create(Kind::Sprite, mine, Own("obj_screen_items"))
        .Pos(SCREEN_ORIGIN.x + cell.column * STEP, SCREEN_ORIGIN.y + cell.row * STEP)
        .InputRect(CELL_AREA)
        .OnHover([this, cell] { Enter(cell); }, [this, cell] { Leave(cell); })
        .OnPress([this, cell] { Click(cell); });
  }
}

void ScreenPainting::Update() const {
  for (int colour = 1; colour <= Painting::COLOURS; ++colour) {
    if (colour == painting_.current_button) Light(colour).Alpha(1);
  }
  for (const Cell cell : Painting::AllCells()) {
    ShowColour(ModelCell(cell), painting_.WantedColour(cell));
    ShowColour(PlayerCell(cell), painting_.ColourOf(cell));
  }
}

// The old light goes out before the new one is set. When the same button is pressed twice both are
// one light, and it ends as HasColour says.
void ScreenPainting::ClickButton(int colour) {
  const int before = painting_.current_button;
  painting_.ChooseColour(colour);
  saved_.Save(painting_);
  if (before != 0) Light(before).Alpha(0);
  Light(colour).Alpha(painting_.HasColour());
  Piece("obj_screen_items").Input(painting_.HasColour());
  Play(Sfx("common/audio/level3/aud_clk_chip4"));
}

// Only a preview of the colour in hand: painting_ is not changed, and Leave puts the painted
// colour back. An empty pressed_at_ equals no position, so the preview then shows.
void ScreenPainting::Enter(Cell cell) const {
  world.cursors.SetCursor(CURSOR_HAND);
  if (pressed_at_ == platform.pointer.Pos()) return;
  ShowColour(PlayerCell(cell), painting_.current_button);
}

void ScreenPainting::Leave(Cell cell) {
  world.cursors.SetCursor(CURSOR_DEFAULT);
  if (pressed_at_ != platform.pointer.Pos()) pressed_at_.reset();
  ShowColour(PlayerCell(cell), painting_.ColourOf(cell));
}

// Saving comes before CheckWin, so the last stroke is kept even if the game is left during the
// fade.
void ScreenPainting::Click(Cell cell) {
  pressed_at_ = platform.pointer.Pos();
  painting_.Paint(cell);
  saved_.Save(painting_);
  ShowColour(PlayerCell(cell), painting_.ColourOf(cell));
  Play(Sfx("common/audio/level2/aud_clk_chip6"));
  CheckWin();
}

// IsFinished is asked before IsComplete, so the end of the last picture is not taken for one more
// change. The lock set here is lifted at the end of NextPicture, or in Win.
void ScreenPainting::CheckWin() {
  const std::string tasks = Own("obj_screen_tasks");
  const std::string items = Own("obj_screen_items");
  if (painting_.IsFinished()) return Play(Transparent(tasks, items), [this] { Win(); });
  if (!painting_.IsComplete()) return;
  Play(Lock(true), Sfx("common/audio/level2/aud_change_picture"), FadeBoth(tasks, items, 1, 0),
       [this] { NextPicture(); });
}

// Runs while both sides are faded out, so the new colours are not seen jumping into place.
void ScreenPainting::NextPicture() {
  painting_.NextPicture();
  saved_.Save(painting_);
  Update();
  const std::string tasks = Own("obj_screen_tasks");
  const std::string items = Own("obj_screen_items");
  if (painting_.IsFinished()) return Play(Transparent(tasks, items), [this] { Win(); });
  Play(FadeBoth(tasks, items, 0, 1), Lock(false));
}

void ScreenPainting::Win() {
  const Keys lights_up{{0, 0}, {0.2, 0.8}, {0.4, 0.5}, {1.0, 1}};
  const Keys words_up{{0, 0}, {0.2, 0.5}, {0.4, 0.8}, {1.0, 1}};
  Action lights;
  for (int colour = 1; colour <= Painting::COLOURS; ++colour) {
    lights += Meanwhile(Animate(Own("spr_screen_button_light_", colour), Property::Alpha, lights_up));
  }
  // The finish picture's animation is the one without Meanwhile, so it holds back the unlocking
  // and the finished step until the lights are up. The step is finished before the player is sent
  // away.
  Play(Lock(true), Sfx(variant_.win_sound), lights,
       Meanwhile(Animate(Own("obj_screen_big_lamps"), Property::Alpha, lights_up)),
       Meanwhile(Animate(Own("txt_screen_dooropen_1"), Property::Alpha, words_up)),
       Meanwhile(Animate(Own("txt_screen_dooropen"), Property::Alpha, words_up)),
       Animate(Own("spr_screen_finish"), Property::Alpha, lights_up), Lock(false), HidePuzzle(), Finish(win_step),
       CountStoryWin(), OpenTheDoor(), LeaveTheScreen());
}

// The two words go on flickering until the player has left.
Action ScreenPainting::OpenTheDoor() const {
  // Starts and ends at 1, so the loop has no jump and follows smoothly on the words' rise in Win.
  const Keys flicker{{0, 1}, {0.2, 0.6}, {0.4, 0.8}, {1.0, 1}};
  return Sequence(Meanwhile(Animate(Own("txt_screen_dooropen_1"), Property::Alpha, flicker, {.loop = true})),
                  Meanwhile(Animate(Own("txt_screen_dooropen"), Property::Alpha, flicker, {.loop = true})));
}

Action ScreenPainting::LeaveTheScreen() const {
  if (IsReplay()) return BackToReplaySelector();
  return Sequence(ObjectiveDone(variant_.objective), GoTo("rm_hidingplace"));
}

void ScreenPainting::ShowColour(const ObjectRef& cell, int colour) const { cell.Resource(PictureOf(colour)); }

}  // namespace curio::level2
