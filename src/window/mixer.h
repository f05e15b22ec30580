#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>

#include "platform/sound.h"
#include "window/sdl.h"

namespace curio {

class Platform;

// Plays the sound files that exist, for as long as it lives. The device opens for the first of them.
class Mixer final : public SoundOutput {
 public:
  explicit Mixer(Platform& platform);
  ~Mixer() override;

  bool Start(int id, const std::string& path, bool loop, double gain) override;
  void SetGain(int id, double gain) override;
  void SetPaused(int id, bool paused) override;
  bool IsPlaying(int id) const override;
  void Stop(int id) override;

 private:
  enum class DeviceState { Untried, Open, Missing };
  using Chunk = std::shared_ptr<Mix_Chunk>;

  struct Voice {
    int channel;
    Chunk chunk;
  };

  bool OpenDevice();
  Chunk Load(const std::string& file);
  int FreeChannel() const;

  Platform& platform_;
  DeviceState device_ = DeviceState::Untried;
  std::map<int, Voice> voices_;
  std::map<std::string, Chunk> short_sounds_;  // by file
};

}  // namespace curio
