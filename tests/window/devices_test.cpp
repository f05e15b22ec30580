/*
 * Runs the mixer and the input handling without a real device or window. The mixer plays files
 * from a temporary folder through SDL's dummy audio driver, while Input is handed SDL events made
 * up here. What comes of an event is read from the Platform that Input was built on: its scene,
 * message bus, sounds and display.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/assets.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/platform_options.h"
#include "platform/scene.h"
#include "platform/sound.h"
#include "window/input.h"
#include "window/mixer.h"

namespace curio {
namespace {

// 25 ms of 8-bit mono sound at 8 kHz.
std::string ShortWave() {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes of the header, where a plain C string would end at the
  // first. The 200 samples of one byte, at 8000 a second, last the 25 ms.
  return "RIFF\xec\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\xc8\0\0\0"s +
         std::string(200, '\x80');
}

TEST(Mixer, PlaysTheFilesThatExistEachOnItsOwnChannel) {
  // The process id keeps test runs that go on side by side out of each other's folder.
  const std::string folder = Cat(testing::TempDir(), "curio-mixer-", getpid());
  ReplaceFile(folder + "/click.wav", ShortWave());
  ReplaceFile(folder + "/broken.wav", "not a sound");
  // Set before the mixer is made, and with true so that it replaces a driver already named in the
  // environment.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
  Platform platform({});
  platform.assets.Mount("audio", folder);
  Mixer mixer(platform);

  EXPECT_FALSE(mixer.Start(1, "audio/missing", false, 1));
  EXPECT_FALSE(mixer.Start(2, "audio/broken", false, 1));
  ASSERT_TRUE(mixer.Start(3, "audio/click", false, 1));
  // The sound plays out on the mixer's own thread, however long a busy machine makes it wait for its turn.
  while (mixer.IsPlaying(3)) SDL_Delay(10);
  for (int id = 4; id < 20; ++id) ASSERT_TRUE(mixer.Start(id, "audio/click", true, 1));
  EXPECT_FALSE(mixer.IsPlaying(3));
  // Sound 3 has already ended, so stopping it must not silence one of the sixteen sounds started
  // since.
  mixer.Stop(3);
  for (int id = 4; id < 20; ++id) EXPECT_TRUE(mixer.IsPlaying(id));
  std::filesystem::remove_all(folder);
}

TEST(Input, PassesOnTouchKeysAndFocus) {
  Platform platform({.platform_name = "android"});
  // The mapping doubles window coordinates, so the events at (100, 100) land on the button's
  // centre at (200, 200).
  Input input(platform, [](int x, int y) { return Vec2{2.0 * x, 2.0 * y}; });
  std::string heard;
  const auto note = [&heard](const char* word) { return [&heard, word] { heard += word; }; };
  const ObjectRef button = platform.scene.Create(Kind::Sprite, "button", LEVEL_ROOT).Pos(200, 200).Size({20, 20});
  button.OnPress(note("press ")).OnHover(note("enter "), note("leave "));
  platform.bus.Subscribe<msg::BackKey>(&heard, note("back "));
  platform.bus.Subscribe<msg::ApplicationPaused>(&heard, note("paused "));
  platform.bus.Subscribe<msg::ApplicationResumed>(&heard, note("resumed"));

  const SDL_Event events[] = {
      {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}},
      {.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_RIGHT, SDL_PRESSED, 1, 0, 100, 100}},
      {.button = {SDL_MOUSEBUTTONDOWN, 0, 0, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 100, 100}},
      {.button = {SDL_MOUSEBUTTONUP, 0, 0, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, SDL_RELEASED, 1, 0, 100, 100}},
      {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}},
      {.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}},
      {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}},
      {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}},
  };
  for (const SDL_Event& event : events) input.Handle(event);
  // One "press" and one "back" show that the right button and the repeated Escape do not count.
  // The first gain of focus, with no loss before it, is not heard as a resume. The finger's touch
  // both enters the button and, once lifted, leaves it.
  EXPECT_EQ(heard, "enter press leave back paused resumed");
}

// On a desktop the focus's return gives back the sounds that its loss held, not those that the game holds itself.
TEST(Input, GivesBackOnlyTheSoundsThatTheFocusHeld) {
  Platform platform({});
  Input input(platform, [](int x, int y) { return Vec2(x, y); });
  platform.sound.Play("held_by_the_game", SoundChannel::Effects);
  platform.sound.PauseAll();
  platform.sound.Play("heard", SoundChannel::Effects);
  for (const auto focus : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    // The cast is needed because the loop's value is no constant, and braces refuse to narrow it
    // to the event's Uint8.
    input.Handle({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(focus)}});
    platform.sound.Tick(2);
  }
  EXPECT_TRUE(platform.sound.IsPlaying("held_by_the_game"));
  // A held sound still counts as playing, as the one above does. This one is gone because the
  // returning focus let it go on and the last Tick ran it out.
  EXPECT_FALSE(platform.sound.IsPlaying("heard"));
}

// The window's close asks the game, which may ask the player first; a quit that the system sends, as on a signal to
// end, quits at once.
TEST(Input, TheWindowsCloseAsksTheGameAndTheSystemsQuitQuits) {
  Platform platform({});
  Input input(platform, [](int x, int y) { return Vec2(x, y); });
  int asked = 0;
  platform.display.SetQuitAsker([&asked] { ++asked; });
  input.Handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_CLOSE}});
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(platform.display.IsQuitRequested());
  input.Handle({.type = SDL_QUIT});
  // Still 1: the system's quit did not go through the asker.
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(platform.display.IsQuitRequested());
}

}  // namespace
}  // namespace curio
