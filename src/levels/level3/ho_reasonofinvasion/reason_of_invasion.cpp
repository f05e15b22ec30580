/*
 * Runs four pages of four drag-and-drop placements over a small saved state. A good drop goes from
 * DropObj to TaskComplete, which records the find and cross-fades the pictures, and then to
 * TaskCompleteEnd, which lowers the page's saved count. When that count reaches zero, ScrollAnim
 * slides the next page in and only at its end moves cur_page on. SetTask then opens the new page
 * to input and SetInfo starts its text and voice. Restore rebuilds the page in play from the same
 * counts and finds.
 */
#include "levels/level3/ho_reasonofinvasion/reason_of_invasion.h"

#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/core/profile_state.h"
#include "framework/core/reactions.h"
#include "framework/rules/audio.h"
#include "framework/rules/delays.h"
#include "framework/rules/narration.h"
#include "framework/rules/searches.h"
#include "framework/rules/steps.h"

namespace curio::level3 {
namespace {

// One entry a page, read with pages counted from 1: page 3 gets 10 seconds before SetInfo's timer
// calls StopVoice.
constexpr std::array<double, INVASION_PAGES> VOICE_SECONDS{11, 9, 10, 8};
// The next page travels from 950 to 0 while the finished one travels from 0 to -950, over the same
// time and curve, so the two keep a constant distance as they move.
constexpr double SLIDE = 950;
constexpr double SLIDE_TIME = 0.6;
constexpr double PLACE_TIME = 0.3;
constexpr double CARRIED_Z = 5;

std::string TaskName(int page, int k) { return Cat("obj", page, "_", k); }

}  // namespace

ReasonOfInvasion::ReasonOfInvasion(World& world, std::string_view name)
    : HiddenObjectSceneWith(world, name,
                            {.room = "rm_xiaosroom",
                             .gate = "gho_xiaosroom_reasonofinvasion",
                             .ambience = {Cat("common/audio/level3/aud_", BareName(name), "_env")}}) {}

std::string ReasonOfInvasion::Dragged(int page, int k) const {
  return Own("spr_reasonofinvasion_obj", page, "_", k, "_drag");
}

std::string ReasonOfInvasion::Place(int page, int k) const { return Own("obj_reasonofinvasion_use_obj", page, "_", k); }

void ReasonOfInvasion::SetUp() {
  for (int page = 1; page <= INVASION_PAGES; ++page) {
    for (int k = 1; k <= INVASION_PAGE_SIZE; ++k) {
      Object(Dragged(page, k)).Bind(On::DragStart, [=, this] { GetObj(page, k); }).Bind(On::Drop, [=, this] {
        DropObj(page, k);
      });
    }
  }
  Piece("obj_reasonofinvasion_stop_voice").OnPress([this] { StopVoice(); });
}

// Gives sixteen rows, obj1_1 to obj4_4. Each row lists both the dragged piece and its place, and
// IsSound and Restore look finds up under the same names.
TaskRows ReasonOfInvasion::Tasks() const {
  TaskRows tasks;
  for (int page = 1; page <= INVASION_PAGES; ++page) {
    for (int k = 1; k <= INVASION_PAGE_SIZE; ++k) {
      tasks.Add(Row(TaskName(page, k), {{.objects = {Dragged(page, k), Place(page, k)}}}));
    }
  }
  return tasks;
}

void ReasonOfInvasion::Begin() {
  HiddenObjectSceneWith::Begin();
  // No page is finished yet, so this opens page 1.
  SetTask(0);
}

// Each page has as many finds as its count says; earlier pages are finished and later ones untouched. The page in
// play may be finished too, when the game closed during its slide.
bool ReasonOfInvasion::IsSound() const {
  const std::optional<InvasionState> state = saved.Read();
  if (!state) return false;
  for (int page = 1; page <= INVASION_PAGES; ++page) {
    int found = 0;
    for (int k = 1; k <= INVASION_PAGE_SIZE; ++k) found += IsFound(TaskName(page, k)) ? 1 : 0;
    const int left = Nth(state->cur_item, page);
    // A page with 1 left must have exactly three finds; any other number means that the counts and
    // the finds disagree.
    if (found != INVASION_PAGE_SIZE - left) return false;
    if ((page < state->cur_page && left != 0) || (page > state->cur_page && left != INVASION_PAGE_SIZE)) return false;
  }
  return true;
}

void ReasonOfInvasion::Restore() {
  // At the win there is no page left to lay out.
  if (IsWon()) return;
  // A page in play with nothing left was finished but its slide did not end. With cur_page 2 and
  // counts 0, 0, 4, 4 this moves straight to page 3. The last page is held back because there is
  // no fifth count or page to move to.
  saved.Edit([](InvasionState& state) {
    if (Nth(state.cur_item, state.cur_page) == 0 && state.cur_page < INVASION_PAGES) ++state.cur_page;
  });
  const InvasionState state = saved.Load();
  const int page = state.cur_page;
  // The slide that brings a later page to 0 does not run on a load, so the position is set
  // directly.
  Piece("obj_reasonofinvasion_back_", page).X(0).Input(true).Alpha(1);
  ShowPoints(INVASION_PAGE_SIZE - Nth(state.cur_item, page));
  for (int k = 1; k <= INVASION_PAGE_SIZE; ++k) {
    if (IsFound(TaskName(page, k))) {
      Piece("spr_reasonofinvasion_obj", page, "_", k, "_used").Alpha(1);
    } else {
      Object(Dragged(page, k)).Input(true);
      Object(Place(page, k)).Input(true);
    }
  }
}

void ReasonOfInvasion::Open() {
  HiddenObjectSceneWith::Open();
  // Starts the page's text and voice at each opening, after a load too; Begin and Restore leave
  // them alone.
  SetInfo();
}

// A replay returns false and leaves the story's step alone. Otherwise the step is marked done
// before its handlers run, so that a handler which asks finds it done, and the change of room
// comes last.
bool ReasonOfInvasion::PlayHoVideo() {
  if (IsReplay()) return false;
  world.steps.SetEventDone(win_step);
  world.reactions.CallEventHandler(win_step);
  world.navigation.GotoRoom("rm_xiaosroom");
  return true;
}

// Only the page in play takes input, so that the hint keeps to it.
void ReasonOfInvasion::SetTask(int finished_page) {
  const int page = finished_page + 1;
  Piece("obj_reasonofinvasion_back_", page).Input(true).Alpha(1);
  ShowPoints(0);
  for (int k = 1; k <= INVASION_PAGE_SIZE; ++k) {
    Object(Place(page, k)).Input(true);
    Object(Dragged(page, k)).Input(true);
  }
}

void ReasonOfInvasion::GetObj(int page, int k) {
  Play(Sfx("common/audio/aud_get"));
  Object(Dragged(page, k)).Z(CARRIED_Z);
}

// A miss also undoes the lift that GetObj gave the piece, or it would stay above its neighbours.
void ReasonOfInvasion::DropObj(int page, int k) {
  if (world.navigation.ApplyObj(Dragged(page, k), Place(page, k))) return TaskComplete(page, k);
  // It springs back to where it lay.
  world.narration.WrongApply();
  Object(Dragged(page, k)).Z(0);
}

// The find is recorded at once, without the usual animation, because the scene cross-fades the
// dragged piece into its placed picture itself. The saved count follows only when that fade ends,
// 0.3 later.
void ReasonOfInvasion::TaskComplete(int page, int k) {
  world.searches.HoTaskFind(Dragged(page, k), TaskName(page, k), /*no_animation=*/true);
  Play(Sfx(Cat("common/audio/level3/aud_use_", page, "_", k, "_", hoName)));
  const Keys appear = Eased(Curve::EaseInOut, {{0, 0}, {PLACE_TIME, 1}});
  const Keys vanish = Eased(Curve::EaseInOut, {{0, 1}, {PLACE_TIME, 0}});
  Object(Dragged(page, k)).Animate(Property::Alpha, vanish);
  Piece("spr_reasonofinvasion_obj", page, "_", k, "_used").Animate(Property::Alpha, appear, [=, this] {
    Object(Place(page, k)).Input(false);
    TaskCompleteEnd(page, k);
  });
}

// On the fourth placement the count goes from 1 to 0, all four points light up and the slide
// starts. The last page starts no slide, since no page follows it.
void ReasonOfInvasion::TaskCompleteEnd(int page, int /*k*/) {
  saved.Edit([page](InvasionState& state) { --Nth(state.cur_item, page); });
  const InvasionState state = saved.Load();
  const int left = Nth(state.cur_item, page);
  ShowPoints(INVASION_PAGE_SIZE - left);
  if (left == 0 && state.cur_page < INVASION_PAGES) ScrollAnim(state.cur_page);
}

// With 3 placed, points 1 to 3 are shown and point 4 is hidden; 0 hides them all.
void ReasonOfInvasion::ShowPoints(int placed) {
  for (int point = 1; point <= INVASION_PAGE_SIZE; ++point) {
    Piece("spr_reasonofinvasion_tablet_point_", point).Alpha(point <= placed ? 1 : 0);
  }
}

// The lock set here is released only in the callback, so both must stay paired. The callback
// raises cur_page before SetInfo, which reads the page from the saved state and would otherwise
// repeat the finished page's text and voice.
void ReasonOfInvasion::ScrollAnim(int page) {
  Play(Sfx("common/audio/level3/aud_screen_morph"), Lock(true));
  Piece("anm_reasonofinvasion_change").Play("change_frames");
  Piece("obj_reasonofinvasion_back_", page + 1)
      .Animate(Property::X, Eased(Curve::EaseInOut, {{0, SLIDE}, {SLIDE_TIME, 0}}));
  Piece("obj_reasonofinvasion_back_", page)
      .Animate(Property::X, Eased(Curve::EaseInOut, {{0, 0}, {SLIDE_TIME, -SLIDE}}), [this, page] {
        Play(Lock(false));
        saved.Edit([](InvasionState& state) { ++state.cur_page; });
        SetTask(page);
        SetInfo();
      });
}

void ReasonOfInvasion::SetInfo() {
  const int page = saved.Load().cur_page;
  Piece("obj_reasonofinvasion_stop_voice").Input(true);
  Piece("txt_reasonofinvasion_taskpanel").Text(Cat("str_reasonofinvasion_ifo_", page));
  Play(Voice(Cat("common/audio/level3/aud_reasonofinvasion_", page, "_voc")));
  world.delays.PlayTimer([this] { StopVoice(); }, Nth(VOICE_SECONDS, page));
}

// Reached by a press or by the timer. It puts the general text back and takes input from the stop
// area until SetInfo turns it on again.
void ReasonOfInvasion::StopVoice() {
  world.audio.StopAllVoc();
  Piece("obj_reasonofinvasion_stop_voice").Input(false);
  Piece("txt_reasonofinvasion_taskpanel").Text("str_reasonofinvasion_ifo");
}

}  // namespace curio::level3
