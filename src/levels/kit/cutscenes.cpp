/*
 * Stages films, interludes and talks on top of the basic actions. Film and Interlude both wrap
 * their content in a Skippable, which plays sound, voice and body together and ends them through
 * one function, whether the player skips or the body runs out. FilmsIn recognises the same type to
 * list the films of a sequence without showing them.
 */
#include "levels/kit/cutscenes.h"

#include "framework/interface/hud.h"
#include "framework/interface/interface.h"
#include "framework/rules/audio.h"
#include "framework/rules/conversations.h"
#include "levels/kit/actions.h"

namespace curio {
namespace {

// A body of its own kind, so that a look through a sequence finds the film that it shows.
struct Skippable {
  std::string video;  // none for an interlude
  Soundtrack soundtrack;
  Action body;

  void operator()(const Performance& outer, Callback done) const {
    World& world = outer.world;
    // A showing of its own, so that ending the film drops what is left of its body and a voice
    // still waiting to start, but not the sequence around it.
    const Performance showing = outer.Scoped();
    const auto end = [=, soundtrack = soundtrack, &world](bool skipped) {
      // The skip and the natural end can both arrive. The first one cuts the showing, and the cut
      // then serves as the mark that turns the second away, so `done` is called once.
      if (showing.IsCut()) return;
      showing.Cut();
      world.hud.DialogVideoSubtitleHide();
      world.hud.DialogVideoHide();
      // Sound and voice are faded out only on a skip; at a natural end they may ring out over what
      // follows.
      if (skipped && !soundtrack.sound.empty())
        world.audio.StopAudio(AudioType::Sfx, soundtrack.sound, soundtrack.skip_fade);
      if (skipped && !soundtrack.voice.empty())
        world.audio.StopAudio(AudioType::Voc, soundtrack.voice,
                              soundtrack.voice_skip_fade.value_or(soundtrack.skip_fade));
      done();
    };

    if (!soundtrack.sound.empty()) world.audio.PlaySfx(soundtrack.sound);
    if (!soundtrack.voice.empty()) {
      const Action voice = Voice(soundtrack.voice);
      // With voice_after at 2 the voice starts two seconds in, on a side branch of this showing,
      // so a skip after one second means it never starts.
      soundtrack.voice_after > 0 ? After(soundtrack.voice_after, voice).Run(showing) : voice.Run(showing);
    }
    world.hud.DialogVideoShow(video, true, [end] { end(true); });
    body.Run(showing, [end] { end(false); });
  }
};

}  // namespace

Action Film(std::string video, Soundtrack soundtrack, Action meanwhile) {
  // `meanwhile` is a side branch and comes first, so it starts with the video, and the film's
  // length is the video's alone.
  Action body = Sequence(Meanwhile(std::move(meanwhile)), Video(video));
  return Action::Timed(Skippable{std::move(video), std::move(soundtrack), std::move(body)});
}

Names FilmsIn(const Action& action) {
  Names films;
  action.LookThrough([&films](const Action::Body& body) {
    const auto* showing = body.target<Skippable>();
    // An interlude has no video name and is left out; a film shown twice is listed twice.
    if (showing && !showing->video.empty()) films.push_back(showing->video);
  });
  return films;
}

Action Interlude(Soundtrack soundtrack, Action animation) {
  // The widgets return in an action after the Skippable, so they come back after a skip as well as
  // after a full showing.
  return Sequence(MainWidgets(false), Action::Timed(Skippable{"", std::move(soundtrack), std::move(animation)}),
                  MainWidgets(true));
}

Action MainWidgets(bool visible, double fade) {
  return Action::Instant([=](World& world) {
    using enum InterfaceWidget;
    for (const InterfaceWidget widget : {BtnMenu, BtnHint, Inventory, BtnGuide, BtnMap, ButtonTask}) {
      world.interface.WidgetSetVisible(widget, visible, Fade::Yes, fade);
    }
  });
}

Action Talk(std::string name, std::vector<Line> lines) {
  return Action::Timed([=](const Performance& performance, Callback done) {
    std::vector<Phrase> phrases;
    for (const Line& line : lines) {
      // Each line's action runs in the talk's own performance, so cutting that short also drops
      // what the line has not begun yet.
      phrases.push_back(
          {.character = line.character, .only_one = true, .func_start = [=] { line.at_start.Run(performance); }});
    }
    performance.world.conversations.DialogCharacterStart(name, std::move(phrases), std::move(done));
  });
}

Action Lips(std::string video, std::string speaker) {
  return Change({video}, [=](const ObjectRef& it) { it.Anchor("lips").AttachTo(speaker); });
}

}  // namespace curio
