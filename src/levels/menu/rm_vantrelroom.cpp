/*
 * Lets the player browse two lists of replays, mini-games and searches, and start one as a game of
 * its own. Init loads the chapters' pictures and builds the lists; PreOpen reopens replays that
 * were won and restores the list and position from the profile. The arrow and list buttons go
 * through ChangePicture, which locks input, cross-fades and then stores the choice with
 * SetCurrentState. ButtonPlayDown reads that stored choice, fills in the replay progress and
 * switches chapter. Positions count from 1 throughout.
 */
#include "levels/menu/rm_vantrelroom.h"

#include <algorithm>

#include "framework/core/chapter_loader.h"
#include "framework/core/dialogs.h"
#include "framework/core/dialogs/message_dialog.h"
#include "framework/core/game.h"
#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/interface/interface.h"
#include "framework/rules/audio.h"
#include "framework/rules/locks.h"
#include "levels/kit/replay_list.h"
#include "platform/assets.h"
#include "platform/format.h"

namespace curio::menu {
namespace {

using List = ReplaySelectorRecord::List;

constexpr std::string_view PICTURE = "spr_vantrelroom_screen";
constexpr std::string_view AMBIENCE = "common/audio/aud_hall_env";
constexpr double AMBIENCE_FADE_IN_TIME = 1;
constexpr double AMBIENCE_FADE_OUT_TIME = 0.5;
constexpr double FADE_TIME = 0.3;
constexpr std::string_view MISSING_NOTICE = "noreplay";

std::string PictureOf(std::string_view replay) {
  return Cat("assets/levels/menu/rm_vantrelroom/layers/screens/", replay);
}

bool IsInstalled(const ModuleTable& modules, std::string_view replay) {
  // A build without the replay chapter yields null here, which counts as not installed.
  const ChapterEntry* chapter = modules.FindChapter(REPLAY_CHAPTER);
  return chapter && chapter->FindLocation(replay);
}

// Makes a won replay playable again, and answers whether it was won.
bool ReopenIfWon(ProgressRecord& progress, std::string_view replay) {
  // The replay's two steps share its bare name, with "win_" and "opn_" in front. A missing win
  // step means it has not been won, and nothing is changed.
  StepRecord* win = progress.Find("win_" + BareName(replay));
  if (!win || !win->done) return false;
  if (StepRecord* opening = progress.Find("opn_" + BareName(replay))) opening->done = false;
  win->done = win->start = false;
  // A mini-game's module is not loaded here. One that finds no saved board sets up a new one.
  if (HasPrefix(replay, "mg")) win->own = {};
  return true;
}

}  // namespace

void ReplaySelector::Init() {
  // Each chapter pictures its own replays, also one that the build lacks, for they are offered all the same.
  for (const std::string& chapter : world.game.modules.GameChapters()) {
    // Chapter "level1" gives "assets/levels/level1/mod_level1_replays". A chapter without such a
    // file is skipped, while one whose file fails to load stops the room with an error naming the
    // chapter.
    const std::string pictures = Cat("assets/levels/", chapter, "/mod_", chapter, "_replays");
    if (!platform.assets.Exists(pictures + ".xml")) continue;
    try {
      scene.Load(pictures);
    } catch (const std::exception& error) {
      // Found as the menu loads, the slip is the chapter's all the same.
      throw PlacedScriptError(
          Cat("the chapter '", chapter, "' has pictures of its replays that do not read: ", error.what(),
              ". Write them in the shape of chapter 1's assets/levels/level1/mod_level1_replays.xml"));
    }
  }
  // The order of these lists gives the positions kept in the profile, so reordering them makes a
  // saved position point at another replay. A list that is shown needs at least one entry, since
  // position 1 is looked up in it.
  mini_games_ = MiniGameReplays(world.game.modules);
  searches_ = SearchReplays(world.game.modules);
  const auto bind = [this](std::string_view button, std::string_view glow, Callback on_press) {
    BindButton(button, glow, std::move(on_press), {.chimes = true});
  };
  bind("obj_vantrelroom_button_mg", "spr_vantrelroom_add_mg", [this] { ButtonDown(List::MiniGames); });
  bind("obj_vantrelroom_button_ho", "spr_vantrelroom_add_ho", [this] { ButtonDown(List::Searches); });
  bind("obj_vantrelroom_button_arrow_down", "spr_vantrelroom_add_arrow_down", [this] { ButtonArrowDown(-1); });
  bind("obj_vantrelroom_button_arrow_up", "spr_vantrelroom_add_arrow_up", [this] { ButtonArrowDown(+1); });
  bind("obj_vantrelroom_button_play", "spr_vantrelroom_add_play", [this] { ButtonPlayDown(); });
  bind("obj_vantrelroom_button_menu", "spr_vantrelroom_add_menu_focus", [this] { ExitRoom(); });
  Expose("rm_vantrelroom.ExitRoom", [this] { ExitRoom(); });
  // Registers the notice that ButtonPlayDown shows when a replay is not installed.
  world.dialogs.Get<MessageDialog>().AddNotice(MISSING_NOTICE);
  SubscribePerformance(Applies::WhenShown);
}

void ReplaySelector::PreOpen() {
  CheckForWinnings();
  // Passing the saved choice back in refreshes the count and picture, and stores a corrected
  // position if the saved one was out of range.
  SetCurrentState(Record().type, Position(Record().type));
  world.interface.WidgetSetVisible(InterfaceWidget::BtnMenu, false, Fade::Yes, FADE_TIME);
  world.interface.WidgetSetInput(InterfaceWidget::BtnMenu, false);
}

void ReplaySelector::Open() {
  // Must come before EnvPlay, or it would silence this room's own ambience as well.
  world.audio.StopAllEnv();
  world.audio.EnvPlay({std::string(AMBIENCE)}, AMBIENCE_FADE_IN_TIME);
  world.locks.Lock(false);
}

void ReplaySelector::PreClose() {
  world.audio.StopAudio(AudioType::Env, AMBIENCE, AMBIENCE_FADE_OUT_TIME);
  world.audio.StopMusEnv();
}

void ReplaySelector::ExitRoom() {
  PlayClick();
  // The replay chapter borrows this room but not the extras room.
  if (!world.chapter.is_inmenunow) return world.chapter.LevelSwitch("menu", "game");
  world.navigation.GotoRoom("rm_extra");
}

const std::vector<std::string>& ReplaySelector::Replays(List list) const {
  return list == List::MiniGames ? mini_games_ : searches_;
}

int ReplaySelector::Length(List list) const { return static_cast<int>(Replays(list).size()); }

std::string_view ReplaySelector::ReplayAt(List list, int position) const {
  // Turns the position into an index; at() throws if the position lies outside the list.
  return Replays(list).at(static_cast<size_t>(position - 1));
}

// The record is optional in the replay progress and is created at first use, so callers can rely
// on getting one.
ReplaySelectorRecord& ReplaySelector::Record() {
  auto& record = world.profile_state.Progress(ProgressType::Scr).vantrelroom;
  return record ? *record : record.emplace();
}

// Always within the list, whatever the save file held.
int& ReplaySelector::Position(List list) {
  // Bound by reference, so the correction lands in the record and SetCurrentState can write
  // through the result. With 12 replays, a saved 15 or 0 becomes 1.
  int& position = list == List::MiniGames ? Record().current_mg : Record().current_ho;
  if (position < 1 || position > Length(list)) position = 1;
  return position;
}

// Reopening clears the win step, so a replay is picked up here once per win. The list in the
// record keeps the win for good, and the search before adding keeps a replay won twice from being
// entered twice.
void ReplaySelector::CheckForWinnings() {
  std::vector<std::string>& won = Record().state;
  for (const List list : {List::MiniGames, List::Searches}) {
    for (const std::string_view replay : Replays(list)) {
      if (!ReopenIfWon(world.profile_state.Progress(ProgressType::Scr), replay)) continue;
      if (std::ranges::find(won, replay) == won.end()) won.emplace_back(replay);
    }
  }
}

void ReplaySelector::SetCurrentState(List list, int position) {
  // The type is stored with the position because the arrows and the play button look up the
  // current replay through both.
  Record().type = list;
  Position(list) = position;
  Object("txt_vantrelroom_button_count").Text("str_vantrelroom_count", {Cat(position), Cat(Length(list))});
  Object(PICTURE).Resource(PictureOf(ReplayAt(list, position)));
}

void ReplaySelector::ChangePicture(List list, int position) {
  world.locks.Lock(true);
  // The copy has to be made while the object still shows the old picture. It fades out over the
  // same 0.3 seconds in which the original fades in with the new one, and then deletes itself.
  const ObjectRef old_picture = Object(PICTURE).CloneAs("spr_vantrelroom_screen_anm").AttachTo("obj_vantrelroom_mg");
  old_picture.Animate(Property::Alpha, {{0, 1}, {FADE_TIME, 0}}, [old_picture] { old_picture.Delete(); });
  Object(PICTURE)
      .Resource(PictureOf(ReplayAt(list, position)))
      .Animate(Property::Alpha, {{0, 0}, {FADE_TIME, 1}}, [this, list, position] {
        // The lock spans the whole fade because the record changes only here; an arrow press in
        // between would still count from the old position.
        world.locks.Lock(false);
        SetCurrentState(list, position);
      });
}

void ReplaySelector::ButtonDown(List list) {
  PlayClick();
  // A press on the list already shown plays the click but starts no fade. Switching lists returns
  // to the position last used in the other one.
  if (list != Record().type) ChangePicture(list, Position(list));
}

void ReplaySelector::ButtonArrowDown(int step) {
  PlayClick();
  const List list = Record().type;
  // Wraps at both ends. With 5 replays, back from 1 gives (0 - 1 + 5) % 5 + 1 = 5, and forward
  // from 5 gives (4 + 1 + 5) % 5 + 1 = 1.
  ChangePicture(list, (Position(list) - 1 + step + Length(list)) % Length(list) + 1);
}

void ReplaySelector::ButtonPlayDown() {
  const std::string_view replay = ReplayAt(Record().type, Position(Record().type));
  // Checked before the profile is touched, so a missing replay leaves the current progress as it
  // was.
  if (!IsInstalled(world.game.modules, replay)) return world.dialogs.ShowMessage(MISSING_NOTICE);

  // Set ahead of the Progress() call below, which names no type of its own.
  world.profile_state.currentprogress = ProgressType::Scr;
  CommonRecord& common = world.profile_state.Progress().common;
  common.gamestart = true;
  common.currentroom = replay;
  common.chapter = REPLAY_CHAPTER;
  world.cursors.SetDirectly(CURSOR_DEFAULT);
  // ExitRoom reads this flag: while it is false, leaving this room switches back to the menu
  // chapter instead of going to "rm_extra".
  world.chapter.is_inmenunow = false;
  world.chapter.LevelSwitch(REPLAY_CHAPTER);
}

}  // namespace curio::menu
