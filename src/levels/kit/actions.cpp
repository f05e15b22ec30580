/*
 * Turns the vocabulary of sequences into closures over the world's systems. Building an action
 * changes nothing in the game: names are captured by value, and objects are looked up when the
 * action's turn comes, so it may name something that appears only later. Words that act at once go
 * through Action::Instant. Those that take time go through Action::Timed and pass `done` to
 * whatever plays, which lets the sequence go on when it calls back. Changes of the ObjectChange
 * kind are bodies of a named type, so that GivesInput can find them without running the sequence.
 */
#include "levels/kit/actions.h"

#include <algorithm>

#include "framework/core/navigation.h"
#include "framework/core/reactions.h"
#include "framework/interface/hud.h"
#include "framework/interface/inventory.h"
#include "framework/interface/objectives.h"
#include "framework/rules/audio.h"
#include "framework/rules/map_rules.h"
#include "framework/rules/narration.h"
#include "framework/rules/steps.h"
#include "framework/rules/touch.h"
#include "framework/rules/tutorial.h"
#include "platform/format.h"

namespace curio {
namespace {

// Opaque and Transparent set the alpha alone and Visible and Invisible the flag alone, so one pair
// does not undo the other: an object made Invisible needs Visible again, not Opaque.
void Apply(const ObjectRef& object, ObjectChange change) {
  switch (change) {
    case ObjectChange::Remove: object.Delete(); break;
    case ObjectChange::Visible: object.Visible(true); break;
    case ObjectChange::Invisible: object.Visible(false); break;
    case ObjectChange::Opaque: object.Alpha(1); break;
    case ObjectChange::Transparent: object.Alpha(0); break;
    case ObjectChange::InputOn: object.Input(true); break;
    case ObjectChange::InputOff: object.Input(false); break;
    case ObjectChange::Activate: object.Active(true); break;
    case ObjectChange::Deactivate: object.Active(false); break;
    case ObjectChange::Enable: object.Input(true).Active(true); break;
    case ObjectChange::Disable: object.Input(false).Active(false); break;
  }
}

// A missing object would never call back, and leave the input locked for good.
Action PlayOn(std::string name, std::function<void(const ObjectRef&, Callback)> play) {
  return Action::Timed([=](const Performance& performance, Callback done) {
    const ObjectRef object = performance.world.platform.scene.Find(name);
    // `play` is called for a missing object too, and `done` follows here. A `play` function must
    // therefore leave `done` alone when its object is empty, or the sequence would be continued
    // twice.
    play(object, done);
    if (!object) done();
  });
}

}  // namespace

// `change` is called for each name in the order given, also with an empty reference where the
// scene has no such object. What it does is hidden in a function, so GivesInput cannot see input
// that is turned on this way; use the ObjectChange form for that.
Action Change(Names objects, std::function<void(const ObjectRef&)> change) {
  return Action::Instant([objects = std::move(objects), change = std::move(change)](World& world) {
    for (const std::string& name : objects) change(world.platform.scene.Find(name));
  });
}

namespace {

// A body of its own kind, so that a look through a sequence can tell what it changes.
struct ObjectsChange {
  Names objects;
  ObjectChange change;

  // Calls `done` before it returns, so the change takes no time although it is made with
  // Action::Timed.
  void operator()(const Performance& performance, const Callback& done) const {
    for (const std::string& name : objects) Apply(performance.world.platform.scene.Find(name), change);
    done();
  }
};

}  // namespace

// Timed, not Instant, because a Body can hold the ObjectsChange itself, and its type is what
// GivesInput asks for.
Action Change(Names objects, ObjectChange change) { return Action::Timed(ObjectsChange{std::move(objects), change}); }

// Tells whether input is turned on anywhere in the action, not whether it is on at the end: a
// sequence of Enable("a") and Disable("a") still gives true for "a".
bool GivesInput(const Action& action, std::string_view object) {
  bool gives = false;
  action.LookThrough([&](const Action::Body& body) {
    // Null for a body of any other type, which is then passed over.
    const auto* changes = body.target<ObjectsChange>();
    // Keeps an earlier find, since bodies looked at later would otherwise overwrite it.
    gives =
        gives || (changes && (changes->change == ObjectChange::InputOn || changes->change == ObjectChange::Enable) &&
                  std::ranges::count(changes->objects, object) > 0);
  });
  return gives;
}

Action Set(std::string object, Property property, KeyValue value) {
  return Change({object}, [=](const ObjectRef& it) { it.Set(property, value); });
}

Action StopAnimating(std::string object, Property property) {
  return Change({object}, [=](const ObjectRef& it) { it.StopAnimation(property); });
}

Action AtFrame(std::string clip, double frame) { return Set(std::move(clip), Property::Frame, frame); }

Action Picture(std::string object, std::string resource) {
  return Change({object}, [=](const ObjectRef& it) { it.Resource(resource); });
}

Action Attach(std::string object, std::string parent) {
  return Change({object}, [=](const ObjectRef& it) { it.AttachTo(parent); });
}

Condition Exists(std::string object) {
  return Condition([=](World& world) { return bool(world.platform.scene.Find(object)); });
}

namespace {

Keys FlickerKeys(Flicker flicker) {
  return {{0, flicker.from}, {flicker.period / 2, flicker.to}, {flicker.period, flicker.from}};
}

}  // namespace

// The animation loops without end, so it goes on a side branch; a sequence that waited for it
// would never reach its next action.
Action Pulse(std::string object, Flicker flicker) {
  return Meanwhile(Animate(std::move(object), Property::Alpha, FlickerKeys(flicker), {.loop = true}));
}

void Pulse(const ObjectRef& light, Flicker flicker) {
  light.Animate(Property::Alpha, FlickerKeys(flicker), {.loop = true});
}

// Only hooks the action to the clip and goes on at once. When the clip ends, the action runs as a
// new performance of its own, so cutting short the sequence that set it up does not stop it.
Action WhenClipEnds(std::string clip, Action action) {
  return Action::Instant(
      [=](World& world) { world.platform.scene.Find(clip).OnEnd([=, &world] { action.Run(world); }); });
}

Action Give(std::string item, std::string from, std::string picture) {
  return Action::Instant([=](World& world) { world.inventory.InventoryItemAdd(item, from, picture); });
}

// The item is looked up under its name after Give has run, so that the dragging is turned off on
// what Give has put there.
Action GiveComposite(std::string item, std::string from, std::string picture) {
  return Sequence(Give(item, from, picture), Change({item}, [](const ObjectRef& it) { it.Draggable(false); }));
}

Action TakeAway(std::string item) {
  return Action::Instant([=](World& world) { world.inventory.InventoryItemRemove(item); });
}

Action PlusOn(std::string badge) { return Picture(std::move(badge), "assets/levels/common/common_res/plus"); }

Action PlusOff(std::string badge) { return Picture(std::move(badge), "assets/levels/common/common_res/plus_noact"); }

// Counts at the moment it runs and does not follow the steps afterwards, so it belongs after the
// MarkDone of each part. With three steps of which two are done it writes "2/3"; a step listed
// twice counts twice on both sides.
Action CountParts(std::string counter, Names steps) {
  return Action::Instant([=](World& world) {
    const auto taken = std::count_if(steps.begin(), steps.end(), [&](auto& it) { return world.steps.IsEventDone(it); });
    world.platform.scene.Find(counter).RawText(Cat(taken, "/", steps.size()));
  });
}

Action Sfx(std::string path) {
  return Action::Instant([=](World& world) { world.audio.PlaySfx(path); });
}

Action Voice(std::string path) {
  return Action::Instant([=](World& world) { world.audio.PlayVoc(path); });
}

Action StopSfx(std::string path, double fade) {
  return Action::Instant([=](World& world) { world.audio.StopAudio(AudioType::Sfx, path, fade); });
}

Action StopVoices() {
  return Action::Instant([](World& world) { world.audio.StopAllVoc(); });
}

// Played as Sfx and not as Env, so StopSfx with the same path ends it, while StopLoop and
// StopAmbience address the other kind.
Action SfxLoop(std::string path, double fade) {
  return Action::Instant([=](World& world) { world.audio.PlayAudio(AudioType::Sfx, path, {true, fade}); });
}

// The Env counterpart of SfxLoop: it is ended by StopLoop with the same path.
Action Loop(std::string path, double fade) {
  return Action::Instant([=](World& world) { world.audio.PlayAudio(AudioType::Env, path, {true, fade}); });
}

Action StopLoop(std::string path, double fade) {
  return Action::Instant([=](World& world) { world.audio.StopAudio(AudioType::Env, path, fade); });
}

Action Ambience(Names paths, double fade) {
  return Action::Instant([=](World& world) { world.audio.EnvPlay(paths, fade); });
}

Action StopAmbience() {
  return Action::Instant([](World& world) { world.audio.StopAllEnv(); });
}

Action Music(std::string path) {
  return Action::Instant([=](World& world) { world.audio.PlayMusEnv(path); });
}

Action StopMusic() {
  return Action::Instant([](World& world) { world.audio.StopAllMus(); });
}

Action Say(std::string text_id) {
  return Action::Instant([=](World& world) { world.narration.ShowBbt(text_id); });
}

Action Subtitle(std::string text_id) {
  return Action::Instant([=](World& world) { world.hud.DialogVideoSubtitleShow(text_id); });
}

Action Tutor(std::string page) {
  return Action::Instant([=](World& world) { world.tutorial.TutorialShow(page); });
}

Action MarkDone(std::string step) {
  return Action::Instant([=](World& world) { world.steps.SetEventDone(step); });
}

Action Raise(std::string event) {
  return Action::Instant([=](World& world) { world.reactions.CallEventHandler(event); });
}

Action Raise(std::string event, std::string place) {
  return Action::Instant([=](World& world) { world.reactions.CallEventHandler(event, place); });
}

// The mark comes first, so that a reaction to the event which asks whether the step is done finds
// it done.
Action Finish(std::string step) { return Sequence(MarkDone(step), Raise(step)); }

Action Perform(std::string operation) {
  return Action::Instant([=](World& world) { world.platform.scripts.Invoke(operation); });
}

Action GoTo(std::string room) {
  return Action::Instant([=](World& world) { world.navigation.GotoRoom(room); });
}

// The zone on top is compared when the action runs, so a zone that the player has already closed,
// or covered with another, leaves the screen as it is.
Action CloseZone(std::string zone) {
  return Action::Instant([=](World& world) {
    if (world.navigation.GetCurrentSubRoom() == zone) world.navigation.CloseSubRoom();
  });
}

Action LockOnMap(std::string location) {
  return Action::Instant([=](World& world) { world.map.LockMapRoom(location, true); });
}

Action MapTime(std::string part) {
  return Action::Instant([=](World& world) { world.map.UpdateMapTime(part); });
}

Action GlowOn(std::string glow) {
  return Action::Instant([=](World& world) { world.port.glow.GrmEventLightOn(glow); });
}

Action GlowOff(std::string glow) {
  return Action::Instant([=](World& world) { world.port.glow.GrmEventLightOff(glow); });
}

// `done` goes to the clip as its end callback, so the next action waits for the whole track.
Action Clip(std::string clip, std::string track) {
  return PlayOn(std::move(clip), [=](const ObjectRef& it, Callback done) { it.Play(track, done); });
}

Action Video(std::string video) {
  return PlayOn(std::move(video), [](const ObjectRef& it, Callback done) { it.Play(done); });
}

// Key times are seconds from the start of the animation. With `playback.loop` set there is no end
// to wait for, so put such an animation in Meanwhile, as Pulse does.
Action Animate(std::string object, Property property, Keys keys, Playback playback) {
  return PlayOn(std::move(object),
                [=](const ObjectRef& it, Callback done) { it.Animate(property, keys, playback, done); });
}

// The first key lies at 0 s, so the object jumps to `from` wherever it was before.
Action Fly(std::string object, Vec2 from, Vec2 to, double seconds) {
  return Animate(std::move(object), Property::Pos, {{0, from}, {seconds, to}});
}

// Starts from alpha 0 even if the object was already showing, and does not set the visible flag;
// an object made Invisible needs Visible as well.
Action FadeIn(std::string object, double seconds) {
  return Animate(std::move(object), Property::Alpha, {{0, 0}, {seconds, 1}});
}

Action FadeOut(std::string object, double seconds) {
  return Animate(std::move(object), Property::Alpha, {{0, 1}, {seconds, 0}});
}

// Ends at scale 1, whatever scale the object had before.
Action Grow(std::string object, double seconds) {
  return Animate(std::move(object), Property::Scale, {{0, 0}, {seconds, 1}});
}

// `rest` should be the property's present value, since the animation starts and ends on it. With
// rest 0 and peak 5 it goes from 0 to 5 at 0.3 s and is back at 0 at 0.6 s.
Action Rattle(std::string object, Property property, double rest, double peak) {
  return Animate(std::move(object), property, {{0, rest}, {0.3, peak}, {0.6, rest}});
}

// The objectives call `done` themselves, which is what holds the sequence until the notice is
// over.
Action NewObjective(std::string task) {
  return Action::Timed([=](const Performance& it, Callback done) { it.world.objectives.KeyTaskAdd(task, done); });
}

Action ObjectiveDone(std::string task) {
  return Action::Timed(
      [=](const Performance& it, Callback done) { it.world.objectives.KeyTaskDone(task, true, done); });
}

}  // namespace curio
