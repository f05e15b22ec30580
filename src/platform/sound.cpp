/*
 * Keeps a list of voices and drives an optional output with them. Tick moves ages and fades, and
 * UpdateVoices then drops what has ended and passes on the gains; stops and volume changes finish
 * there as well. Without an output, or where it fails to start a sound, a voice still runs its
 * course in silence. A voice marked audible is one the output knows by id, so output_ must not be
 * null while there is one.
 */
#include "platform/sound.h"

#include <algorithm>

#include "platform/history.h"
#include "platform/settings.h"

namespace curio {
namespace {

// A sound without a file has no length. An effect is taken to last this long, any other sound until it is stopped.
constexpr double SILENT_EFFECT_SECONDS = 1;

}  // namespace

// The voices stay in the list but turn silent; the new output gets only sounds played from now on.
void Sound::SetOutput(SoundOutput* output) {
  for (Voice& voice : voices_) {
    if (std::exchange(voice.audible, false)) output_->Stop(voice.id);
  }
  output_ = output;
}

void Sound::Play(std::string_view path, SoundChannel channel, bool loop, double fade_seconds) {
  if (path.empty()) return;
  // A loop, or a sound outside the effects channel, first stops the earlier voices of its path;
  // plain effects may overlap.
  if (loop || channel != SoundChannel::Effects) Stop(path);
  const bool fades = fade_seconds > 0;
  // A fade of 4 seconds starts at level 0 and gains 0.25 per second; without a fade the voice
  // starts at full level.
  Voice voice{.id = ++last_id_,
              .path = std::string(path),
              .channel = channel,
              .loop = loop,
              .level = fades ? 0.0 : 1.0,
              .fade_speed = fades ? 1 / fade_seconds : 0};
  voice.audible = output_ && output_->Start(voice.id, voice.path, loop, Gain(voice));
  Remember(played_, voice.path);
  Remember(played_on_, channel);
  voices_.push_back(std::move(voice));
}

void Sound::Stop(std::string_view path, double fade_seconds) {
  for (Voice& voice : voices_) {
    if (voice.path == path) FadeOut(voice, fade_seconds);
  }
  UpdateVoices();
}

void Sound::StopAll(double fade_seconds) {
  for (Voice& voice : voices_) FadeOut(voice, fade_seconds);
  UpdateVoices();
}

void Sound::PauseAll() { SetPaused(true); }
void Sound::ResumeAll() { SetPaused(false); }

// Returns only the voices paused here, so that Release leaves alone those that were paused before.
std::vector<int> Sound::Hold() {
  std::vector<int> held;
  for (Voice& voice : voices_) {
    if (voice.paused) continue;
    SetPaused(voice, true);
    held.push_back(voice.id);
  }
  return held;
}

void Sound::Release(const std::vector<int>& held) {
  for (Voice& voice : voices_) {
    if (std::ranges::find(held, voice.id) != held.end()) SetPaused(voice, false);
  }
}

double Sound::Volume(SoundChannel channel) const { return settings_.Volume(channel); }

void Sound::SetVolume(SoundChannel channel, double volume) {
  settings_.Volume(channel) = std::clamp(volume, 0.0, 1.0);
  UpdateVoices();
}

void Sound::Tick(double seconds) {
  for (Voice& voice : voices_) {
    if (voice.paused) continue;
    voice.age += seconds;
    voice.level = std::clamp(voice.level + voice.fade_speed * seconds, 0.0, 1.0);
  }
  UpdateVoices();
}

bool Sound::IsPlaying(std::string_view path) const {
  return std::ranges::any_of(voices_, [path](const Voice& voice) { return voice.path == path && !voice.IsStopping(); });
}

std::vector<std::string> Sound::Playing(SoundChannel channel) const {
  std::vector<std::string> paths;
  for (const Voice& voice : voices_) {
    if (voice.channel == channel && !voice.IsStopping()) paths.push_back(voice.path);
  }
  return paths;
}

// Level 0.5 over 2 seconds gives a speed of -0.25; the minimum keeps a faster fade already under
// way. A paused voice drops to level 0 at once, since Tick would not move its fade. A voice at
// level 0 takes the fixed speed, as the computed one would not be negative.
void Sound::FadeOut(Voice& voice, double seconds) {
  const bool fades = seconds > 0 && voice.level > 0 && !voice.paused;
  voice.fade_speed = fades ? std::min(voice.fade_speed, -voice.level / seconds) : -1;
  if (!fades) voice.level = 0;
}

double Sound::Gain(const Voice& voice) const { return voice.level * Volume(voice.channel); }

// Level 0 alone does not end a voice, as a fade-in starts there. An audible voice lasts as long as
// the output plays it; a silent loop, or a silent sound outside the effects channel, lasts until
// it is stopped.
bool Sound::HasEnded(const Voice& voice) const {
  if (voice.IsStopping() && voice.level <= 0) return true;
  if (voice.audible) return !output_->IsPlaying(voice.id);
  return !voice.loop && voice.channel == SoundChannel::Effects && voice.age >= SILENT_EFFECT_SECONDS;
}

void Sound::SetPaused(bool paused) {
  for (Voice& voice : voices_) SetPaused(voice, paused);
}

// The output hears of real changes only. The flag is kept for silent voices too, as it halts their
// ageing in Tick.
void Sound::SetPaused(Voice& voice, bool paused) {
  if (voice.audible && voice.paused != paused) output_->SetPaused(voice.id, paused);
  voice.paused = paused;
}

// Drops the voices that have ended and hands the others' gains to the output.
void Sound::UpdateVoices() {
  std::erase_if(voices_, [this](const Voice& voice) {
    const bool ended = HasEnded(voice);
    if (ended && voice.audible) output_->Stop(voice.id);
    return ended;
  });
  for (const Voice& voice : voices_) {
    if (voice.audible) output_->SetGain(voice.id, Gain(voice));
  }
}

}  // namespace curio
