/*
 * Runs the fight's three stages, from the intro to the final kick. On opening, LoadFight reads the
 * saved board and picks the way on: StageStart, StageChange or WinSequence. A right click is
 * stored in the board and may end the stage; a wrong one clears the stage and goes through
 * LoadFight again. Much of the work sits in Play sequences, whose closing function runs after the
 * steps before it, so the board may change later than the call suggests. The flags of variant_
 * choose between the ways of running the fight.
 */
#include "levels/level3/mg_fightwithvillain/villain_fight.h"

#include "framework/core/navigation.h"
#include "framework/rules/control_feedback.h"
#include "framework/rules/cursors.h"
#include "framework/rules/steps.h"
#include "platform/random.h"

namespace curio::level3 {
namespace {

using Board = FightBoard;

// Twice the fade, so a new stage is fully visible for 0.3 seconds before its circles begin to
// turn.
constexpr double PAUSE = 0.6;
constexpr double FADE = 0.3;
// About two pi, so a circle ends its turn where it began.
constexpr double TURN = 6.28;  // one turn, as the circles count it
constexpr int SHORTEST_TURN = 20;
constexpr int LONGEST_TURN = 22;

constexpr const char* WORKSHOP = "common/audio/level3/aud_workshop_3_env";
constexpr const char* FIGHT_MUSIC = "common/audio/aud_mg_fight_mus";

}  // namespace

// The handlers know just the element's number and take the stage from board_ when they run. That
// is why LogicInit must leave input on for the round in play alone.
void VillainFight::SetUp() {
  music += Sequence(Loop(WORKSHOP), FightMusic());
  for (int stage = 1; stage <= Board::STAGES; ++stage) {
    for (int element = 1; element <= Board::ELEMENTS; ++element) {
      Object(Element(stage, element))
          .OnPress([this, element] { Click(element); })
          .OnHover([this, element] { Enter(element); }, [this, element] { Leave(element); });
    }
  }
}

// Also a replay's record that still holds a won run: a new run starts from the defaults.
void VillainFight::Begin() { saved_.Save({}); }

void VillainFight::Restore() {
  if (saved_.SawIntro()) ShowFight();
}

void VillainFight::PreOpen() {
  MiniGame::PreOpen();
  if (!variant_.intro_every_run) return LoadFight();
  // Asked before LoadFight, which may already write to the step's fields. A run that is merely
  // resumed keeps its flag and goes straight to the fight.
  const bool new_run = !world.steps.IsEventStart(win_step);
  LoadFight();
  if (new_run) saved_.SetSawIntro(false);
  saved_.SawIntro() ? ShowFight() : PlayIntro();
}

void VillainFight::PreClose() {
  MiniGame::PreClose();
  if (!saved_.SawIntro()) StopIntro();
}

void VillainFight::Close() {
  MiniGame::Close();
  Play(StopLoop(WORKSHOP, 1), StopLoop(FIGHT_MUSIC, 1));
}

// The board alone decides where the fight goes on, so changes have to be saved before this is
// called.
void VillainFight::LoadFight() {
  board_ = saved_.Load();
  if (!variant_.intro_every_run && !saved_.SawIntro()) PlayIntro();
  // The saved stage has no upper limit when read, and IsStageDone uses it as an index: a stored 5
  // becomes 3 first.
  board_.stage = std::min(board_.stage, Board::STAGES);
  if (!board_.IsStageDone()) {
    StageStart();
  } else if (!board_.is_win) {
    // For example, stage 1 was completed and saved, but the fight was left before StageChange
    // raised the stage number.
    StageChange();
  } else {
    WinSequence();
  }
  LogicInit();
}

// The stage start that comes with it unlocks long before the intro ends; the game shows only at its end.
void VillainFight::PlayIntro() {
  Play(Lock(true), Sfx("common/audio/level3/aud_villain_takes_knife"), Transparent(Anim("pers_all")),
       Opaque(Anim("pers_get_knive")), Clip(Anim("pers_get_knive"), "pers_get_knive"),
       Transparent(Anim("pers_get_knive")), Opaque(Anim("pers_zoom")), Clip(Anim("pers_zoom"), "pers_zoom"),
       Lock(false), [this] {
         // Set at the very end, so PreClose can tell from it that the intro is still unfinished.
         saved_.SetSawIntro(true);
         ShowFight();
       });
}

// An intro that is left before its end does not play on out of sight: it is seen again, from its start, next time.
void VillainFight::StopIntro() const {
  for (const char* part : {"pers_get_knive", "pers_zoom"}) Object(Anim(part)).Stop().Alpha(0);
  Object(Anim("pers_all")).Alpha(1);
}

// Called after the intro and also without it, so it sets every figure itself and relies on no
// earlier state.
void VillainFight::ShowFight() const {
  Play(Transparent(Anim("pers_all"), Anim("pers_get_knive"), Anim("pers_zoom")), Opaque(Anim("pers_knive_off")),
       Enable(Own("obj_fightwithvillain_circles"), Own("obj_fightwithvillain_rounds")),
       Visible(Own("obj_fightwithvillain_circles"), Own("obj_fightwithvillain_rounds")));
}

// Draws the whole board from board_. In stage 2, round 1 is visible without input, round 2 is in
// play and round 3 is hidden. In each round a found element shows its mark in place of its sprite.
void VillainFight::LogicInit() const {
  for (int stage = 1; stage <= Board::STAGES; ++stage) {
    Object(Round(stage)).Alpha(0).Input(false).Active(false);
    for (int element = 1; element <= Board::ELEMENTS; ++element) {
      const ObjectRef sprite = Object(Element(stage, element)).Alpha(0).Input(false);
      const ObjectRef mark = Object(Mark(stage, element)).Alpha(0);
      const bool found = Nth(Nth(board_.state, stage), element);
      found ? mark.Alpha(1) : sprite.Alpha(1).Input(true);
    }
  }
  Object(Round(board_.stage)).Alpha(1).Input(true).Active(true);
  // Has to follow the loop above, which hides all the rounds.
  for (int stage = 1; stage < board_.stage; ++stage) Object(Round(stage)).Alpha(1).Input(false);
}

void VillainFight::StageStart() {
  Play(
      Lock(true), Sfx("common/audio/aud_mg_start"),
      Meanwhile(Animate(Round(board_.stage), Property::Alpha, Eased(Curve::EaseInOut, {{0, 0}, {FADE, 1}}))),
      Wait(PAUSE),
      [this] {
        // The circles of stage 1 stand still; turning begins with stage 2.
        if (board_.stage > 1) RotateCircle();
      },
      Lock(false));
}

// One period for both circles, drawn anew for every turn.
void VillainFight::RotateCircle() {
  const double seconds = platform.random.Int(SHORTEST_TURN, LONGEST_TURN);
  const Playback looped{.loop = true};
  Object(Circle(board_.stage, 1)).Animate(Property::Angle, {{0, 0}, {seconds, -TURN}}, looped);
  Object(Circle(board_.stage, 2)).Animate(Property::Angle, {{0, 0}, {seconds, TURN}}, looped);
  // The timer fires after one full turn, when both circles are back at their starting angle, so
  // the new speed sets in without a jump.
  Piece("tmr_fightwithvillain_swap").StartTimer(seconds, [this] { RotateCircle(); });
}

void VillainFight::Click(int element) {
  const int stage = board_.stage;
  bool over = false;
  for (int other = 1; other <= Board::ELEMENTS && !over; ++other) {
    // Any element of the other circle will do, the numbers need not match: element 3 over element
    // 1 counts.
    over = world.navigation.ApplyObj(Area(stage, 1, other), Area(stage, 2, element));
  }
  if (!over) return AnimationWrong(element);

  // Switched off before the fade, so a second click cannot start the same find again.
  Object(Element(stage, element)).Input(false);
  Play(Sfx("common/audio/level3/aud_clk_element_correct"),
       Meanwhile(Animate(Mark(stage, element), Property::Alpha, {{0, 0}, {FADE, 1}})),
       Animate(Element(stage, element), Property::Alpha, {{0, 1}, {FADE, 0}}), [this, element] {
         // The find counts once the fade is over and is saved before the next stage or the win
         // begins.
         board_.Find(element);
         saved_.Save(board_);
         if (!board_.IsStageDone()) return Play(Lock(false));
         board_.IsLastStage() ? WinSequence() : StageChange();
       });
}

// With three elements found in stage 2, one wrong click takes all three away, while stage 1 stays
// won.
void VillainFight::AnimationWrong(int element) {
  Play(
      Lock(true), Sfx("common/audio/level3/aud_clk_element_incorrect"),
      Meanwhile(Animate(Element(board_.stage, element), Property::Scale, {{0, 1}, {0.3, 1.1}, {0.6, 1}}), Lock(false)));
  ResetPart();
}

void VillainFight::ResetPart() {
  board_.ClearStage();
  saved_.Save(board_);
  LoadFight();
}

void VillainFight::StageChange() {
  const int stage = board_.stage;
  Play(Lock(true), Sfx("common/audio/aud_mg_stage"), InputOff(Round(stage)),
       Meanwhile(Animate(Round(stage + 1), Property::Alpha, {{0, 0}, {FADE, 1}})),
       StopAnimating(Circle(stage, 1), Property::Angle), StopAnimating(Circle(stage, 2), Property::Angle), Wait(PAUSE),
       [this] {
         // Raised after the pause, since the steps before it still address the old circles. The
         // save must come next, because LoadFight reads the board back from the fields.
         ++board_.stage;
         saved_.Save(board_);
         if (variant_.intro_every_run) return LoadFight();
         LogicInit();
         StageStart();
       });
}

void VillainFight::WinSequence() {
  // Saved before the pause: if the last stage is complete and the fight is left now, LoadFight
  // comes back to the win.
  board_.is_win = true;
  saved_.Save(board_);
  Play(Lock(true), Wait(PAUSE), [this] { Win(); });
}

void VillainFight::Win() {
  const Action hidden = variant_.keeps_first_anims
                            ? Transparent(Own("obj_fightwithvillain_anims_2"), Anim("pers_knive_off"))
                            : Transparent(Own("obj_fightwithvillain_anims_1"), Own("obj_fightwithvillain_anims_2"));
  // The lock is released after the kick, and the step is finished before the room is left.
  Play(Sfx("common/audio/level3/aud_hit_villain"), hidden,
       Transparent(Own("obj_fightwithvillain_circles"), Own("obj_fightwithvillain_rounds")),
       InputOff(Own("obj_fightwithvillain_circles"), Own("obj_fightwithvillain_rounds")), Opaque(Anim("anm_kick")),
       Clip(Anim("anm_kick"), "anm_kick"), Lock(false), HidePuzzle(), Finish(win_step), CountStoryWin(),
       LeaveFor("rm_xiaosnewroom"));
}

// The lock keeps the way out shut while the kick plays.
void VillainFight::Skip(std::string_view) {
  // This way also saves the win and pauses first; the other goes straight to the kick.
  if (variant_.skip_waits) return WinSequence();
  Play(Lock(true));
  Win();
}

void VillainFight::Reset(std::string_view) {
  if (!variant_.reset_clears_all) return ResetPart();
  // Clears the board but not the intro's flag, so the fight restarts at stage 1 without forgetting
  // that the intro was seen.
  saved_.Clear();
  LoadFight();
}

void VillainFight::Enter(int element) const {
  world.cursors.SetCursor(CURSOR_HAND);
  FadeFocusIn(Object(Cat(Element(board_.stage, element), "_add")));
}

void VillainFight::Leave(int element) const {
  world.cursors.SetCursor(CURSOR_DEFAULT);
  FadeFocusOut(Object(Cat(Element(board_.stage, element), "_add")));
}

}  // namespace curio::level3
