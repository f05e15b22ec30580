// Chapter 3 starts with the story's widgets and loads its modules in walkthrough order.

#include <gtest/gtest.h>

#include <map>

#include "framework/core/chapter_loader.h"
#include "framework/core/profile_state.h"
#include "framework/interface/interface.h"
#include "levels/chapter_checks.h"
#include "levels/level3/level3.h"
#include "platform/sound.h"
#include "runner/test_game.h"

namespace curio {
namespace {

class Level3Start : public testing::Test {
 protected:
  Level3Start() { game.Play("start level3\n settle"); }

  TestGame game;
};

// The chapters of the story share their widgets and layers: chapter 3's are those of chapter 2.
TEST_F(Level3Start, AddsTheStorysWidgetsOnTheirLayers) {
  TestGame chapter2;
  chapter2.Play("start level2\n settle");
  ASSERT_NO_FATAL_FAILURE(ExpectTheWidgetsAndLayersOf(chapter2, game));
  EXPECT_EQ(game.Object("int_window_hub")->z, 664);
}

// The modules load in this order, so that a later one's hint for a step wins over an earlier one's; the chapter load
// makes a record for every row and enters the start room.
TEST_F(Level3Start, LoadsItsModulesInWalkthroughOrderAndMakesARecordForEveryStep) {
  const std::vector<std::string> order = {
      "rm_xiaosroom",        "ho_reasonofinvasion", "mg_fieldremoval", "rm_backyard_3",
      "ho_ofbarn",           "rm_carparkbybar",     "mg_navigation",   "rm_home",
      "ho_wonderpond",       "rm_entrancehall",     "ho_pickuptruck",  "rm_workshop_3",
      "mg_fightwithvillain", "rm_xiaosnewroom"};
  ExpectModulesInOrder(*game.world().chapter.game, order, level3::Walkthrough());
  ExpectARecordForEveryRow(game.world().profile_state.Progress(ProgressType::Std), level3::Walkthrough(), "level3",
                           "rm_xiaosroom");
}

// What can be heard, by path.
class Ears : public SoundOutput {
 public:
  bool Start(int id, const std::string& path, bool, double gain) override {
    voices[id] = {path, gain};
    return true;
  }
  void SetGain(int id, double gain) override { voices[id].second = gain; }
  void SetPaused(int, bool) override {}
  bool IsPlaying(int) const override { return true; }
  void Stop(int id) override { voices.erase(id); }

  bool Hears(std::string_view path) const {
    for (const auto& [id, voice] : voices) {
      if (voice.first.ends_with(path) && voice.second > 0) return true;
    }
    return false;
  }

  std::map<int, std::pair<std::string, double>> voices;
};

// A skip of the room's first film fades its sound out and cuts its voice at once.
TEST(Level3EntryFilm, ItsSkipFadesTheSoundAndCutsTheVoice) {
  Ears ears;  // outlives the game
  TestGame game;
  game.platform().sound.SetOutput(&ears);
  game.Play("start level3\n wait 1");
  constexpr const char* SOUND = "level3/aud_xiaosroom_enteringtheroom";
  constexpr const char* VOICE = "level3/aud_xiaosroom_enteringtheroom_voc";
  ASSERT_TRUE(ears.Hears(SOUND));
  ASSERT_TRUE(ears.Hears(VOICE));
  game.Play("click obj_int_dialog_video_skip\n wait 0.1");
  EXPECT_TRUE(ears.Hears(SOUND));
  EXPECT_FALSE(ears.Hears(VOICE));
  game.Play("wait 0.2");
  EXPECT_FALSE(ears.Hears(SOUND));
}

}  // namespace
}  // namespace curio
