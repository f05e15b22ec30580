/*
 * Checks how sounds start, fade, pause and end, by giving Sound a fake output and reading back the
 * gains it would play at. Time moves only through Tick, so fades come out exact with no real
 * waiting. The fixture sets the channels' volumes to 1, which makes a gain equal to how far the
 * fade has got until a test changes a volume.
 */
#include "platform/sound.h"

#include <gmock/gmock.h>

#include <map>

#include "platform/log.h"
#include "platform/settings.h"

namespace curio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Speaker : public SoundOutput {
 public:
  struct Voice {
    double gain;
    bool paused = false;
    bool running = true;
  };

  // A path of "no_file" fails before a voice is made, and an id still in use fails too, because
  // emplace does not replace. SetGain, SetPaused and IsPlaying throw on an id that has no voice.
  bool Start(int id, const std::string& path, bool, double gain) override {
    return path != "no_file" && voices.emplace(id, Voice{gain}).second;
  }
  void SetGain(int id, double gain) override { voices.at(id).gain = gain; }
  void SetPaused(int id, bool paused) override { voices.at(id).paused = paused; }
  bool IsPlaying(int id) const override { return voices.at(id).running; }
  // Stopping an unknown id, or one id twice, fails the test.
  void Stop(int id) override { EXPECT_EQ(voices.erase(id), 1u); }

  // The gains come in the order of the ids, not of the channels, and paused voices are left out.
  std::vector<double> Heard() const {
    std::vector<double> gains;
    for (const auto& [id, voice] : voices) {
      if (!voice.paused) gains.push_back(voice.gain);
    }
    return gains;
  }

  std::map<int, Voice> voices;
};

class Sounds : public testing::Test {
 protected:
  Sounds() {
    sound.SetOutput(&speaker);
    for (const SoundChannel channel : SOUND_CHANNELS) sound.SetVolume(channel, 1);
  }

  Log log;
  Settings settings{Folder(), log};
  // Declared before the sound, so that it is destroyed after it.
  Speaker speaker;
  Sound sound{settings};
};

TEST_F(Sounds, AFadeOutStartsWhereTheFadeInHadGot) {
  sound.Play("theme", SoundChannel::Music, true, 2);
  EXPECT_THAT(speaker.Heard(), ElementsAre(0));
  sound.Tick(1);
  sound.SetVolume(SoundChannel::Music, 0.5);
  // Half of the fade at half the volume: 0.5 * 0.5.
  EXPECT_THAT(speaker.Heard(), ElementsAre(0.25));

  sound.Stop("theme", 1);
  EXPECT_FALSE(sound.IsPlaying("theme"));
  sound.Tick(0.5);
  // The fade out starts from 0.25, so half a second of its one second leaves 0.125.
  EXPECT_THAT(speaker.Heard(), ElementsAre(0.125));
  sound.Tick(0.5);
  EXPECT_THAT(speaker.voices, IsEmpty());
}

TEST_F(Sounds, EffectsOverlapButALoopNeverDoubles) {
  for (int i = 0; i < 2; ++i) {
    sound.Play("click", SoundChannel::Effects);
    sound.Play("wind", SoundChannel::Ambience, true);
  }
  EXPECT_THAT(sound.Playing(SoundChannel::Effects), ElementsAre("click", "click"));
  EXPECT_THAT(sound.Playing(SoundChannel::Ambience), ElementsAre("wind"));
  // The second "wind" is recorded as played although it started no second voice.
  EXPECT_THAT(sound.Played(), ElementsAre("click", "wind", "click", "wind"));
  EXPECT_THAT(sound.PlayedOn(), ElementsAre(SoundChannel::Effects, SoundChannel::Ambience, SoundChannel::Effects,
                                            SoundChannel::Ambience));
  sound.StopAll();
  EXPECT_THAT(speaker.voices, IsEmpty());
}

TEST_F(Sounds, APauseHoldsFadesAndLetsNewSoundsThrough) {
  sound.Play("theme", SoundChannel::Music, true, 2);
  sound.Tick(1);
  sound.PauseAll();
  sound.Play("click", SoundChannel::Effects);
  sound.Tick(1);
  EXPECT_THAT(speaker.Heard(), ElementsAre(1));
  sound.ResumeAll();
  // The theme is still at 0.5: the second that passed during the pause did not count towards its
  // fade.
  EXPECT_THAT(speaker.Heard(), ElementsAre(0.5, 1));
}

// A second holder gives back what it held, and what the first holds stays held until the first lets it go.
TEST_F(Sounds, AHoldGivesBackOnlyWhatItHeld) {
  sound.Play("theme", SoundChannel::Music, true);
  sound.PauseAll();
  sound.Play("wind", SoundChannel::Ambience, true, 2);
  sound.Tick(1);
  const std::vector<int> held = sound.Hold();
  sound.Play("click", SoundChannel::Effects);
  sound.Tick(1);
  EXPECT_THAT(speaker.Heard(), ElementsAre(1));
  sound.Release(held);
  EXPECT_THAT(speaker.Heard(), ElementsAre(0.5, 1));
  sound.ResumeAll();
  EXPECT_THAT(speaker.Heard(), ElementsAre(1, 0.5, 1));
}

TEST_F(Sounds, OneThatRunsOutIsForgottenWithOrWithoutAFile) {
  sound.Play("bell", SoundChannel::Effects);
  sound.Play("no_file", SoundChannel::Effects);
  sound.Tick(5);
  EXPECT_THAT(sound.Playing(SoundChannel::Effects), ElementsAre("bell"));
  // Plays the part of a file that has reached its end; the next Tick must notice it and stop the
  // voice.
  speaker.voices.begin()->second.running = false;
  sound.Tick(0.1);
  EXPECT_FALSE(sound.IsPlaying("bell"));
  EXPECT_THAT(speaker.voices, IsEmpty());
}

}  // namespace
}  // namespace curio
