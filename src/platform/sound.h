#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sound_channel.h"

namespace curio {

class Settings;

// What makes sounds audible. Fades and volumes are worked out before they get here; a gain runs from 0 to 1.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  // `path` is a resource path, usually without its extension. False when there is nothing to play.
  virtual bool Start(int id, const std::string& path, bool loop, double gain) = 0;
  virtual void SetGain(int id, double gain) = 0;
  virtual void SetPaused(int id, bool paused) = 0;
  // True until the sound has run out, also while it is paused.
  virtual bool IsPlaying(int id) const = 0;
  // Called once for every sound that started, also for one that ran out.
  virtual void Stop(int id) = 0;
};

// The sounds that are playing, with their fades and channel volumes. It works the same without an output, in silence.
class Sound {
 public:
  explicit Sound(Settings& settings) : settings_(settings) {}

  // Sounds that are playing fall silent. An output must be taken away (nullptr) before it dies.
  void SetOutput(SoundOutput* output);
  bool HasDevice() const { return has_device_; }
  void SetHasDevice(bool has_device) { has_device_ = has_device; }

  // Effects overlap. A loop, or a sound of another channel, takes the place of the one playing from the same path.
  void Play(std::string_view path, SoundChannel channel, bool loop = false, double fade_seconds = 0);
  void Stop(std::string_view path, double fade_seconds = 0);
  void StopAll(double fade_seconds = 0);
  // Holds the sounds that are playing now; those started later are heard.
  void PauseAll();
  void ResumeAll();
  // The same for one of several holders: it holds only what no one holds yet, and gives back only that, so that what
  // another holds stays held.
  std::vector<int> Hold();
  void Release(const std::vector<int>& held);

  double Volume(SoundChannel channel) const;
  void SetVolume(SoundChannel channel, double volume);

  void Tick(double seconds);

  // A sound that is fading out no longer counts.
  bool IsPlaying(std::string_view path) const;
  std::vector<std::string> Playing(SoundChannel channel) const;
  // The paths started lately, oldest first.
  const std::vector<std::string>& Played() const { return played_; }
  // The channel of each sound in Played().
  const std::vector<SoundChannel>& PlayedOn() const { return played_on_; }
  void ClearPlayed() {
    played_.clear();
    played_on_.clear();
  }

 private:
  struct Voice {
    int id;
    std::string path;
    SoundChannel channel;
    bool loop;
    double level;       // of its fade, 0 to 1
    double fade_speed;  // level per second; negative once stopped
    double age = 0;
    bool audible = false;
    bool paused = false;

    bool IsStopping() const { return fade_speed < 0; }
  };

  static void FadeOut(Voice& voice, double seconds);
  double Gain(const Voice& voice) const;
  bool HasEnded(const Voice& voice) const;
  void SetPaused(bool paused);
  void SetPaused(Voice& voice, bool paused);
  void UpdateVoices();

  Settings& settings_;
  SoundOutput* output_ = nullptr;
  bool has_device_ = true;
  int last_id_ = 0;
  std::vector<Voice> voices_;
  std::vector<std::string> played_;
  std::vector<SoundChannel> played_on_;
};

}  // namespace curio
