/*
 * Runs the puzzle help panel with its text, a close button and a skip button that must recharge.
 * Show fills and sizes the panel and, where the profile allows skipping, starts RefreshRecharge,
 * which calls itself through a short timer while charging. The reload timer holds the charge:
 * Reload starts it, GetTimeRemain reads it, and MouseDown refuses to skip while time is left on
 * it.
 */
#include "framework/interface/widgets/puzzle_help.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/location.h"
#include "framework/core/object_names.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/frames.h"
#include "framework/interface/hud.h"
#include "framework/interface/interface.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr double SHOW_ANIM_TIME = 0.3;
constexpr double RELOAD_FRAME = 3600;  // of a full charge
constexpr double RELOAD_TICK = 0.03;
constexpr double GRID_CORNER_W = 88, GRID_CORNER_H = 88;
constexpr double GRID_MID_W = 8, GRID_MID_H = 8;
constexpr double GRID_BORDER_W = 100, GRID_BORDER_H = 100;
// Equal limits fix the width, so a longer text makes the panel grow in height alone, from 210 to
// 500.
constexpr double MIN_W = 490, MAX_W = 490;
constexpr double MIN_H = 210, MAX_H = 500;
constexpr FrameCells FRAME_CELLS{.corner = {GRID_CORNER_W, GRID_CORNER_H}, .mid = {GRID_MID_W, GRID_MID_H}};
constexpr FrameLimits FRAME_LIMITS{.w = {.border = GRID_BORDER_W, .min = MIN_W, .max = MAX_W},
                                   .h = {.border = GRID_BORDER_H, .min = MIN_H, .max = MAX_H}};
constexpr std::string_view PANEL = "obj_int_puzzlehelp";
constexpr std::string_view SKIP_BUTTON = "obj_int_puzzlehelp_button_skip";
constexpr std::string_view RELOAD_TIMER = "tmr_int_puzzlehelp_reload";

Hover HoverOf(std::string_view button) {
  return {.glow = Cat("spr_int_puzzlehelp_", button, "_focus"),
          .animated_glow = Cat("anm_int_puzzlehelp_", button, "_focus")};
}

Keys PanelFade(double from, double to) { return Eased(Curve::EaseInOut, {{0, from}, {SHOW_ANIM_TIME, to}}); }

}  // namespace

void PuzzleHelp::Init(double z) {
  Attach(z);
  const auto close = [this] { Hide(); };
  BindButton(
      SKIP_BUTTON, [this] { MouseDown(); }, HoverOf("skip"));
  BindButton("obj_int_puzzlehelp_button_close", close, HoverOf("close"));
  Object("obj_int_puzzlehelp_back").OnPress(close);
}

void PuzzleHelp::Show(std::string_view text, Vec2 position) {
  world.interface.AddIntToList(Name());
  const ObjectRef help = Object("txt_int_puzzlehelp_panel").Text(text);
  FrameGridSet(scene, "int_puzzlehelp_panel", GetParamsForGrid(FRAME_LIMITS, help->size), FRAME_CELLS);
  Root().Pos(position);
  Object(PANEL).Enabled(true).Animate(Property::Alpha, PanelFade(0, 1));

  const bool may_skip = world.profile_state.Allows(&CustomMode::skip);
  Object(SKIP_BUTTON).Visible(may_skip).Input(may_skip);
  if (may_skip) RefreshRecharge();
}

void PuzzleHelp::Hide() {
  world.interface.RemoveIntFromList(Name());
  PlaySfx("common/audio/aud_click_menu");
  Object(PANEL).Animate(Property::Alpha, PanelFade(1, 0), BeginHide(Object(PANEL)));
}

void PuzzleHelp::Reload(double time_remain) {
  // The argument is a share of RELOAD_TIME, so 0.5 starts half a charge, while GetTimeRemain
  // answers the timer's time itself, or 0 when the timer object is missing.
  Object(RELOAD_TIMER).StartTimer(RELOAD_TIME * time_remain);
  RefreshRecharge();
}

double PuzzleHelp::GetTimeRemain() const {
  const ObjectRef timer = Object(RELOAD_TIMER);
  return timer ? timer->time : 0;
}

void PuzzleHelp::RefreshRecharge() {
  const double remaining = GetTimeRemain() / RELOAD_TIME;
  const bool charging = remaining > 0 && remaining <= 1;
  Object("spr_int_puzzlehelp_skip_load_right").StopAnimation(Property::Angle);
  Object("spr_int_puzzlehelp_skip_load_left").StopAnimation(Property::Angle);
  // With a quarter of the time left the frame is 0.75 * 3600 = 2700; when not charging it is the
  // full 3600 and the active picture is shown.
  Object("anm_int_puzzlehelp_skip_load").Frame((charging ? 1 - remaining : 1) * RELOAD_FRAME);
  Object("spr_int_puzzlehelp_button_skip_active").Alpha(charging ? 0 : 1);
  // Each tick reads the reload timer again; the first pass that finds no time left draws the full
  // state and starts no further tick.
  if (charging) Object("tmr_int_puzzlehelp_reload_anim").StartTimer(RELOAD_TICK, [this] { RefreshRecharge(); });
}

void PuzzleHelp::MouseDown() {
  PlaySfx("common/audio/aud_click_menu");
  const std::string room = world.room.GetCurrent();
  Location* puzzle = world.chapter.FindLocation(room);
  // Skipping works only in a room that has a location and whose name contains mg_superpuzzle;
  // elsewhere a press does no more than make the click sound.
  if (!puzzle || !Contains(room, "mg_superpuzzle")) return;
  if (GetTimeRemain() > 0) return world.hud.DialogShow("hnt_not_ready");

  puzzle->SkipPuzzle(puzzle->GetCurrentPuzzlepart());
  world.profile_state.Progress().Step("win_" + BareName(room)).skippuzzle_clk = true;
}

}  // namespace curio
