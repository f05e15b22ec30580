#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/module.h"

namespace curio {

// Effects, ambience, a music piece, the background track, voices.
enum class AudioType { Sfx, Env, Mus, MusEnv, Voc };

struct AudioOptions {
  bool loop = false;
  double fade = 0;  // seconds
};

// Every sound of the game goes through here, by its path below "assets/levels/" ("common/audio/aud_get_coin"). It
// remembers what it started, so that a loop is never started twice and new music replaces the old.
class Audio : public Module {
 public:
  using Module::Module;
  // A level that ends in the middle of a conversation must not leave the volumes ducked.
  ~Audio() override;

  void Init();

  // An effect, or a voice line, played once.
  void PlaySfx(std::string_view path) { PlayAudio(AudioType::Sfx, path); }
  void PlayVoc(std::string_view path) { PlayAudio(AudioType::Voc, path); }
  void PlayAudio(AudioType type, std::string_view path, AudioOptions options = {});

  void StopAudio(AudioType type, std::string_view path, double fade = 0);
  // The same, with the channel taken from the end of the path.
  void StopSound(std::string_view path, double fade = 0);
  void StopAllEnv(std::string_view except = {});
  void StopAllMus(std::string_view except = {});
  void StopAllVoc(std::string_view except = {});

  // Makes these loops the whole ambience; those already playing carry on.
  void EnvPlay(const std::vector<std::string>& paths, double fade = 0);
  void SaveAllEnv();
  const std::vector<std::string>& SavedEnv() const { return save_all_env_; }

  // The background music. Without a path, and after a track that does not loop, the chapter's tracks follow each other
  // at random.
  void PlayMusEnv(std::string_view path = {}, bool loop = false);
  // With `continuation` only the track stops, and the next one still comes at its time.
  void StopMusEnv(bool continuation = false);

  // Ducks music and ambience under the voices of a conversation, and gives the player's volumes back.
  void VolumeFadingOn();
  void VolumeFadingOff();
  bool IsVolumeFaded() const { return volume_fade_; }

  // What was started on a channel and not stopped, also if it has ended by itself. Effects are never listed.
  const std::vector<std::string>& Listed(AudioType type) const { return lists_.at(static_cast<size_t>(type)); }

  // The background track started last.
  std::string audio_current_mus_env;

 private:
  struct Volumes {
    double voice = 0;
    double music = 0;
    double ambience = 0;
  };

  std::vector<std::string>& List(AudioType type) { return lists_.at(static_cast<size_t>(type)); }
  void StopAllBut(AudioType type, const std::vector<std::string>& kept);
  std::string DrawRotationTrack();
  void SetVolumes(const Volumes& volumes);

  std::array<std::vector<std::string>, static_cast<size_t>(AudioType::Voc) + 1> lists_;
  std::vector<std::string> save_all_env_;
  int last_pick_ = 0;
  std::optional<Volumes> saved_volumes_;
  bool volume_fade_ = false;
};

}  // namespace curio
