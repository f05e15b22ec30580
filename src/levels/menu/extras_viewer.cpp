/*
 * Switches the extras window between its screens and steps through the items of each. The screen's
 * enum value indexes both the content table and the remembered item numbers, so enum, table and
 * array must keep the same order and length. Music differs from the rest: choosing a track plays
 * it, and is_playing_ holds the track that sounds, or nothing. Pictures change through a fade
 * during which input is locked.
 */
#include "levels/menu/extras_viewer.h"

#include "framework/core/dialogs.h"
#include "framework/rules/audio.h"
#include "framework/rules/locks.h"
#include "platform/format.h"
#include "platform/shell.h"

namespace curio::menu {
namespace {

// Paths are below LAYERS. On a screen with items, the item's number follows `picture` and `file`.
struct ScreenContent {
  // Zero marks a screen without items: the arrows do nothing, paths take no number and the counter
  // shows a caption instead.
  int max_count = 0;
  std::string_view picture = {};
  std::string_view file = {};
  std::string_view extension = {};
  bool can_set = false;
  double save_x = 540;
};

// In the order of the screens.
constexpr std::array<ScreenContent, 5> CONTENTS{{
    {.max_count = 8, .picture = "wallpapers/mini/", .file = "wallpapers/wallpaper_", .can_set = true},
    {.max_count = 8, .picture = "conceptart/mini/", .file = "conceptart/conceptart_", .can_set = true},
    {.max_count = ExtrasViewer::TRACK_COUNT, .file = "music/soundtrack_", .extension = ".mp3", .save_x = 511},
    {.picture = "screensaver_back", .file = "screensaver/bonus_screensaver", .extension = ".scr", .can_set = true},
    {.picture = "picture_1"},
}};

constexpr std::string_view LAYERS = "assets/levels/menu/rm_extra/layers/";
constexpr std::string_view PICTURE = "spr_extra_window_picture";
constexpr double PICTURE_FADE_TIME = 0.4;
constexpr double TRACK_FADE_TIME = 0.2;

const ScreenContent& ContentOf(ExtrasViewer::Screen screen) { return CONTENTS.at(static_cast<size_t>(screen)); }

// Item 3 of the wallpapers has the stem "wallpapers/mini/" and ends in "wallpapers/mini/3"; the
// screensaver's stem is used as it is.
std::string ItemPath(const ScreenContent& content, std::string_view stem, int number) {
  return content.max_count > 0 ? Cat(LAYERS, stem, number) : Cat(LAYERS, stem);
}

std::string TrackSound(int track_number) { return Cat("menu/rm_extra/layers/music/track_", track_number); }

void Offer(const ObjectRef& object, bool offered) { object.Visible(offered).Input(offered); }

}  // namespace

void ExtrasViewer::Init() { ShowCounter(CurrentNumber()); }

// Returns a reference, so callers also assign through it. It follows current_screen_ at the moment
// of the call.
int& ExtrasViewer::CurrentNumber() { return current_numbers_.at(static_cast<size_t>(current_screen_)); }

void ExtrasViewer::ChangeScreen(Screen new_screen) {
  if (new_screen == current_screen_) return;
  // The music has to be silent before ResumeMusic below, which would otherwise stop the selected
  // track instead of starting it. The track's glow is left as it is, since coming back starts the
  // same track again.
  StopMusic();
  current_screen_ = new_screen;

  const ScreenContent& content = ContentOf(new_screen);
  const bool has_items = content.max_count > 0;
  Offer(Object("btn_extra_change_lft"), has_items);
  Offer(Object("btn_extra_change_rgt"), has_items);
  Offer(Object("btn_extra_save").X(content.save_x), has_items);
  Offer(Object("btn_extra_set"), content.can_set);
  Offer(Object(PICTURE), !content.picture.empty());
  Offer(Object("obj_extra_music_list"), new_screen == Screen::Music);
  ShowPicture(CurrentNumber());
  ShowCounter(CurrentNumber());
  ResumeMusic();
  world.dialogs.button_click_sound();
}

void ExtrasViewer::ArrowClick(int direction) {
  const int count = ContentOf(current_screen_).max_count;
  if (count == 0) return;
  // Numbers count from 1, so they are shifted to 0 for the modulo. Adding count keeps the sum from
  // going negative: with 8 items, 1 and -1 give (0 + 8 - 1) % 8 + 1 = 8, and 8 and 1 give 1.
  const int number = (CurrentNumber() - 1 + count + direction) % count + 1;
  // A step of one among four tracks never lands on the current one, so this starts a track and
  // does not toggle it off.
  if (current_screen_ == Screen::Music) return BtnMusicPlay(number);

  // The lock spans both fades. The number is stored only at the end, through CurrentNumber(), so
  // the screen must not change in between.
  world.locks.Lock(true);
  Object(PICTURE).Animate(Property::Alpha, {{0, 1}, {PICTURE_FADE_TIME, 0}}, [this, number] {
    ShowPicture(number);
    ShowCounter(number);
    Object(PICTURE).Animate(Property::Alpha, {{0, 0}, {PICTURE_FADE_TIME, 1}}, [this, number] {
      world.locks.Lock(false);
      CurrentNumber() = number;
    });
  });
}

void ExtrasViewer::ShowPicture(int number) {
  const ScreenContent& content = ContentOf(current_screen_);
  if (!content.picture.empty()) Object(PICTURE).Resource(ItemPath(content, content.picture, number));
}

void ExtrasViewer::ShowCounter(int number) {
  const int count = ContentOf(current_screen_).max_count;
  const ObjectRef counter = Object("txt_extra_play");
  count > 0 ? counter.RawText(Cat(number, "/", count)) : counter.Text("str_extra_play");
}

void ExtrasViewer::BtnMusicPlay(int track_number) {
  // Kept because StopMusic clears is_playing_, and the old track is still needed for its glow and
  // for the comparison below.
  const std::optional<int> stopped = is_playing_;
  StopMusic();
  if (stopped) SetTrackGlow(*stopped, false);
  // An empty value differs from every track number, so with nothing playing the track starts.
  if (stopped != track_number) {
    is_playing_ = CurrentNumber() = track_number;
    ShowTrackState(track_number, true);
    SetTrackGlow(track_number, true);
    world.audio.PlayAudio(AudioType::Mus, TrackSound(track_number), {.loop = true});
  }
  ShowCounter(CurrentNumber());
}

void ExtrasViewer::ResumeMusic() {
  if (current_screen_ == Screen::Music) BtnMusicPlay(CurrentNumber());
}

// Does nothing when no track plays, so it can be called at any time.
void ExtrasViewer::StopMusic() {
  if (!is_playing_) return;
  world.audio.StopAudio(AudioType::Mus, TrackSound(*is_playing_), TRACK_FADE_TIME);
  ShowTrackState(*is_playing_, false);
  is_playing_.reset();
}

void ExtrasViewer::ShowTrackState(int track_number, bool playing) {
  Object(Cat("spr_extra_stop_", track_number)).Alpha(playing ? 1 : 0);
  Object(Cat("spr_extra_play_", track_number)).Alpha(playing ? 0 : 1);
}

void ExtrasViewer::SetTrackGlow(int track_number, bool playing) {
  Object(Cat("spr_extra_music_", track_number, "_focus"))
      .Resource(Cat(LAYERS, playing ? "music_pause_add" : "music_play_add"));
}

void ExtrasViewer::CopyItem() {
  const ScreenContent& content = ContentOf(current_screen_);
  // The bonus chapter's screen has no file. For the second track the copied path ends in
  // "music/soundtrack_2.mp3".
  if (content.file.empty()) return;
  platform.shell.CopyToDocuments(Cat(ItemPath(content, content.file, CurrentNumber()), content.extension));
}

}  // namespace curio::menu
