/*
 * Wires the extras' buttons either to the viewer or to a way out of the room. The save and set
 * buttons copy nothing themselves: they choose a question by the viewer's current screen, and the
 * answer bound in AddDialogRows does the copying. The ways to the bonus chapter and the secret
 * room are gated by the win and start flags in the profile, and a refusal shows a notice instead.
 */
#include "levels/menu/rm_extra.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/dialogs.h"
#include "framework/core/dialogs/message_dialog.h"
#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/rules/audio.h"
#include "framework/rules/control_feedback.h"
#include "platform/device.h"
#include "platform/format.h"

namespace curio::menu {
namespace {

using Shown = ExtrasViewer::Screen;

constexpr std::string_view AMBIENCE = "common/audio/aud_bonus_env";
constexpr double AMBIENCE_FADE_TIME = 0.5;
constexpr double SWOLLEN_SCALE = 1.2;

}  // namespace

void ExtrasRoom::Init() {
  viewer_.Init();
  BindViewer();
  BindWaysOut();
  AddDialogRows();
  SubscribePerformance(Applies::AtOnce, {"anm_extra_back"});
  // The argument is the tail of an arrow's object name: "lft" stands for btn_extra_change_lft.
  Expose("rm_extra.ButtonChangeMouseEnter", [this](const std::string& arrow) { ButtonChangeMouseEnter(arrow); });
  Expose("rm_extra.ButtonChangeMouseLeave", [this](const std::string& arrow) { ButtonChangeMouseLeave(arrow); });
}

void ExtrasRoom::BindViewer() {
  BindExtra("btn_extra_wallpapers", [this] { viewer_.ChangeScreen(Shown::Wallpapers); });
  BindExtra("btn_extra_conceptart", [this] { viewer_.ChangeScreen(Shown::ConceptArt); });
  BindExtra("btn_extra_music", [this] { viewer_.ChangeScreen(Shown::Music); });
  BindExtra("btn_extra_screensaver", [this] { viewer_.ChangeScreen(Shown::Screensaver); });
  BindExtra("btn_extra_change_lft", [this] { viewer_.ArrowClick(-1); });
  BindExtra("btn_extra_change_rgt", [this] { viewer_.ArrowClick(1); });
  BindExtra("btn_extra_save", [this] { ButtonSaveClick(); });
  BindExtra("btn_extra_set", [this] { ButtonSetClick(); });
  // Tracks count from 1, both in the button names and for the viewer.
  for (int track = 1; track <= ExtrasViewer::TRACK_COUNT; ++track) {
    BindExtra(Cat("btn_extra_music_", track), [this, track] { viewer_.BtnMusicPlay(track); });
  }
}

void ExtrasRoom::BindWaysOut() {
  BindExtra("btn_extra_bonus_chapter", [this] { BonusChapterPlay(); });
  BindExtra("btn_extra_play", [this] { BonusChapterPlay(); });
  BindExtra("btn_extra_secretroom", [this] { SecretRoomPlay(); });
  BindExtra("btn_extra_achievements", [this] { GoTo("rm_achievements"); });
  BindExtra("btn_extra_collectibles", [this] { GoTo("rm_collectibles"); });
  BindExtra("btn_extra_collectibles_2", [this] { GoTo("rm_collectibles2"); });
  // Takes its hover from the feedback rules, so it doesn't go through BindExtra and its glow
  // sprite.
  world.feedback.BindButtonHover(Object("btn_extra_mainmenu").OnPress([this] { GoTo("rm_menu"); }), "extra_mainmenu");
}

void ExtrasRoom::BindExtra(std::string_view button, Callback on_press) {
  const std::string glow = Cat("spr_", BareName(button), "_focus");
  // The chime depends on the glow: a button without a glow sprite is still bound, but with chimes
  // off.
  BindButton(button, glow, std::move(on_press), {.chimes = Object(glow).Exists()});
}

// Setting a wallpaper or the screensaver only hands the file over, as saving does: the rest is up to the player.
void ExtrasRoom::AddDialogRows() {
  auto& messages = world.dialogs.Get<MessageDialog>();
  for (const char* row : {"savemusic", "saveart", "setwallpaper", "setscreensaver"}) {
    // One answer serves all four questions. CopyItem is told nothing about the question, so what
    // gets copied rests on the viewer's own state at that moment.
    messages.AddQuestion(row, [this] {
      viewer_.CopyItem();
      world.dialogs.DialogWindowHide(MessageDialog::NAME);
    });
  }
  messages.AddNotice("unlockextra");
  messages.AddNotice("unlocksecret");
}

void ExtrasRoom::PreOpen() {
  world.audio.PlayAudio(AudioType::Env, AMBIENCE, {.loop = true});
  // The screensaver is offered on PC only. Input goes off along with the picture.
  if (platform.device.platform != PlatformKind::Pc) Object("btn_extra_screensaver").Visible(false).Input(false);
  viewer_.ResumeMusic();
}

void ExtrasRoom::Close() {
  // Fades out over half a second, while the viewer's music is stopped by its own call.
  world.audio.StopAudio(AudioType::Env, AMBIENCE, AMBIENCE_FADE_TIME);
  viewer_.StopMusic();
}

void ExtrasRoom::ButtonSetClick() {
  PlayClick();
  const Shown screen = viewer_.CurrentScreen();
  // Concept art can be set as a wallpaper too. On the music screen neither test holds, and the
  // press only clicks.
  if (screen == Shown::Wallpapers || screen == Shown::ConceptArt) world.dialogs.ShowMessage("setwallpaper");
  if (screen == Shown::Screensaver) world.dialogs.ShowMessage("setscreensaver");
}

void ExtrasRoom::ButtonSaveClick() {
  PlayClick();
  const Shown screen = viewer_.CurrentScreen();
  // The screensaver has no question here: it can be set but not saved.
  if (screen == Shown::Wallpapers || screen == Shown::ConceptArt) world.dialogs.ShowMessage("saveart");
  if (screen == Shown::Music) world.dialogs.ShowMessage("savemusic");
}

void ExtrasRoom::BonusChapterPlay() {
  ProfileState& state = world.profile_state;
  const CommonRecord& bonus = state.Progress(ProgressType::Ext).common;
  // The way is open once the Std progress is won, or if the bonus chapter has already been
  // started. A player with neither gets the notice.
  if (!state.Progress(ProgressType::Std).common.gamewin && !bonus.gamestart) {
    return world.dialogs.ShowMessage("unlockextra");
  }
  // Comes after the gate, so a refusal leaves the current progress as it was.
  state.currentprogress = ProgressType::Ext;
  // Tested before gamewin: with both flags on, the running game is resumed and not reported as
  // finished. With both off, the mode dialog starts a new game.
  if (bonus.gamestart) {
    world.cursors.SetDirectly(CURSOR_DEFAULT);
    world.chapter.Play(ProgressType::Ext);
  } else if (bonus.gamewin) {
    world.dialogs.ShowMessage("finishext", ShowFrom::Pointer);
  } else {
    world.dialogs.DialogWindowShow("gamemode", "newgame");
  }
}

void ExtrasRoom::SecretRoomPlay() {
  // Asks for the Ext win; winning the Std progress alone isn't enough.
  if (world.profile_state.Progress(ProgressType::Ext).common.gamewin) {
    GoTo("rm_vantrelroom");
  } else {
    world.dialogs.ShowMessage("unlocksecret");
  }
}

void ExtrasRoom::GoTo(std::string_view room) {
  world.navigation.GotoRoom(room);
  PlayClick();
}

void ExtrasRoom::ButtonChangeMouseEnter(std::string_view but_name) {
  world.cursors.SetDirectly(CURSOR_HAND);
  const ObjectRef arrow = Object(Cat("btn_extra_change_", but_name));
  // The time shrinks with the distance left, so the average speed stays the same. From scale 1 it
  // takes 0.2 of animtime, from 1.1 only 0.1.
  arrow.AnimateTo(Property::Scale, SWOLLEN_SCALE, animtime * (SWOLLEN_SCALE - arrow->scale.x));
}

void ExtrasRoom::ButtonChangeMouseLeave(std::string_view but_name) {
  world.cursors.SetDirectly(CURSOR_DEFAULT);
  const ObjectRef arrow = Object(Cat("btn_extra_change_", but_name));
  // Same rule on the way back: an arrow left at 1.1 needs half the time of a fully swollen one.
  arrow.AnimateTo(Property::Scale, 1, animtime * (arrow->scale.x - 1));
}

}  // namespace curio::menu
