/*
 * Shows the options window and applies each change to the sound or the display at once, while
 * saving waits until a button closes the window. Open pauses the game, a showing video and the
 * ducking of a conversation, and CloseBy undoes what it must, so a new hold in one needs its
 * release in the other. in_game_ and over_window_ record how the window was first opened and must
 * survive the trip to the game-mode dialog, which opens this one again. Slider moves pass through
 * sliders_, which calls back into ApplySlider.
 */
#include "framework/core/dialogs/options_dialog.h"

#include <algorithm>

#include "framework/core/chapter_loader.h"
#include "framework/core/dialogs.h"
#include "framework/core/dialogs/game_mode_dialog.h"
#include "framework/core/dialogs/screen_mode_notice.h"
#include "framework/core/game_modes.h"
#include "framework/core/main_menu.h"
#include "framework/core/module_table.h"
#include "framework/core/profiles.h"
#include "framework/core/start_checks.h"
#include "framework/core/trace.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/dialog_video.h"
#include "framework/interface/widgets/window_stack.h"
#include "framework/rules/audio.h"
#include "framework/rules/conversations.h"
#include "framework/rules/cursors.h"
#include "framework/rules/locks.h"
#include "framework/rules/touch.h"
#include "platform/configuration.h"
#include "platform/device.h"
#include "platform/device_bridge.h"
#include "platform/display.h"
#include "platform/format.h"
#include "platform/pointer.h"
#include "platform/sound.h"

namespace curio {
namespace {

// Ties a slider to the channel it sets and to the audio type its sample plays as. The name also
// ends the path of the sample: "sfx" plays "common/ad_temp_sfx".
struct VolumeSlider {
  std::string_view name;
  SoundChannel channel;
  AudioType sample;
};

// "gamma" has no entry, and that absence is what sends it to the display in SliderValue and
// ApplySlider and keeps its drag silent.
constexpr std::array<VolumeSlider, 4> VOLUME_SLIDERS{{{"sfx", SoundChannel::Effects, AudioType::Sfx},
                                                      {"env", SoundChannel::Ambience, AudioType::Env},
                                                      {"mus", SoundChannel::Music, AudioType::Mus},
                                                      {"voc", SoundChannel::Voice, AudioType::Voc}}};

// These have timers of their own, which the level's pause does not reach.
constexpr std::array TIMED_WIDGETS{"int_button_hint",          "int_button_skip",         "int_achievements",
                                   "int_button_collectibles2", "int_button_collectibles", "int_button_morph"};

constexpr double CLOSE_BUTTON_Y_MENU = 15;
constexpr double CLOSE_BUTTON_Y_GAME = 62;

const VolumeSlider* FindVolumeSlider(std::string_view scroll_name) {
  const auto found = std::ranges::find(VOLUME_SLIDERS, scroll_name, &VolumeSlider::name);
  return found == VOLUME_SLIDERS.end() ? nullptr : &*found;
}

// The edges count as inside: x = 220 is over the window, x = 219 is not. The numbers are fixed, so
// they must be changed along with the window's place or size.
bool IsOverWindow(Vec2 pointer) { return pointer.x >= 220 && pointer.x <= 804 && pointer.y >= 49 && pointer.y <= 712; }

}  // namespace

// An unknown name gives the same empty answer as "gamma", so callers treat both as the gamma
// slider.
std::optional<SoundChannel> GetSlideType(std::string_view scroll_name) {
  const VolumeSlider* slider = FindVolumeSlider(scroll_name);
  return slider ? std::optional(slider->channel) : std::nullopt;
}

OptionsDialog::OptionsDialog(World& world)
    : Dialog(world, NAME),
      sliders_(world, NAME, [this](std::string_view scroll_name, double value) { ApplySlider(scroll_name, value); }) {}

void OptionsDialog::Init() {
  pages = {DevicePage([this] { platform.bridge.ShowTerms(); }), DevicePage([this] { platform.bridge.ShowSupport(); }),
           DevicePage([this] { platform.bridge.ShowPrivacyPolicy(); })};

  Expose("common.dialog.options.TermsDown", [this] { TermsDown(); });
  Expose("common.dialog.options.SupportDown", [this] { SupportDown(); });
  Expose("common.dialog.options.PolicyDown", [this] { PolicyDown(); });
  // The press goes straight to the sliders, while drag and drop take a detour through this class,
  // which starts and stops the sample.
  Expose("common.dialog.options.ScrollDown", [this](const std::string& slider) { sliders_.ScrollDown(slider); });
  Expose("common.dialog.options.ScrollDrag", [this](const std::string& slider) { ScrollDrag(slider); });
  Expose("common.dialog.options.ScrollDrop", [this](const std::string& slider) { ScrollDrop(slider); });
}

void OptionsDialog::Open(std::string_view sender_name, Vec2) {
  world.trace.LogTrace(Cat("Options opened by ", sender_name));
  ShowLabels();
  // On the way back from the game-mode dialog only the labels can have changed. Taking that sender
  // for a fresh opening would set in_game_ to false and swap the buttons of a paused game for the
  // menu's single one, which does not resume it.
  if (sender_name != GameModeDialog::NAME) {
    in_game_ = sender_name == "game";
    const auto* windows = world.interface.Find<WindowStack>();
    // More than one window means that another lies beneath this one.
    over_window_ = windows && windows->Count() > 1;
    // The sliders and the settings file are about the player's own volumes, not a conversation's ducked ones.
    if (world.conversations.IsRunning()) world.audio.VolumeFadingOff();
    ShowForm();
    if (in_game_) HoldGame(true);
  }
  world.port.Scale(false);
  const bool video = HoldVideo(true);
  // The credits are another room, which the window below would stay over.
  const bool credits = !video && !over_window_;
  // Made both inactive and invisible, so that no unseen button is left to press.
  Object("dialog_options_button_credits").Enabled(credits).Alpha(credits ? 1 : 0);
}

Callback OptionsDialog::DevicePage(Callback show) {
  return [this, show = std::move(show)] {
    world.dialogs.button_click_sound();
    show();
  };
}

// Runs at each opening, also on the return from the game-mode dialog, so a newly picked mode shows
// at once. On devices the build follows the version after a space: "1.2" and "34" give "1.2 34".
void OptionsDialog::ShowLabels() {
  std::string version = platform.configuration.ProjectVersion();
  if (world.port.inDevices()) version += " " + platform.device.build_version;
  Object("txt_dialog_options_info").RawText(version).Visible(true);
  Object("txt_dialog_options_button_gamemode_mode").Text(Cat("str_dialog_", NameOf(world.profile_state.gamemode)));
}

void OptionsDialog::ShowForm() {
  // In a game, left leaves for the menu and right resumes; elsewhere a single center button closes
  // the window.
  world.dialogs.ButtonsSet(name, {.left = in_game_, .center = !in_game_, .right = in_game_});
  Object("dialog_options_button_center").Y(in_game_ ? CLOSE_BUTTON_Y_GAME : CLOSE_BUTTON_Y_MENU);
  // The values are read from the sound and the display as they are now, not from saved settings.
  for (const char* slider : {"sfx", "env", "mus", "voc", "gamma"}) sliders_.Place(slider, SliderValue(slider));
  CheckSet({"fullscreen", "widescreen", "cursor", "perfmode"});
}

void OptionsDialog::ButtonMouseDown(std::string_view button, std::string_view param) {
  if (button == "check") {
    CheckDown(param);
  } else if (button == "gamemode") {
    // Passing this dialog's own name picks the form "options", which changes the mode without
    // starting a game.
    world.dialogs.DialogWindowShow(GameModeDialog::NAME, name, ShowFrom::Pointer);
  } else if (button == "credits") {
    // The credits leave the game as it is, with its input free.
    world.locks.Lock(false);
    world.main_menu.MenuCredits();
    // Closes the options as the resume button would, so the settings are saved and whatever was
    // held is let go.
    world.dialogs.ButtonMouseDown(name, "right");
  } else {
    // Whatever is not handled above counts as a closing button: left, center or right.
    CloseBy(button);
  }
}

void OptionsDialog::CloseBy(std::string_view button) {
  world.trace.LogTrace(Cat("Options closed by ", button));
  // Before the save, since the menu makes none when the application closes.
  if (button == "left") world.game_modes.ApplicationClose();
  // One save covers every switch and slider changed while the window was open.
  world.profiles.SaveWithSettings();
  world.game_modes.UpdatePerformanceMode();
  Dialog::Close();
  // The game is not resumed on this path, because the chapter is being left for the menu.
  if (button == "left") {
    world.cursors.SetDirectly(CURSOR_DEFAULT);
    world.chapter.LevelSwitch(MENU_CHAPTER, "game");
  }
  // Undoes what Open held for a game: the timed widgets, the level and the ducked volumes. The
  // center button has no such hold to undo.
  if (button == "right") {
    HoldGame(false);
    if (world.conversations.IsRunning()) world.audio.VolumeFadingOn();
  }
  world.port.Scale(true);
  // HoldVideo answers whether a video is showing, even if it had nothing to release, and then the
  // level must run again.
  if (HoldVideo(false)) scene.PauseLevel(false);
}

void OptionsDialog::HoldGame(bool held) {
  for (const char* widget : TIMED_WIDGETS) {
    // A widget that the current interface lacks is skipped.
    if (const ObjectRef object = Object(widget)) object.Active(!held);
  }
  scene.PauseLevel(held);
  // Told only on release, once the widgets and the level are running again.
  if (!held) world.locks.GameResumed();
}

// Answers whether a video is showing. The game-mode dialog opens the options again, which hold the video already.
bool OptionsDialog::HoldVideo(bool held) {
  auto* dialog = world.interface.Find<DialogVideo>();
  const bool showing = dialog && dialog->GetDialogVideoActive();
  // Pausing needs a showing video that is not held yet; releasing needs an earlier hold. A second
  // Open therefore pauses nothing twice, and closing without a video leaves the sounds alone.
  if (held ? showing && !video_held_ : video_held_) {
    video_held_ = held;
    // The video widget may be gone by the time of the release. The sounds are resumed even then,
    // or they would stay silent.
    if (dialog) held ? dialog->PauseHosted() : dialog->ResumeHosted();
    held ? platform.sound.PauseAll() : platform.sound.ResumeAll();
  }
  return showing;
}

bool OptionsDialog::IsLit(std::string_view check_name) const {
  const Display& display = platform.display;
  if (check_name == "fullscreen") return display.IsFullScreen();
  if (check_name == "widescreen") return display.IsWideScreen();
  // Lit means the game's own cursor, the reverse of what the display stores; CheckDown turns it
  // round again when it sets it.
  if (check_name == "cursor") return !display.UsesSystemCursor();
  if (check_name == "perfmode") return display.Performance() == PerformanceMode::Full;
  throw ScriptError(Cat("the options have no switch '", check_name, "'"));
}

void OptionsDialog::CheckSet(const std::vector<std::string_view>& t_check_names) {
  for (const std::string_view check : t_check_names) {
    // The light follows the display's actual state, so a change that the display did not take
    // leaves it as it was.
    Object(Cat("spr_dialog_options_", check, "_check_light")).Alpha(IsLit(check) ? 1 : 0);
  }
}

void OptionsDialog::CheckDown(std::string_view check_name) {
  // An unknown name throws here, before anything is marked or changed.
  const bool light = !IsLit(check_name);
  Display& display = platform.display;
  auto& notice = world.dialogs.Get<ScreenModeNotice>();
  // Stands only while the display is being switched, so that the notice can tell which switch is
  // behind the change. It must be set before the setters and cleared after them.
  notice.is_changed = check_name;
  if (check_name == "fullscreen") display.SetFullScreen(light);
  if (check_name == "widescreen") display.SetWideScreen(light);
  if (check_name == "cursor") display.UseSystemCursor(!light);
  if (check_name == "perfmode") {
    display.SetPerformance(light ? PerformanceMode::Full : PerformanceMode::Reduced);
    world.start_checks.FpsCheck();
  }
  notice.is_changed.clear();
  CheckSet({check_name});
}

double OptionsDialog::SliderValue(std::string_view scroll_name) const {
  const std::optional<SoundChannel> channel = GetSlideType(scroll_name);
  // Volumes are used as they are, but the gamma slider starts at zero: if MIN_GAMMA were 0.5, a
  // gamma of 1.2 would put it at 0.7. ApplySlider adds the same amount back, so the two must
  // change together.
  return channel ? platform.sound.Volume(*channel) : platform.display.Gamma() - Settings::MIN_GAMMA;
}

void OptionsDialog::ApplySlider(std::string_view scroll_name, double value) {
  const std::optional<SoundChannel> channel = GetSlideType(scroll_name);
  channel ? platform.sound.SetVolume(*channel, value) : platform.display.SetGamma(value + Settings::MIN_GAMMA);
}

void OptionsDialog::ScrollDrag(const std::string& scroll_name) {
  sliders_.ScrollDrag(scroll_name);
  ScrollPlaySound(scroll_name);
  // Last, since this delivers the drop, which ends the sample.
  if (!IsOverWindow(platform.pointer.Pos())) platform.pointer.StopDrag();
}

void OptionsDialog::ScrollDrop(const std::string& scroll_name) {
  sliders_.ScrollDrop(scroll_name);
  ScrollStopSound(scroll_name);
}

void OptionsDialog::ScrollPlaySound(const std::string& scroll_name) {
  const VolumeSlider* slider = FindVolumeSlider(scroll_name);
  // Drag events repeat, but insert succeeds only for the first, so the loop starts once per drag.
  if (!slider || !is_slider_startplay_.insert(scroll_name).second) return;
  world.audio.PlayAudio(slider->sample, "common/ad_temp_" + scroll_name, {.loop = true});
}

void OptionsDialog::ScrollStopSound(const std::string& scroll_name) {
  const VolumeSlider* slider = FindVolumeSlider(scroll_name);
  if (!slider) return;
  // Forgetting the name lets the next drag start the sample again; the sample loops, so it needs
  // the stop below.
  is_slider_startplay_.erase(scroll_name);
  world.audio.StopAudio(slider->sample, "common/ad_temp_" + scroll_name);
}

}  // namespace curio
