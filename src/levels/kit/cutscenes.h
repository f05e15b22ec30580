#pragma once

// Actions that take the screen from the player. Each ends once, whether it plays out or is skipped, and a skip cuts
// short everything that was started inside it.

#include <optional>

#include "levels/kit/action.h"

namespace curio {

// The sounds of a cut-scene; either may be empty. A skip fades them out.
struct Soundtrack {
  std::string sound = {};
  std::string voice = {};
  double voice_after = 0;  // seconds into the scene: a skip before then keeps it silent
  double skip_fade = 0.2;
  std::optional<double> voice_skip_fade = {};  // when the voice is cut otherwise than the sound
};

// A video in the video dialog. `meanwhile` starts with it.
Action Film(std::string video, Soundtrack soundtrack, Action meanwhile = {});
// The videos of the Films in a sequence, as far as its words tell (Action::LookThrough).
Names FilmsIn(const Action& action);

// An animation in the location itself, with the interface faded out and a skip button over it.
Action Interlude(Soundtrack soundtrack, Action animation);

// Fades the bar and the buttons around it.
Action MainWidgets(bool visible, double fade = 0.3);

struct Line {
  std::string character;
  Action at_start = {};
};

// A conversation whose lines follow each other, each shown with its speaker alone.
Action Talk(std::string name, std::vector<Line> lines);

// Puts a lip-sync video on its speaker.
Action Lips(std::string video, std::string speaker);

}  // namespace curio
