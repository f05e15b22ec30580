/*
 * Runs a search in rounds: the player finds the items of one round, the squirrel is fed a meal
 * made of them, and the next round opens. TaskComplete counts the round's items down, SetEat makes
 * the meal due at zero, SquirrelEating plays the feeding, and Fed records the meal as a find and
 * calls SetTask for the next round. The saved state holds the round, the items left and whether a
 * meal is due, while food_ carries the due round during play. The variant decides whether the
 * player feeds by hand or the meal starts by itself, and which clips and sounds are used.
 */
#include "levels/level2/ho_squirrel/squirrel.h"

#include <numeric>

#include "framework/core/profile_state.h"
#include "framework/interface/hud.h"
#include "framework/interface/interface.h"
#include "framework/rules/cursors.h"
#include "framework/rules/narration.h"
#include "framework/rules/searches.h"
#include "framework/rules/steps.h"
#include "platform/pointer.h"

namespace curio::level2 {
namespace {

constexpr double PANEL_Y = 10;
constexpr double CURSOR_Z = 40;
constexpr double FOLLOW_STEP = 0.01;
constexpr double CURSOR_FADE_IN = 0.09;
constexpr double CURSOR_FADE_OUT = 0.01;

std::string ItemTask(int round, int k) { return Cat("item_", round, "_", k); }
std::string MealTask(int round) { return Cat("obj_clk_", round); }

}  // namespace

bool SquirrelState::IsSound() const {
  for (int round = 1; round <= SQUIRREL_ROUNDS; ++round) {
    // Rounds before the current one must have nothing left and later ones must be untouched. With
    // cur at 2, round 1 has to hold 0, while round 2 may hold a count in between.
    const int left = Nth(cur_item, round);
    if ((round < cur && left != 0) || (round > cur && left != SQUIRREL_ROUND_SIZE)) return false;
  }
  return !food || (cur <= SQUIRREL_ROUNDS && Nth(cur_item, cur) == 0);
}

int SquirrelState::Counted() const {
  // Items found so far, plus one meal for each finished round. With cur at 2 and one item left in
  // that round, this is the whole of round 1, round 2 less one, and 1 for the first meal.
  return SQUIRREL_ROUNDS * SQUIRREL_ROUND_SIZE - std::accumulate(cur_item.begin(), cur_item.end(), 0) + cur - 1;
}

Squirrel::Squirrel(World& world, std::string_view name, Variant variant)
    : HiddenObjectSceneWith(world, name,
                            {.room = "rm_grimglade", .gate = "gho_grimglade_squirrel", .ambience = {variant.ambience}}),
      variant_(variant) {}

std::string Squirrel::Item(int round, int k) const { return Own("spr_squirrel_item_", round, "_", k); }

void Squirrel::SetUp() {
  for (int round = 1; round <= SQUIRREL_ROUNDS; ++round) {
    for (int k = 1; k <= SQUIRREL_ROUND_SIZE; ++k)
      Object(Item(round, k)).OnPress([=, this] { TaskComplete(round, k); });
  }
  Piece("obj_squirrel_clk").OnPress([this] { SquirrelXX(); });
  Piece("obj_squirrel_drag").OnHover([this] { MEnter(); }, [this] { MLeave(); });
  Piece("obj_squirrel_drag_clk").OnHover([this] { MEnter(); }, [this] { MLeave(); }).OnPress([this] {
    SquirrelEating();
  });
}

TaskRows Squirrel::Tasks() const {
  TaskRows tasks;
  for (int round = 1; round <= SQUIRREL_ROUNDS; ++round) {
    for (int k = 1; k <= SQUIRREL_ROUND_SIZE; ++k) tasks.Add(Row(ItemTask(round, k), {{.objects = {Item(round, k)}}}));
  }
  for (int round = 1; round <= SQUIRREL_ROUNDS; ++round) {
    tasks.Add(Row(MealTask(round), {{.objects = {Own("obj_squirrel_clk_", round)}}}));
  }
  return tasks;
}

Action Squirrel::Reward() const { return Give("inv_lifeguardbage_2_2", "spr_squirrel_win"); }

void Squirrel::Begin() {
  HiddenObjectSceneWith::Begin();
  SetTask(0);
}

bool Squirrel::IsSound() const {
  const std::optional<SquirrelState> state = saved.Read();
  if (!state || state->cur > SQUIRREL_ROUNDS || state->Counted() != FindCount()) return false;
  // Each round's finds are as many as its count says, and only the meals of earlier rounds are eaten.
  for (int round = 1; round <= SQUIRREL_ROUNDS; ++round) {
    int found = 0;
    for (int k = 1; k <= SQUIRREL_ROUND_SIZE; ++k) found += IsFound(ItemTask(round, k)) ? 1 : 0;
    // Checked round by round because a total could agree while the finds belong to the wrong
    // round.
    if (found != SQUIRREL_ROUND_SIZE - Nth(state->cur_item, round) ||
        IsFound(MealTask(round)) != (round < state->cur)) {
      return false;
    }
  }
  return true;
}

void Squirrel::Restore() {
  for (const FindRecord& find : Finds()) Delete(find.object + "_shadow");
  const SquirrelState state = saved.Load();
  // Past the last meal there is nothing left to show.
  if (state.cur > SQUIRREL_ROUNDS) return;
  // The items were gathered but the meal was not finished, so the feeding is set up again instead
  // of the item count.
  if (Nth(state.cur_item, state.cur) == 0 && state.food) return SetEat(state.cur);

  ShowCount(state.cur, Nth(state.cur_item, state.cur));
  Piece("obj_squirrel_taskpanel").Y(PANEL_Y);
  for (int k = 1; k <= SQUIRREL_ROUND_SIZE; ++k) {
    if (!world.searches.HoTaskIsFound(hoName, Item(state.cur, k))) Object(Item(state.cur, k)).Input(true);
  }
}

void Squirrel::TaskComplete(int round, int k) {
  world.searches.HoTaskFind(Item(round, k), ItemTask(round, k));
  saved.Edit([round](SquirrelState& state) { --Nth(state.cur_item, round); });
  const SquirrelState state = saved.Load();
  ShowCount(round, Nth(state.cur_item, round));
  // Must follow ShowCount: in the hand-fed variant SetEat puts the feeding text into the same
  // field, and the count would overwrite it.
  if (Nth(state.cur_item, round) == 0) SetEat(state.cur);
  Object(Item(round, k) + "_shadow").Delete();
}

void Squirrel::SetTask(int finished_round) {
  // Takes the round just finished, so 0 starts round 1. Items take input only from their own round
  // on, though the rows of every round are listed from the start.
  const int round = finished_round + 1;
  if (round > SQUIRREL_ROUNDS) {
    Piece("txt_squirrel_taskpanel_count").Alpha(0);
    return;
  }
  for (int k = 1; k <= SQUIRREL_ROUND_SIZE; ++k) Object(Item(round, k)).Input(true);
  ShowCount(round, SQUIRREL_ROUND_SIZE);
}

void Squirrel::ShowCount(int round, int left) {
  Piece("txt_squirrel_taskpanel_count").Text(Cat("str_squirrel_count_", round), {Cat(left)});
}

void Squirrel::SetEat(int round) {
  // food_ lasts for this session and opens the feeding area to presses; the saved flag lets
  // Restore come back here after a restart.
  food_ = round;
  saved.Edit([](SquirrelState& state) { state.food = true; });
  if (!variant_.fed_by_hand) {
    Play(Lock(true));
    world.cursors.SetCursor(CURSOR_DEFAULT);
    return SquirrelEating();
  }

  world.cursors.SetCursor(CURSOR_NULL);
  Piece("obj_squirrel_cursor").AttachTo(INT_TOP).Alpha(1).Z(CURSOR_Z);
  Piece("spr_squirrel_cursor").Resource(Cat("assets/levels/level2/ho_squirrel/layers/cursor_", round));
  // The pointer is taken to be inside until MLeave says otherwise. Without that, MoveCursor would
  // stop following after its first step.
  drag_obj_ = inside_obj_ = true;
  MoveCursor();
  Piece("obj_squirrel_clk_", round).Input(true);
  Piece("obj_squirrel_drag").Input(true);
  Piece("txt_squirrel_taskpanel_count").Text("str_squirrel_food");
}

void Squirrel::SquirrelEating() {
  // The feeding area takes presses only while a meal is due.
  if (food_ == 0) return;
  // Kept in a local because food_ is cleared when the clip ends, before Fed needs the round.
  const int round = food_;
  Play(Lock(true), Sfx(variant_.meal_sound));

  const ObjectRef eats = Piece("anm_squirrel_eats");
  const ObjectRef meal = Piece("spr_squirrel_item_", round, "_eat");
  const ObjectRef clone = meal ? meal.CloneAs(Cat(meal->name, "_clone")) : ObjectRef{};
  clone.AttachTo(eats).Anchor("food1").Pos(0, 0).Alpha(1);
  meal.AttachTo(eats);

  eats.Visible(true);
  if (variant_.resets_clips) eats.Frame(0);
  const ObjectRef idle = Piece("anm_squirrel_static").Visible(false);
  if (variant_.resets_clips) idle.Stop();
  eats.Play(variant_.eating_track, [this, round, meal, clone, eats] {
    // Clearing this ends the feeding for presses, but the saved flag stays set until Fed runs. If
    // play stops in between, Restore offers the same meal again.
    food_ = 0;
    Play(Lock(false));
    meal.Delete();
    clone.Delete();
    Piece("obj_squirrel_drag").Input(false);
    BackToIdle();
    eats.Visible(false);
    WhenShown([this, round] { Fed(round); });
  });
}

// The meal counts as a find, and the next round begins.
void Squirrel::Fed(int round) {
  // The step to the next round and the meal's find go together: after round 2's meal cur becomes
  // 3, which raises Counted by one, as the find below does to the total it is compared with.
  saved.Edit([](SquirrelState& state) {
    state.food = false;
    ++state.cur;
  });
  world.searches.HoTaskFind(Own("obj_squirrel_clk_", round), MealTask(round), /*no_animation=*/true);
  SetTask(round);
}

void Squirrel::SquirrelXX() {
  Play(Lock(true), Sfx(variant_.refusal_sound));
  const ObjectRef refusal = Piece("anm_squirrel_xx").Visible(true);
  if (variant_.resets_clips) refusal.Frame(0);
  const ObjectRef idle = Piece("anm_squirrel_static").Visible(false);
  if (variant_.resets_clips) idle.Stop();
  refusal.Play(variant_.refusal_track, [this, refusal] {
    Play(Lock(false));
    world.narration.ShowBbt("bbt_squirrel_clk");
    refusal.Visible(false);
    BackToIdle();
  });
}

void Squirrel::BackToIdle() {
  const ObjectRef idle = Piece("anm_squirrel_static").Frame(0).Visible(true);
  // Needed where the callers stopped the idle clip before hiding it. The other variants merely hid
  // it, so showing it again is enough.
  if (variant_.resets_clips) idle.Play("DoAnim");
}

bool Squirrel::PlayHoVideo() {
  // False means nothing was started here. Otherwise the scene plays its own handing-over clip and
  // returns true at once, while the step is marked done and the dialog shown only when that clip
  // ends.
  if (variant_.fed_by_hand) return false;
  Play(Lock(true), Sfx("common/audio/level2/aud_squirrel_gives_amu"));
  const ObjectRef handing_over = Piece("anm_squirrel_get").Visible(true);
  Piece("anm_squirrel_static").Visible(false).Alpha(0).Stop();
  for (const char* clip : {"anm_squirrel_eats", "anm_squirrel_xx"}) Piece(clip).Visible(false).Stop();
  handing_over.Play("DoAnim", [this] {
    world.steps.SetEventDone(win_step);
    world.hud.DialogHoShow(name);
    Play(Lock(false));
  });
  return true;
}

void Squirrel::MoveCursor() {
  world.cursors.SetCursor(CURSOR_NULL);
  const ObjectRef cursor = Piece("obj_squirrel_cursor");
  const ObjectRef parent = cursor.Parent();
  // The pointer's position is turned into the parent's coordinates, because the cursor piece is
  // placed relative to what it is attached to. Each short move starts the next one for as long as
  // inside_obj_ holds, so clearing that flag is what ends the loop.
  const Vec2 to = parent ? parent.ToLocal(platform.pointer.Pos()) : platform.pointer.Pos();
  cursor.Animate(Property::Pos, {{0, cursor->pos}, {FOLLOW_STEP, to}}, [this] {
    if (inside_obj_) MoveCursor();
  });
}

void Squirrel::MEnter() {
  inside_obj_ = true;
  // Entering is noted even when nothing is being carried, but the cursor piece is shown only after
  // SetEat has handed over a meal.
  if (!drag_obj_) return;
  MoveCursor();
  const ObjectRef cursor = Piece("obj_squirrel_cursor");
  cursor.Animate(Property::Alpha, {{0, cursor->alpha}, {CURSOR_FADE_IN, 1}});
}

void Squirrel::MLeave() {
  world.cursors.SetCursor(CURSOR_DEFAULT);
  inside_obj_ = false;
  const ObjectRef cursor = Piece("obj_squirrel_cursor");
  // Starts from the present alpha, so leaving in the middle of a fade-in causes no jump.
  cursor.Animate(Property::Alpha, {{0, cursor->alpha}, {CURSOR_FADE_OUT, 0}});
}

}  // namespace curio::level2
