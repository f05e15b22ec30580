/*
 * Shows three rows of buttons and takes each press from ClkButton through BarrierPanel to
 * AfterPress, which saves the choice, goes on to the next stage or wins. The panel keeps the
 * choices, while places_ holds the shuffled positions. Only the panel is saved, so Restore brings
 * back the lit screens but not the order of the buttons.
 */
#include "levels/level2/mg_ofbarrier/barrier.h"

#include "framework/rules/cursors.h"
#include "platform/random.h"

namespace curio::level2 {
namespace {

using Row = BarrierPanel;

constexpr double SCREEN_FADE = 0.3;
constexpr double STAGE_PAUSE = 0.6;
constexpr double WIN_PAUSE = 0.3;

Action Fade(std::string object, double from, double to, Curve curve = Curve::Linear) {
  return Animate(std::move(object), Property::Alpha, Eased(curve, {{0, from}, {SCREEN_FADE, to}}));
}

}  // namespace

void Barrier::SetUp() {
  music += Ambience({"common/audio/level1/aud_spark_env"});
  InitMg();
}

// Shared by SetUp and Reset: clears the choices, shuffles from the standard places and darkens the
// screens. Reset then calls Begin to save the empty panel.
void Barrier::InitMg() {
  panel_ = {};
  places_ = BUTTON_PLACES;
  RandMg();
  for (int row = 1; row <= Row::ROWS; ++row) {
    for (int button = 1; button <= Row::BUTTONS; ++button) {
      const ObjectRef part = Button(row, button);
      part.Input(true).OnPress([this, row, button] { ClkButton(row, button); });
      world.cursors.ShowOver(part, CURSOR_HAND);
      Object(Screen(row, button)).Alpha(0);
    }
  }
}

// Each row goes on from where the one before left the places.
void Barrier::RandMg() {
  for (int row = 1; row <= Row::ROWS; ++row) {
    Shuffle(places_, [this] { return platform.random.Int(1, 2); });
    for (int button = 1; button <= Row::BUTTONS; ++button) Button(row, button).X(Nth(places_, button));
  }
}

void Barrier::Begin() {
  panel_ = {};
  saved_.Save(panel_);
  for (int lamp = 1; lamp <= panel_.stage; ++lamp) Piece("spr_ofbarrier_lamp_", lamp).Alpha(1);
  ShowTask();
}

void Barrier::Restore() {
  panel_ = saved_.Load();
  ShowTask();
  for (int row = 1; row <= Row::ROWS; ++row) {
    // A row without a choice answers 0 and lights nothing.
    if (const int button = panel_.ChoiceOf(row)) Object(Screen(row, button)).Alpha(1);
  }
}

void Barrier::Reset(std::string_view) {
  InitMg();
  Begin();
}

// The panel takes the choice at once, but it is judged only in AfterPress, when the button has
// come back up.
void Barrier::ClkButton(int row, int button) {
  const Press press = panel_.Choose(row, button);
  const std::string screen = Screen(row, button);
  // The screen is lit already, so it needs neither the sound nor a new fade from dark.
  if (press == Press::Again) {
    Object(screen).Alpha(1);
  } else {
    // A row shows one choice at most, so its other screens go dark at once.
    for (int other = 1; other <= Row::BUTTONS; ++other) {
      if (other != button) Object(Screen(row, other)).Alpha(0);
    }
    Play(Sfx("common/audio/level2/aud_lamp_smal"), Meanwhile(Fade(screen, 0, 1, Curve::EaseInOut)));
  }
  // The button shrinks to 98 percent and is back at full size after 0.55 seconds; the input stays
  // locked until then.
  const Keys press_down = Eased(Curve::EaseInOut, {{0, 1}, {0.3, 0.98}, {0.55, 1}});
  Play(Lock(true), Sfx("common/audio/level1/aud_clk_button2"),
       Animate(Own("spr_ofbarrier_part_", row, "_", button), Property::Scale, press_down), [this] { AfterPress(); });
}

void Barrier::AfterPress() {
  if (!panel_.IsAllFound()) {
    Play(Lock(false));
    return saved_.Save(panel_);
  }
  if (panel_.IsLastStage()) return Play(Lock(true), Wait(WIN_PAUSE), [this] { WinEnd(); });

  // Only the finished stage's buttons are lit now, and its task shares their number.
  Play(Lock(true), Sfx("common/audio/aud_mg_stage"));
  for (int row = 1; row <= Row::ROWS; ++row) {
    for (int button = 1; button <= Row::BUTTONS; ++button) {
      const std::string screen = Screen(row, button);
      // A screen lit by the last press is no longer at zero here, as its fade takes 0.3 seconds
      // and the press 0.55.
      if (Object(screen)->alpha <= 0) continue;
      Play(Meanwhile(Fade(screen, 1, 0)), Meanwhile(Fade(Task(button), 1, 0)));
    }
  }
  // The stage number is raised only in NextStage, hence the + 1. The pause of 0.6 seconds outlasts
  // the fades of 0.3, so the buttons change places only once the old screens are dark.
  Play(Meanwhile(Fade(Task(panel_.stage + 1), 0, 1)), Wait(STAGE_PAUSE), [this] { NextStage(); });
}

void Barrier::NextStage() {
  Play(Lock(false));
  panel_.NextStage();
  saved_.Save(panel_);
  RandMg();
}

// The last choices are not saved: the step is done.
void Barrier::WinEnd() {
  Play(Lock(false), HidePuzzle(), Finish(win_step), CountStoryWin(), LeaveFor("rm_settlementgate"));
}

void Barrier::ShowTask() const {
  for (int stage = 1; stage <= Row::STAGES; ++stage) Object(Task(stage)).Alpha(stage == panel_.stage);
}

}  // namespace curio::level2
