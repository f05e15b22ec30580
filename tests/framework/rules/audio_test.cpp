/*
 * Checks the audio rules from both ends: the lists they keep by type, and what the platform's
 * sound is playing on its channels. The lists hold names relative to the levels folder, while the
 * sound reports paths with assets/levels/ in front. The music rotation runs on the scene timer
 * tmr_mus_env, which holds the length of a looped track, so tests move the rotation on by running
 * that timer out.
 */
#include "framework/rules/audio.h"

#include "framework/rules/narration.h"
#include "platform/sound.h"
#include "village.h"

namespace curio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioTest : public VillageTest {
 protected:
  Audio& audio() { return world().audio; }
  Sound& sound() { return platform().sound; }
  const Node& Rotation() { return *game.Object("tmr_mus_env"); }

  // Makes the timer due at once; the short wait lets it fire and start the next track.
  void EndTrack() {
    game.Object("tmr_mus_env").Time(0);
    game.Wait(0.1);
  }

  using Volumes = std::array<double, 3>;
  // This order gives the three numbers of a Volumes their meaning, also in the ducking table.
  static constexpr std::array CHANNELS{SoundChannel::Voice, SoundChannel::Music, SoundChannel::Ambience};

  void SetVolumes(const Volumes& volumes) {
    for (size_t i = 0; i < CHANNELS.size(); ++i) sound().SetVolume(CHANNELS[i], volumes[i]);
  }
  Volumes GetVolumes() {
    return {sound().Volume(CHANNELS[0]), sound().Volume(CHANNELS[1]), sound().Volume(CHANNELS[2])};
  }
};

TEST_F(AudioTest, ChangingTheAmbienceRestartsNothingThatStays) {
  audio().EnvPlay({"a_env", "c_env"});
  sound().ClearPlayed();
  audio().EnvPlay({"b_env", "a_env"});
  EXPECT_THAT(sound().Played(), ElementsAre("assets/levels/b_env"));
  EXPECT_THAT(audio().Listed(AudioType::Env), ElementsAre("a_env", "b_env"));
  EXPECT_FALSE(sound().IsPlaying("assets/levels/c_env"));

  // A second a_env now plays beside the first. StopAllEnv spares both entries of the name it is
  // given, while StopSound removes both.
  audio().PlayAudio(AudioType::Env, "a_env");
  audio().StopAllEnv("a_env");
  EXPECT_THAT(audio().Listed(AudioType::Env), ElementsAre("a_env", "a_env"));
  audio().StopSound("a_env");
  EXPECT_THAT(audio().Listed(AudioType::Env), IsEmpty());
}

TEST_F(AudioTest, SecondSightGivesTheAmbienceBack) {
  audio().EnvPlay({"a_env", "b_env"});
  world().narration.StartProvidence();
  EXPECT_THAT(sound().Playing(SoundChannel::Ambience), ElementsAre("assets/levels/common/audio/aud_providence_env"));
  world().narration.StopProvidence();
  EXPECT_THAT(sound().Playing(SoundChannel::Ambience), ElementsAre("assets/levels/a_env", "assets/levels/b_env"));
}

TEST_F(AudioTest, MusicEndsTheRotationButTheOptionsSampleDoesNot) {
  audio().PlayMusEnv();
  audio().PlayAudio(AudioType::Mus, "common/ad_temp_mus");
  EXPECT_TRUE(Rotation().playing);
  EXPECT_EQ(sound().Playing(SoundChannel::Music).size(), 2u);

  // The sample above played beside the rotation; ordinary music stops the timer and both of those
  // tracks.
  audio().PlayAudio(AudioType::Mus, "theme_mus");
  EXPECT_FALSE(Rotation().playing);
  EXPECT_THAT(sound().Playing(SoundChannel::Music), ElementsAre("assets/levels/theme_mus"));
}

TEST_F(AudioTest, TheRotationPlaysEveryTrackOfTheChapterAndNoneTwiceRunning) {
  for (const auto& [chapter, count] : {std::pair{"level1", 8u}, {"level3", 10u}, {"levelext", 11u}}) {
    state().Progress().common.chapter = chapter;
    audio().PlayMusEnv("common/audio/aud_party_mus");
    std::set<std::string> heard;
    // 120 changes are plenty for at most 11 tracks, whatever order they come in. The opening
    // aud_party_mus goes into heard only if the rotation comes back to it.
    for (int i = 0; i < 120; ++i) {
      const std::string before = audio().audio_current_mus_env;
      EndTrack();
      ASSERT_NE(audio().audio_current_mus_env, before);
      ASSERT_THAT(audio().Listed(AudioType::MusEnv), ElementsAre(audio().audio_current_mus_env));
      heard.insert(audio().audio_current_mus_env);
    }
    EXPECT_EQ(heard.size(), count) << chapter;
  }
}

TEST_F(AudioTest, ALoopedTrackRepeatsAfterItsLength) {
  const std::pair<std::string, double> tracks[] = {
      {"common/audio/aud_mg_mus", 64},       {"common/audio/aud_mg_danger_mus", 51.2},
      {"common/audio/aud_danger2_mus", 43},  {"common/audio/aud_danger_moment3_mus", 8},
      {"common/audio/aud_tention1_mus", 60}, {"common/audio/mus_env/aud_track11_mus_env", 71.5},
  };
  for (const auto& [path, length] : tracks) {
    audio().PlayMusEnv(path, true);
    EXPECT_EQ(Rotation().time, length) << path;
    sound().ClearPlayed();
    EndTrack();
    EXPECT_THAT(sound().Played(), ElementsAre("assets/levels/" + path));
  }
}

TEST_F(AudioTest, WithoutASoundDeviceThereIsNoRotation) {
  sound().SetHasDevice(false);
  audio().PlayMusEnv();
  EXPECT_FALSE(game.Object("tmr_mus_env"));
}

TEST_F(AudioTest, DuckingDependsOnThePlayersVolumesAndIsUndone) {
  // With voice at 0.15 or music at 0.1 nothing changes at all. Otherwise voice and music go to
  // values that differ with the voice: 0.7 and 0.2 for 0.5, 0.8 and 0.3 for 1. Ambience goes to
  // 0.6, even up from 0.2, but keeps its own value at 0.1 and 0.05.
  const std::pair<Volumes, Volumes> cases[] = {
      {{0.5, 0.5, 0.5}, {0.7, 0.2, 0.6}}, {{0.5, 0.5, 0.1}, {0.7, 0.2, 0.1}}, {{1, 0.5, 0.2}, {0.8, 0.3, 0.6}},
      {{1, 0.5, 0.05}, {0.8, 0.3, 0.05}}, {{1, 0.1, 0.5}, {1, 0.1, 0.5}},     {{0.15, 0.5, 0.5}, {0.15, 0.5, 0.5}},
  };
  for (const auto& [set, ducked] : cases) {
    SetVolumes(set);
    audio().VolumeFadingOn();
    EXPECT_EQ(GetVolumes(), ducked);
    EXPECT_EQ(audio().IsVolumeFaded(), set != ducked);
    audio().VolumeFadingOff();
    EXPECT_EQ(GetVolumes(), set);
  }
}

TEST_F(AudioTest, ALevelSwitchEndsTheDucking) {
  SetVolumes({0.5, 0.5, 0.5});
  audio().VolumeFadingOn();
  // VolumeFadingOff is not called here: the switch itself has to put the volumes back.
  game.Start("village");
  EXPECT_EQ(GetVolumes(), (Volumes{0.5, 0.5, 0.5}));
}

}  // namespace
}  // namespace curio
