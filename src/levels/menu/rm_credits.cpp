/*
 * Runs the credit pages and then decides where the player goes. PreOpen resets the showing and
 * records a win if an ending was reached; Open starts the pages, the music and the late quit
 * button. The end of the pages and the quit button each start a fade that calls Leave, and left_
 * lets only the first one through.
 */
#include "levels/menu/rm_credits.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/navigation.h"
#include "framework/core/profiles.h"
#include "framework/rules/audio.h"
#include "framework/rules/bonus_rooms.h"
#include "platform/device_bridge.h"

namespace curio::menu {
namespace {

constexpr std::string_view QUIT_BUTTON = "obj_credits_btn_quit";
constexpr double AMBIENCE_FADE_TIME = 1;
constexpr double CLOSING_FADE_TIME = 2;

// Null unless the progress in play has reached the end that a chapter gives it. A chapter that another follows ends
// nothing: the progress goes on there.
const ChapterEnding* ReachedEnding(const World& world) {
  const ProfileState& state = world.profile_state;
  const ModuleTable& modules = world.game.modules;
  for (const ChapterEntry& chapter : modules.chapters) {
    const std::optional<ChapterEnding>& ending = chapter.ending;
    // Passed over if it has no ending, belongs to another progress or has a follower.
    if (!ending || modules.ProgressOf(chapter.name) != state.currentprogress || modules.FollowerOf(chapter.name)) {
      continue;
    }
    const StepRecord* step = state.Progress().Find(ending->step);
    if (step && step->done) return &*ending;
  }
  return nullptr;
}

}  // namespace

void Credits::Init() {
  world.cursors.SetDirectly(CURSOR_DEFAULT);
  BindButton(QUIT_BUTTON, "spr_credits_btn_quit_focus", [this] { QuitClk(); }, {.chimes = true});
}

void Credits::PreOpen() {
  // Cleared for each showing, or Leave would refuse to act the second time.
  left_ = false;
  Object(name).Alpha(1);
  SetZoneInput(false);
  Object("spr_credits_colectorsedition").Visible(true).Alpha(1);
  Object(QUIT_BUTTON).Alpha(0).Input(false);
  for (const char* title : {"txt_credits_title_1", "txt_credits_title_2"}) {
    if (const ObjectRef left_over = Object(title)) left_over.Alpha(0);
  }
  RecordWin();
}

void Credits::Open() {
  pages_.Start([this] {
    Object(name).Animate(Property::Alpha, {{0, 1}, {CLOSING_FADE_TIME, 0}}, [this] { Leave(); });
  });
  // The button stays invisible for 4 seconds, fades in during the fifth and takes presses only
  // after that.
  Object(QUIT_BUTTON).Animate(Property::Alpha, {{0, 0}, {4, 0}, {5, 1}}, [this] { Object(QUIT_BUTTON).Input(true); });

  world.audio.StopAllMus();
  world.audio.PlayMusEnv("common/audio/mus_env/aud_track4_mus_env");
  world.audio.EnvPlay({"common/audio/aud_yard_env"}, AMBIENCE_FADE_TIME);
}

void Credits::Close() {
  // Only when the player went out through Leave, not when the room is closed some other way.
  if (left_) world.bonus_rooms.ExitBonusRm();
  pages_.Clear();
  // Whichever fade lost the race to leave must not end the next showing.
  Object(name).StopAnimation(Property::Alpha);
  Object(QUIT_BUTTON).StopAnimation(Property::Alpha);
  SetZoneInput(true);
}

// Saved at once: the player may well quit the game while the credits run.
void Credits::RecordWin() {
  const ChapterEnding* ending = ReachedEnding(world);
  if (!ending) return;
  CommonRecord& common = world.profile_state.Progress().common;
  common.gamewin = true;
  // With gamewin on and gamestart off, ExtrasRoom::BonusChapterPlay treats the Ext progress as
  // finished, not as one to resume.
  common.gamestart = false;
  world.profiles.Save();
  if (!ending->placement.empty()) platform.bridge.ShowPlacement(ending->placement);
}

// The back key comes here too, even before the button has appeared. The button holds for half a
// second and is gone at 0.8, and then Leave runs.
void Credits::QuitClk() {
  if (left_) return;
  Object(name).Input(false);
  Object(QUIT_BUTTON).Animate(Property::Alpha, {{0, 1}, {0.5, 1}, {0.8, 0}}, [this] { Leave(); });
  PlayClick();
}

void Credits::Leave() {
  // Sets the flag and tests its old value in one step, so the second fade to finish returns here.
  if (std::exchange(left_, true)) return;
  world.audio.StopAllMus();
  if (ReachedEnding(world)) return Skip();
  // With no current room to go back to, the main menu is used.
  world.navigation.GotoRoom(world.navigation.GetCurrentRoom().value_or("rm_menu"));
}

void Credits::Skip() {
  world.profiles.SaveWithSettings();
  world.cursors.SetDirectly(CURSOR_DEFAULT);
  world.chapter.LevelSwitch("menu", "game");
}

}  // namespace curio::menu
