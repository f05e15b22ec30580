#include "levels/levelext/mg_ofcomputer/computer.h"

#include "framework/rules/cursors.h"
#include "framework/rules/steps.h"

namespace curio::levelext {
namespace {

constexpr double SIGN_FADE = 0.2;
constexpr double LAYOUT_CHANGE = 0.5;
constexpr double FOUND_HOLD = 0.3;
constexpr double PAUSE = 0.3;
constexpr double GLOW = 0.3;
constexpr double ENLARGED = 1.5;

}  // namespace

void Computer::SetUp() {
  board_ = {};
  for (int sign = 1; sign <= Signs::SIGNS; ++sign) {
    const ObjectRef glow = Piece("spr_ofcomputer_sing_", sign, "_focus");
    Sign(sign)
        .OnPress([this, sign] { ClkSign(sign); })
        .OnHover([this, glow] { Enter(glow); }, [this, glow] { Leave(glow); });
  }
  PlaceSigns(board_.state);
}

void Computer::Begin() {
  board_ = {};
  saved_.Save(board_);
}

// The card marks of every task so far, and the current card enlarged; the signs keep the layout that they have.
void Computer::Restore() {
  board_ = saved_.Load();
  for (int sign = 1; sign <= Signs::SIGNS; ++sign) Sign(sign).Input(true);
  for (int task = 1; task <= Signs::TASKS; ++task) {
    for (const int sign : Nth(board_.done, task)) {
      if (sign == 0) continue;
      Sign(sign).Input(false);
      Found(sign).Alpha(1);
      Mark(task, sign).Alpha(1);
    }
  }
  ShowCards();
}

// A solved puzzle is not laid out again.
void Computer::PreOpen() {
  const bool fresh = !world.steps.IsEventStart(win_step);
  MiniGame::PreOpen();
  if (!IsWon() && (fresh || variant_.lays_out_at_every_entry)) SignsAnim(board_.state);
}

void Computer::PlaceSigns(int task) const {
  for (int sign = 1; sign <= Signs::SIGNS; ++sign) Sign(sign).Pos(Signs::SpotOf(task, sign));
}

void Computer::ShowCards() const {
  const int current = board_.state;
  for (int card = 1; card <= Signs::TASKS; ++card) {
    const double x = current <= Signs::TASKS ? Signs::CardX(current, card) : Nth(Signs::CARD_BASE, card);
    Card(card).Scale(1).X(x);
  }
  if (current <= Signs::TASKS) Card(current).Scale(ENLARGED);
}

// The signs fade out and come back on the task's spots while the cards make room for its card.
void Computer::SignsAnim(int task) {
  Play(Sfx("common/audio/levelext/aud_sign_zoom"));
  if (task > Signs::TASKS) return Win();

  Play(Lock(true));
  for (int sign = 1; sign <= Signs::SIGNS; ++sign) {
    Found(sign).Alpha(0);
    Sign(sign).Animate(Property::Alpha, {{0, 1}, {SIGN_FADE, 0}}, [this, task, sign] {
      Sign(sign).Pos(Signs::SpotOf(task, sign)).Animate(Property::Alpha, {{0, 0}, {SIGN_FADE, 1}});
    });
  }
  for (int card = 1; card <= Signs::TASKS; ++card) {
    Card(card).Animate(Property::X, {{0, Card(card)->pos.x}, {LAYOUT_CHANGE, Signs::CardX(task, card)}});
  }
  if (task > 1) Card(task - 1).Animate(Property::Scale, {{0, ENLARGED}, {LAYOUT_CHANGE, 1}});
  Card(task).Animate(Property::Scale, {{0, 1}, {LAYOUT_CHANGE, ENLARGED}});
  Piece("tmr_ofcomputer_task").StartTimer(LAYOUT_CHANGE, [this, task] { LayoutChanged(task); });
}

void Computer::LayoutChanged(int task) const {
  Play(Lock(false));
  Card(task).Scale(ENLARGED);
  for (int sign = 1; sign <= Signs::SIGNS; ++sign) Sign(sign).Input(true);
  for (const int sign : Nth(board_.done, task)) {
    if (sign == 0) continue;
    Sign(sign).Input(false);
    Found(sign).Alpha(1);
  }
}

void Computer::ClkSign(int sign) {
  const int task = board_.state;
  // The pause after the last card holds the lock; a press that came through all the same has nothing to find.
  if (task > Signs::TASKS) return;
  Signs::PlaceOnCard(task, sign) == 0 ? WrongSign(task) : RightSign(task, sign);
}

// After a card's third sign the input stays free for a moment, but for the last card's: the win is next.
void Computer::RightSign(int task, int sign) {
  Play(Lock(true), Sfx("common/audio/levelext/aud_clk_element"));
  Piece("spr_ofcomputer_sing_", sign, "_focus").Alpha(0);
  Mark(task, sign).Animate(Property::Alpha, {{0, 0}, {FOUND_HOLD, 1}});
  Found(sign).Animate(Property::Alpha, {{0, 1}, {FOUND_HOLD, 1}}, [this, task, sign] {
    board_.Find(task, sign);
    saved_.Save(board_);
    const bool solved = board_.state > task;
    if (!solved || task < Signs::TASKS) Play(Lock(false));
    if (solved) {
      Piece("tmr_ofcomputer_anim").StartTimer(PAUSE, [this, next = task + 1] { SignsAnim(next); });
      return;
    }
    Sign(sign).Input(false);
    Found(sign).Alpha(1);
    Mark(task, sign).Alpha(1);
  });
}

// The layout stays, and earlier cards stay solved.
void Computer::WrongSign(int task) {
  Play(Locked(Sfx("common/audio/levelext/aud_attack")));
  for (int sign = 1; sign <= Signs::SIGNS; ++sign) {
    Sign(sign).Input(true);
    Found(sign).Alpha(0);
  }
  for (int place = 1; place <= Signs::PER_TASK; ++place) Mark(task, Signs::SignOf(task, place)).Alpha(0);
  board_.Forget(task);
  saved_.Save(board_);
}

void Computer::Enter(const ObjectRef& glow) const {
  world.cursors.SetDirectly(CURSOR_HAND);
  if (glow) glow.AnimateTo(Property::Alpha, 1, GLOW * (1 - glow->alpha));
}

void Computer::Leave(const ObjectRef& glow) const {
  world.cursors.SetDirectly(CURSOR_DEFAULT);
  if (glow) glow.AnimateTo(Property::Alpha, 0, GLOW * glow->alpha);
}

// Neither a reset nor a skip may leave a layout change or the pause before one to come after it.
void Computer::StopTimers() const {
  Piece("tmr_ofcomputer_task").Stop();
  Piece("tmr_ofcomputer_anim").Stop();
}

void Computer::Reset(std::string_view how) {
  StopTimers();
  board_ = {};
  PlaceSigns(board_.state);
  saved_.Save(board_);
  for (int sign = 1; sign <= Signs::SIGNS; ++sign) {
    Sign(sign).Input(true);
    Found(sign).Alpha(0);
  }
  for (int task = 1; task <= Signs::TASKS; ++task) {
    Card(task).Scale(1);
    for (int place = 1; place <= Signs::PER_TASK; ++place) Mark(task, Signs::SignOf(task, place)).Alpha(0);
  }
  if (IsFullReset(how)) return;
  SignsAnim(board_.state);
}

// Every card shows all its signs found; the board stays as it is.
void Computer::Skip(std::string_view) {
  StopTimers();
  for (int task = 1; task <= Signs::TASKS; ++task) {
    Card(task).Scale(1).X(Nth(Signs::CARD_BASE, task));
    for (int place = 1; place <= Signs::PER_TASK; ++place) Mark(task, Signs::SignOf(task, place)).Alpha(1);
  }
  Win();
}

void Computer::Win() { Play(Lock(false), HidePuzzle(), Finish(win_step), CountStoryWin(), LeaveFor("rm_xiaosstudy")); }

}  // namespace curio::levelext
