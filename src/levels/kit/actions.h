#pragma once

// The words that steps are written in. Those under "Over time" make the sequence wait; all others happen at once.

#include "levels/kit/action.h"
#include "platform/object.h"

namespace curio {

// Objects

Action Change(Names objects, std::function<void(const ObjectRef&)> change);

enum class ObjectChange {
  Remove,
  Visible,
  Invisible,
  Opaque,
  Transparent,
  InputOn,
  InputOff,
  Activate,
  Deactivate,
  Enable,
  Disable
};
Action Change(Names objects, ObjectChange change);
// Whether the action turns the object's input on (InputOn, Enable), also in a branch or under a condition: what a test
// names where an object takes no input. It looks through the whole action, so it is asked only for such a message.
bool GivesInput(const Action& action, std::string_view object);

template <ObjectChange CHANGE>
struct ObjectVerb {
  template <class... Objects>
  Action operator()(Objects... objects) const {
    return Change({std::string(objects)...}, CHANGE);
  }
};

// Each takes any number of object names.
inline constexpr ObjectVerb<ObjectChange::Remove> Remove;
inline constexpr ObjectVerb<ObjectChange::Visible> Visible;
inline constexpr ObjectVerb<ObjectChange::Invisible> Invisible;
inline constexpr ObjectVerb<ObjectChange::Opaque> Opaque;            // alpha 1
inline constexpr ObjectVerb<ObjectChange::Transparent> Transparent;  // alpha 0
inline constexpr ObjectVerb<ObjectChange::InputOn> InputOn;
inline constexpr ObjectVerb<ObjectChange::InputOff> InputOff;
inline constexpr ObjectVerb<ObjectChange::Activate> Activate;
inline constexpr ObjectVerb<ObjectChange::Deactivate> Deactivate;
inline constexpr ObjectVerb<ObjectChange::Enable> Enable;  // input on and active
inline constexpr ObjectVerb<ObjectChange::Disable> Disable;

Action Set(std::string object, Property property, KeyValue value);
Action StopAnimating(std::string object, Property property);
Action AtFrame(std::string clip, double frame);
Action Picture(std::string object, std::string resource);
// Moves the object under another parent.
Action Attach(std::string object, std::string parent);
// Whether the scene still holds the object.
Condition Exists(std::string object);

// A lamp's slow flicker, for good: from one alpha to the other and back, over and over.
struct Flicker {
  double period = 1.6;  // seconds there and back
  double to = 0.5;
  double from = 1;
};
Action Pulse(std::string object, Flicker flicker = {});
// The same at once, such as while a location or puzzle sets up its scene.
void Pulse(const ObjectRef& light, Flicker flicker = {});
// Runs the action at the end of whatever track the clip is playing.
Action WhenClipEnds(std::string clip, Action action);

// The inventory

// The scene object flies into the bar and becomes the item.
Action Give(std::string item, std::string from = {}, std::string picture = {});
// The same for an item that is opened, not dragged.
Action GiveComposite(std::string item, std::string from, std::string picture);
Action TakeAway(std::string item);
// The badge ("inv_cutter_plus") that says whether a composite item can be worked on.
Action PlusOn(std::string badge);
Action PlusOff(std::string badge);
// Writes how many of an item's parts have been taken: "2/3".
Action CountParts(std::string counter, Names steps);

// Sound

inline constexpr double SHORT_FADE = 0.2;

Action Sfx(std::string path);
Action Voice(std::string path);
Action StopSfx(std::string path, double fade = SHORT_FADE);
Action StopVoices();
// An effect that plays on and on until it is stopped with StopSfx.
Action SfxLoop(std::string path, double fade = 0);
// One more ambience loop, and its end.
Action Loop(std::string path, double fade = 0);
Action StopLoop(std::string path, double fade = SHORT_FADE);
// Makes these loops the whole ambience.
Action Ambience(Names paths, double fade = 1);
Action StopAmbience();
// Plays once; the chapter's own tracks follow.
Action Music(std::string path);
Action StopMusic();

// The story

Action Say(std::string text_id);
Action Subtitle(std::string text_id);
Action Tutor(std::string page);
Action MarkDone(std::string step);
Action Raise(std::string event);
Action Raise(std::string event, std::string place);
// Marks a step done and raises it.
Action Finish(std::string step);
// Starts a step of any module as the player would have, without waiting for it: Perform("rm_shop.get_brush").
Action Perform(std::string operation);
Action GoTo(std::string room);
// Only while it is the one on top.
Action CloseZone(std::string zone);
Action LockOnMap(std::string location);
// Shows the map's picture of that time of the story ("part2").
Action MapTime(std::string part);
// The glow of an exit ("grm_shop_roof_focus").
Action GlowOn(std::string glow);
Action GlowOff(std::string glow);

// Over time. What is played on an object that is gone takes no time.

Action Clip(std::string clip, std::string track = "DoAnim");
Action Video(std::string video);
Action Animate(std::string object, Property property, Keys keys, Playback playback = {});
// In a straight line at an even pace.
Action Fly(std::string object, Vec2 from, Vec2 to, double seconds);
Action FadeIn(std::string object, double seconds = 0.3);
Action FadeOut(std::string object, double seconds = 0.3);
// From nothing to its full size.
Action Grow(std::string object, double seconds = 0.3);
// There and back in 0.6 s: the usual answer of something that will not open.
Action Rattle(std::string object, Property property, double rest, double peak);
// Each ends when the player closes the notice.
Action NewObjective(std::string task);
Action ObjectiveDone(std::string task);

}  // namespace curio
