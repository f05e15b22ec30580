/*
 * Plays sounds through SDL_mixer by giving each id a channel of its own, held in voices_ together
 * with a share of the decoded sound. Start finds and loads a file, opening the device on first
 * need, and the other calls look the id up with at(), which throws for one that has no voice.
 */
#include "window/mixer.h"

#include <algorithm>

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace curio {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr Uint32 SHORT_SOUND_BYTES = 512 << 10;
constexpr size_t SHORT_SOUNDS_KEPT = 64;

}  // namespace

Mixer::Mixer(Platform& platform) : platform_(platform) { platform_.sound.SetOutput(this); }

Mixer::~Mixer() {
  platform_.sound.SetOutput(nullptr);
  // Both maps share ownership of the chunks, so both are emptied to free them while the device is
  // still open.
  voices_.clear();
  short_sounds_.clear();
  if (device_ == DeviceState::Open) Mix_CloseAudio();
}

bool Mixer::Start(int id, const std::string& path, bool loop, double gain) {
  const std::optional<std::string> file = platform_.assets.Find(path, {".ogg", ".wav", ".mp3"});
  // The device is not touched for a file that was not found.
  const Chunk chunk = file && OpenDevice() ? Load(*file) : nullptr;
  if (!chunk) return false;
  const int channel = FreeChannel();
  // Asking for -1 only reads the count. With 8 channels all taken, FreeChannel gives 8 and the
  // count grows to 9.
  if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 1);
  voices_[id] = {channel, chunk};
  // SetGain needs the entry in voices_, and comes before playing so that the sound does not start
  // at the channel's former volume.
  SetGain(id, gain);
  if (Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0) < 0) voices_.erase(id);
  return voices_.contains(id);
}

void Mixer::SetGain(int id, double gain) {
  Mix_Volume(voices_.at(id).channel, static_cast<int>(gain * MIX_MAX_VOLUME));
}

void Mixer::SetPaused(int id, bool paused) { (paused ? Mix_Pause : Mix_Resume)(voices_.at(id).channel); }

bool Mixer::IsPlaying(int id) const { return Mix_Playing(voices_.at(id).channel) != 0; }

void Mixer::Stop(int id) {
  Mix_HaltChannel(voices_.at(id).channel);
  voices_.erase(id);
}

bool Mixer::OpenDevice() {
  // One try decides for good: after a failure the state is Missing, and the error is not logged
  // again.
  if (device_ == DeviceState::Untried) {
    const bool opened = Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) == 0;
    device_ = opened ? DeviceState::Open : DeviceState::Missing;
    platform_.sound.SetHasDevice(opened);
    if (!opened) platform_.log.Error("no sound: ", SDL_GetError());
  }
  return device_ == DeviceState::Open;
}

Mixer::Chunk Mixer::Load(const std::string& file) {
  if (const auto known = short_sounds_.find(file); known != short_sounds_.end()) return known->second;
  Mix_Chunk* loaded = Mix_LoadWAV(file.c_str());
  if (!loaded) {
    platform_.log.Error("cannot play ", file, ": ", SDL_GetError());
    return nullptr;
  }
  const Chunk chunk(loaded, Mix_FreeChunk);
  // A full cache is dropped whole; sounds in use live on through their voices. The limit is on
  // decoded bytes, about three seconds of 16-bit stereo.
  if (short_sounds_.size() >= SHORT_SOUNDS_KEPT) short_sounds_.clear();
  if (chunk->alen <= SHORT_SOUND_BYTES) short_sounds_[file] = chunk;
  return chunk;
}

// A channel stays with its voice until that is stopped, even when its sound has run out.
int Mixer::FreeChannel() const {
  // Takes the lowest number without a voice: with 0, 1 and 3 taken it is 2.
  int channel = 0;
  while (std::ranges::any_of(voices_, [&](const auto& entry) { return entry.second.channel == channel; })) ++channel;
  return channel;
}

}  // namespace curio
