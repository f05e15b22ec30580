/*
 * Runs the fight as a loop of timers and played sequences around one Duel value, which is saved at
 * each change except the winning shot. On level 1 StartMoveLine sends a line in, and
 * RecursiveSearch polls for its arrival and ends in NextStageAttack or MissLine. On level 2
 * MoveTarget keeps calling itself through the timer, while ClkShot judges the presses. Both levels
 * use the same timer, so Halt can stop either. PreOpen starts the loop of the level in play,
 * PreClose halts it, and a miss goes through Reset, which starts that level again.
 */
#include "levels/level2/mg_bossfight/boss_fight.h"

#include "framework/core/navigation.h"
#include "framework/core/reactions.h"
#include "framework/core/room_switcher.h"
#include "framework/rules/achievements.h"
#include "framework/rules/cursors.h"
#include "framework/rules/hints.h"
#include "framework/rules/steps.h"
#include "levels/level2/glade_way_on.h"
#include "platform/random.h"

namespace curio::level2 {
namespace {

constexpr std::string_view STUN_STICK = "inv_stunstick";
constexpr double FIRST_LINE_DELAY = 0.3;
constexpr double CHECK_EVERY = 0.1;
// Serves both as the length of one move and as the timer's delay, so that each step begins where
// the last one ends.
constexpr double TARGET_STEP = 0.2;
constexpr double TURN_SECONDS = 0.3;
constexpr double GAUGE_SECONDS = 0.2;
// The largest random move in one step, across and down, in either direction.
constexpr Vec2 TARGET_JITTER{60, 50};

constexpr const char* SPIDER = "common/audio/level2/aud_spider_env";
constexpr const char* FIGHT_MUSIC = "common/audio/aud_mg_fight_mus";

}  // namespace

void BossFight::SetUp() {
  music += Sequence(Loop(SPIDER), FightMusic());
  for (int direction = 1; direction <= Duel::SIDES; ++direction) {
    const ObjectRef button = Piece("obj_bossfight_interface_1_", direction);
    button.OnPress([this, direction] { ClkRotate(direction); });
    world.cursors.HintOver(button, CURSOR_HAND);
  }
  Piece("obj_bossfight_interface_2_clk").OnPress([this] { ClkShot(); });
  // The replay stops here: it has no stick to use, no hint for it and no way on to open in the
  // glade after the win.
  if (!variant_.needs_stun_stick) return;

  Piece("obj_bossfight_use_stunstick").OnPress([this] { ClkUseStunstick(); });
  Expose(Cat(name, ".use_stunstick"), [this] { UseStunstick(); });
  world.hints.Set("use_stunstick", {.type = HintType::Use,
                                    .inv_obj = std::string(STUN_STICK),
                                    .use_place = "obj_bossfight_use_stunstick",
                                    .room = name});
  ReactsToUse(
      "use_stunstick", [this] { Play(TakeAway(std::string(STUN_STICK))); }, [this] { PrepareFight(); });
  world.reactions.AddSubscriber(
      win_step,
      [this] {
        if (IsWon()) Play(GladeWayOn());
      },
      name);
}

void BossFight::Begin() {
  duel_ = {};
  SaveDuel();
}

void BossFight::Restore() {
  duel_ = saved_.Load();
  current_dir_ = 1;
  // ResumeAfterLoad may lower the stage, so the result is saved again before the gauge is drawn
  // from it.
  if (duel_.level == 1) {
    duel_.ResumeAfterLoad();
    SaveDuel();
    return ShowGauge();
  }
  // Level 2 is put up directly, without the fades of ChangeLvl, and only the mark in play is
  // shown.
  Piece("obj_bossfight_interface_1").Visible(false).Input(false).Active(false);
  Piece("obj_bossfight_interface_2").Alpha(1).Input(true);
  Object(Mark(duel_.shot)).Alpha(1);
}

bool BossFight::IsReady() const { return !variant_.needs_stun_stick || world.steps.IsEventDone("use_stunstick"); }

// Starts the loop of the level in play on entry. In the story, before the stick has been used, it
// starts nothing; UseStunstick then sets off the first line itself.
void BossFight::PreOpen() {
  MiniGame::PreOpen();
  if (!variant_.needs_stun_stick) PrepareFight();
  if (!IsReady() || IsWon()) return;
  duel_.level == 1 ? StartLineLater() : MoveTarget();
}

void BossFight::Open() {
  // Until the stick has been used the base class does not open the puzzle; UseStunstick plays
  // ShowPuzzle in its own time.
  if (IsReady()) MiniGame::Open();
}

// Nothing of the fight goes on while the player is away.
void BossFight::PreClose() {
  MiniGame::PreClose();
  Halt();
}

void BossFight::Close() {
  MiniGame::Close();
  Play(StopLoop(SPIDER, 1), StopLoop(FIGHT_MUSIC, 1));
}

void BossFight::Halt() {
  // A line still waiting in StartLineLater holds an older number and will not start. Stopping the
  // timer ends the polling of level 1 as well as the steps of level 2.
  ++line_start_;
  Timer().Stop();
  Line().StopAnimation(Property::X).StopAnimation(Property::Y);
  Target().StopAnimation(Property::Pos);
}

// The stun stick

void BossFight::UseStunstick() {
  // Two things are needed: the stick dropped on its place, and see_attack_arachnid already done.
  // Otherwise nothing is played and the step stays open.
  if (!world.navigation.ApplyObj(STUN_STICK, "obj_bossfight_use_stunstick", DropPlace::OnLocation) ||
      !world.steps.IsEventDone("see_attack_arachnid")) {
    return;
  }
  Play(Raise("use_stunstick_inv"), Lock(true), Sfx("common/audio/level2/aud_use_stunstick_grimglade"),
       Meanwhile(FadeIn("obj_bossfight_interface_1")), Clip("anm_bossfight_use_shoker", "arm"), Lock(false),
       MarkDone("use_stunstick"), Raise("use_stunstick_loc"), [this] {
         // The back key frees the input while the spider is stunned, and the options' credits may take the player
         // away meanwhile. The fight then begins on the return, as at every entry.
         if (world.room.GetCurrent() != name) return;
         world.achievements.PassingMgStart("");
         Play(ShowPuzzle());
         StartLineLater();
       });
}

// A press on the place without the stick: the spider lunges while the input is locked, then its
// resting picture returns and the hint line is spoken.
void BossFight::ClkUseStunstick() {
  Play(Lock(true), Visible(Anim("spider_xx")), Invisible(Anim("spider")), Sfx("common/audio/level2/aud_spider_attack"),
       Clip(Anim("spider_xx"), "spider_agr_xx"), Lock(false), Invisible(Anim("spider_xx")), Visible(Anim("spider")),
       Say("bbt_bossfight_use_stunstick"));
}

// Puts the room in the state that follows the use of the stick: the place to drop it is gone and
// the first panel takes input. The replay comes here from PreOpen.
void BossFight::PrepareFight() const {
  Delete(Own("obj_bossfight_use_stunstick"), Own("anm_bossfight_use_shoker"));
  Piece("obj_bossfight_interface").Input(true);
  Object(Anim("static")).Visible(true);
  Piece("obj_bossfight_interface_1").Alpha(1);
}

// Level 1: the lines

void BossFight::ClkRotate(int direction) {
  const ObjectRef arrow = Piece("obj_bossfight_interface_1_arrow");
  const double from = arrow->angle;
  const double to = Duel::TurnEnd(current_dir_, direction, from);
  Play(Lock(true), Sfx("common/audio/level2/aud_chip_replace3"),
       Animate(Own("obj_bossfight_interface_1_arrow"), Property::Angle, {{0, from}, {TURN_SECONDS, to}}), Lock(false),
       [this, direction, arrow] {
         // The direction changes only now, at the end of the turn. The angle is set from the table
         // again, because a turn between 4 and 1 ends a full circle away from the table's value;
         // without this the next turn would start from there.
         current_dir_ = direction;
         arrow.Angle(Duel::ArrowAngle(direction));
       });
}

// Each request takes a new number, and only the latest may start a line. If the player leaves
// during the wait, Halt raises the count from 1 to 2, the waiting 1 no longer matches and no line
// starts in an empty room.
void BossFight::StartLineLater() {
  const int wanted = ++line_start_;
  Play(Wait(FIRST_LINE_DELAY), [this, wanted] {
    if (wanted == line_start_) StartMoveLine();
  });
}

void BossFight::StartMoveLine() {
  // The same side may come twice running.
  attack_ = platform.random.Int(1, Duel::SIDES);
  const Duel::Sweep sweep = Duel::SweepFrom(attack_);
  const ObjectRef line = Line();
  if (!IsReplay()) line.Active(true);
  // The line must stand at its start before the first check. The last one stopped inside its zone,
  // so if the same side came again, a check made first would count it as arrived at once.
  line.Pos(sweep.start).Angle(sweep.angle);
  RecursiveSearch();
  const double start = sweep.along_x ? sweep.start.x : sweep.start.y;
  line.Animate(sweep.along_x ? Property::X : Property::Y, {{0, start}, {sweep.seconds, sweep.end}});
}

// Only the zone of the line's own side counts, and the arrow counts where it pointed before a turn that is under way.
void BossFight::RecursiveSearch() {
  const std::string zone = Own("obj_bossfight_interface_1_", attack_, "_inters");
  // The drop test for inventory objects serves here to tell whether the line has reached the zone.
  // At 250 units a second the line moves about 25 units between two checks.
  if (world.navigation.ApplyObj(Own("spr_bossfight_interface_1_line"), zone, DropPlace::OnLocation)) {
    Line().StopAnimation(Property::X).StopAnimation(Property::Y);
    return current_dir_ == attack_ ? NextStageAttack() : MissLine();
  }
  Timer().StartTimer(CHECK_EVERY, [this] { RecursiveSearch(); });
}

// Plays the strike with the input locked, and counts the hit only after the clip. The gauge then
// grows to the new stage: the first hit makes it stage 2, with scale 1 at x 123.
void BossFight::NextStageAttack() {
  const std::string line = Own("spr_bossfight_interface_1_line");
  Object(Anim("attack_shoker")).Play("arm_attack");
  Play(Lock(true), Sfx("common/audio/level2/aud_use_shocker"), Invisible(Anim("static"), Anim("spider")),
       Visible(Anim("attack_shoker"), Anim("spider_kus")), Meanwhile(FadeOut(line)),
       Clip(Anim("spider_kus"), "spider_agr"), BackAtRest(), [this] {
         duel_.Hit();
         SaveDuel();
         const Duel::Gauge gauge = Duel::GaugeAt(duel_.stage);
         const ObjectRef indicator = Piece("spr_bossfight_interface_1_indicator_1");
         indicator.AnimateTo(Property::ScaleX, gauge.scale_x, GAUGE_SECONDS)
             .AnimateTo(Property::X, gauge.x, GAUGE_SECONDS);
         // The fifth hit raises the stage from 5 to 6, which has been saved by now; ChangeLvl
         // takes over and no further line starts.
         if (duel_.IsLevelOver()) return ChangeLvl();
         // The next line sets off while it is still fading in, and the input is unlocked only
         // after that fade.
         StartMoveLine();
         Play(FadeIn(Own("spr_bossfight_interface_1_line"), 0.2), Lock(false));
       });
}

// The spider's clip runs alongside; the sequence waits for the arm's clip, then Reset unlocks the
// input and brings back the resting pictures.
void BossFight::MissLine() {
  Object(Anim("spider_kus")).Play("spider_agr");
  Play(Lock(true), Sfx("common/audio/level2/aud_spider_attack"), Visible(Anim("painful"), Anim("spider_kus")),
       Invisible(Anim("static"), Anim("spider")), Clip(Anim("painful"), "arm_agr"), [this] { Reset({}); });
}

// Reached from the fifth hit and from Skip. The duel moves to level 2 only after the fades, so a
// save made before that still belongs to level 1.
void BossFight::ChangeLvl() {
  Play(Lock(true), Meanwhile(FadeIn(Own("obj_bossfight_interface_2"))), Meanwhile(FadeIn(Mark(duel_.shot))),
       FadeOut(Own("obj_bossfight_interface_1")), Lock(false), [this] {
         duel_.ChangeLevel();
         SaveDuel();
         Piece("obj_bossfight_interface_2").Input(true);
         Piece("obj_bossfight_interface_1").Input(false);
         MoveTarget();
       });
}

// Level 2: the shots

void BossFight::MoveTarget() {
  if (duel_.IsWon()) return;
  const ObjectRef target = Target();
  const Vec2 step{static_cast<double>(platform.random.Int(-TARGET_JITTER.x, TARGET_JITTER.x)),
                  static_cast<double>(platform.random.Int(-TARGET_JITTER.y, TARGET_JITTER.y))};
  // The step is taken from where the target stands now and kept within the box around the mark in
  // play, so the target moves over to the next mark after a hit.
  const Vec2 next = Duel::TargetStep(target->pos, Object(Mark(duel_.shot))->pos, step);
  target.Animate(Property::Pos, {{0, target->pos}, {TARGET_STEP, next}});
  Timer().StartTimer(TARGET_STEP, [this] { MoveTarget(); });
}

// Where the press lands does not matter: only whether the target lies on the mark.
void BossFight::ClkShot() {
  const ObjectRef target = Target();
  // Taken before Shoot raises the number, so that the old mark can fade out while the next one
  // fades in.
  const std::string mark = Mark(duel_.shot);
  // Locked before the test, so that a second press cannot be judged while this one plays out.
  Play(Lock(true));
  if (!target.Overlaps(Object(mark))) {
    Object(Anim("painful")).Play("arm_agr");
    return Play(Sfx("common/audio/level2/aud_spider_attack"), Invisible(Anim("spider"), Anim("static")),
                Visible(Anim("painful"), Anim("spider_kus")), Clip(Anim("spider_kus"), "spider_agr"),
                [this] { Reset({}); });
  }
  target.StopAnimation(Property::Pos).Alpha(0);
  duel_.Shoot();
  // The winning shot leaves the number at 4, outside the range 1 to 3 that Describe stores, so it
  // returns before SaveDuel. Finishing win_step in Win records the result instead.
  if (duel_.IsWon()) return Play(FadeOut(mark), [this] { Win(); });

  // The hidden target waits for the strike to end.
  Timer().Stop();
  SaveDuel();
  Object(Anim("attack_shoker")).Play("arm_attack");
  Play(
      Sfx("common/audio/level2/aud_use_shocker"), Meanwhile(FadeOut(mark)), Meanwhile(FadeIn(Mark(duel_.shot))),
      Invisible(Anim("spider"), Anim("static")), Visible(Anim("attack_shoker"), Anim("spider_kus")),
      Clip(Anim("spider_kus"), "spider_agr"), Lock(false), Opaque(Own("spr_bossfight_interface_2_target")),
      [this] { MoveTarget(); }, BackAtRest());
}

// The win

void BossFight::Win() {
  // Skip comes here too. The spider's clip runs alongside, and the sequence waits for the arm's
  // final one before the puzzle closes and the step is finished.
  Object(Anim("spider_kus")).Play("spider_agr");
  Play(Lock(true), Sfx("common/audio/level2/aud_use_shocker_last"), Visible(Anim("final"), Anim("spider_kus")),
       Invisible(Anim("static"), Anim("spider")), Clip(Anim("final"), "arm_attack_fin"), Lock(false), HidePuzzle(),
       Finish(win_step), CountStoryWin(), LeaveFor("rm_grimglade"));
}

// On level 1 this skips only to level 2; a second skip wins the fight.
void BossFight::Skip(std::string_view) {
  if (duel_.level == 1) {
    // Without this the polling would go on during the fades and could still count a hit or a miss.
    Halt();
    return ChangeLvl();
  }
  Piece("obj_bossfight_interface_2").Alpha(0);
  Win();
}

// Restarts the level in play; a miss ends here too.
void BossFight::Reset(std::string_view) {
  Play(Lock(false), Invisible(Anim("spider_kus"), Anim("painful")), Visible(Anim("spider"), Anim("static")));
  duel_.RestartLevel();
  SaveDuel();
  if (duel_.level == 1) {
    // Cancels a line still waiting to start, since a new one starts right here.
    ++line_start_;
    ShowGauge();
    Line().StopAnimation(Property::X).StopAnimation(Property::Y);
    return StartMoveLine();
  }
  // A hit may have hidden the target, so it is made visible again. RestartLevel has put the shot
  // back to 1, which is the one mark left showing below.
  Target().StopAnimation(Property::Pos).Alpha(1);
  for (int shot = 1; shot <= Duel::SHOTS; ++shot) Object(Mark(shot)).Alpha(shot == 1);
  MoveTarget();
}

Action BossFight::BackAtRest() const {
  // Both resting animations go back to their first frame before they are shown, so neither appears
  // in the middle of its movement.
  return Sequence(AtFrame(Anim("static"), 0), AtFrame(Anim("spider"), 0), Visible(Anim("static"), Anim("spider")),
                  Invisible(Anim("attack_shoker"), Anim("spider_kus")));
}

// Sets the gauge at once, for a load or a restart; after a hit NextStageAttack animates it
// instead.
void BossFight::ShowGauge() const {
  const Duel::Gauge gauge = Duel::GaugeAt(duel_.stage);
  Piece("spr_bossfight_interface_1_indicator_1").Set(Property::ScaleX, gauge.scale_x).X(gauge.x);
}

}  // namespace curio::level2
