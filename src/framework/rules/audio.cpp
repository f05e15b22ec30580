/*
 * Starts and stops sounds on the platform's channels and keeps, for each type but effects, a list
 * of the paths it started. Everything passes through PlayAudio and StopAudio, which keep those
 * lists in step with the platform; the StopAll methods and EnvPlay work from the lists. Background
 * tracks follow one another through a scene timer: PlayMusEnv starts a track and sets the timer to
 * the track's length from the tables below, and the timer calls PlayMusEnv again. VolumeFadingOn
 * saves three channel volumes before changing them, and VolumeFadingOff writes them back.
 */
#include "framework/rules/audio.h"

#include <algorithm>
#include <span>

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/profile_state.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/sound.h"

namespace curio {
namespace {

constexpr std::string_view SOUND_FOLDER = "assets/levels/";
// The options dialog plays this under the music slider, on top of whatever is playing.
constexpr std::string_view MUSIC_SAMPLE = "common/ad_temp_mus";
constexpr std::string_view ROTATION_TIMER = "tmr_mus_env";
constexpr double STOP_FADE = 0.5;
constexpr double TRACK_FADE = 2;
// Used for a track that has no row in its table: the next one is then due after a minute.
constexpr double DEFAULT_TRACK_LENGTH = 60;

struct TrackLength {
  std::string_view name;
  double seconds;
};

// PlayMusEnv sets its timer to these seconds, so a figure shorter than the recording fades it out
// early and a longer one leaves a silence. A twelfth track would need a row here, or it runs on
// DEFAULT_TRACK_LENGTH.
constexpr TrackLength ROTATION_LENGTHS[] = {
    {"aud_track1_mus_env", 68},  {"aud_track2_mus_env", 88},    {"aud_track3_mus_env", 96},
    {"aud_track4_mus_env", 208}, {"aud_track5_mus_env", 150},   {"aud_track6_mus_env", 90},
    {"aud_track7_mus_env", 60},  {"aud_track8_mus_env", 73},    {"aud_track9_mus_env", 106},
    {"aud_track10_mus_env", 90}, {"aud_track11_mus_env", 71.5},
};

constexpr TrackLength MUSIC_LENGTHS[] = {
    {"aud_party_mus", 133.5},
    {"aud_danger_1_mus", 64},
    {"aud_mg_danger_mus", 51.2},
    {"aud_danger_2_mus", 43},
    {"aud_danger_moment_1_mus", 54},
    {"aud_danger_moment_2_mus", 54},
    {"aud_danger_moment_3_mus", 8},
    {"aud_danger_moment_4_mus", 40},
    {"aud_danger_moment_5_mus", 41},
    {"aud_danger_3_mus", 66},
    {"mg_mus", 64},
    {"ho_mus", 52.36},
};

// Locations spell some tracks "aud_danger1_mus" and some "aud_danger_2_mus", so underscores do not count.
double LengthOf(std::string_view path) {
  const std::string bare_path = Replace(path, "_", "");
  using Table = std::span<const TrackLength>;
  const Table lengths = Contains(path, "mus_env") ? Table(ROTATION_LENGTHS) : Table(MUSIC_LENGTHS);
  for (const TrackLength& track : lengths) {
    // The first row whose bare name occurs in the path wins: "aud_danger1_mus" and the row
    // "aud_danger_1_mus" both become "auddanger1mus", which gives 64 seconds. The text after the
    // number keeps track 1 from matching track 10.
    if (Contains(bare_path, Replace(track.name, "_", ""))) return track.seconds;
  }
  return DEFAULT_TRACK_LENGTH;
}

// Mus and MusEnv share the Music channel, so one volume governs both.
SoundChannel ChannelOf(AudioType type) {
  if (type == AudioType::Sfx) return SoundChannel::Effects;
  if (type == AudioType::Env) return SoundChannel::Ambience;
  if (type == AudioType::Voc) return SoundChannel::Voice;
  return SoundChannel::Music;
}

AudioType TypeNamed(std::string_view name) {
  if (name == "sfx") return AudioType::Sfx;
  if (name == "env") return AudioType::Env;
  if (name == "mus") return AudioType::Mus;
  if (name == "mus_env") return AudioType::MusEnv;
  if (name == "voc") return AudioType::Voc;
  throw ScriptError(Cat("there is no sound channel '", name, "'"));
}

bool Holds(const std::vector<std::string>& paths, std::string_view path) {
  return std::ranges::find(paths, path) != paths.end();
}

}  // namespace

Audio::~Audio() {
  if (volume_fade_) VolumeFadingOff();
}

void Audio::Init() {
  Expose("common_impl.PlayAudio", [this](const std::string& type, const std::string& path, std::optional<bool> loop,
                                         std::optional<double> fade) {
    PlayAudio(TypeNamed(type), path, {.loop = loop.value_or(false), .fade = fade.value_or(0)});
  });
  Expose("common_impl.StopAudio", [this](const std::string& type, const std::string& path, std::optional<double> fade) {
    StopAudio(TypeNamed(type), path, fade.value_or(0));
  });
  for (const std::string_view owner : {"common_impl.", "cmn."}) {
    Expose(Cat(owner, "PlayMusEnv"), [this](const std::optional<std::string>& path, std::optional<bool> loop) {
      PlayMusEnv(path.value_or(""), loop.value_or(false));
    });
    Expose(Cat(owner, "StopMusEnv"),
           [this](std::optional<bool> continuation) { StopMusEnv(continuation.value_or(false)); });
  }
}

void Audio::PlayAudio(AudioType type, std::string_view path, AudioOptions options) {
  // Only a loop is refused when it is already listed. A voice line may be started again, and is
  // then listed twice.
  if (options.loop && Holds(Listed(type), path)) return;
  // This must come before the new path is listed, or the piece would be stopped along with the old
  // ones. It ends the background rotation as well.
  if (type == AudioType::Mus && path != MUSIC_SAMPLE) StopAllMus();
  platform.sound.Play(Cat(SOUND_FOLDER, path), ChannelOf(type), options.loop, options.fade);
  if (type != AudioType::Sfx) List(type).emplace_back(path);
}

void Audio::StopAudio(AudioType type, std::string_view path, double fade) {
  platform.sound.Stop(Cat(SOUND_FOLDER, path), fade);
  // The copy matters: StopMusEnv passes a view of an element of this very list, which would change
  // while the erase still compares against it. Duplicates of the path all go at once.
  std::erase(List(type), std::string(path));
}

void Audio::StopSound(std::string_view path, double fade) {
  constexpr size_t SUFFIX_LENGTH = 3;
  // The minimum keeps a path shorter than three characters from underflowing the subtraction. Such
  // a path, like one with an unknown ending, makes TypeNamed throw.
  StopAudio(TypeNamed(path.substr(path.size() - std::min(path.size(), SUFFIX_LENGTH))), path, fade);
}

void Audio::StopAllEnv(std::string_view except) { StopAllBut(AudioType::Env, {std::string(except)}); }

void Audio::StopAllVoc(std::string_view except) { StopAllBut(AudioType::Voc, {std::string(except)}); }

void Audio::StopAllMus(std::string_view except) {
  StopAllBut(AudioType::Mus, {std::string(except)});
  // The background track and its timer stop whatever `except` names.
  StopMusEnv();
}

void Audio::StopAllBut(AudioType type, const std::vector<std::string>& kept) {
  // A copy, because StopAudio erases from the list while this loop runs.
  const std::vector<std::string> listed = Listed(type);
  for (const std::string& path : listed) {
    if (!Holds(kept, path)) StopAudio(type, path, STOP_FADE);
  }
}

void Audio::EnvPlay(const std::vector<std::string>& paths, double fade) {
  StopAllBut(AudioType::Env, paths);
  // For a path that is still listed PlayAudio returns early, so the fade applies only to loops
  // that are new.
  for (const std::string& path : paths) PlayAudio(AudioType::Env, path, {.loop = true, .fade = fade});
}

void Audio::SaveAllEnv() {
  const std::vector<std::string>& ambience = Listed(AudioType::Env);
  save_all_env_.resize(std::max(save_all_env_.size(), ambience.size()));
  std::ranges::copy(ambience, save_all_env_.begin());
}

void Audio::PlayMusEnv(std::string_view path, bool loop) {
  if (!platform.sound.HasDevice()) return;
  // After a named track the rotation has no previous pick to avoid.
  if (!path.empty()) last_pick_ = 0;
  const std::string track = path.empty() ? DrawRotationTrack() : std::string(path);

  StopMusEnv(true);
  // Started without a loop even when `loop` is set: the timer does the repeating, by calling this
  // method with the same track.
  PlayAudio(AudioType::MusEnv, track);
  audio_current_mus_env = track;
  scene.Create(Kind::Timer, ROTATION_TIMER, CMN_TIMERS).StartTimer(LengthOf(track), [this, track, loop] {
    loop ? PlayMusEnv(track, true) : PlayMusEnv();
  });
}

std::string Audio::DrawRotationTrack() {
  const ChapterEntry* chapter = world.game.modules.FindChapter(world.profile_state.Progress().common.chapter);
  const int count = chapter ? chapter->music_tracks : DEFAULT_MUSIC_TRACKS;
  // The pick is remembered so that no track follows itself. A pick of 4 gives
  // "aud_track4_mus_env", which LengthOf finds at 208 seconds.
  last_pick_ = platform.random.IntOtherThan(last_pick_, 1, count);
  return Cat("common/audio/mus_env/aud_track", last_pick_, "_mus_env");
}

void Audio::StopMusEnv(bool continuation) {
  // Left running, the timer would start another track after the music was meant to end.
  if (const ObjectRef timer = Object(ROTATION_TIMER); timer && !continuation) timer.Playing(false);
  const std::vector<std::string>& tracks = Listed(AudioType::MusEnv);
  if (!tracks.empty()) StopAudio(AudioType::MusEnv, tracks.front(), TRACK_FADE);
}

void Audio::VolumeFadingOn() {
  constexpr double QUIET = 0.15;
  const Volumes set{.voice = platform.sound.Volume(SoundChannel::Voice),
                    .music = platform.sound.Volume(SoundChannel::Music),
                    .ambience = platform.sound.Volume(SoundChannel::Ambience)};
  // Saved even when the return below leaves the volumes alone. Each call saves what is set at that
  // moment, so it belongs before the ducking and not during it.
  saved_volumes_ = set;
  if (set.music <= QUIET || set.voice <= QUIET) return;

  volume_fade_ = true;
  // An ambience that the player has already put far below the voices stays there.
  const auto ambience = [&](double margin) { return set.voice - set.ambience < margin ? 0.6 : set.ambience; };
  // Voice 1, music 0.8 and ambience 0.9 become 0.7, 0.2 and 0.6. With music at 0.5 the gap is
  // already 0.5, so the milder second set applies: 0.8, 0.3 and 0.6.
  if (set.voice - set.music < 0.3) {
    SetVolumes({.voice = 0.7, .music = 0.2, .ambience = ambience(0.3)});
  } else {
    SetVolumes({.voice = 0.8, .music = 0.3, .ambience = ambience(0.9)});
  }
}

void Audio::VolumeFadingOff() {
  volume_fade_ = false;
  if (saved_volumes_) SetVolumes(*saved_volumes_);
}

void Audio::SetVolumes(const Volumes& volumes) {
  platform.sound.SetVolume(SoundChannel::Voice, volumes.voice);
  platform.sound.SetVolume(SoundChannel::Music, volumes.music);
  platform.sound.SetVolume(SoundChannel::Ambience, volumes.ambience);
}

}  // namespace curio
