/*
 * Keeps three short on-screen lists and pushes a new text in at the top of one when an animation
 * or step ends or a place is used. SoundhelperInit has to come first, as it creates the lines and
 * subscribes to the end of each step that has a hint.
 */
#include "devtools/panel/sound_helper.h"

#include "framework/core/reactions.h"
#include "framework/rules/delays.h"
#include "framework/rules/hints.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr double FONT_SIZE = 15;
constexpr double LINE_HEIGHT = 20;
constexpr double PANEL_GAP = 30;
constexpr double FRAMES_PER_SECOND = 60;

}  // namespace

void SoundHelper::SoundhelperInit() {
  animations_ = SoundHelperAdd("Animations", 5);
  actions_done_ = SoundHelperAdd("ActionsDone", 5);
  use_place_ = SoundHelperAdd("UsePlace");
  for (const auto& [step, hint] : world.hints.Records()) {
    world.reactions.AddSubscriber(step + "_end", [this, step = step] { SoundHelperShow(actions_done_, step); });
  }
}

void SoundHelper::PlayAnimation(std::string_view animation, std::string_view track, Callback on_end) const {
  // The callback still goes through the delay queue here, with a delay of 0, instead of being
  // called on the spot.
  if (animation.empty() && track.empty() && on_end) return world.delays.DelayFunc(0, std::move(on_end));
  const ObjectRef clip = Object(animation);
  clip.Play(track, [this, clip, track = std::string(track), on_end = std::move(on_end)] {
    // Frames become seconds, rounded up to hundredths: frame 100 is 1.666 s and shows as 1.67. A
    // clip that is gone by then is not listed.
    if (clip) SoundHelperShow(animations_, Cat(track, " > ", std::ceil(clip->frame * 100 / FRAMES_PER_SECOND) / 100));
    Call(on_end);
  });
}

SoundHelper::Lines SoundHelper::SoundHelperAdd(std::string_view panel, int lines) {
  const int number = ++panel_count_;
  const auto create = [&](int line, std::string_view text) {
    const std::string name = Cat("txt_cheater_soundhelper_", panel, "_", number, "_", line);
    return CreateLine(name, PANEL_FONT, FONT_SIZE, "obj_cheater_soundhelper")
        .Y(next_top_ + LINE_HEIGHT * line)
        .RawText(text);
  };
  create(0, panel);
  Lines made;
  for (int line = 1; line <= lines; ++line) made.push_back(create(line, Cat(number, "_", line)));
  // The first panel has its title at 20 and five lines at 40 to 120, so the next title is at 150.
  next_top_ += LINE_HEIGHT * lines + PANEL_GAP;
  return made;
}

void SoundHelper::SoundHelperShow(const Lines& lines, std::string_view text) {
  std::string moving(text);
  // Each line takes the text of the one above and the last text drops out: A, B, C with X pushed
  // in becomes X, A, B.
  for (const ObjectRef& line : lines) line.RawText(std::exchange(moving, line->text.text));
}

}  // namespace curio
